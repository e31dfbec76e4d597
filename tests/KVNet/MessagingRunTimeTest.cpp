#include "KVNet/Core/ActionTickParent.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/ActionTickDriver.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr quint16 kRunTimeKVNetPort = 51321;

// The main thread's event loop runs the TCP server and the table's queued work.
template <typename Predicate>
bool WaitWithRunTimeEvents(Predicate predicate, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

int RunTimeThreadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

sMessagingRunTimeSettings SmallRunTimeSettings()
{
    sMessagingRunTimeSettings settings;
    settings.mInitialPoolMessages = cKVNetTestSystem::kTestPoolMessages;
    return settings;
}

QByteArray RunTimeFrame(const sTransmitFrame& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.mBuffer.get()), int(frame.mLength));
}

class cRunTimeTickParent : public cActionTickParent
{
public:
    void TickEvent() override { ++mTickEvents; }
    std::atomic<int> mTickEvents{0};
};

TEST(MessagingRunTime, BringsTheSystemUpAndTakesItDownTwiceInOneProcess)
{
    for (int pass = 0; pass < 2; ++pass) {
        cRecordingEventLogger log;
        cRunTimeTickParent parent;
        sMessagingRunTimeSettings settings = SmallRunTimeSettings();
        settings.mListen = false;
        settings.mTickParent = &parent;
        cMessagingRunTime runTime(settings);
        ASSERT_TRUE(runTime.Initialise());
        ASSERT_NE(gRegistryRouter.Load(), nullptr);
        ASSERT_NE(gSystemBuilder.Load(), nullptr);
        EXPECT_STREQ(gSystemBuilder->GetName(), "KVNet System Builder");
        EXPECT_EQ(runTime.ConnectionTable(), cNetworkConnection::Instance());
        EXPECT_EQ(gSyscallWaitCondition.load(), nullptr) << "no delivery before the program's objects exist";

        {
            cRecordingNetObject source("Source", 1, true, true);
            cRecordingNetObject destination("Destination", 1);
            ASSERT_TRUE(runTime.StartThreads());
            runTime.SetTicks(true);
            sParameterLinkingCommand command;
            command.SetSourcePath("Source");
            command.SetDestinationPath("Destination");
            command.mSourceParam = PARAMETER_BASE;
            command.mDestParam = PARAMETER_BASE;
            gSystemBuilder->AddLinkCommandToList(command, true);
            ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return source.GetNumberOfInformListItems(PARAMETER_BASE) == 1; }));
            ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] { return source.TockCount() >= 2; }));
            EXPECT_GE(parent.mTickEvents.load(), 1);

            runTime.StopThreads();
            EXPECT_FALSE(SyscallGetStartTicks());
            EXPECT_EQ(runTime.ActionTickDriver(), nullptr);
            const int tocks = source.TockCount();
            source.SetParameter(0, 7);
            QThread::msleep(50);
            EXPECT_EQ(destination.Value(0), 0) << "nothing is delivered once the threads have stopped";
            EXPECT_EQ(source.TockCount(), tocks);
        }
        runTime.Uninitialise();
        EXPECT_EQ(gRegistryRouter.Load(), nullptr);
        EXPECT_EQ(gSystemBuilder.Load(), nullptr);
        EXPECT_EQ(gSyscallWaitCondition.load(), nullptr);
        EXPECT_EQ(log.ErrorCount(), 0);
    }
}

TEST(MessagingRunTime, InstallsTheProgramsBuilderAndRefusesASecondRun)
{
    cRecordingEventLogger log;
    sMessagingRunTimeSettings settings = SmallRunTimeSettings();
    settings.mHeartbeat = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    settings.mMakeSystemBuilder = [] {
        return new cSystemBuilder("Program Builder", 0, 8, CTB_ABORT_ALL_LINKS, nullptr);
    };
    cMessagingRunTime runTime(settings);
    ASSERT_TRUE(runTime.Initialise());
    EXPECT_STREQ(gSystemBuilder->GetName(), "Program Builder");

    cMessagingRunTime second(settings);
    EXPECT_FALSE(second.Initialise());
    EXPECT_EQ(log.CountErrors("Another run of the messaging system is up"), 1);
    EXPECT_STREQ(gSystemBuilder->GetName(), "Program Builder") << "the first run is untouched";
}

TEST(MessagingRunTime, AUnitFinderLivesAroundTheConnectionTable)
{
    sMessagingRunTimeSettings settings = SmallRunTimeSettings();
    settings.mHeartbeat = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    settings.mFindStrings = QStringList{QString::fromLatin1(kQRVFindString)};
    {
        cMessagingRunTime runTime(settings);
        ASSERT_TRUE(runTime.Initialise());
        ASSERT_NE(runTime.UnitFinder(), nullptr);
        EXPECT_EQ(gMultiUnitFinder.Load(), runTime.UnitFinder());
        EXPECT_EQ(runTime.UnitFinder()->CountRunningUnitFinders(QString::fromLatin1(kQRVFindString)), 1);
    }
    EXPECT_EQ(gMultiUnitFinder.Load(), nullptr);
}

// The whole run, as the program has it (server, heartbeat, ticks), brought up and down again
// and again while a unit on loopback streams messages in. The sanitizer build checks that
// nothing is used after it is freed and nothing leaks; here no thread may outlive a run.
TEST(LoopbackMessagingRunTime, StartsAndStopsFiftyTimesWithTrafficOnAConnection)
{
    constexpr int kPasses = 50;
    constexpr int kMessagesPerPass = 400;
    int threadsBetweenRuns = -1;
    for (int pass = 0; pass < kPasses; ++pass) {
        cRecordingEventLogger log;
        cMessagingRunTime runTime(SmallRunTimeSettings());
        ASSERT_TRUE(runTime.Initialise());
        auto target = std::make_unique<cRecordingNetObject>("Run Time Target", 1);
        ASSERT_TRUE(runTime.StartThreads()) << "pass " << pass;
        runTime.SetTicks(true);

        QTcpSocket client;
        QUdpSocket clientUdp;
        ASSERT_TRUE(clientUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        client.connectToHost(QHostAddress::LocalHost, kRunTimeKVNetPort);
        ASSERT_TRUE(client.waitForConnected(5000));
        const UBYTE hello[] = {UTILITY_HELLO, KVNET_PROTOCOL_VERSION, UBYTE(clientUdp.localPort() >> 8),
                               UBYTE(clientUdp.localPort())};
        QByteArray stream = RunTimeFrame(cConnectionBaseQt::PackageMessage(hello, UWORD(sizeof(hello))));
        cKVNetMessage message(2);
        message.mConnectionId = 0x0042;
        message.mDestination = target->GetHandle();
        message.mSource = 0x0033;
        message.mMethod = PARAMETER_BASE;
        for (int i = 1; i <= kMessagesPerPass; ++i) {
            message.SetDataBufferUWORD(UWORD(i), 0);
            stream += RunTimeFrame(cConnectionBaseQt::PackageMessage(message));
        }
        client.write(stream);
        client.flush();
        ASSERT_TRUE(WaitWithRunTimeEvents([&] { return target->Value(0) >= kMessagesPerPass / 4; })) << "pass " << pass;

        // Taken down while the rest of the stream is still arriving.
        runTime.StopThreads();
        target.reset();
        runTime.Uninitialise();
        EXPECT_EQ(gRegistryRouter.Load(), nullptr);
        EXPECT_EQ(gSyscallWaitCondition.load(), nullptr);
        client.abort();

        // A joined thread leaves the process a moment after its join returns (Qt's threads are
        // detached), so the count is given a little time to settle.
        if (threadsBetweenRuns < 0) {
            cKVNetTestSystem::WaitFor([] { return RunTimeThreadsOfThisProcess() == 1; }, 1000);
            threadsBetweenRuns = RunTimeThreadsOfThisProcess();
        }
        EXPECT_TRUE(cKVNetTestSystem::WaitFor([&] { return RunTimeThreadsOfThisProcess() <= threadsBetweenRuns; }, 2000))
            << "a thread outlived pass " << pass << ": " << RunTimeThreadsOfThisProcess() << " threads";
    }
}

} // namespace
