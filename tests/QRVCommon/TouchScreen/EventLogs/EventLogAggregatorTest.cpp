#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"
#include "QRVCommon/TouchScreen/EventLogs/TaggedEventLogClient.h"
#include "QRVEditor/FileLocations.h"
#include "tests/QRVCommon/TouchScreen/EventLogs/EventLogTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

namespace {

// A gzip-compressed tar holding one file under that name, made with bsdtar.
QByteArray TarWithFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString source = folder + "/tar-source";
    QDir().mkpath(QFileInfo(source + "/" + name).absolutePath());
    QFile file(source + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    QProcess bsdtar;
    bsdtar.start("bsdtar", {"-czf", "-", "-C", source, name});
    bsdtar.waitForFinished(30000);
    QDir(source).removeRecursively();
    return bsdtar.readAllStandardOutput();
}

// A gzip-compressed tar made by Python: each member "name=text", or "name@n" for n MiB of zeros.
QByteArray TarOf(const QStringList& members)
{
    QProcess python;
    python.start("python3", QStringList{"-c", R"(
import io, sys, tarfile
class Zeros:
    def __init__(self, size): self.left = size
    def read(self, n=-1):
        n = self.left if n < 0 else min(n, self.left)
        self.left -= n
        return bytes(n)
out = io.BytesIO()
with tarfile.open(fileobj=out, mode='w:gz', compresslevel=6) as t:
    for member in sys.argv[1:]:
        if '@' in member:
            name, mib = member.split('@')
            info = tarfile.TarInfo(name); info.size = int(mib) << 20
            t.addfile(info, Zeros(info.size))
        else:
            name, text = member.split('=', 1)
            info = tarfile.TarInfo(name); info.size = len(text)
            t.addfile(info, io.BytesIO(text.encode()))
sys.stdout.buffer.write(out.getvalue())
)"} + members);
    python.waitForFinished(120000);
    return python.exitCode() == 0 ? python.readAllStandardOutput() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EventLogAggregatorTest : public ::testing::Test
{
protected:
    EventLogAggregatorTest()
    {
        mAggregator.Link(false, true);
        mUnits.Settle();
    }
    ~EventLogAggregatorTest() override { cEventLogAggregator::SetLiveUnitsProvider(nullptr); }

    cEventLogClient& ClientOf(eEventLogSources source)
    {
        return *mAggregator.GetClient(source)->GetEventLogClient();
    }
    void Copied(eEventLogSources source)
    {
        PostToObject(mUnits.mSystem, ClientOf(source), cEventLogClient::kLogsCopiedParameter, {});
        mUnits.Settle(2);
    }

    // A copy with a live surface, up to the request of its archive.
    void StartSurfaceCopy()
    {
        cEventLogAggregator::SetLiveUnitsProvider([] {
            sLiveEventLogUnits live;
            live.mSurfaceConnected = true;
            return live;
        });
        mAggregator.SafeCopyLogFiles();
        mUnits.Settle();
        Copied(EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN);
        Copied(EVENT_LOG_SOURCE_REMOTE_SURFACE);
    }
    // The surface's archive in parts of 65000 bytes, as its server sends them; the longest any
    // one part held the caller.
    qint64 SendSurfaceArchive(const QByteArray& archive)
    {
        constexpr int kPartBytes = 65000;
        qint64 longest = 0;
        for (int at = 0; at < archive.size(); at += kPartBytes) {
            const int bytes = qMin(kPartBytes, archive.size() - at);
            const ULONG toCome = ULONG(archive.size() - at - bytes);
            std::vector<UBYTE> part = {UBYTE(toCome >> 24), UBYTE(toCome >> 16), UBYTE(toCome >> 8), UBYTE(toCome)};
            part.insert(part.end(), archive.begin() + at, archive.begin() + at + bytes);
            QElapsedTimer clock;
            clock.start();
            PostToObject(mUnits.mSystem, ClientOf(EVENT_LOG_SOURCE_REMOTE_SURFACE),
                         cEventLogClient::kArchivePartParameter, part);
            longest = qMax(longest, clock.elapsed());
        }
        return longest;
    }

    cEventLogTestSystem mUnits;
    cEventLogAggregator mAggregator{"Home Screen"};
    QSignalSpy mAllCopied{&mAggregator, &cEventLogAggregator::AllEventLogsCopied};
};

TEST_F(EventLogAggregatorTest, NamesItsClientsAfterItsSourcesAndStreamsTheirEvents)
{
    for (auto [source, name] : {std::pair{EVENT_LOG_SOURCE_REMOTE_KORVO, "Home Screen Korvo Event Log Client"},
                                std::pair{EVENT_LOG_SOURCE_REMOTE_SURFACE, "Home Screen Surface Event Log Client"},
                                std::pair{EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN,
                                          "Home Screen TouchScreen Event Log Client"},
                                std::pair{EVENT_LOG_SOURCE_LOCAL, "Home Screen Vantor Event Log Client"}})
        EXPECT_STREQ(mAggregator.GetClient(source)->GetClientName(), name);

    QSignalSpy events(&mAggregator, &cEventLogAggregator::EventOccurred);
    mUnits.mLogger->EventLoggerReportEvent("scene 4 recalled");
    ASSERT_TRUE(mUnits.Until([&] { return !events.isEmpty(); }));
    EXPECT_STREQ(events.last().at(0).value<sTraceEvent>().mText, "scene 4 recalled");
    EXPECT_EQ(events.last().at(1).value<eEventLogSources>(), EVENT_LOG_SOURCE_LOCAL);
    EXPECT_EQ(events.last().at(2).toString(), "Vantor");
}

TEST_F(EventLogAggregatorTest, NotConnectedACopyAsksTheEditorOnlyAndSucceeds)
{
    const QString stale = cFileLocations::EventExportParentDirectory() + "/StageBox/Old.log";
    QDir().mkpath(QFileInfo(stale).absolutePath());
    QFile(stale).open(QIODevice::WriteOnly);

    mAggregator.SafeCopyLogFiles();
    mAggregator.SafeCopyLogFiles();
    EXPECT_FALSE(QFile::exists(stale));
    ASSERT_TRUE(mUnits.Until([&] { return !mAllCopied.isEmpty(); }));
    mUnits.Settle();
    ASSERT_EQ(mAllCopied.size(), 1);
    EXPECT_TRUE(mAllCopied.last().at(0).toBool());
    EXPECT_EQ(mUnits.mLogger->Copies(), 1);
    EXPECT_FALSE(mAggregator.IsCopyUnderWay());
}

// The surface's archive is asked for once both the surface and its settings screen have copied;
// a failed archive makes the copy's result false, which it would not be if only the rack counted.
TEST_F(EventLogAggregatorTest, TheSurfaceArchiveIsAskedForOnceAndItsFailureIsReported)
{
    cEventLogAggregator::SetLiveUnitsProvider([] {
        sLiveEventLogUnits live;
        live.mSurfaceConnected = true;
        return live;
    });
    cRecordingNetObject surface("Surface Event Log Server", 16);
    AddListener(mUnits.mSystem, ClientOf(EVENT_LOG_SOURCE_REMOTE_SURFACE), cEventLogClient::kGetArchiveParameter,
                surface, cEventLogClient::kGetArchiveParameter, false);
    const auto archiveRequests = [&] { return surface.ReceivedWithMethod(cEventLogClient::kGetArchiveParameter).size(); };

    mAggregator.SafeCopyLogFiles();
    mUnits.Settle();
    Copied(EVENT_LOG_SOURCE_REMOTE_SURFACE);
    Copied(EVENT_LOG_SOURCE_REMOTE_SURFACE);
    EXPECT_EQ(archiveRequests(), 0u) << "the settings screen has not copied yet";
    Copied(EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN);
    Copied(EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN);
    EXPECT_EQ(archiveRequests(), 1u);
    EXPECT_TRUE(mAllCopied.isEmpty());
    PostToObject(mUnits.mSystem, ClientOf(EVENT_LOG_SOURCE_REMOTE_SURFACE), cEventLogClient::kNoArchiveParameter, {});
    ASSERT_TRUE(mUnits.Until([&] { return !mAllCopied.isEmpty(); }));
    EXPECT_FALSE(mAllCopied.last().at(0).toBool());
    EXPECT_TRUE(mUnits.mSystem.Log().HasError("Failed to obtain remote surface event logs"));

    // The next copy brings the surface's archive in one part and unpacks it.
    const QByteArray archive =
        TarWithFile(mUnits.mFolder.path(), "ExportedEventLogs/Surface/SurfaceEventLog.log", "surface log\n");
    ASSERT_FALSE(archive.isEmpty());
    mAggregator.SafeCopyLogFiles();
    mUnits.Settle();
    Copied(EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN);
    Copied(EVENT_LOG_SOURCE_REMOTE_SURFACE);
    EXPECT_EQ(archiveRequests(), 2u);
    std::vector<UBYTE> part = {0, 0, 0, 0};
    part.insert(part.end(), archive.begin(), archive.end());
    PostToObject(mUnits.mSystem, ClientOf(EVENT_LOG_SOURCE_REMOTE_SURFACE), cEventLogClient::kArchivePartParameter,
                 part);
    ASSERT_TRUE(mUnits.Until([&] { return mAllCopied.size() == 2; }));
    EXPECT_TRUE(mAllCopied.last().at(0).toBool());
    QFile log(cFileLocations::EventExportBaseDirectory() + "ExportedEventLogs/Surface/SurfaceEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "surface log\n");
    EXPECT_FALSE(QFile::exists(cFileLocations::EventLogsTarTempFilePath()));

    // An archive notice while none is awaited changes nothing.
    PostToObject(mUnits.mSystem, ClientOf(EVENT_LOG_SOURCE_REMOTE_SURFACE), cEventLogClient::kNoArchiveParameter, {});
    mUnits.Settle(2);
    EXPECT_TRUE(mUnits.mSystem.Log().HasError("Not expecting event logs"));
    EXPECT_EQ(mAllCopied.size(), 2);
}

// Sixteen 64 MiB files of zeros in 1 MB: unpacked on the GUI thread within a show's bounds it
// held the event loop for seconds and wrote a gigabyte.
TEST_F(EventLogAggregatorTest, AnArchiveThatInflatesIsRefusedWithoutHoldingTheEventLoop)
{
    QStringList members;
    for (int file = 0; file < 16; ++file)
        members.append(QString("ExportedEventLogs/Surface/Zeros%1.log@64").arg(file));
    const QByteArray archive = TarOf(members);
    ASSERT_FALSE(archive.isEmpty());
    ASSERT_LT(archive.size(), 2 * 1024 * 1024);
    StartSurfaceCopy();

    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = qMax(longestGap, sinceTick.restart());
    });
    const qint64 longestPart = SendSurfaceArchive(archive);
    sinceTick.start();
    ticker.start();
    ASSERT_TRUE(mUnits.Until([&] { return !mAllCopied.isEmpty(); }));
    ticker.stop();
    EXPECT_LT(longestPart, 50);
    EXPECT_LT(longestGap, 50);
    EXPECT_FALSE(mAllCopied.last().at(0).toBool());
    EXPECT_EQ(mUnits.mSystem.Log().CountErrors("Failed to obtain remote surface event logs"), 1);
    EXPECT_FALSE(QFileInfo::exists(cFileLocations::EventExportParentDirectory() + "/Surface/Zeros0.log"));
    EXPECT_FALSE(QFile::exists(cFileLocations::EventLogsTarTempFilePath()));
}

// An archive may write only below the folders of the units it speaks for: an entry anywhere else
// in the data folder, where the rack's storage image and the scenes lie, refuses it whole.
TEST_F(EventLogAggregatorTest, PlantedEntriesChangeNoFileOutsideTheUnitsFolders)
{
    const QString data = cFileLocations::EventExportBaseDirectory();
    const QStringList planted = {"SRAM/Audio Core SRAM", "Scenes/Scene001.dat", "Shows/User/Gig.tar.gz",
                                 "ExportedEventLogs/Vantor/VantorEventLog.log"};
    const QString good = "ExportedEventLogs/Surface/SurfaceEventLog.log=surface log";
    int copies = 0;
    for (const QString& target : planted) {
        SCOPED_TRACE(target.toStdString());
        StartSurfaceCopy();
        ++copies;
        // Written after the copy began, which empties the export folder.
        for (const QString& file : planted)
            ASSERT_TRUE(WriteFile(data + file, "the editor's own"));
        SendSurfaceArchive(TarOf({good, target + "=planted"}));
        ASSERT_TRUE(mUnits.Until([&] { return mAllCopied.size() == copies; }));
        EXPECT_FALSE(mAllCopied.last().at(0).toBool());
        for (const QString& file : planted)
            EXPECT_EQ(ReadFile(data + file), "the editor's own") << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(data + "ExportedEventLogs/Surface/SurfaceEventLog.log"));
    }

    // The settings screen's folder travels with the surface's.
    StartSurfaceCopy();
    SendSurfaceArchive(TarOf({good, "ExportedEventLogs/TouchScreen/TouchScreenEventLog.log=screen log"}));
    ASSERT_TRUE(mUnits.Until([&] { return mAllCopied.size() == copies + 1; }));
    EXPECT_TRUE(mAllCopied.last().at(0).toBool());
    EXPECT_EQ(ReadFile(data + "ExportedEventLogs/TouchScreen/TouchScreenEventLog.log"), "screen log");
}

} // namespace
