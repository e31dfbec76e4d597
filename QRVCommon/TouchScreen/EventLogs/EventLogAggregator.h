#pragma once

#include "QRVCommon/EventLog/TraceEvent.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogSources.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class cEventLogArchiveExtraction;
class cRackEventLogDownload;
class cTaggedEventLogClient;

// What the remote connection knows of the live system at the moment a copy starts.
struct sLiveEventLogUnits
{
    // The live rack's address ("10.0.0.20"); empty while no live rack is connected.
    QString mRackAddress;
    bool mSurfaceConnected = false;
};

// Gathers the event logs of every unit a screen shows: the editor's own and, while connected,
// the live rack's, the live surface's and its settings touch screen's, each through a tagged
// client. Re-emits their events and lists as one stream, clears them all, and copies them all
// into the export folder: every unit copies its logs, the rack's arrive as a tar over HTTP, the
// surface's as an archive over the event log protocol, each unpacked off the GUI thread into the
// folders of the units it speaks for, and AllEventLogsCopied ends the copy, false when the
// rack's or the surface's logs could not be brought in.
class cEventLogAggregator : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSettingsScreenTimeoutMs = 10000;

    // How every aggregator learns of the live system; installed by the remote connection's
    // owner. Without one the editor counts as not connected.
    using tLiveUnitsProvider = std::function<sLiveEventLogUnits()>;
    static void SetLiveUnitsProvider(tLiveUnitsProvider provider);

    explicit cEventLogAggregator(const QString& name, QObject* parent = nullptr);
    ~cEventLogAggregator() override;

    // A screen's clients made before the screen, so that a live connection's links find their
    // local ends: kept until the screen takes them (TakeWaiting) or the program drops them.
    static void KeepWaiting(std::unique_ptr<cEventLogAggregator> aggregator);
    // The waiting aggregator of that name, now the caller's; null when none waits.
    static std::unique_ptr<cEventLogAggregator> TakeWaiting(const QString& name);
    static void DropWaiting();

    // Links the editor's own client to the local "Event Log Server".
    void Link(bool historic, bool copyControls);
    bool AreAllEventLogsCopied() const;
    bool IsCopyUnderWay() const { return mCopyUnderWay; }
    cTaggedEventLogClient* GetClient(eEventLogSources source) const;
    // The rack's logs are fetched with it; for tests that point it elsewhere.
    cRackEventLogDownload* GetRackDownload() const { return mRackDownload; }

public Q_SLOTS:
    void RemoveAllEvents();
    void SafeCopyLogFiles();

Q_SIGNALS:
    void EventOccurred(sTraceEvent Event, eEventLogSources Source, QString Tag);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                              QString Tag);
    void HistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                QString Tag);
    void EventLogsCleared(eEventLogSources Source);
    void AllEventLogsCopied(bool ReceivedRemoteLogs);

private Q_SLOTS:
    void EventLogsCopiedSlot(eEventLogSources Source);
    void EventLogsReceivedSlot(eEventLogSources Source, bool Success);
    void RemoteSettingsEventLogCopyTimeout();
    // The rack's logs are in (or could not be had): the rack's part of the copy is done.
    void RetrieveRemoteLogsReply(bool Success);
    void SurfaceArchiveExtracted(bool Success);

private:
    // Fetches the rack's log archive from its address and unpacks it into the export folder.
    void RetrieveRemoteLogs(const QString& host);
    void ConnectClientSignals(cTaggedEventLogClient* client);

    const QString mName;
    void RequestSurfaceArchive();
    void EmitIfAllEventLogsCopied();
    void CleanUpGetEventLogsTempFile();

    QTimer mSettingsScreenTimer;
    // In source order 3, 4, 5, 2.
    std::unique_ptr<cTaggedEventLogClient> mRackClient;
    std::unique_ptr<cTaggedEventLogClient> mSurfaceClient;
    std::unique_ptr<cTaggedEventLogClient> mSettingsScreenClient;
    std::unique_ptr<cTaggedEventLogClient> mLocalClient;
    cRackEventLogDownload* mRackDownload;
    cEventLogArchiveExtraction* mSurfaceExtraction;

    bool mCopyUnderWay = false;
    bool mRackDone = true;
    bool mSurfaceDone = true;
    bool mSettingsScreenDone = true;
    bool mSurfaceArchiveReceived = true;
    bool mLocalDone = true;
    bool mReceivedRemoteLogs = true;
};
