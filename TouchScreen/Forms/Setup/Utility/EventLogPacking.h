#pragma once

#include "QRVCommon/Archive/ArchiveProgressListener.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

// The worker that packs a copy's collected logs onto the drive, apart from the form that asked
// for it: a drive may be slow, and a form deleted during a copy must neither wait for it nor be
// told about it. The form lets go of its job (Release); the worker ends on its own, empties the
// export folder as every copy's end does, and tells nobody. Workers still under way when the
// program ends are waited for then, before the statics they use are gone.
class cEventLogPacking : public cArchiveProgressListener
{
public:
    // Packs the export folder, reporting to the listener (EventLogExport::PackToDrive in the
    // program; a test may hold it).
    using tPack = std::function<EventLogExport::ePackResult(cArchiveProgressListener* listener)>;
    // Called on the worker, under the job's lock, until Release: it may only queue a call.
    using tTell = std::function<void()>;

    struct sProgress
    {
        qint64 mBytesDone = 0;
        qint64 mBytesTotal = 0;
        bool mFinished = false;
    };

    // Starts packing on a worker of its own.
    static std::shared_ptr<cEventLogPacking> Start(tPack pack, const QString& exportFolder, tTell progressed,
                                                   tTell ended);
    // A copy's packing is under way in this process: the export folder is its own until it ends.
    static bool AnyUnderWay();
    // Waits until no packing is under way and every worker has ended (at the program's end).
    static void WaitForAll();
    // The same, but only until the deadline; false when a packing was still under way then, its
    // worker left to go on (a later wait joins it).
    static bool WaitForAllUntil(std::chrono::steady_clock::time_point deadline);

    cEventLogPacking(tPack pack, const QString& exportFolder, tTell progressed, tTell ended);

    // Nothing is told any more; the worker goes on to its end. Returns at once.
    void Release();
    sProgress Progress() const;
    // Meaningful once the end was told.
    EventLogExport::ePackResult Result() const;

    void ProgressUpdate(qint64 bytesDone, qint64 bytesTotal) override;
    void Finished() override;

private:
    // On the worker.
    void Run();

    const tPack mPack;
    const QString mExportFolder;
    mutable std::mutex mMutex;
    tTell mProgressed;
    tTell mEnded;
    sProgress mProgress;
    EventLogExport::ePackResult mResult = EventLogExport::PACK_FAILED;
};
