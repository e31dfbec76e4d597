#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cNotificationWidgetState::cNotificationWidgetState(QObject* parent)
    : QObject(parent)
{
}

void cNotificationWidgetState::Report(bool& flag)
{
    if (cUIManagerHolder::Instance()->IsHomeScreenVisible())
        return;
    flag = true;
    Q_EMIT NotificationsUpdated();
}

void cNotificationWidgetState::NotificationReported()
{
    Report(mNotificationReported);
}

void cNotificationWidgetState::ErrorReported()
{
    Report(mErrorReported);
}

void cNotificationWidgetState::NotificationsChecked()
{
    mNotificationReported = false;
    mErrorReported = false;
    Q_EMIT NotificationsUpdated();
}

#include "moc_NotificationWidgetState.cpp"
