#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The option card port form as the set-up pages host it until the form itself is built.
class cOptionCardParentForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cOptionCardParentForm(bool surfacePorts, const cControlData& controlData, QWidget* parent);
    ~cOptionCardParentForm() override;

    // True for the surface's option card ports, false for the Korvo's.
    bool ShowsSurfacePorts() const { return mSurfacePorts; }

private:
    const bool mSurfacePorts;
};
