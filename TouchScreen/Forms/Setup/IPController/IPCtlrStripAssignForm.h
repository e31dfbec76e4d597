#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The IP controller quick setup (strip assignment) form as the set-up pages host it until the form itself is built.
class cIPCtlrStripAssignForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cIPCtlrStripAssignForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrStripAssignForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }

private:
    const bool mRackSide;
};
