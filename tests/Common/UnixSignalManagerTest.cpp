#include "Common/Qt/UnixSignalManager.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

int OpenDescriptorCount()
{
    DIR* directory = opendir("/proc/self/fd");
    if (directory == nullptr)
        return -1;
    int count = 0;
    while (readdir(directory) != nullptr)
        ++count;
    closedir(directory);
    return count;
}

TEST_F(UnixSignalManager, HandlersRestartInterruptedCallsAndManagersGiveBackTheirDescriptors)
{
    const int before = OpenDescriptorCount();
    ASSERT_GT(before, 0);
    for (int round = 0; round < 3; ++round) {
        cUnixSignalManager manager;
        ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
        EXPECT_GT(OpenDescriptorCount(), before);
    }
    EXPECT_EQ(OpenDescriptorCount(), before);

    for (int signalNumber : kBridgedSignals) {
        struct sigaction installed = {};
        sigaction(signalNumber, nullptr, &installed);
        EXPECT_EQ(installed.sa_handler, &cUnixSignalManager::UnixSignalHandler) << signalNumber;
        EXPECT_NE(installed.sa_flags & SA_RESTART, 0) << signalNumber;
    }
}

TEST_F(UnixSignalManager, ASignalAfterTheManagerIsGoneTouchesNothing)
{
    {
        cUnixSignalManager manager;
        ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    }
    // A new pair takes the lowest free descriptors, the ones the manager's pair had: whatever a
    // handler wrote into the first would be readable at the second.
    int reused[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, reused), 0);
    raise(SIGTERM);
    raise(SIGINT);

    pollfd readable = {reused[1], POLLIN, 0};
    EXPECT_EQ(poll(&readable, 1, 0), 0);
    close(reused[0]);
    close(reused[1]);
    EXPECT_EQ(RunEventLoop([] {}, 50), kLoopTimedOut);
}

} // namespace
