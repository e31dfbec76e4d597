#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A logger without files, done reading them as soon as its thread starts.
class cFilelessEventLogger : public cBaseEventLogger
{
public:
    void InitOnThread() override
    {
        cBaseEventLogger::InitOnThread();
        SetInitComplete();
    }
};

class cTestApplication : public cApplicationBase
{
public:
    void TickEvent() override {}
};

TEST(ApplicationBase, KeepsItsFirstLoggerControllerAndOwnsItsServices)
{
    cKVNetTestSystem system;
    cTestApplication application;
    cEventLoggerController* first = cEventLoggerController::InitEventLogger(new cFilelessEventLogger);
    cEventLoggerController* second = cEventLoggerController::InitEventLogger(new cFilelessEventLogger);
    {
        cRecordingEventLogger log;
        application.SetEventLoggerController(first);
        application.SetEventLoggerController(second);
        EXPECT_EQ(application.GetEventLoggerController(), first);
        EXPECT_EQ(log.CountErrors("EventLoggerController already set!"), 1);
    }
    delete second;
    application.CreateEventLogServer();
    ASSERT_NE(application.GetEventLogServer(), nullptr);
    EXPECT_STREQ(application.GetEventLogServer()->GetName(), "Event Log Server");
    application.CreateSyscallThread();
    application.CreateActionTickDriver();
}

TEST(ApplicationBase, TheFirstOneMadeIsCurrentUntilItGoes)
{
    ASSERT_EQ(cApplicationBase::Current(), nullptr);
    auto first = std::make_unique<cTestApplication>();
    {
        cTestApplication second;
        EXPECT_EQ(cApplicationBase::Current(), first.get());
    }
    EXPECT_EQ(cApplicationBase::Current(), first.get());
    first.reset();
    EXPECT_EQ(cApplicationBase::Current(), nullptr);
}

} // namespace
