#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The IP controller advanced (soft key) form as the set-up pages host it until the form itself is built.
class cIPCtlrCustomiseForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cIPCtlrCustomiseForm(bool rackSide, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrCustomiseForm() override;

    // True for the Korvo's controllers, false for the surface's.
    bool IsRackSide() const { return mRackSide; }

private:
    const bool mRackSide;
};
