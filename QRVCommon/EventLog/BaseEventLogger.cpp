#include "QRVCommon/EventLog/BaseEventLogger.h"

#include "QRVCommon/EventLog/DateTimeInterface.h"


namespace {
std::atomic<cBaseEventLogger*> gBaseEventLogger{nullptr};
constexpr size_t kInitialPendingCapacity = 256;
} // namespace

cBaseEventLogger::cBaseEventLogger()
{
    RegisterEventLogMetaTypes();
    mPending.reserve(kInitialPendingCapacity);
    mTaking.reserve(kInitialPendingCapacity);
    connect(this, &cBaseEventLogger::AddEventSignal, this, &cBaseEventLogger::AddEventSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::CopyEventLogsSignal, this, &cBaseEventLogger::CopyEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::ArchiveEventLogsSignal, this, &cBaseEventLogger::ArchiveEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestRecentEventListSignal, this,
            &cBaseEventLogger::RequestRecentEventListSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestHistoricEventListSignal, this,
            &cBaseEventLogger::RequestHistoricEventListSlot, Qt::QueuedConnection);
}

cBaseEventLogger::~cBaseEventLogger()
{
    cBaseEventLogger* self = this;
    gBaseEventLogger.compare_exchange_strong(self, nullptr);
}

cBaseEventLogger* cBaseEventLogger::BaseEventLoggerInstance()
{
    return gBaseEventLogger.load(std::memory_order_acquire);
}

void cBaseEventLogger::PublishInstance(cBaseEventLogger* logger)
{
    gBaseEventLogger.store(logger, std::memory_order_release);
    cEventLogger::SetInstance(logger);
}

void cBaseEventLogger::EventLoggerReportEvent(const char* text)
{
    Report(text, EventLogger::EVENT_LOG_EVENT);
}

void cBaseEventLogger::EventLoggerReportNotification(const char* text)
{
    Report(text, EventLogger::EVENT_LOG_NOTIFICATION);
}

void cBaseEventLogger::EventLoggerReportErrorEvent(const char* text)
{
    Report(text, EventLogger::EVENT_LOG_ERROR);
}

void cBaseEventLogger::EventLoggerReportExplicitErrorEvent(const char* text)
{
    Report(text, EventLogger::EVENT_LOG_EXPLICIT_ERROR);
}

void cBaseEventLogger::EventLoggerReportHistory(const char* text)
{
    Report(text, EventLogger::EVENT_LOG_HISTORY);
}

void cBaseEventLogger::Report(const char* text, EventLogger::eEventLogLevel level)
{
    const bool error = level == EventLogger::EVENT_LOG_ERROR || level == EventLogger::EVENT_LOG_EXPLICIT_ERROR;
    if (error)
        mHasErrorEvents.store(true, std::memory_order_relaxed);
    const sTraceEvent event = AddEvent(text, level, -1);
    if (error)
        Q_EMIT ErrorEventOccurred(event);
    else
        Q_EMIT EventOccurred(event);
}

sTraceEvent cBaseEventLogger::AddEvent(const char* text, EventLogger::eEventLogLevel level, int value)
{
    sTraceEvent event;
    cDateTimeInterface* source = mDateTimeSource.load();
    event.mDateTime = source != nullptr ? source->GetDateTime() : QDateTime::currentDateTime();
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;

    std::lock_guard<std::mutex> lock(mPendingMutex);
    if (int(mPending.size()) >= kMaximumPendingEvents) {
        ++mDroppedEvents;
    } else {
        mPending.push_back(event);
    }
    if (!mTakePosted && int(mPending.size()) >= kWakeAtPendingEvents) {
        mTakePosted = true;
        // Emitted under the pending lock, so that the signal's copy of the event is ordered
        // before the slot, which takes that lock first (see AddEventSlot).
        Q_EMIT AddEventSignal(event);
    }
    return event;
}

void cBaseEventLogger::AddEventSlot(const sTraceEvent&)
{
    TakePendingEvents();
}

void cBaseEventLogger::TakePendingEvents()
{
    int dropped = 0;
    {
        std::lock_guard<std::mutex> lock(mPendingMutex);
        mTaking.swap(mPending);
        dropped = mDroppedEvents;
        mDroppedEvents = 0;
        mTakePosted = false;
    }
    for (const sTraceEvent& event : mTaking)
        AppendEvent(event);
    mTaking.clear();
    if (dropped > 0)
        AppendEvent(DroppedEventsNotice(dropped));
}

void cBaseEventLogger::AppendEvent(const sTraceEvent& event)
{
    mEvents.push_back(event);
    ++mRecentCount;
    mDirty = true;
}

void cBaseEventLogger::ReplaceEvents(tEventList events)
{
    mEvents = std::move(events);
    if (mRecentCount > int(mEvents.size()))
        mRecentCount = int(mEvents.size());
}

QList<sTraceEvent> cBaseEventLogger::EventRange(int first, int last) const
{
    QList<sTraceEvent> events;
    events.reserve(last - first);
    for (int index = first; index < last; ++index)
        events.append(mEvents[size_t(index)]);
    return events;
}

void cBaseEventLogger::PermanentlyRemoveAllLogs()
{
    Q_EMIT PermanentlyRemoveAllLogsSignal();
}

void cBaseEventLogger::CopyEventLogs()
{
    Q_EMIT CopyEventLogsSignal();
}

void cBaseEventLogger::ArchiveEventLogs(const char* archiveFilePath)
{
    Q_EMIT ArchiveEventLogsSignal(QString::fromUtf8(archiveFilePath != nullptr ? archiveFilePath : ""));
}

void cBaseEventLogger::RequestRecentEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod)
{
    Q_EMIT RequestRecentEventListSignal(connectionId, destinationHandle, destinationMethod);
}

void cBaseEventLogger::RequestHistoricEventList(UWORD connectionId, UWORD destinationHandle, UWORD destinationMethod)
{
    Q_EMIT RequestHistoricEventListSignal(connectionId, destinationHandle, destinationMethod);
}

void cBaseEventLogger::RequestRecentEventListSlot(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod)
{
    TakePendingEvents();
    const int size = int(mEvents.size());
    Q_EMIT RecentEventList(EventRange(size - mRecentCount, size), ConnectionId, DestinationHandle, DestinationMethod);
}

void cBaseEventLogger::RequestHistoricEventListSlot(UWORD ConnectionId, UWORD DestinationHandle,
                                                    UWORD DestinationMethod)
{
    TakePendingEvents();
    Q_EMIT HistoricEventList(EventRange(0, int(mEvents.size()) - mRecentCount), ConnectionId, DestinationHandle,
                             DestinationMethod);
}

void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    TakePendingEvents();
    mEvents.clear();
    mRecentCount = 0;
    mDirty = false;
    mHasErrorEvents.store(false, std::memory_order_relaxed);
    Q_EMIT EventLogsCleared();
}

void cBaseEventLogger::CopyEventLogsSlot() {}

void cBaseEventLogger::ArchiveEventLogsSlot(QString)
{
    Q_EMIT EventLogsArchived(false);
}

void cBaseEventLogger::InitOnThread()
{
    mFlushTimerId = startTimer(kFlushPeriodMs);
}

void cBaseEventLogger::StopFlushTimer()
{
    if (mFlushTimerId != 0)
        killTimer(mFlushTimerId);
    mFlushTimerId = 0;
}

QString cBaseEventLogger::WriteFailure() const
{
    std::lock_guard<std::mutex> lock(mWriteFailureMutex);
    return mWriteFailure;
}

bool cBaseEventLogger::SetWriteFailure(const QString& failure)
{
    {
        std::lock_guard<std::mutex> lock(mWriteFailureMutex);
        if (!mWriteFailure.isEmpty())
            return false;
        mWriteFailure = failure;
    }
    Q_EMIT EventLogWriteFailed(failure);
    return true;
}

bool cBaseEventLogger::ClearWriteFailure()
{
    bool failing;
    {
        std::lock_guard<std::mutex> lock(mWriteFailureMutex);
        failing = !mWriteFailure.isEmpty();
        mWriteFailure.clear();
    }
    if (failing)
        Q_EMIT EventLogWrittenAgain();
    return failing;
}

void cBaseEventLogger::SetInitComplete()
{
    QMutexLocker lock(&mInitMutex);
    mInitComplete = true;
    mInitCondition.wakeAll();
}

void cBaseEventLogger::WaitForInitComplete()
{
    QMutexLocker lock(&mInitMutex);
    while (!mInitComplete)
        mInitCondition.wait(&mInitMutex);
}

#include "moc_BaseEventLogger.cpp"
