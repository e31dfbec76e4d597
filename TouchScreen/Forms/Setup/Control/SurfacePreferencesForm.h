#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The surface preferences form as the set-up pages host it until the form itself is built.
class cSurfacePreferencesForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSurfacePreferencesForm(const cControlData& controlData, QWidget* parent);
    ~cSurfacePreferencesForm() override;
};
