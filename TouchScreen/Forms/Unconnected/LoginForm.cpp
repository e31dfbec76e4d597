#include "TouchScreen/Forms/Unconnected/LoginForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QMetaObject>

cLoginForm::cLoginForm(bool allowCancel, bool showUsers, QString name, const cControlData& controlData,
                       cFormBase* parent)
    : cPlaceholderForm(name, controlData, parent)
{
    Q_UNUSED(allowCancel);
    Q_UNUSED(showUsers);
}

cLoginForm::~cLoginForm() = default;

void cLoginForm::AboutToShowForm()
{
    cPlaceholderForm::AboutToShowForm();
    // After the window has finished showing the form: the login ends the pending login there.
    QMetaObject::invokeMethod(this, "LogInAdministrator", Qt::QueuedConnection);
}

void cLoginForm::LogInAdministrator()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    if (profiles == nullptr) {
        DebugErrTrace(TRACE_HERE, "No user profiles to log in with");
        return;
    }
    const cUserProfile administrator = profiles->GetUserProfile(kAdministrator);
    if (!profiles->LoginUser(kAdministrator, administrator.GetPasswordValue(), nullptr))
        DebugErrTrace(TRACE_HERE, "The administrator's profile could not log in");
}

#include "moc_LoginForm.cpp"
