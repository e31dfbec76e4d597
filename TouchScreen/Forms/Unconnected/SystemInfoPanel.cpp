#include "TouchScreen/Forms/Unconnected/SystemInfoPanel.h"

cSystemInfoPanel::cSystemInfoPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("System Info Panel"));
}

cSystemInfoPanel::~cSystemInfoPanel() = default;

void cSystemInfoPanel::NotificationReported(eEventLogSources source, QString text, eScreenState screenState)
{
    ++mNotificationCount;
    mLastSource = int(source);
    mLastText = std::move(text);
    mLastScreenState = int(screenState);
}

void cSystemInfoPanel::ErrorReported(eEventLogSources source)
{
    ++mErrorCount;
    mLastSource = int(source);
}

#include "moc_SystemInfoPanel.cpp"
