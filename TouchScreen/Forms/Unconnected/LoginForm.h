#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QString>

// The login form as the shell shows it until the form itself is built: once shown it logs in the
// administrator's profile, so that an offline system starts without a password prompt.
class cLoginForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    static constexpr UWORD kAdministrator = 0;

    cLoginForm(bool allowCancel, bool showUsers, QString name, const cControlData& controlData, cFormBase* parent);
    ~cLoginForm() override;

    void AboutToShowForm() override;

private Q_SLOTS:
    void LogInAdministrator();
};
