#include "TouchScreen/Forms/Setup/Utility/EventLogPacking.h"

#include <QDir>

#include <condition_variable>
#include <cstdlib>
#include <list>
#include <thread>

namespace {

// The workers of this process. A worker's thread is joined once it has ended: by the next start
// (which then waits for nothing but its return) or at the program's end.
struct sWorker
{
    std::thread mThread;
    bool mEnded = false;
};

struct sWorkers
{
    std::mutex mMutex;
    std::condition_variable mEnded;
    std::list<sWorker> mList;
    int mUnderWay = 0;
    bool mWaitAtExit = false;
};

sWorkers& Workers()
{
    // Never destroyed: a form may be deleted after the statics, and a worker may end after them.
    static sWorkers* workers = new sWorkers;
    return *workers;
}

void JoinAll(std::list<sWorker>& ended)
{
    for (sWorker& worker : ended)
        if (worker.mThread.joinable())
            worker.mThread.join();
}

// Under the workers' lock: takes out those that have ended, to be joined outside it.
std::list<sWorker> TakeEnded(sWorkers& workers)
{
    std::list<sWorker> ended;
    for (auto it = workers.mList.begin(); it != workers.mList.end();) {
        auto next = std::next(it);
        if (it->mEnded)
            ended.splice(ended.end(), workers.mList, it);
        it = next;
    }
    return ended;
}

// Until every worker has ended, or the deadline (none: no limit); joins those that have ended.
bool WaitForWorkers(const std::chrono::steady_clock::time_point* deadline)
{
    sWorkers& workers = Workers();
    std::list<sWorker> ended;
    bool allEnded = true;
    {
        std::unique_lock<std::mutex> lock(workers.mMutex);
        const auto noneUnderWay = [&] { return workers.mUnderWay == 0; };
        if (deadline != nullptr)
            allEnded = workers.mEnded.wait_until(lock, *deadline, noneUnderWay);
        else
            workers.mEnded.wait(lock, noneUnderWay);
        ended = TakeEnded(workers);
    }
    JoinAll(ended);
    return allEnded;
}

} // namespace

cEventLogPacking::cEventLogPacking(tPack pack, const QString& exportFolder, tTell progressed, tTell ended)
    : mPack(std::move(pack)), mExportFolder(exportFolder), mProgressed(std::move(progressed)), mEnded(std::move(ended))
{
}

std::shared_ptr<cEventLogPacking> cEventLogPacking::Start(tPack pack, const QString& exportFolder, tTell progressed,
                                                          tTell ended)
{
    auto job =
        std::make_shared<cEventLogPacking>(std::move(pack), exportFolder, std::move(progressed), std::move(ended));
    sWorkers& workers = Workers();
    std::list<sWorker> finished;
    {
        std::lock_guard<std::mutex> lock(workers.mMutex);
        finished = TakeEnded(workers);
        if (!workers.mWaitAtExit) {
            workers.mWaitAtExit = true;
            // Registered after the statics made so far, so it runs before they are destroyed.
            std::atexit(&cEventLogPacking::WaitForAll);
        }
        ++workers.mUnderWay;
        workers.mList.emplace_back();
        sWorker& worker = workers.mList.back();
        worker.mThread = std::thread([job, &worker]() mutable {
            job->Run();
            // The last reference may be this one: the job goes before the worker counts as ended.
            job.reset();
            sWorkers& all = Workers();
            {
                std::lock_guard<std::mutex> lock(all.mMutex);
                worker.mEnded = true;
                --all.mUnderWay;
            }
            all.mEnded.notify_all();
        });
    }
    JoinAll(finished);
    return job;
}

bool cEventLogPacking::AnyUnderWay()
{
    sWorkers& workers = Workers();
    std::lock_guard<std::mutex> lock(workers.mMutex);
    return workers.mUnderWay > 0;
}

void cEventLogPacking::WaitForAll()
{
    WaitForWorkers(nullptr);
}

bool cEventLogPacking::WaitForAllUntil(std::chrono::steady_clock::time_point deadline)
{
    return WaitForWorkers(&deadline);
}

void cEventLogPacking::Release()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mProgressed = nullptr;
    mEnded = nullptr;
}

cEventLogPacking::sProgress cEventLogPacking::Progress() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mProgress;
}

EventLogExport::ePackResult cEventLogPacking::Result() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mResult;
}

void cEventLogPacking::ProgressUpdate(qint64 bytesDone, qint64 bytesTotal)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mProgress.mBytesDone = bytesDone;
    mProgress.mBytesTotal = bytesTotal;
    if (mProgressed)
        mProgressed();
}

void cEventLogPacking::Finished()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mProgress.mFinished = true;
    if (mProgressed)
        mProgressed();
}

void cEventLogPacking::Run()
{
    const EventLogExport::ePackResult result = mPack(this);
    // The collected logs are on the drive or lost; either way the next copy starts afresh.
    QDir(mExportFolder).removeRecursively();
    std::lock_guard<std::mutex> lock(mMutex);
    mResult = result;
    if (mEnded)
        mEnded();
}
