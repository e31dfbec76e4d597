#pragma once

#include <QObject>

// The two unread flags behind the touch screen's notification indicator: a notification and an
// error have been reported since the user last looked. Nothing is flagged while the home screen,
// which lists them, is on show.
class cNotificationWidgetState : public QObject
{
    Q_OBJECT

public:
    explicit cNotificationWidgetState(QObject* parent = nullptr);

    bool IsNotificationReported() const { return mNotificationReported; }
    bool IsErrorReported() const { return mErrorReported; }

Q_SIGNALS:
    void NotificationsUpdated();

public Q_SLOTS:
    void NotificationReported();
    void ErrorReported();
    void NotificationsChecked();

private:
    void Report(bool& flag);

    bool mNotificationReported = false;
    bool mErrorReported = false;
};
