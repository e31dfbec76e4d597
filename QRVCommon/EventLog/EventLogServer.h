#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/EventLog/TraceEvent.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>

// "Event Log Server": the event log as other units and the touch screen see it. Clients link to
// its parameters; it pushes every new event on 0x1000, answers list requests with pages of the
// recent (0x1001) or historic (0x1002) list, tells 0x1003 when the logs were removed and 0x1007
// when they were copied, removes (0x1005) and copies (0x1006) them on command, and sends the
// archive of the exported logs (0x1008) in chunks on 0x1009, or 0x100A when there is none.
//
// It lives on the main thread: the logger's signals reach it there, and everything it sends from
// there is sent under the messages-poll lock. Requests arrive on the syscall thread.
class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Event Log Server";
    static constexpr UWORD kNumberOfParameters = 11;
    static constexpr UWORD kNewEventParameter = 0x1000;
    static constexpr UWORD kRecentListParameter = 0x1001;
    static constexpr UWORD kHistoricListParameter = 0x1002;
    static constexpr UWORD kLogsClearedParameter = 0x1003;
    static constexpr UWORD kSendListsParameter = 0x1004;
    static constexpr UWORD kRemoveAllParameter = 0x1005;
    static constexpr UWORD kCopyParameter = 0x1006;
    static constexpr UWORD kLogsCopiedParameter = 0x1007;
    static constexpr UWORD kGetArchiveParameter = 0x1008;
    static constexpr UWORD kArchiveChunkParameter = 0x1009;
    static constexpr UWORD kNoArchiveParameter = 0x100A;
    // Text bytes of one list page and data bytes of one archive chunk.
    static constexpr int kMaximumPageBytes = 39996;
    // New events waiting to be pushed beyond this are dropped and counted in one event instead,
    // so a burst of traces cannot grow the queue without bound.
    static constexpr int kMaximumQueuedEvents = 5000;

    // The archive of the exported logs is made at this path (the logger packs it there); by
    // default the program's own, in its data directory.
    explicit cEventLogServer(const char* name = kObjectName, const QString& archiveTempFilePath = QString());
    ~cEventLogServer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Asks the system builder to link this server to the client at that path.
    void LinkToClient(const char* clientPath);
    // Asks the logger for the list the method names (0x1001 recent, 0x1002 historic) with the
    // address it is to be sent to.
    void SendEventHistory(UWORD connectionId, UWORD handle, UWORD destinationMethod);

    // The messages of one list, as SendEventList sends them; for the paging itself.
    static void ForEachPage(const QList<sTraceEvent>& events,
                            const std::function<void(const QByteArray& text, UWORD count, bool last)>& page);

Q_SIGNALS:
    void Ticked();

public Q_SLOTS:
    void ProcessEventQueue();
    void NewEvents(sTraceEvent NewEvent);
    void LogsCleared();
    void LogsCopied(bool Success);
    void LogsArchived(bool Success);
    void SendEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                       UWORD DestinationMethod);

private:
    static bool IsValidAddress(UWORD connectionId, UWORD handle);
    void InformEmpty(UWORD parameter);
    void SendArchive(UWORD connectionId, UWORD handle, bool archived);

    QString mArchiveTempFilePath;
    QList<sTraceEvent> mSendQueue;
    int mDroppedEvents = 0;
    std::atomic<bool> mEventsWaiting{false};
    std::mutex mArchiveMutex;
    UWORD mArchiveConnectionId = 0xFFFF;
    UWORD mArchiveHandle = 0xFFFF;
    // Main thread only: the message every page and chunk is built in.
    cKVNetMessage mSendMessage;
};
