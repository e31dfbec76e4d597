#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitches.h"

class cFXLibraryScroller;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cTwinTextWidget;
class cUserControlDriverWrapper;
class cUserControlSwitch;

// The two-channel de-esser's front panel: per channel reduction, frequency and response rotaries,
// a listen button and a stepped level meter, and a link switch. While linked, mirrors of the left
// channel's rotaries stand in place of the right channel's, so both halves show and move the
// left channel.
class cDeEsserControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    enum eRotary { kReduction, kFrequency, kResponse, kNumberOfRotaries };

    cDeEsserControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cDeEsserControlUnit() override;

    void ResetControlUnit() override {}

    cRotaryValueWidget* GetLeftRotary(eRotary rotary) const { return mLeft[rotary]; }
    cRotaryValueWidget* GetMirrorRotary(eRotary rotary) const { return mMirror[rotary]; }
    cRotaryWidget* GetRightRotary(eRotary rotary) const { return mRight[rotary]; }
    cTwinTextWidget* GetLeftFrequencyReadOut() const { return mLeftFrequencyReadOut; }
    cTwinTextWidget* GetRightFrequencyReadOut() const { return mRightFrequencyReadOut; }
    cTwinTextWidget* GetMirrorFrequencyReadOut() const { return mMirrorFrequencyReadOut; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cSwitchWidget* GetListenButton(int channel) const { return mListenButtons[channel]; }
    cMeterWidget* GetMeter(int channel) const { return mMeters[channel]; }
    const cFXListenSwitches& GetListenSwitches() const { return mListenSwitches; }

public Q_SLOTS:
    void LayoutComponents();
    void LinkPressed();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRotaryValueWidget* mLeft[kNumberOfRotaries] = {};
    cRotaryValueWidget* mMirror[kNumberOfRotaries] = {};
    cRotaryWidget* mRight[kNumberOfRotaries] = {};
    cTwinTextWidget* mLeftFrequencyReadOut = nullptr;
    cTwinTextWidget* mRightFrequencyReadOut = nullptr;
    cTwinTextWidget* mMirrorFrequencyReadOut = nullptr;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cSwitchWidget* mListenButtons[2] = {};
    cMeterWidget* mMeters[2] = {};
    cMeterWidgetDriverWrapper* mMeterDrivers[2] = {};
    cUserControlDriverWrapper* mDrivers[7] = {};
    cFXListenSwitches mListenSwitches;
};
