#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/EventLog/TraceEvent.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>

// The touch screen's side of one unit's "Event Log Server": new events, the recent and the
// historic list and the cleared and copied notices become signals, and the screens' three
// requests (remove all events, copy the logs, send the logs as an archive) go to the server.
//
// Each list is taken once, part by part until the part flagged last; later lists of that kind
// are ignored for the client's lifetime. Parts from a peer that do not hold what they claim are
// refused whole. Archive parts are written to the requested file on the main thread, bounded in
// sum, count and time: an archive beyond its bounds, or whose bytes still to come do not shrink
// from part to part, is refused once, its file removed and the rest of its parts dropped.
class cEventLogClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfParameters = 11;
    static constexpr UWORD kNewEventParameter = 0x1000;
    static constexpr UWORD kRecentListParameter = 0x1001;
    static constexpr UWORD kHistoricListParameter = 0x1002;
    static constexpr UWORD kLogsClearedParameter = 0x1003;
    static constexpr UWORD kRemoveAllParameter = 0x1005;
    static constexpr UWORD kCopyParameter = 0x1006;
    static constexpr UWORD kLogsCopiedParameter = 0x1007;
    static constexpr UWORD kGetArchiveParameter = 0x1008;
    static constexpr UWORD kArchivePartParameter = 0x1009;
    static constexpr UWORD kNoArchiveParameter = 0x100A;

    // A unit's archive holds its logs: ten rotated files of about 25000 bytes each, and those of
    // the screens it speaks for.
    static constexpr qint64 kMaximumArchiveBytes = qint64(4) * 1024 * 1024;
    static constexpr int kMaximumArchiveParts = 4096;
    static constexpr int kDefaultArchiveTimeoutMs = 60000;

    explicit cEventLogClient(const char* name, QObject* parent = nullptr);
    ~cEventLogClient() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Queues the links to the server (a plain object name, or host name and object name): the
    // recent list (synchronised, so the server sends it), new events, the cleared notice and the
    // remove request; the historic list and the copy controls when asked.
    void LinkToServer(const char* serverPath, bool historic, bool copyControls);
    void LinkHistoric(const char* serverPath);
    void LinkCopyControls(const char* serverPath);

    // Main thread: the requests, sent under the messages-poll lock to the linked server.
    void RemoveAllEvents();
    void SafeCopyEvents();
    // The archive's parts will be written to that file; EventLogsReceived ends the request.
    void GetEventLogs(const QString& filePath);
    // For tests: a tighter time for the whole archive.
    void SetArchiveTimeoutMs(int timeoutMs) { mArchiveTimer.setInterval(timeoutMs); }

Q_SIGNALS:
    void EventOccurred(sTraceEvent Event);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory);
    void HistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsReceived(bool Success);
    // One archive part, handed from the syscall thread to the main thread as a copy.
    void EventLogPartReceived(quint32 BytesToCome, QByteArray Bytes);
    // The server's "no archive", handed to the main thread, where the request ends.
    void NoArchiveReceived();

private Q_SLOTS:
    void EventLogPartReceivedSlot(quint32 BytesToCome, QByteArray Bytes);
    void ArchiveTimedOut();
    void NoArchiveReceivedSlot();

private:
    // Reads a list part; false (traced) when the part does not hold what it claims.
    static bool ReadListPart(const cKVNetMessage& message, bool& lastPart, QList<sTraceEvent>& events);
    void QueueLink(const char* serverPath, UWORD parameter, bool toServer, bool sync, bool bidirectional);
    void SendRequest(UWORD method);
    // Ends the request with EventLogsReceived(false) and removes what was written.
    void RefuseArchive(const char* reason);
    void CloseArchive(bool removeFile);
    // Syscall thread: false once the parts handed on since the request pass their bounds, so
    // that a flood of parts never queues more than the bounds for the main thread.
    bool MayHandOnPart(int bytes);

    // Syscall thread only.
    bool mHistoricListComplete = false;
    bool mRecentListComplete = false;
    // Main thread only.
    QString mArchiveFilePath;
    bool mArchiveError = false;
    bool mArchiveExpected = false;
    bool mFirstArchivePart = true;
    bool mUnexpectedTraced = false;
    qint64 mArchiveBytes = 0;
    int mArchiveParts = 0;
    quint32 mLastBytesToCome = 0;
    QTimer mArchiveTimer;
    // Shared by both threads: set by a request, cleared when it ends.
    std::atomic<bool> mArchiveOpen{false};
    std::atomic<qint64> mHandedOnBytes{0};
    std::atomic<int> mHandedOnParts{0};
    std::atomic<bool> mUnexpectedHandedOn{false};
};
