#include "QRVEditor/ApplicationLauncher.h"

#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Archive/ArchiveProgressListener.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogArchiveExtraction.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogExport.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogPacking.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

// The program's close ends the process without the teardown and runs no exit handler. What the
// teardown waited for, a copy of the event logs being packed onto a drive and a unit's logs
// being unpacked, the close waits for itself: the drive holds a whole archive, never a cut one.

namespace {

// Holds a packing after its first step until the close has begun.
struct sCloseGate
{
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mHeld = false;
    bool mClosing = false;
};

class cHeldUntilTheClose : public cArchiveProgressListener
{
public:
    cHeldUntilTheClose(cArchiveProgressListener* job, sCloseGate& gate)
        : mJob(job), mGate(gate)
    {
    }
    void ProgressUpdate(qint64 bytesDone, qint64 bytesTotal) override
    {
        mJob->ProgressUpdate(bytesDone, bytesTotal);
        if (bytesDone == 0)
            return;
        std::unique_lock<std::mutex> lock(mGate.mMutex);
        mGate.mHeld = true;
        mGate.mChanged.notify_all();
        mGate.mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return mGate.mClosing; });
    }
    void Finished() override { mJob->Finished(); }

private:
    cArchiveProgressListener* mJob;
    sCloseGate& mGate;
};

QByteArray LogText(int bytes)
{
    QByteArray text;
    for (qint64 line = 0; text.size() < bytes; ++line)
        text += QByteArray::number(line * 2654435761u, 36) + " :: event :: " + QByteArray::number(line) + "\n";
    return text;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Member(const QString& archive, const QString& member)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzOf"), archive, member});
    tar.waitForFinished(10000);
    return tar.readAllStandardOutput();
}

class ApplicationLauncherExitTest : public EditorSettingsFixture
{
};

} // namespace

TEST_F(ApplicationLauncherExitTest, TheCloseWaitsForACopyBeingPackedAndLogsBeingUnpacked)
{
    const QString exportFolder = mFolder.path() + "/export/ExportedEventLogs";
    const QByteArray packedLog = LogText(600 * 1024);
    ASSERT_TRUE(WriteFile(exportFolder + "/Vantor/VantorEventLog.log", packedLog));
    const QString archive = EventLogExport::ArchivePath(mFolder.path() + "/drive/", QDateTime::currentDateTime());
    auto gate = std::make_shared<sCloseGate>();
    auto packing = cEventLogPacking::Start(
        [exportFolder, archive, gate](cArchiveProgressListener* job) {
            cHeldUntilTheClose held(job, *gate);
            return cArchiveManager::ArchiveDirectory(exportFolder, archive, COMPRESSION_GZIP, &held)
                       ? EventLogExport::PACKED
                       : EventLogExport::PACK_FAILED;
        },
        exportFolder, nullptr, nullptr);
    {
        std::unique_lock<std::mutex> lock(gate->mMutex);
        ASSERT_TRUE(gate->mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return gate->mHeld; }));
    }

    // A unit's logs as it serves them, being unpacked as the close comes.
    const QString rack = mFolder.path() + "/rack";
    const QByteArray rackLog = LogText(900 * 1024);
    ASSERT_TRUE(WriteFile(rack + "/ExportedEventLogs/StageBox/StageBoxEventLog.log", rackLog));
    const QString rackArchive = mFolder.path() + "/EventLogs.tar.gz";
    ASSERT_EQ(QProcess::execute("tar", {"-czf", rackArchive, "-C", rack, "ExportedEventLogs"}), 0);
    const QString base = mFolder.path() + "/base";
    cEventLogArchiveExtraction extraction;
    QSignalSpy finished(&extraction, &cEventLogArchiveExtraction::Finished);
    extraction.Start(rackArchive, base, {QStringLiteral("StageBox")});

    cApplicationLauncher launcher;
    {
        std::lock_guard<std::mutex> lock(gate->mMutex);
        gate->mClosing = true;
    }
    gate->mChanged.notify_all();
    launcher.FinishForExit();

    EXPECT_FALSE(cEventLogPacking::AnyUnderWay()) << "the close waited for the copy";
    EXPECT_EQ(packing->Result(), EventLogExport::PACKED);
    EXPECT_TRUE(Member(archive, "ExportedEventLogs/Vantor/VantorEventLog.log") == packedLog)
        << "the drive holds the whole archive";
    EXPECT_EQ(QDir(QFileInfo(archive).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(archive).fileName()});
    QFile unpacked(base + "/ExportedEventLogs/StageBox/StageBoxEventLog.log");
    ASSERT_TRUE(unpacked.open(QIODevice::ReadOnly)) << "the close waited for the unpacking";
    EXPECT_TRUE(unpacked.readAll() == rackLog);
    EXPECT_TRUE(finished.isEmpty()) << "told on the event loop, which the close no longer turns";

    packing->Release();
    cEventLogPacking::WaitForAll();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.first().first().toBool());
}

TEST_F(ApplicationLauncherExitTest, TheCloseWaitsForAPackingThatDoesNotEndOnlyUntilItsBound)
{
    // A drive that stopped answering: the packing's write does not return until the test lets it.
    auto gate = std::make_shared<sCloseGate>();
    auto packing = cEventLogPacking::Start(
        [gate](cArchiveProgressListener* job) {
            job->ProgressUpdate(0, 1);
            std::unique_lock<std::mutex> lock(gate->mMutex);
            gate->mHeld = true;
            gate->mChanged.notify_all();
            gate->mChanged.wait_for(lock, std::chrono::seconds(30), [&] { return gate->mClosing; });
            return EventLogExport::PACK_FAILED;
        },
        mFolder.path() + "/export/ExportedEventLogs", nullptr, nullptr);
    {
        std::unique_lock<std::mutex> lock(gate->mMutex);
        ASSERT_TRUE(gate->mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return gate->mHeld; }));
    }

    cRecordingEventLogger log;
    cApplicationLauncher launcher;
    constexpr std::chrono::milliseconds kBound{300};
    QElapsedTimer close;
    close.start();
    launcher.FinishForExit(kBound);
    const qint64 closedInMs = close.elapsed();
    EXPECT_GE(closedInMs, kBound.count()) << "the close waited for the packing first";
    EXPECT_LT(closedInMs, kBound.count() + 2000) << "and went on once its bound had passed";
    EXPECT_TRUE(cEventLogPacking::AnyUnderWay());
    EXPECT_EQ(log.CountRefusals("The close waited 300 ms for a copy of the event logs being packed onto the drive"), 1);
    EXPECT_EQ(log.ErrorCount(), 0) << "a drive that stops answering is no fault of the program";

    {
        std::lock_guard<std::mutex> lock(gate->mMutex);
        gate->mClosing = true;
    }
    gate->mChanged.notify_all();
    packing->Release();
    cEventLogPacking::WaitForAll();
    EXPECT_FALSE(cEventLogPacking::AnyUnderWay());
}
