#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLogText.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

// A logger without files whose archive is a file the test prepared.
class cTestEventLogger : public cBaseEventLogger
{
public:
    void InitOnThread() override
    {
        cBaseEventLogger::InitOnThread();
        SetInitComplete();
    }
    void ArchiveEventLogsSlot(QString path) override
    {
        ++mArchivesMade;
        const QByteArray archive = Archive();
        const bool made = !archive.isNull();
        if (made) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(archive);
        }
        Q_EMIT EventLogsArchived(made);
    }
    // The test sets the archive on its thread and the logger's thread reads it; the mutex orders
    // the two where the queued call between them is invisible to the thread sanitizer.
    void SetArchive(const QByteArray& archive)
    {
        std::lock_guard<std::mutex> lock(mArchiveMutex);
        mArchive = archive;
    }
    QByteArray Archive() const
    {
        std::lock_guard<std::mutex> lock(mArchiveMutex);
        return mArchive;
    }

    std::atomic<int> mArchivesMade{0};

private:
    mutable std::mutex mArchiveMutex;
    QByteArray mArchive;
};

// A gzip-compressed tar of exactly that many bytes (gzip readers skip the zeros after a member).
QByteArray TarOfSize(int size)
{
    QProcess python;
    python.start("python3", {"-c", R"(
import io, os, sys, tarfile
buffer = io.BytesIO()
with tarfile.open(fileobj=buffer, mode='w:gz') as t:
    data = os.urandom(int(sys.argv[1]) - 2000)
    info = tarfile.TarInfo('ExportedEventLogs/Vantor/VantorEventLog.log')
    info.size = len(data)
    t.addfile(info, io.BytesIO(data))
out = buffer.getvalue()
sys.stdout.buffer.write(out + b'\0' * (int(sys.argv[1]) - len(out)))
)",
                            QString::number(size)});
    python.waitForFinished(180000);
    return python.readAllStandardOutput();
}

// The server on the test's thread, a logger on its thread, and a client linked as the touch
// screen's event log client links itself.
class EventLogServerTest : public ::testing::Test
{
protected:
    EventLogServerTest()
        : mLogger(new cTestEventLogger)
        , mController(cEventLoggerController::InitEventLogger(mLogger))
        , mServer(std::make_unique<cEventLogServer>(cEventLogServer::kObjectName,
                                                   mFolder.path() + "/EventLogs.tar.gz"))
        , mClient("Event Log Client", 16)
    {
        mSystem.DeliverAll();
        for (UWORD parameter : {cEventLogServer::kNewEventParameter, cEventLogServer::kLogsClearedParameter,
                                cEventLogServer::kLogsCopiedParameter})
            AddListener(mSystem, *mServer, parameter, mClient, parameter, false);
    }
    ~EventLogServerTest() override
    {
        mServer.reset();
        mController.reset();
    }

    template <typename Condition>
    bool Until(Condition condition)
    {
        return mSystem.RunUntil(condition);
    }
    void Request(UWORD method) { PostToObject(mSystem, *mServer, method, {}, mClient.GetHandle()); }
    std::vector<cKVNetMessage> Received(UWORD method) { return mClient.ReceivedWithMethod(method); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cTestEventLogger* mLogger;
    std::unique_ptr<cEventLoggerController> mController;
    std::unique_ptr<cEventLogServer> mServer;
    cRecordingNetObject mClient;
};

TEST_F(EventLogServerTest, ANewEventReachesTheLinksWithinOneTick)
{
    ASSERT_TRUE(Until([&] {
        mSystem.Tick();
        return mServer->IsRestingFromTicks();
    })) << "with no event waiting the server rests";
    mLogger->EventLoggerReportNotification("hello :: world");
    ASSERT_TRUE(Until([&] {
        mSystem.Tick();
        return !Received(cEventLogServer::kNewEventParameter).empty();
    }));
    const cKVNetMessage message = Received(cEventLogServer::kNewEventParameter).front();
    const std::vector<UBYTE> payload = PayloadOf(message);
    ASSERT_FALSE(payload.empty());
    EXPECT_EQ(payload.back(), 0);
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(payload.data()));
    EXPECT_TRUE(line.endsWith(" :: hello&delim;world :: 1 :: -1\n")) << line.toStdString();
}

TEST_F(EventLogServerTest, ABurstBeyondTheQueueIsCountedInOneEvent)
{
    const int burst = cEventLogServer::kMaximumQueuedEvents + 3;
    for (int event = 0; event < burst; ++event)
        mLogger->EventLoggerReportEvent("burst");
    QCoreApplication::processEvents();
    ASSERT_TRUE(Until([&] {
        mSystem.Tick();
        return Received(cEventLogServer::kNewEventParameter).size() >= size_t(cEventLogServer::kMaximumQueuedEvents);
    }));
    for (int i = 0; i < 5; ++i)
        Until([] { return true; });
    const std::vector<cKVNetMessage> events = Received(cEventLogServer::kNewEventParameter);
    ASSERT_EQ(events.size(), size_t(cEventLogServer::kMaximumQueuedEvents) + 1);
    const QByteArray notice(events.back().GetDataBufferString(0));
    EXPECT_TRUE(notice.contains(" :: 3 events dropped :: 2 :: ")) << notice.toStdString();
}

TEST_F(EventLogServerTest, ListsGoOutInPagesToTheirRequesterOnly)
{
    for (int event = 0; event < 1000; ++event)
        mLogger->EventLoggerReportEvent(QString("event number %1 with a text of some length").arg(event).toUtf8());
    cRecordingNetObject other("Other Client", 16);
    mSystem.DeliverAll();
    Request(cEventLogServer::kSendListsParameter);
    ASSERT_TRUE(Until([&] {
        const auto pages = Received(cEventLogServer::kRecentListParameter);
        return !pages.empty() && pages.back().GetDataBufferUBYTE(0) == 1;
    }));
    int total = 0;
    const std::vector<cKVNetMessage> pages = Received(cEventLogServer::kRecentListParameter);
    ASSERT_GT(pages.size(), 1u);
    for (size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page].GetDataBufferUBYTE(0), page + 1 == pages.size() ? 1 : 0);
        EXPECT_LE(pages[page].GetLength(), cEventLogServer::kMaximumPageBytes + 4);
        total += pages[page].GetDataBufferUWORD(1);
        const QByteArray text(pages[page].GetDataBufferString(3));
        EXPECT_EQ(text.count('\n'), pages[page].GetDataBufferUWORD(1));
    }
    EXPECT_EQ(total, 1000);
    EXPECT_TRUE(Received(cEventLogServer::kHistoricListParameter).empty()) << "an empty list sends nothing";
    EXPECT_TRUE(other.Received().empty());

    // Pages fill up to their limit and no further.
    QList<sTraceEvent> events;
    for (int event = 0; event < 1000; ++event) {
        sTraceEvent one;
        one.SetText(QByteArray(100, 'x'));
        events.append(one);
    }
    std::vector<int> sizes;
    cEventLogServer::ForEachPage(events, [&](const QByteArray& text, UWORD, bool) { sizes.push_back(text.size()); });
    for (size_t page = 0; page + 1 < sizes.size(); ++page)
        EXPECT_GT(sizes[page], cEventLogServer::kMaximumPageBytes - 130);
}

TEST_F(EventLogServerTest, ASynchronisedLinkGetsItsListAtOnce)
{
    mLogger->EventLoggerReportEvent("the only event");
    mSystem.DeliverAll();
    AddListener(mSystem, *mServer, cEventLogServer::kRecentListParameter, mClient,
                cEventLogServer::kRecentListParameter, true);
    ASSERT_TRUE(Until([&] { return !Received(cEventLogServer::kRecentListParameter).empty(); }));
    const cKVNetMessage page = Received(cEventLogServer::kRecentListParameter).front();
    EXPECT_EQ(page.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(page.GetDataBufferUWORD(1), 1);
    EXPECT_TRUE(QByteArray(page.GetDataBufferString(3)).endsWith(" :: the only event :: 3 :: -1\n"));
    EXPECT_EQ(Received(cEventLogServer::kRecentListParameter).size(), 1u);
}

TEST_F(EventLogServerTest, TheArchiveGoesOutInChunksThatMakeTheWholeFile)
{
    mLogger->SetArchive(TarOfSize(100000));
    ASSERT_EQ(mLogger->Archive().size(), 100000);
    Request(cEventLogServer::kGetArchiveParameter);
    ASSERT_TRUE(Until([&] { return Received(cEventLogServer::kArchiveChunkParameter).size() == 3; }));
    QByteArray whole;
    std::vector<std::pair<int, ULONG>> chunks;
    for (const cKVNetMessage& chunk : Received(cEventLogServer::kArchiveChunkParameter)) {
        chunks.push_back({chunk.GetLength() - 4, chunk.GetDataBufferULONG(0)});
        whole.append(reinterpret_cast<const char*>(chunk.GetDataBufferPointer()) + 4, chunk.GetLength() - 4);
    }
    EXPECT_EQ(chunks, (std::vector<std::pair<int, ULONG>>{{39996, 60004}, {39996, 20008}, {20008, 0}}));
    EXPECT_EQ(whole, mLogger->Archive());
    QFile received(mFolder.path() + "/received.tar.gz");
    ASSERT_TRUE(received.open(QIODevice::WriteOnly));
    received.write(whole);
    received.close();
    QProcess python;
    python.start("python3", {"-c", "import sys, tarfile; print(tarfile.open(sys.argv[1]).getnames()[0])",
                             received.fileName()});
    ASSERT_TRUE(python.waitForFinished(180000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "ExportedEventLogs/Vantor/VantorEventLog.log");
    EXPECT_FALSE(QFile::exists(mFolder.path() + "/EventLogs.tar.gz")) << "the temporary archive is removed";
}

TEST_F(EventLogServerTest, WithoutAnArchiveTheRequesterIsToldSoOnce)
{
    Request(cEventLogServer::kGetArchiveParameter);
    ASSERT_TRUE(Until([&] { return !Received(cEventLogServer::kNoArchiveParameter).empty(); }));
    for (int i = 0; i < 20; ++i)
        Until([] { return true; });
    EXPECT_EQ(Received(cEventLogServer::kNoArchiveParameter).size(), 1u);
    EXPECT_TRUE(Received(cEventLogServer::kArchiveChunkParameter).empty());
}

// A request without a reply address is still archived; the address is refused when the archive
// is ready, and the temporary archive is removed.
TEST_F(EventLogServerTest, ARequestWithoutAReplyAddressIsArchivedAndThenRefused)
{
    mLogger->SetArchive(TarOfSize(4000));
    PostToObject(mSystem, *mServer, cEventLogServer::kGetArchiveParameter, {}, 0xFFFF);
    ASSERT_TRUE(Until([&] { return mLogger->mArchivesMade.load() == 1; }));
    // The logger's answer comes back queued.
    mSystem.RunUntil([] { return false; }, 500);
    EXPECT_EQ(mLogger->mArchivesMade.load(), 1);
    EXPECT_FALSE(QFile::exists(mFolder.path() + "/EventLogs.tar.gz"));
    EXPECT_TRUE(Received(cEventLogServer::kArchiveChunkParameter).empty());
    EXPECT_TRUE(Received(cEventLogServer::kNoArchiveParameter).empty());
}

TEST_F(EventLogServerTest, RemovingTheLogsTellsEveryClient)
{
    cRecordingNetObject second("Second Client", 16);
    mSystem.DeliverAll();
    AddListener(mSystem, *mServer, cEventLogServer::kLogsClearedParameter, second,
                cEventLogServer::kLogsClearedParameter, false);
    Request(cEventLogServer::kRemoveAllParameter);
    ASSERT_TRUE(Until([&] {
        return !Received(cEventLogServer::kLogsClearedParameter).empty() &&
               !second.ReceivedWithMethod(cEventLogServer::kLogsClearedParameter).empty();
    }));
}

} // namespace
