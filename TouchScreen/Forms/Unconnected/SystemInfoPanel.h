#pragma once

#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QString>
#include <QWidget>

// The home screen's panel of the system's notifications and errors, as the home menu feeds it
// until the panel itself is built: it keeps what it was told last.
class cSystemInfoPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cSystemInfoPanel(QWidget* parent);
    ~cSystemInfoPanel() override;

    void NotificationReported(eEventLogSources source, QString text, eScreenState screenState);
    void ErrorReported(eEventLogSources source);

    int NotificationCount() const { return mNotificationCount; }
    int ErrorCount() const { return mErrorCount; }
    const QString& LastNotificationText() const { return mLastText; }
    int LastNotificationScreenState() const { return mLastScreenState; }
    int LastSource() const { return mLastSource; }

private:
    int mNotificationCount = 0;
    int mErrorCount = 0;
    QString mLastText;
    int mLastScreenState = -1;
    int mLastSource = -1;
};
