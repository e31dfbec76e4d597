#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

// The vocal shifter's front panel: per channel semitone and cent rotaries, an octave switch and a
// flatten button that returns the channel's pitch to no shift, plus width and link. While the
// link is on the right half shows mirrors of the left channel's controls in place of its own;
// the mirrors share the left drivers, so they move the left parameters.
class cVocalShifterControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eSide { kLeft, kRight };

    struct sChannel
    {
        cRotaryValueWidget* mSemitone = nullptr;
        cUserControlDriverWrapper* mSemitoneDriver = nullptr;
        cRotaryValueWidget* mCent = nullptr;
        cUserControlDriverWrapper* mCentDriver = nullptr;
        cUserControlSwitch* mOctave = nullptr;
        cUserControlDriverWrapper* mOctaveDriver = nullptr;
        cSwitchWidget* mFlatten = nullptr;
    };

    cVocalShifterControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cVocalShifterControlUnit() override;

    void ResetControlUnit() override {}

    const sChannel& GetChannel(eSide side) const { return mChannels[side]; }
    // The left channel's controls as the right half shows them while linked.
    const sChannel& GetMirror() const { return mMirror; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cRotaryWidget* GetWidth() const { return mWidth; }

public Q_SLOTS:
    void LayoutComponents();
    void FlattenLeft();
    void FlattenRight();
    void LinkPressed();

private:
    void CreateComponents();
    void CreateControls();
    void Flatten(const sChannel& channel);

    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    sChannel mChannels[2];
    sChannel mMirror;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cRotaryWidget* mWidth = nullptr;
    cUserControlDriverWrapper* mWidthDriver = nullptr;
};
