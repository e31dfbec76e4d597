#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

cUserProfilesForm::cUserProfilesForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("User Profiles"), controlData, parent)
{
}

cUserProfilesForm::~cUserProfilesForm() = default;

#include "moc_UserProfilesForm.cpp"
