#include "QRVCommon/TouchScreen/EventLogs/TaggedEventLogClient.h"

#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"

cTaggedEventLogClient::cTaggedEventLogClient(const QString& namePrefix, eEventLogSources source, const QString& tag,
                                             QObject* parent)
    : QObject(parent)
    , mSource(source)
    , mTag(tag)
    , mClient(std::make_unique<cEventLogClient>(
          QString("%1 %2 Event Log Client").arg(namePrefix, tag).toLatin1().constData()))
{
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    connect(mClient.get(), &cEventLogClient::EventOccurred, this, &cTaggedEventLogClient::TagEventOccurred);
    connect(mClient.get(), &cEventLogClient::RecentEventsOccurred, this,
            &cTaggedEventLogClient::TagRecentEventsOccurred);
    connect(mClient.get(), &cEventLogClient::HistoricEventsOccurred, this,
            &cTaggedEventLogClient::TagHistoricEventsOccurred);
    connect(mClient.get(), &cEventLogClient::EventLogsCleared, this, &cTaggedEventLogClient::TagEventLogsCleared);
    connect(mClient.get(), &cEventLogClient::EventLogsCopied, this, &cTaggedEventLogClient::TagEventLogsCopied);
    connect(mClient.get(), &cEventLogClient::EventLogsReceived, this, &cTaggedEventLogClient::TagEventLogsReceived);
}

// The client's net object is unregistered before the signals' receiver goes.
cTaggedEventLogClient::~cTaggedEventLogClient() = default;

const char* cTaggedEventLogClient::GetClientName() const
{
    return mClient->GetName();
}

void cTaggedEventLogClient::LinkToServer(const char* serverPath, bool historic, bool copyControls)
{
    mClient->LinkToServer(serverPath, historic, copyControls);
}

void cTaggedEventLogClient::RemoveAllEvents()
{
    mClient->RemoveAllEvents();
}

void cTaggedEventLogClient::SafeCopyEvents()
{
    mClient->SafeCopyEvents();
}

void cTaggedEventLogClient::GetEventLogs(const QString& filePath)
{
    mClient->GetEventLogs(filePath);
}

void cTaggedEventLogClient::TagEventOccurred(sTraceEvent Event)
{
    Q_EMIT EventOccurredTagged(Event, mSource, mTag);
}

void cTaggedEventLogClient::TagRecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory)
{
    Q_EMIT RecentEventsOccurredTagged(EventList, EndOfRecentHistory, mSource, mTag);
}

void cTaggedEventLogClient::TagHistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory)
{
    Q_EMIT HistoricEventsOccurredTagged(EventList, EndOfHistory, mSource, mTag);
}

void cTaggedEventLogClient::TagEventLogsCleared()
{
    Q_EMIT EventLogsCleared(mSource);
}

void cTaggedEventLogClient::TagEventLogsCopied()
{
    Q_EMIT EventLogsCopied(mSource);
}

void cTaggedEventLogClient::TagEventLogsReceived(bool Success)
{
    Q_EMIT EventLogsReceived(mSource, Success);
}

#include "moc_TaggedEventLogClient.cpp"
