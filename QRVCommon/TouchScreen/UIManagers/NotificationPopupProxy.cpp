#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"

cNotificationPopupProxy::cNotificationPopupProxy(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
}

#include "moc_NotificationPopupProxy.cpp"
