#pragma once

#include "QRVCommon/UserPermissions.h"

#include <QCoreApplication>
#include <QString>

// What the remote controller set-up forms share: the permission that edits a controller's set-up
// and the translation context of their button labels.
namespace IPCtlrForms {

constexpr eUserPermissions kSetupPermission = eUserPermissions(42);

inline QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

} // namespace IPCtlrForms
