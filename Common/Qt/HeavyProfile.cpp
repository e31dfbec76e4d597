#include "Common/Qt/HeavyProfile.h"

#include "KVNet/Core/DebugTrace.h"

#include <QDateTime>
#include <QThread>

namespace {

struct sHeavyProfileUnit
{
    qint64 mSize;
    const char* mFormat;
};

const sHeavyProfileUnit kHeavyProfileMillisecondUnits[] = {
    {604800000, "%1weeks "}, {86400000, "%1days "}, {3600000, "%1hours "}, {60000, "%1min "}, {1000, "%1sec "}};

const sHeavyProfileUnit kHeavyProfileNanosecondUnits[] = {
    {60000000000LL, "%1min "}, {1000000000, "%1sec "}, {1000000, "%1ms "}, {1000, "%1us "}};

template <size_t Count>
QString HeavyProfileDurationText(qint64 value, const sHeavyProfileUnit (&units)[Count], const char* lastFormat)
{
    QString text;
    for (const sHeavyProfileUnit& unit : units) {
        if (value >= unit.mSize) {
            text += QString::fromLatin1(unit.mFormat).arg(value / unit.mSize);
            value %= unit.mSize;
        }
    }
    return text + QString::fromLatin1(lastFormat).arg(value);
}

std::mutex& HeavyProfileInstanceMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::unique_ptr<cHeavyProfile> cHeavyProfile::sInstance;

cHeavyProfile* cHeavyProfile::Instance()
{
    std::lock_guard<std::mutex> locker(HeavyProfileInstanceMutex());
    if (!sInstance)
        sInstance.reset(new cHeavyProfile);
    return sInstance.get();
}

void cHeavyProfile::DeleteInstance()
{
    std::lock_guard<std::mutex> locker(HeavyProfileInstanceMutex());
    sInstance.reset();
}

cHeavyProfile::~cHeavyProfile() = default;

bool cHeavyProfile::Start(const QString& section)
{
    return false;
}

void cHeavyProfile::End(const QString& section) {}

void cHeavyProfile::Print(const QString& section) {}

void cHeavyProfile::Reset(const QString& section) {}

void cHeavyProfile::LogPrecisionEntry(const QString& name, qint64 value) {}

void cHeavyProfile::PrintPrecisionEntry(const QString& name, bool verbose, bool reset) {}

void cHeavyProfile::ResetPrecisionEntry(const QString& name) {}

void cHeavyProfile::PrintAllPrecisionEntry(bool verbose, bool reset, bool onlyUsed) {}

QString cHeavyProfile::RecordConstructor(const QString& name)
{
    return name;
}

void cHeavyProfile::RecordDestructor(const QString& name) {}

void cHeavyProfile::PrintAllUnevenCalls(bool verbose) {}

void cHeavyProfile::RegisterCurrentThread(const QString& description) {}

void cHeavyProfile::RegisterThread(QThread* thread, const QString& description) {}

bool cHeavyProfile::IsThreadRegistered(QThread* thread)
{
    return false;
}

bool cHeavyProfile::IsCurrentThreadRegistered()
{
    return false;
}

QString cHeavyProfile::GetThreadDescription(QThread* thread)
{
    return QString();
}

QString cHeavyProfile::GetCurrentThreadDescription()
{
    return QString();
}

void cHeavyProfile::SetMainThread()
{
    std::lock_guard<std::mutex> locker(mMutex);
    if (mMainThread == nullptr)
        mMainThread = QThread::currentThread();
}

bool cHeavyProfile::IsMainThread()
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mMainThread != nullptr && mMainThread == QThread::currentThread();
}

QString cHeavyProfile::ConvertLongTimeToString(long milliseconds)
{
    return HeavyProfileDurationText(milliseconds, kHeavyProfileMillisecondUnits, "%1ms");
}

QString cHeavyProfile::ConvertNanoSecondTimeToString(qint64 nanoseconds)
{
    return HeavyProfileDurationText(nanoseconds, kHeavyProfileNanosecondUnits, "%1ns");
}

bool cHeavyProfileEntry::Start()
{
    QThread* thread = QThread::currentThread();
    std::lock_guard<std::mutex> locker(mMutex);
    ++mThreadCallCounts[thread];
    ++mCallCount;
    const bool alone = mThreadsInside.isEmpty();
    if (!alone)
        ++mOverlapCount;
    mThreadsInside.append(thread);
    mThreadStartTimes[thread] = QDateTime::currentMSecsSinceEpoch();
    return alone;
}

void cHeavyProfileEntry::End(long nowMs)
{
    QThread* thread = QThread::currentThread();
    std::lock_guard<std::mutex> locker(mMutex);
    auto found = mThreadStartTimes.find(thread);
    if (found == mThreadStartTimes.end()) {
        DebugErrTrace(TRACE_HERE, "End called before start");
        return;
    }
    const qint64 duration = nowMs - found.value();
    mThreadStartTimes.erase(found);
    mMinimum = qMin(mMinimum, duration);
    mMaximum = qMax(mMaximum, duration);
    mTotal += duration;
    mThreadsInside.removeOne(thread);
}

void cHeavyProfileEntry::Print()
{
    std::lock_guard<std::mutex> locker(mMutex);
}

qint64 cHeavyProfileEntry::GetOverlapCount() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mOverlapCount;
}

qint64 cHeavyProfileEntry::GetCallCount() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mCallCount;
}

qint64 cHeavyProfileEntry::GetThreadCallCount(QThread* thread) const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mThreadCallCounts.value(thread, 0);
}

int cHeavyProfileEntry::GetCallsInside() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mThreadsInside.size();
}

qint64 cHeavyProfileEntry::GetMinimum() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mMinimum;
}

qint64 cHeavyProfileEntry::GetMaximum() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mMaximum;
}

qint64 cHeavyProfileEntry::GetTotal() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mTotal;
}
