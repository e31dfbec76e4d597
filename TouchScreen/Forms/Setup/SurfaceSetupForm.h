#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The surface setup form as the menus show it until the form itself is built.
class cSurfaceSetupForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSurfaceSetupForm(const cControlData& controlData, QWidget* parent);
    ~cSurfaceSetupForm() override;
    // Connects the dimmer page's touch-screen brightness control.
    void ConnectTFTBrightnessControl();
    int BrightnessConnectCount() const { return mBrightnessConnectCount; }

private:
    int mBrightnessConnectCount = 0;
};
