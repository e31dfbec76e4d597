#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"
#include "QRVCommon/TouchScreen/EventLogs/TaggedEventLogClient.h"
#include "QRVEditor/FileLocations.h"
#include "tests/QRVCommon/TouchScreen/EventLogs/EventLogTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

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

} // namespace
