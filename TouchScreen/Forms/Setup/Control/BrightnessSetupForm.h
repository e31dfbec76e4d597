#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The surface's brightness (dimmer) form as the set-up pages host it until the form itself is
// built.
class cBrightnessSetupForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cBrightnessSetupForm(const cControlData& controlData, cFormBase* parent);
    ~cBrightnessSetupForm() override;

    // Hands the touch-screen brightness control to the screen's external controller.
    void ConnectTFTBrightnessControl();
    int BrightnessConnectCount() const { return mBrightnessConnectCount; }

private:
    int mBrightnessConnectCount = 0;
};
