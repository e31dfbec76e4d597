#pragma once

#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/ThreadController.h"
#include "QRVCommon/EventLog/TraceEvent.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <mutex>
#include <vector>

class cDateTimeInterface;

// The event logger with its Qt side: signals for whoever shows events, and list requests
// answered with the address they came with. It lives on a thread of its own (the controller's):
// reports may come from any thread, but the event list, its counts and the files belong to that
// thread and change only there.
//
// A report copies one fixed-size record into a pending buffer under a short lock; the logger
// thread takes the buffer on its flush timer, before it answers any request, and as soon as
// kWakeAtPendingEvents reports wait, when AddEventSignal carries the report that filled it to
// AddEventSlot, which takes the whole batch. So reporting neither allocates nor waits for the disk
// or the logger thread, while a list answer or a flush to the files, each of which takes the
// buffer first, holds what a signal per report would have put there. A queued signal per report allocated on every report, and a
// burst of traces (a fixture or a peer that floods) queued one Qt event each without bound, the
// memory growing until the logger caught up; the buffer is bounded and counts what it drops.
class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT

public:
    // More reports than this waiting for the logger thread are dropped and counted; the count is
    // logged as one event once the thread catches up.
    static constexpr int kMaximumPendingEvents = 20000;
    // This many reports waiting wake the logger thread before its timer does.
    static constexpr int kWakeAtPendingEvents = 1000;
    static constexpr int kFlushPeriodMs = 1000;

    cBaseEventLogger();
    ~cBaseEventLogger() override;

    // The program's logger, supplied by the application: the editor's writes the files of its
    // file locations.
    static cBaseEventLogger* CreateEventLogger();
    // The published logger seen as a QObject, for its signals and list requests; null while none.
    static cBaseEventLogger* BaseEventLoggerInstance();
    // Publishes the logger as cEventLogger::Instance() too; null withdraws it.
    static void PublishInstance(cBaseEventLogger* logger);

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    void EventLoggerReportExplicitErrorEvent(const char* text) override;
    void EventLoggerReportHistory(const char* text) override;
    bool HasErrorEvents() override { return mHasErrorEvents.load(std::memory_order_relaxed); }
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;
    void ArchiveEventLogs(const char* archiveFilePath) override;

    // Builds the event (time from the date-time source when one is set) and hands it to the
    // logger thread; answers the event.
    sTraceEvent AddEvent(const char* text, EventLogger::eEventLogLevel level, int value);
    // Not owned; null goes back to the local clock.
    void SetDateTimeSource(cDateTimeInterface* source) { mDateTimeSource.store(source); }

    // Answered on the logger thread with RecentEventList (the events reported since the program
    // started) or HistoricEventList (those read back from the files), carrying the address.
    void RequestRecentEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod);
    void RequestHistoricEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod);

    // Blocks until the logger thread has read the old files.
    void WaitForInitComplete();

    // Why the log cannot be written now, as EventLogWriteFailed said it; empty while it can.
    // Any thread: a window made after the failure was said reads it here.
    QString WriteFailure() const;

Q_SIGNALS:
    void EventOccurred(sTraceEvent Event);
    void ErrorEventOccurred(sTraceEvent Event);
    void EventLogsCleared();
    // Success is false when the copy failed: said with the end of every copy, so that the form
    // that asked does not tell a failed copy as done.
    void EventLogsCopied(bool Success);
    void EventLogsArchived(bool Success);
    void LogFileRotated();
    // The log cannot be written (its folder cannot be made or is read-only, the disk is full):
    // said once for as long as it lasts, on the logger thread, with a sentence naming the file
    // and the reason, for the person at the screen.
    void EventLogWriteFailed(QString Failure);
    // The log is written again after a failure said by EventLogWriteFailed; on the logger thread.
    void EventLogWrittenAgain();
    void RecentEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                         UWORD DestinationMethod);
    void HistoricEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                           UWORD DestinationMethod);

    void AddEventSignal(sTraceEvent Event);
    void PermanentlyRemoveAllLogsSignal();
    void CopyEventLogsSignal();
    void ArchiveEventLogsSignal(QString EventLogArchiveFilePath);
    void RequestRecentEventListSignal(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);
    void RequestHistoricEventListSignal(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);

public Q_SLOTS:
    void InitOnThread() override;
    virtual void PermanentlyRemoveAllLogsSlot();
    virtual void CopyEventLogsSlot();
    virtual void ArchiveEventLogsSlot(QString EventLogTempFilePath);
    // Takes every report waiting, Event among them, into the list: one queued call per batch
    // rather than per report. Event is taken by reference and never read here: its copy was made
    // on the reporting thread under the pending lock, which this slot takes before anything else,
    // and the thread sanitizer cannot see Qt's own queue mutex order it otherwise.
    void AddEventSlot(const sTraceEvent& Event);
    void RequestRecentEventListSlot(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);
    void RequestHistoricEventListSlot(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);

protected:
    // Logger thread: moves the reports waiting in the pending buffer into the list.
    void TakePendingEvents();
    // Logger thread: marks the files read and wakes whoever waits for it.
    void SetInitComplete();

    // Oldest first. A vector rather than a list of nodes, so adding an event allocates nothing
    // once the list has grown.
    using tEventList = std::vector<sTraceEvent>;
    const tEventList& Events() const { return mEvents; }
    // Logger thread: the list is replaced by what the files hold.
    void ReplaceEvents(tEventList events);
    int RecentCount() const { return mRecentCount; }
    bool IsDirty() const { return mDirty; }
    void SetDirty(bool dirty) { mDirty = dirty; }
    int FlushTimerId() const { return mFlushTimerId; }
    void StopFlushTimer();
    // Logger thread: a failure to write, said (EventLogWriteFailed) unless one is said already;
    // true when it is said now. Ended by ClearWriteFailure, which answers whether one was and
    // then says EventLogWrittenAgain.
    bool SetWriteFailure(const QString& failure);
    bool ClearWriteFailure();

private:
    void Report(const char* text, EventLogger::eEventLogLevel level);
    void AppendEvent(const sTraceEvent& event);
    // Events [first, last) of the list, for a list answer.
    QList<sTraceEvent> EventRange(int first, int last) const;

    // Logger thread only.
    tEventList mEvents;
    bool mDirty = false;
    int mFlushTimerId = 0;
    int mRecentCount = 0;

    std::atomic<bool> mHasErrorEvents{false};
    std::atomic<cDateTimeInterface*> mDateTimeSource{nullptr};

    // Reports on their way to the logger thread; two buffers swapped so that neither side
    // allocates once they have grown.
    std::mutex mPendingMutex;
    std::vector<sTraceEvent> mPending;
    std::vector<sTraceEvent> mTaking;
    bool mTakePosted = false;
    int mDroppedEvents = 0;

    mutable std::mutex mWriteFailureMutex;
    QString mWriteFailure;

    QMutex mInitMutex;
    QWaitCondition mInitCondition;
    bool mInitComplete = false;
};
