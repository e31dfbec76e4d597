#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The IP controller simulator form as the set-up pages host it until the form itself is built.
class cIPCtlrSimulatorForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cIPCtlrSimulatorForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrSimulatorForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }

private:
    const bool mRackSide;
};
