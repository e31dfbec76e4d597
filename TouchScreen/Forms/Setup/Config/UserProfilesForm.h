#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The user profiles form as the set-up pages host it until the form itself is built.
class cUserProfilesForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cUserProfilesForm(const cControlData& controlData, QWidget* parent);
    ~cUserProfilesForm() override;
};
