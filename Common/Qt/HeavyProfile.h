#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <map>
#include <memory>
#include <mutex>

class QThread;

// The timing record of one named section: calls, calls that overlapped another thread's call,
// and the shortest, longest and total durations in milliseconds. Start and End may be called
// from any thread.
class cHeavyProfileEntry
{
public:
    // Opens a call of the calling thread; false when another call was already inside.
    bool Start();
    // Closes the calling thread's call at the given time (ms since the epoch).
    void End(long nowMs);
    void Print();

    qint64 GetOverlapCount() const;
    qint64 GetCallCount() const;
    qint64 GetThreadCallCount(QThread* thread) const;
    int GetCallsInside() const;
    qint64 GetMinimum() const;
    qint64 GetMaximum() const;
    qint64 GetTotal() const;

private:
    qint64 mOverlapCount = 0;
    qint64 mCallCount = 0;
    QHash<QThread*, qint64> mThreadCallCounts;
    // The start of each thread's current call; a second start of that thread overwrites it.
    QHash<QThread*, qint64> mThreadStartTimes;
    QList<QThread*> mThreadsInside;
    qint64 mMinimum = std::numeric_limits<qint64>::max();
    qint64 mMaximum = 0;
    qint64 mTotal = 0;
    mutable std::mutex mMutex;
};

// Process-wide diagnostics for timing sections of code. Recording and printing are switched
// off in this system: those operations accept their arguments and do nothing. What works is
// the main-thread mark and the conversion of durations into readable text.
class cHeavyProfile
{
public:
    static cHeavyProfile* Instance();
    static void DeleteInstance();
    ~cHeavyProfile();

    bool Start(const QString& section);
    void End(const QString& section);
    void Print(const QString& section);
    void Reset(const QString& section);
    void LogPrecisionEntry(const QString& name, qint64 value);
    void PrintPrecisionEntry(const QString& name, bool verbose, bool reset);
    void ResetPrecisionEntry(const QString& name);
    void PrintAllPrecisionEntry(bool verbose, bool reset, bool onlyUsed);
    QString RecordConstructor(const QString& name);
    void RecordDestructor(const QString& name);
    void PrintAllUnevenCalls(bool verbose);
    void RegisterCurrentThread(const QString& description);
    void RegisterThread(QThread* thread, const QString& description);
    bool IsThreadRegistered(QThread* thread);
    bool IsCurrentThreadRegistered();
    QString GetThreadDescription(QThread* thread);
    QString GetCurrentThreadDescription();

    // Records the calling thread as the main thread, unless one is recorded already.
    void SetMainThread();
    bool IsMainThread();

    // "1days 1hours 1min 1sec 1ms": only the units the value reaches, then always the ms.
    static QString ConvertLongTimeToString(long milliseconds);
    // As above from minutes down to "ns".
    static QString ConvertNanoSecondTimeToString(qint64 nanoseconds);

private:
    cHeavyProfile() = default;

    std::mutex mMutex;
    std::map<QString, std::unique_ptr<cHeavyProfileEntry>> mEntries;
    std::map<QString, std::unique_ptr<cHeavyProfileEntry>> mPrecisionEntries;
    QHash<QThread*, QString> mThreadDescriptions;
    std::mutex mRecordMutex;
    QHash<QString, qint64> mConstructorRecords;
    QThread* mMainThread = nullptr;

    static std::unique_ptr<cHeavyProfile> sInstance;
};
