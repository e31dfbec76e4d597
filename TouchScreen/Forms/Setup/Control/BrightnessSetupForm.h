#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QTimer>

#include <memory>

class cBindingTable;
class cRotaryWidget;
class cUserControlDriverWrapper;
struct Ui_cBrightnessSetupForm;

// The surface's "Dimmer" tab: six rotaries for the brightness of the surface's LEDs, switch
// backlights, strip LCDs, touch screen, LED strip and the LED strip's balance, each linked both
// ways to its value of the surface's "LED Brightness" for the form's whole life. A move reaches
// the surface at once; there is nothing to apply.
class cBrightnessSetupForm : public cFormBase
{
    Q_OBJECT

public:
    // The six values in the order of "LED Brightness", from parameter 0x1000.
    enum eRotary
    {
        ROTARY_LEDS = 0,
        ROTARY_SWITCH_BACKLIGHTS,
        ROTARY_STRIP_LCDS,
        ROTARY_TOUCH_SCREEN,
        ROTARY_LED_STRIP,
        ROTARY_LED_STRIP_BALANCE,
        NUMBER_OF_ROTARIES
    };
    static constexpr UWORD kFirstBrightnessParameter = 0x1000;

    cBrightnessSetupForm(const cControlData& controlData, cFormBase* parent);
    ~cBrightnessSetupForm() override;

    // How often, and how many times, the touch screen's brightness waits for the system builder
    // to make the rotaries' links before it is posted.
    static constexpr int kLinkWaitIntervalMs = 20;
    static constexpr int kLinkWaitTries = 150;

    // Hands the touch screen's rotary to the screen's external controller and turns the touch
    // screen up to its brightest.
    void ConnectTFTBrightnessControl();
    int BrightnessConnectCount() const { return mBrightnessConnectCount; }

    cRotaryWidget* Rotary(int rotary) const;
    // Null for a rotary whose link could not be made.
    cUserControlDriverWrapper* Driver(int rotary) const;

private:
    void CreateUI();
    void CreateAssignments();
    void PostTFTBrightnessWhenLinked();

    Ui_cBrightnessSetupForm* mUi = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
    int mBrightnessConnectCount = 0;
    QTimer mTFTBrightnessTimer;
    int mTFTBrightnessTries = 0;
};
