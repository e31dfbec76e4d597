#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXTableControlUnit.h"

class cImageWidget;
class cMeterWidgetDriverWrapper;
class cPulsingLEDWidget;
class cUserControlSwitch;

// The rotary speaker's front panel: all twelve parameters of the program, with the microphone
// separation rotary shown only while the microphones switch stands in its third position.
class cRotarySpeakerControlUnit : public cFXTableControlUnit
{
    Q_OBJECT

public:
    // Rows of the control table.
    enum eRow { kMotorStop, kSpeed, kWidth, kBalance, kDeflectors, kBackPanel, kMicrophones, kSeparation,
                kMainsDepth, kMainsFrequency, kDrive, kDriveBy };

    cRotarySpeakerControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cRotarySpeakerControlUnit() override;

    cImageWidget* GetSeparationImage() const { return mSeparationImage; }
    cPulsingLEDWidget* GetLevelLED() const { return mLevelLED; }
    cMeterWidgetDriverWrapper* GetLevelDriver() const { return mLevelDriver; }

public Q_SLOTS:
    void LayoutComponents() override;
    // Shows the separation rotary and its mark in the microphones' third position; otherwise
    // releases the rotary from the external control and hides both.
    void SeperationActive();

protected:
    void CreateComponents() override;

private:
    cImageWidget* mSeparationImage = nullptr;
    cPulsingLEDWidget* mLevelLED = nullptr;
    cMeterWidgetDriverWrapper* mLevelDriver = nullptr;
};
