#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVCommon/UserPermissions.h"

#include <QCoreApplication>
#include <QString>

// What the remote controller set-up forms share: the permission that edits a controller's set-up,
// the translation context of their button labels and the test of a model number from outside.
namespace IPCtlrForms {

constexpr eUserPermissions kSetupPermission = eUserPermissions(42);

inline QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// Remta, Remvo, Remko or the GPIO unit; a number of a live unit's message may be none of them.
inline bool IsModel(int type)
{
    return type >= IP_CONTROLLER_REMTA && type <= IP_CONTROLLER_GPIO_UNIT;
}

} // namespace IPCtlrForms
