#include "Common/Qt/UnixSignalManager.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <functional>
#include <map>
#include <vector>

namespace {

const std::vector<int> kBridgedSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1};
constexpr int kLoopTimedOut = 99;

class UnixSignalManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int signalNumber : kBridgedSignals)
            sigaction(signalNumber, nullptr, &mSaved[signalNumber]);
    }

    // The other tests of this program must find the handlers as they were.
    void TearDown() override
    {
        for (int signalNumber : kBridgedSignals)
            sigaction(signalNumber, &mSaved[signalNumber], nullptr);
    }

    // Runs the application's event loop with the action queued in it; the loop gives up after
    // the time limit and then returns kLoopTimedOut.
    static int RunEventLoop(const std::function<void()>& action, int limitMs = 5000)
    {
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(kLoopTimedOut); });
        limit.start(limitMs);
        QTimer::singleShot(0, action);
        return QCoreApplication::exec();
    }

    static sighandler_t CurrentHandler(int signalNumber)
    {
        struct sigaction current = {};
        sigaction(signalNumber, nullptr, &current);
        return current.sa_handler;
    }

    cRecordingEventLogger mLog;
    std::map<int, struct sigaction> mSaved;
};

TEST_F(UnixSignalManager, TerminationSignalsEndTheEventLoopInOrder)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);

    for (int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
        EXPECT_EQ(RunEventLoop([signalNumber] { raise(signalNumber); }), 0) << signalNumber;
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(UnixSignalManager, EachOfTwoQuickSignalsIsReadByItsOwnActivation)
{
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);

    EXPECT_EQ(RunEventLoop([] {
                  raise(SIGTERM);
                  raise(SIGINT);
              }),
              0);
    // The second number is still waiting and ends the next loop; after that nothing is left.
    EXPECT_EQ(RunEventLoop([] {}), 0);
    EXPECT_EQ(RunEventLoop([] {}, 100), kLoopTimedOut);
}

TEST_F(UnixSignalManager, SigUsr1IsSwallowed)
{
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);

    // Its default action would end the test program.
    EXPECT_EQ(RunEventLoop([] { raise(SIGUSR1); }, 100), kLoopTimedOut);
}

TEST_F(UnixSignalManager, WithoutSettingUpTheHandlersSignalHandlingIsUnchanged)
{
    std::map<int, sighandler_t> before;
    for (int signalNumber : kBridgedSignals)
        before[signalNumber] = CurrentHandler(signalNumber);

    cUnixSignalManager manager;

    for (int signalNumber : kBridgedSignals)
        EXPECT_EQ(CurrentHandler(signalNumber), before[signalNumber]) << signalNumber;
    EXPECT_EQ(RunEventLoop([] {}, 50), kLoopTimedOut);
}

} // namespace
