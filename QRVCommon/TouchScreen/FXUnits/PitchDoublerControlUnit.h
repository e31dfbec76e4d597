#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFaderWidget;
class cFXLibraryScroller;
class cImageWidget;
class cRotaryWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;

// The pitch doubler's front panel: per channel a delay and a cents fader, LFO speed and depth,
// a level rotary on the fader law and a modulation switch, plus one width rotary. While a
// channel's modulation is off a shade lies over its modulation controls; presses pass through it.
class cPitchDoublerControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eSide { kLeft, kRight };

    // One channel's controls.
    struct sChannel
    {
        cFaderWidget* mDelayFader = nullptr;
        cTwinTextWidget* mDelayReadOut = nullptr;
        cFaderWidget* mCentsFader = nullptr;
        cTwinTextWidget* mCentsReadOut = nullptr;
        cRotaryWidget* mLFOSpeed = nullptr;
        cRotaryWidget* mLFODepth = nullptr;
        cRotaryWidget* mLevel = nullptr;
        cTwinTextWidget* mLevelReadOut = nullptr;
        cUserControlSwitch* mModulation = nullptr;
        cImageWidget* mShade = nullptr;
        cTextDisplay* mCaption = nullptr;
        cUserControlDriverWrapper* mDrivers[6] = {};
    };

    cPitchDoublerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cPitchDoublerControlUnit() override;

    void ResetControlUnit() override {}

    const sChannel& GetChannel(eSide side) const { return mChannels[side]; }
    cRotaryWidget* GetWidth() const { return mWidth; }

public Q_SLOTS:
    void LayoutComponents();
    void BlockLeft();
    void BlockRight();

private:
    void CreateComponents();
    void CreateControls();
    cTwinTextWidget* MakeReadOut(cUserControl* control);
    cRotaryWidget* MakeRotary();
    void Block(eSide side);

    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    sChannel mChannels[2];
    cRotaryWidget* mWidth = nullptr;
    cUserControlDriverWrapper* mWidthDriver = nullptr;
};
