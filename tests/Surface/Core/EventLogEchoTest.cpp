#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "Surface/Core/EventLogEcho.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A logger that keeps its events in memory only.
class cMemoryEventLogger : public cBaseEventLogger
{
public:
    void InitOnThread() override
    {
        cBaseEventLogger::InitOnThread();
        SetInitComplete();
    }
};

// The server with its logger, an echo that relays it and a client that links only to the echo.
class EventLogEchoTest : public ::testing::Test
{
protected:
    EventLogEchoTest()
        : mLogger(new cMemoryEventLogger)
        , mController(cEventLoggerController::InitEventLogger(mLogger))
        , mServer(std::make_unique<cEventLogServer>())
        , mEcho("Event Log Echo")
        , mClient("Event Log Client", 16)
    {
        mSystem.DeliverAll();
        for (UWORD parameter : {cEventLogServer::kNewEventParameter, cEventLogServer::kLogsClearedParameter})
            AddListener(mSystem, *mServer, parameter, mEcho, parameter, false);
        for (UWORD parameter : {cEventLogServer::kSendListsParameter, cEventLogServer::kRemoveAllParameter})
            AddListener(mSystem, mEcho, parameter, *mServer, parameter, false);
        for (UWORD parameter : {cEventLogServer::kNewEventParameter, cEventLogServer::kLogsClearedParameter})
            AddListener(mSystem, mEcho, parameter, mClient, parameter, false);
    }
    ~EventLogEchoTest() override
    {
        mServer.reset();
        mController.reset();
    }

    // The server pushes new events on its tick.
    template <typename Condition>
    bool Until(Condition condition)
    {
        return mSystem.RunUntil([&] {
            mSystem.Tick();
            return condition();
        });
    }
    std::vector<cKVNetMessage> Received(UWORD method) { return mClient.ReceivedWithMethod(method); }

    cKVNetTestSystem mSystem;
    cMemoryEventLogger* mLogger;
    std::unique_ptr<cEventLoggerController> mController;
    std::unique_ptr<cEventLogServer> mServer;
    cEventLogEcho mEcho;
    cRecordingNetObject mClient;
};

TEST_F(EventLogEchoTest, AClientOfTheEchoGetsTheServersListsEventsAndNotices)
{
    for (const char* text : {"first", "second", "third"})
        mLogger->EventLoggerReportEvent(text);
    mSystem.DeliverAll();

    // Linking the recent list with sync makes the echo ask the server, whose answer comes back
    // through the echo.
    AddListener(mSystem, mEcho, cEventLogEcho::kRecentListParameter, mClient, cEventLogEcho::kRecentListParameter,
                true);
    ASSERT_TRUE(Until([&] { return !Received(cEventLogEcho::kRecentListParameter).empty(); }));
    const cKVNetMessage page = Received(cEventLogEcho::kRecentListParameter).front();
    EXPECT_EQ(page.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(page.GetDataBufferUWORD(1), 3);
    const QByteArray text(page.GetDataBufferString(3));
    EXPECT_TRUE(text.contains(" :: first :: 3 :: -1\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" :: third :: 3 :: -1\n")) << text.toStdString();

    mLogger->EventLoggerReportNotification("fourth");
    ASSERT_TRUE(Until([&] { return Received(cEventLogServer::kNewEventParameter).size() == 4; }));
    const QByteArray line(Received(cEventLogServer::kNewEventParameter).back().GetDataBufferString(0));
    EXPECT_TRUE(line.endsWith(" :: fourth :: 1 :: -1\n")) << line.toStdString();

    // A client's command goes on to the server too, and the server's notice comes back.
    PostToObject(mSystem, mEcho, cEventLogServer::kRemoveAllParameter, {}, mClient.GetHandle());
    ASSERT_TRUE(Until([&] { return !Received(cEventLogServer::kLogsClearedParameter).empty(); }));
}

TEST(EventLogEchoSyncTest, OnlyTheListsCanBeSynchronised)
{
    cKVNetTestSystem system;
    cEventLogEcho echo("Event Log Echo");
    cRecordingNetObject server("Event Log Server", 11);
    cRecordingNetObject client("Event Log Client", 16);
    system.DeliverAll();
    AddListener(system, echo, cEventLogEcho::kSendListsParameter, server, cEventLogEcho::kSendListsParameter, false);

    cRecordingEventLogger log;
    AddListener(system, echo, cEventLogEcho::kHistoricListParameter, client, cEventLogEcho::kHistoricListParameter,
                true);
    EXPECT_EQ(server.ReceivedWithMethod(cEventLogEcho::kSendListsParameter).size(), 1u);
    AddListener(system, echo, 0x1003, client, 0x1003, true);
    EXPECT_EQ(log.CountErrors("UpdateNewObject method undefined"), 1);
    EXPECT_EQ(server.ReceivedWithMethod(cEventLogEcho::kSendListsParameter).size(), 1u);
    for (const cKVNetMessage& message : client.Received())
        EXPECT_FALSE(message.mMethod >= 0x1000 && message.mMethod <= 0x100A) << std::hex << message.mMethod;
}

} // namespace
