#include "QRVCommon/Diagnostics/DiagnosticsWatcher.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/ThreadSanitizer.h"

#include <QDate>
#include <chrono>
#include <cstdio>

namespace {

const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void cEventCatcher::CatchPing()
{
    if (mWatcher != nullptr)
        mWatcher->CatchPing();
}

cDiagnosticsWatcher::cDiagnosticsWatcher(bool logging)
    : mLogging(logging)
    , mPing(QTime::currentTime())
    , mCatcher(new cEventCatcher(this))
{
    setObjectName(QStringLiteral("MessPoolUsageWatcherThread"));
    StartLoggingMessageUsage();
    start(QThread::LowestPriority);
}

cDiagnosticsWatcher::~cDiagnosticsWatcher()
{
    {
        std::lock_guard<std::mutex> lock(mWaitMutex);
        mRunning.store(false);
    }
    mWaitCondition.notify_all();
    wait();
    ThreadJoined(this);
    delete mThrower;
    delete mCatcher;
}

void cDiagnosticsWatcher::run()
{
    mThrower = new cEventThrower;
    connect(mThrower, &cEventThrower::EventPing, mCatcher, &cEventCatcher::CatchPing, Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(mWaitMutex);
    while (mRunning.load()) {
        lock.unlock();
        LogEventThreadPing();
        lock.lock();
        mWaitCondition.wait_for(lock, std::chrono::milliseconds(kPingPeriodMs), [this] { return !mRunning.load(); });
    }
    lock.unlock();
    ThreadFinishing(this);
}

void cDiagnosticsWatcher::LogEventThreadPing()
{
    const int slowDelivery = mPing.TakeSlowDelivery();
    if (slowDelivery >= 0) {
        LogEvent(QStringLiteral("EventThread ping took: %1  ping called at %2")
                     .arg(ConvertLongTimeToString(slowDelivery), CreateTimeString(mPing.SentTime())));
    }
    EventThreadPing();
}

void cDiagnosticsWatcher::EventThreadPing()
{
    if (mPing.Send(QTime::currentTime()) && mThrower != nullptr)
        mThrower->FireEventPing();
}

void cDiagnosticsWatcher::CatchPing()
{
    mPing.Catch(QTime::currentTime());
}

QString cDiagnosticsWatcher::GetEventThreadHealth() const
{
    const QTime now = QTime::currentTime();
    const QString format = mPing.IsActive() ? QStringLiteral("Active EventThread ping has taken: %1  ping called at %2")
                                            : QStringLiteral("Last EventThread ping took: %1  ping called at %2");
    return format.arg(ConvertLongTimeToString(mPing.ElapsedMs(now)), CreateTimeString(mPing.SentTime()));
}

QString cDiagnosticsWatcher::GetLinkPerformance()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to report on");
        return QString();
    }
    const bool busy = builder->IsBusy();
    QString head;
    if (busy) {
        const sParameterLinkingCommand command = builder->GetHead();
        head = QStringLiteral("\nHead: mSourcePath: \"%1\", mDestinationPath:\"%2\"")
                   .arg(QString::fromUtf8(command.mSourcePath), QString::fromUtf8(command.mDestinationPath)) +
               QStringLiteral("\nSourceParam: %1,  DestParam: %2,  Remove: %3,  Sync: %4,  Bidirect: %5,  DataGram: %6")
                   .arg(command.mSourceParam)
                   .arg(command.mDestParam)
                   .arg(TrueOrFalse(command.mRemove != 0), TrueOrFalse(command.mSync != 0),
                        TrueOrFalse(command.mBidirect != 0), TrueOrFalse(command.mDataGram != 0));
    }
    return QStringLiteral("\r\nLinkPerformance:-  Requested: %1   Made: %2   Queued: %3   Busy: %4%5")
        .arg(builder->GetLinksRequested())
        .arg(builder->GetLinksMade())
        .arg(builder->GetLinksQueued())
        .arg(TrueOrFalse(busy), head);
}

void cDiagnosticsWatcher::LogEvent(const QString& text) const
{
    if (mLogging)
        return;
    const QString line = QStringLiteral("%1  --  %2").arg(CreateCurrentTimeString(), text);
    std::printf("*&* LogEvent:  %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void cDiagnosticsWatcher::StartLoggingMessageUsage()
{
    if (!mLogging)
        return;
    mLogFileName = QStringLiteral("MessPoolLog:%1.txt")
                       .arg(QStringLiteral("%1:%2").arg(QDate::currentDate().toString(Qt::TextDate),
                                                         CreateCurrentTimeString()));
}

QString cDiagnosticsWatcher::ConvertLongTimeToString(long milliseconds)
{
    struct sUnit
    {
        long mMilliseconds;
        const char* mName;
    };
    static const sUnit kUnits[] = {
        {604800000L, "weeks"}, {86400000L, "days"}, {3600000L, "hours"}, {60000L, "min"}, {1000L, "sec"},
    };
    QString text;
    long rest = milliseconds;
    for (const sUnit& unit : kUnits) {
        if (rest >= unit.mMilliseconds) {
            text += QStringLiteral("%1%2 ").arg(rest / unit.mMilliseconds).arg(QLatin1String(unit.mName));
            rest %= unit.mMilliseconds;
        }
    }
    return text + QStringLiteral("%1ms").arg(rest);
}

QString cDiagnosticsWatcher::CreateTimeString(const QTime& time)
{
    return QStringLiteral("%1:%2:%3-%4")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.msec(), 3, 10, QLatin1Char('0'));
}

QString cDiagnosticsWatcher::CreateCurrentTimeString()
{
    return CreateTimeString(QTime::currentTime());
}

void cDiagnosticsWatcher::ResetBuffer(char* buffer)
{
    if (buffer != nullptr)
        buffer[0] = 0;
}

#include "moc_DiagnosticsWatcher.cpp"
