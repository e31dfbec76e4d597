#pragma once

#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class cEventLogClient;

// One unit's event log client that stamps everything it reports with the log's source and tag.
// Its client is named "<prefix> <tag> Event Log Client": the remote connection links the live
// units' servers to exactly these names.
class cTaggedEventLogClient : public QObject
{
    Q_OBJECT

public:
    cTaggedEventLogClient(const QString& namePrefix, eEventLogSources source, const QString& tag,
                          QObject* parent = nullptr);
    ~cTaggedEventLogClient() override;

    eEventLogSources GetSource() const { return mSource; }
    const QString& GetTag() const { return mTag; }
    const char* GetClientName() const;
    cEventLogClient* GetEventLogClient() const { return mClient.get(); }

    void LinkToServer(const char* serverPath, bool historic, bool copyControls);
    void RemoveAllEvents();
    void SafeCopyEvents();
    void GetEventLogs(const QString& filePath);

Q_SIGNALS:
    void EventOccurredTagged(sTraceEvent Event, eEventLogSources Source, QString Tag);
    void RecentEventsOccurredTagged(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                                    QString Tag);
    void HistoricEventsOccurredTagged(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                      QString Tag);
    void EventLogsCleared(eEventLogSources Source);
    void EventLogsCopied(eEventLogSources Source);
    void EventLogsReceived(eEventLogSources Source, bool Success);

private Q_SLOTS:
    void TagEventOccurred(sTraceEvent Event);
    void TagRecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory);
    void TagHistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory);
    void TagEventLogsCleared();
    void TagEventLogsCopied();
    void TagEventLogsReceived(bool Success);

private:
    eEventLogSources mSource;
    QString mTag;
    std::unique_ptr<cEventLogClient> mClient;
};
