#include "QRVCommon/TouchScreen/EventLogs/EventLogArchiveExtraction.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/Core/ThreadSanitizer.h"
#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"

#include <QDir>
#include <QMetaObject>

#include <condition_variable>
#include <mutex>

namespace {

// The workers under way in this process, for the process's end to wait for.
struct sWorkersUnderWay
{
    std::mutex mMutex;
    std::condition_variable mEnded;
    int mCount = 0;
};

sWorkersUnderWay& WorkersUnderWay()
{
    // Never destroyed: a worker may end after the statics.
    static auto* workers = new sWorkersUnderWay;
    return *workers;
}

} // namespace

cEventLogArchiveExtraction::cEventLogArchiveExtraction(QObject* parent)
    : QObject(parent)
{
}

cEventLogArchiveExtraction::~cEventLogArchiveExtraction()
{
    Join();
}

sArchiveExtractLimits cEventLogArchiveExtraction::LimitsFor(const QStringList& units)
{
    sArchiveExtractLimits limits;
    limits.mMaximumEntryBytes = kMaximumEntryBytes;
    limits.mMaximumTotalBytes = kMaximumTotalBytes;
    limits.mMaximumEntries = kMaximumEntries;
    for (const QString& unit : units)
        limits.mExpectedNames.append(QLatin1String(kExportFolder) + QLatin1Char('/') + unit + QLatin1Char('/'));
    return limits;
}

void cEventLogArchiveExtraction::Join()
{
    if (mWorker.joinable())
        mWorker.join();
}

void cEventLogArchiveExtraction::Start(const QString& archiveFile, const QString& exportBaseFolder,
                                       const QStringList& units)
{
    if (mRunning) {
        DebugErrTrace(TRACE_HERE, "Event log archive %s not extracted: another is being extracted",
                      qPrintable(archiveFile));
        Q_EMIT Finished(false);
        return;
    }
    Join();
    mRunning = true;
    {
        std::lock_guard<std::mutex> lock(WorkersUnderWay().mMutex);
        ++WorkersUnderWay().mCount;
    }
    mWorker = std::thread([this, archiveFile, exportBaseFolder, units] {
        const QDir base(exportBaseFolder);
        bool emptied = true;
        for (const QString& unit : units) {
            QDir folder(base.filePath(QLatin1String(kExportFolder) + QLatin1Char('/') + unit));
            if (folder.exists() && !folder.removeRecursively()) {
                DebugErrTrace(TRACE_HERE, "Unable to empty event log folder %s", qPrintable(folder.path()));
                emptied = false;
            }
        }
        {
            // Another unit's archive: what it makes the extraction refuse is that unit's doing.
            const cOutsideInputTraceScope outsideInput;
            mExtracted = emptied && cArchiveManager::Extract(archiveFile, exportBaseFolder, LimitsFor(units));
        }
        // The destructor joins this thread; a call still queued when the object goes is dropped
        // with it. Qt's event queue orders the hand-over, which the thread sanitizer cannot see.
        HandingOver(this);
        QMetaObject::invokeMethod(this, "ExtractionDone", Qt::QueuedConnection);
        // Nothing of the object is touched from here on.
        sWorkersUnderWay& workers = WorkersUnderWay();
        {
            std::lock_guard<std::mutex> lock(workers.mMutex);
            --workers.mCount;
        }
        workers.mEnded.notify_all();
    });
}

bool cEventLogArchiveExtraction::WaitForAllUntil(std::chrono::steady_clock::time_point deadline)
{
    sWorkersUnderWay& workers = WorkersUnderWay();
    std::unique_lock<std::mutex> lock(workers.mMutex);
    return workers.mEnded.wait_until(lock, deadline, [&] { return workers.mCount == 0; });
}

void cEventLogArchiveExtraction::ExtractionDone()
{
    HandedOver(this);
    Join();
    mRunning = false;
    Q_EMIT Finished(mExtracted.load());
}

#include "moc_EventLogArchiveExtraction.cpp"
