#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cMeterWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

// The front panel of the sub-harmonic synthesiser: LF input gain, the infra and sub band levels,
// the upper frequency cut, the two-position mode switch and a nine-LED peak meter per band.
class cSubHarmonicFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfRotaries = 4;
    static constexpr int kNumberOfMeters = 2;
    static constexpr int kNumberOfMeterSteps = 9;
    // The LEDs' thresholds from the lowest up, -54 dB to -6 dB in 6 dB steps (1/256 dB).
    static SWORD kMeterThresholds[kNumberOfMeterSteps];

    cSubHarmonicFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cSubHarmonicFXControlUnit() override;

    // The drivers keep the formats and holds they were made with.
    void ResetControlUnit() override {}

    cRotaryWidget* GetRotary(int index) const;
    cUserControlDriverWrapper* GetRotaryDriver(int index) const;
    cUserControlSwitch* GetModeSwitch() const { return mModeSwitch; }
    cUserControlDriverWrapper* GetModeSwitchDriver() const { return mModeSwitchDriver; }
    cMeterWidget* GetMeter(int index) const;
    cTextDisplay* GetReceivePointNameDisplay() const { return mReceivePointName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

public Q_SLOTS:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mReceivePointName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cRotaryWidget* mRotaries[kNumberOfRotaries] = {};
    cUserControlDriverWrapper* mRotaryDrivers[kNumberOfRotaries] = {};
    cUserControlSwitch* mModeSwitch = nullptr;
    cUserControlDriverWrapper* mModeSwitchDriver = nullptr;
    cMeterWidget* mMeters[kNumberOfMeters] = {};
};
