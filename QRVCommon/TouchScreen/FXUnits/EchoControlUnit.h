#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXLibraryScroller;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cVUMeterWidget;

// The tape echo's front panel: seven rotaries and the noise switch on the program's eight
// parameters, the input's peak LED and VU needle, the source name and the library strip.
class cEchoControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    // The program's eight parameters: seven rotaries, then the noise switch.
    static constexpr int kNumberOfRotaries = 7;
    static constexpr UWORD kNoiseParameter = 7;
    // The LED lights from -15 dB.
    static constexpr SWORD kLEDOnThreshold = -3840;

    cEchoControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);
    ~cEchoControlUnit() override;

    cRotaryWidget* GetRotary(int parameter) const;
    cUserControlSwitch* GetNoiseSwitch() const { return mNoiseSwitch; }
    cUserControlDriverWrapper* GetDriver(int parameter) const;
    cMeterWidget* GetLED() const { return mLED; }
    cVUMeterWidget* GetNeedle() const { return mNeedle; }
    cMeterWidgetDriverWrapper* GetLEDDriver() const { return mLEDDriver; }
    cMeterWidgetDriverWrapper* GetNeedleDriver() const { return mNeedleDriver; }
    cTextDisplay* GetReceivePointDisplay() const { return mReceivePointDisplay; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cImageWidget* GetVUFrame() const { return mVUFrame; }

public Q_SLOTS:
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();

    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    std::array<cRotaryWidget*, kNumberOfRotaries> mRotaries = {};
    cUserControlSwitch* mNoiseSwitch = nullptr;
    std::array<cUserControlDriverWrapper*, kNumberOfRotaries + 1> mDrivers = {};
    cMeterWidget* mLED = nullptr;
    cMeterWidgetDriverWrapper* mLEDDriver = nullptr;
    cImageWidget* mVUFrame = nullptr;
    cVUMeterWidget* mNeedle = nullptr;
    cMeterWidgetDriverWrapper* mNeedleDriver = nullptr;
};
