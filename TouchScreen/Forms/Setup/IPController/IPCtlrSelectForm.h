#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The IP controller device manager as the set-up pages host it until the form itself is built.
class cIPCtlrSelectForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cIPCtlrSelectForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrSelectForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }

private:
    const bool mRackSide;
};
