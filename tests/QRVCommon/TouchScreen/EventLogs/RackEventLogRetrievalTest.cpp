#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/EventLogs/RackEventLogDownload.h"
#include "QRVCommon/TouchScreen/EventLogs/TaggedEventLogClient.h"
#include "QRVEditor/FileLocations.h"
#include "tests/QRVCommon/TouchScreen/EventLogs/EventLogTestSystem.h"
#include "tests/support/NetworkNamespaces.h"
#include "tests/support/PrivateLoopback.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

const char* const kRackServer = "Rack Event Log Server";

// Runs python with the script and arguments; its exit code.
int RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("python3", QStringList{"-c", script} + arguments);
    python.waitForFinished(30000);
    return python.exitCode();
}

// Archives a rack could serve: the rack's log as bsdtar packs it, and archives with one entry
// that must never be written.
bool WriteRackArchive(const QString& folder, const QString& tarPath)
{
    const QString source = folder + "/rack-source";
    QDir().mkpath(source + "/ExportedEventLogs/StageBox");
    QFile log(source + "/ExportedEventLogs/StageBox/StageBoxEventLog.log");
    log.open(QIODevice::WriteOnly);
    log.write(QByteArray(20000, 'r'));
    log.close();
    return QProcess::execute("bsdtar", {"-cf", tarPath, "-C", source, "ExportedEventLogs"}) == 0;
}

bool WriteHostileArchive(const QString& tarPath, const QString& kind, const QString& outsidePath)
{
    return RunPython(R"(
import io, sys, tarfile
path, kind, outside = sys.argv[1:4]
with tarfile.open(path, 'w') as t:
    good = tarfile.TarInfo('ExportedEventLogs/StageBox/Good.log'); good.size = 4
    t.addfile(good, io.BytesIO(b'good'))
    if kind in ('absolute', 'parent'):
        info = tarfile.TarInfo(outside if kind == 'absolute' else '../../../../../../../..' + outside)
        info.size = 4
        t.addfile(info, io.BytesIO(b'evil'))
    elif kind == 'link':
        info = tarfile.TarInfo('ExportedEventLogs/StageBox/Link'); info.type = tarfile.SYMTYPE
        info.linkname = outside
        t.addfile(info)
        through = tarfile.TarInfo('ExportedEventLogs/StageBox/Link/x'); through.size = 4
        t.addfile(through, io.BytesIO(b'evil'))
    elif kind == 'planted':
        for name in ('SRAM/Audio Core SRAM', 'Scenes/Scene001.dat', 'ExportedEventLogs/Surface/SurfaceEventLog.log'):
            info = tarfile.TarInfo(name); info.size = 4
            t.addfile(info, io.BytesIO(b'evil'))
    elif kind == 'device':
        info = tarfile.TarInfo('ExportedEventLogs/StageBox/Device'); info.type = tarfile.CHRTYPE
        info.devmajor, info.devminor = 1, 3
        t.addfile(info)
)",
                     {tarPath, kind, outsidePath}) == 0;
}

// A rack: its event log server in this process and its HTTP server on port 80 of the loopback
// of a network namespace of the test's own.
class RackEventLogRetrievalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string unavailable = EnterPrivateLoopback();
        if (!unavailable.empty()) {
            if (cNetworkNamespaces::MustBeAvailable())
                FAIL() << unavailable;
            GTEST_SKIP() << unavailable;
        }
        mUnits = std::make_unique<cEventLogTestSystem>();
        mServed = mUnits->mFolder.path() + "/served";
        QDir().mkpath(mServed);
        mHttp.start("python3", {"-m", "http.server", "80", "--bind", "127.0.0.1", "--directory", mServed});
        ASSERT_TRUE(cKVNetTestSystem::WaitFor([] {
            QTcpSocket probe;
            probe.connectToHost("127.0.0.1", 80);
            return probe.waitForConnected(100);
        }, 20000)) << "the HTTP server did not start";

        mRackServer = std::make_unique<cEventLogServer>(kRackServer, mUnits->mFolder.path() + "/Rack.tar.gz");
        mAggregator = std::make_unique<cEventLogAggregator>("Un Event Log Form");
        mAllCopied = std::make_unique<QSignalSpy>(mAggregator.get(), &cEventLogAggregator::AllEventLogsCopied);
        mAggregator->Link(true, true);
        mAggregator->GetClient(EVENT_LOG_SOURCE_REMOTE_KORVO)->LinkToServer(kRackServer, true, true);
        mUnits->Settle();
        cEventLogAggregator::SetLiveUnitsProvider([] {
            sLiveEventLogUnits live;
            live.mRackAddress = "127.0.0.1";
            return live;
        });
    }
    void TearDown() override
    {
        cEventLogAggregator::SetLiveUnitsProvider(nullptr);
        mAllCopied.reset();
        mAggregator.reset();
        mRackServer.reset();
        mUnits.reset();
        if (mHttp.state() != QProcess::NotRunning) {
            mHttp.kill();
            mHttp.waitForFinished(5000);
        }
    }

    QString ServedArchive() const { return mServed + cRackEventLogDownload::kPath; }
    // Copies all logs; the copy's result.
    bool CopyAll()
    {
        const int before = mAllCopied->size();
        mAggregator->SafeCopyLogFiles();
        EXPECT_TRUE(mUnits->Until([&] { return mAllCopied->size() > before; }, 30000));
        return mAllCopied->size() > before && mAllCopied->last().at(0).toBool();
    }
    QString DownloadedTar() const
    {
        return cFileLocations::EventExportParentDirectory() + "/" + cRackEventLogDownload::kFileName;
    }

    std::unique_ptr<cEventLogTestSystem> mUnits;
    QString mServed;
    QProcess mHttp;
    std::unique_ptr<cEventLogServer> mRackServer;
    std::unique_ptr<cEventLogAggregator> mAggregator;
    std::unique_ptr<QSignalSpy> mAllCopied;
};

TEST_F(RackEventLogRetrievalTest, TheRacksLogsAreFetchedWholeUnpackedAndTheTarRemoved)
{
    EXPECT_FALSE(CopyAll()) << "the rack serves no archive yet";
    EXPECT_TRUE(mUnits->mSystem.Log().HasError("Failed to retrieve remote logs"));
    EXPECT_FALSE(QFile::exists(DownloadedTar()));

    ASSERT_TRUE(WriteRackArchive(mUnits->mFolder.path(), ServedArchive()));
    EXPECT_TRUE(CopyAll());
    QFile log(cFileLocations::EventExportBaseDirectory() + "ExportedEventLogs/StageBox/StageBoxEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray(20000, 'r'));
    EXPECT_FALSE(QFile::exists(DownloadedTar()));
    EXPECT_EQ(mUnits->mLogger->Copies(), 4) << "both the rack and the editor copied, twice";
}

TEST_F(RackEventLogRetrievalTest, AHostileArchiveWritesNothingAndFailsTheCopy)
{
    const QString outside = mUnits->mFolder.path() + "/outside";
    QDir().mkpath(outside);
    // The editor's own files beside the export folder: the rack's storage image and a scene.
    const QString data = cFileLocations::EventExportBaseDirectory();
    const QStringList own = {"SRAM/Audio Core SRAM", "Scenes/Scene001.dat"};
    for (const QString& file : own) {
        QDir().mkpath(QFileInfo(data + file).absolutePath());
        QFile written(data + file);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write("own!");
    }
    for (const char* kind : {"absolute", "parent", "link", "device", "planted"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(WriteHostileArchive(ServedArchive(), kind, outside + "/evil"));
        EXPECT_FALSE(CopyAll());
        for (const QString& file : own) {
            QFile kept(data + file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "own!") << file.toStdString();
        }
        EXPECT_FALSE(QFile::exists(outside + "/evil"));
        EXPECT_TRUE(QDir(outside).isEmpty());
        EXPECT_FALSE(QFile::exists(cFileLocations::StageBoxEventExportDirectory() + "Good.log"))
            << "the archive is refused whole";
        EXPECT_FALSE(QFile::exists(DownloadedTar()));
    }
}

TEST_F(RackEventLogRetrievalTest, ADownloadBeyondItsCapOrTimeFails)
{
    ASSERT_TRUE(WriteRackArchive(mUnits->mFolder.path(), ServedArchive()));
    const QString extracted = mUnits->mFolder.path() + "/extracted";

    cRackEventLogDownload capped;
    capped.SetMaximumBytes(10000);
    QSignalSpy cappedDone(&capped, &cRackEventLogDownload::Finished);
    capped.Start("127.0.0.1", mUnits->mFolder.path() + "/download", extracted);
    ASSERT_TRUE(cappedDone.wait(20000));
    EXPECT_FALSE(cappedDone.last().at(0).toBool());
    EXPECT_FALSE(QFileInfo::exists(extracted + "/ExportedEventLogs"));
    EXPECT_FALSE(QFile::exists(mUnits->mFolder.path() + "/download/" + cRackEventLogDownload::kFileName));

    // A server that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    cRackEventLogDownload waiting;
    waiting.SetPort(silent.serverPort());
    waiting.SetTimeoutMs(300);
    QSignalSpy waitingDone(&waiting, &cRackEventLogDownload::Finished);
    waiting.Start("127.0.0.1", mUnits->mFolder.path() + "/download", extracted);
    ASSERT_TRUE(waitingDone.wait(20000));
    EXPECT_FALSE(waitingDone.last().at(0).toBool());
    EXPECT_TRUE(mUnits->mSystem.Log().HasError("Failed to retrieve remote logs"));
}

} // namespace
