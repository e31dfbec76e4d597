// The receiver network end to end: the rack's receiver side and simulated receivers in a network
// namespace of the test's own whose interface "en0" the layer starts on, as on the rack.

#include "StageBox/Core/ExternalDevices/ExternalDeviceController.h"
#include "StageBox/Core/Shure/ShureDeviceManager.h"
#include "tests/StageBox/ExternalDevices/ExternalDeviceFixture.h"
#include "tests/StageBox/ExternalDevices/ReceiverClassIds.h"
#include "tests/support/NetworkNamespaces.h"
#include "tests/support/PrivateLoopback.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>

namespace {

using namespace ReceiverClassIds;
using namespace ReceiverProperty;

const char* const kCid = "5EC0DE01-0000-4000-8000-000000000001";
const char* const kNode = "5EC0DE01";

bool RunIp(const QStringList& arguments)
{
    QProcess ip;
    ip.start(cNetworkNamespaces::IpCommand(), arguments);
    return ip.waitForFinished(5000) && ip.exitStatus() == QProcess::NormalExit && ip.exitCode() == 0;
}

class ShureDeviceManagerTest : public ExternalDeviceFixture
{
protected:
    void SetUp() override
    {
        ExternalDeviceFixture::SetUp();
        const std::string unavailable = EnterPrivateLoopback();
        if (!unavailable.empty()) {
            if (cNetworkNamespaces::MustBeAvailable())
                FAIL() << unavailable;
            GTEST_SKIP() << unavailable;
        }
        // A dummy interface where the kernel has one, else one end of a veth pair.
        ASSERT_TRUE(RunIp({"link", "add", "en0", "type", "dummy"}) ||
                    (RunIp({"link", "add", "en0", "type", "veth", "peer", "name", "en0peer"}) &&
                     RunIp({"link", "set", "en0peer", "up"})));
        ASSERT_TRUE(RunIp({"addr", "add", "10.41.0.1/24", "dev", "en0"}));
        ASSERT_TRUE(RunIp({"link", "set", "en0", "up"}));
        mReceivers.Process().start(SIMULATED_RECEIVERS, QStringList());
        ASSERT_GE(mReceivers.WaitForLine("ready", 5000), 0);
    }

    void TearDown() override
    {
        mController.reset();
        mNetwork.reset();
        mSystem.DeliverAll();
    }

    void Say(const QString& command) { ASSERT_TRUE(mReceivers.WriteLine(command)); }

    // The index of the first line from `from` on that starts with the prefix, delivering the
    // registry's messages meanwhile; -1 after the time-out. The time-out is long because
    // discovery advertises every four seconds and sanitised builds on a busy machine can miss
    // the first round; a passing wait returns as soon as the line comes.
    int WaitForLine(const QString& prefix, int from = 0, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            mSystem.DeliverAll();
            const int line = mReceivers.WaitForLine(prefix, 20, from);
            if (line >= 0)
                return line;
        }
        return -1;
    }

    // Every address the receiver was asked for with the verb, in the order asked.
    std::vector<ULONG> Asked(const QString& verb)
    {
        std::vector<ULONG> addresses;
        const QString prefix = verb + " " + kNode + " ";
        for (const QString& line : mReceivers.Lines()) {
            if (line.startsWith(prefix))
                addresses.push_back(ULONG(line.mid(prefix.size()).split(' ').value(0).toULong(nullptr, 16)));
        }
        return addresses;
    }

    // Waits until the receiver was asked that many times with each verb, and a little longer
    // for anything more.
    bool WaitForAsked(std::size_t subscribes, std::size_t gets)
    {
        const bool reached = cKVNetTestSystem::WaitFor(
            [&] {
                mSystem.DeliverAll();
                mReceivers.WaitForLine("\x01", 10);
                return Asked("subscribe").size() >= subscribes && Asked("get").size() >= gets;
            },
            30000);
        QThread::msleep(300);
        mReceivers.Lines();
        mSystem.DeliverAll();
        return reached;
    }

    void StartNetwork()
    {
        mNetwork = std::make_unique<cShureDeviceManager>(&Manager());
        mNetwork->WaitForLibStarted();
    }

    CCid Cid() const
    {
        CCid cid;
        textToCid(kCid, cid);
        return cid;
    }

    cNamespaceProcess mReceivers;
    std::unique_ptr<cShureDeviceManager> mNetwork;
    std::unique_ptr<cExternalDeviceController> mController;
};

std::vector<ULONG> Sorted(std::vector<ULONG> addresses)
{
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

TEST_F(ShureDeviceManagerTest, SingleChannelReceiverIsFoundJoinedAndAskedInThreeStages)
{
    Say(QString("device %1 %2").arg(kCid, kUlxd1));
    Say(QString("value %1 0x1000012 %2").arg(kCid, QByteArray("Stage L").toHex()));
    StartNetwork();
    ASSERT_GE(WaitForLine(QString("join ") + kNode), 0);
    ASSERT_TRUE(WaitForAsked(15, 11));

    const std::vector<ULONG> subscribed = Asked("subscribe");
    EXPECT_EQ(subscribed, (std::vector<ULONG>{0x1000012, 0x2000001, 0x2000102, 0x2000104, 0x2000804, 0x2001100,
                                              0x2001107, 0x200110a, 0x2001126, 0x2000101, 0x2000113, 0x2000114,
                                              0x2000812, 0x2000813, 0x2000815}));
    EXPECT_EQ(Asked("get"), (std::vector<ULONG>{0x1000000, 0x1000012, 0x1060001, 0x2000001, 0x2000102, 0x2000104,
                                                0x2000804, 0x2001100, 0x2001107, 0x200110a, 0x2001126}));

    // Registered from the last entry, connected, with the name its read brought.
    EXPECT_STREQ(Device(49).GetNodeName(), kNode);
    EXPECT_TRUE(Device(49).IsConnected());
    EXPECT_STREQ(Device(49).GetDeviceName(), "Stage L");
    cShureDeviceManager::DeviceRecord_t record;
    ASSERT_TRUE(mNetwork->FindRecord(Cid(), record));
    EXPECT_TRUE(record.mLateSubscribeDone);
}

struct sHandshakeCase
{
    const char* mName;
    const char* mDcid;
    std::size_t mSubscribes;
    std::size_t mGets;
    std::size_t mLateSubscribes;
};

class ReceiverHandshakeTest : public ShureDeviceManagerTest, public ::testing::WithParamInterface<sHandshakeCase>
{
};

TEST_P(ReceiverHandshakeTest, EachStageAsksItsListInAscendingOrder)
{
    const sHandshakeCase& model = GetParam();
    Say(QString("device %1 %2").arg(kCid, model.mDcid));
    StartNetwork();
    ASSERT_GE(WaitForLine(QString("join ") + kNode), 0);
    ASSERT_TRUE(WaitForAsked(model.mSubscribes + model.mLateSubscribes, model.mGets));

    const std::vector<ULONG> subscribed = Asked("subscribe");
    const std::vector<ULONG> read = Asked("get");
    ASSERT_EQ(subscribed.size(), model.mSubscribes + model.mLateSubscribes);
    ASSERT_EQ(read.size(), model.mGets);
    const std::vector<ULONG> first(subscribed.begin(), subscribed.begin() + std::ptrdiff_t(model.mSubscribes));
    const std::vector<ULONG> late(subscribed.begin() + std::ptrdiff_t(model.mSubscribes), subscribed.end());
    EXPECT_EQ(first, Sorted(first));
    EXPECT_EQ(late, Sorted(late));
    EXPECT_EQ(read, Sorted(read));
    cShureDeviceManager::DeviceRecord_t record;
    ASSERT_TRUE(mNetwork->FindRecord(Cid(), record));
    EXPECT_TRUE(record.mConnected);
    if (model.mSubscribes > 0) {
        EXPECT_TRUE(record.mLateSubscribeDone);
    }
}

// The transmitter is joined and followed, but its family is never registered.
INSTANTIATE_TEST_SUITE_P(Models, ReceiverHandshakeTest,
                         ::testing::Values(sHandshakeCase{"Ulxd4", kUlxd4, 34, 36, 24},
                                           sHandshakeCase{"P10T", kP10T, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<sHandshakeCase>& info) { return info.param.mName; });

TEST_F(ShureDeviceManagerTest, RejectedSubscriptionIsNotSentAgainInTheLateStage)
{
    Say(QString("device %1 %2").arg(kCid, kUlxd1));
    Say(QString("reject %1 0x2001100").arg(kCid));
    StartNetwork();
    ASSERT_TRUE(WaitForAsked(15, 11));
    const std::vector<ULONG> subscribed = Asked("subscribe");
    EXPECT_EQ(subscribed.size(), 15u);
    EXPECT_EQ(std::count(subscribed.begin(), subscribed.end(), ULONG(kBatteryBars)), 1);
}

TEST_F(ShureDeviceManagerTest, RefusedOrSilentReceiversStayUnconnected)
{
    const char* const refusing = "5EC0DE02-0000-4000-8000-000000000002";
    const char* const silent = "5EC0DE03-0000-4000-8000-000000000003";
    Say(QString("device %1 %2 refuse").arg(refusing, kUlxd1));
    Say(QString("device %1 %2 silent").arg(silent, kUlxd1));
    StartNetwork();
    ASSERT_GE(WaitForLine("join 5EC0DE02"), 0);
    ASSERT_GE(WaitForLine("join 5EC0DE03"), 0);
    // Both found and registered, neither connected; the silent one's join expires.
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([this] {
        mSystem.DeliverAll();
        return std::string(Device(48).GetNodeName()).size() == 8;
    }));
    QThread::msleep(3500);
    mSystem.DeliverAll();
    EXPECT_FALSE(Device(49).IsConnected());
    EXPECT_FALSE(Device(48).IsConnected());
    EXPECT_TRUE(Asked("subscribe").empty());
}

TEST_F(ShureDeviceManagerTest, RequestsOfAChannelObjectReachTheReceiverThroughTheWorker)
{
    mWorker.reset();
    Manager().UpdateShureSystemActive(true);
    Say(QString("device %1 %2").arg(kCid, kUlxd1));
    mController = std::make_unique<cExternalDeviceController>(Manager());
    ASSERT_TRUE(WaitForAsked(15, 11));

    // Gain limited to +42 dB; the receiver's own report of it then reaches the channel object.
    SendParameterBytes(mSystem, Device(49), UWORD(cExternalDevice::kGainRequest), {50});
    ASSERT_GE(WaitForLine(QString("set %1 0x2000102 2a").arg(kNode)), 0);
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([this] {
        mSystem.DeliverAll();
        return Device(49).GetGain(0) == 42;
    }));
    // Locate on, and the same value of a mute is sent every time.
    SendParameterBytes(mSystem, Device(49), UWORD(cExternalDevice::kLocate), {1});
    ASSERT_GE(WaitForLine(QString("set %1 0x1000021 01").arg(kNode)), 0);
    SendParameterBytes(mSystem, Device(49), UWORD(cExternalDevice::kMuteRequest), {1});
    const int firstMute = WaitForLine(QString("set %1 0x2000104 01").arg(kNode));
    ASSERT_GE(firstMute, 0);
    SendParameterBytes(mSystem, Device(49), UWORD(cExternalDevice::kMuteRequest), {1});
    EXPECT_GE(WaitForLine(QString("set %1 0x2000104 01").arg(kNode), firstMute + 1), 0);
}

TEST_F(ShureDeviceManagerTest, NewAddressRestartsTheLayerWithANewSessionAndTheSameOneDoesNothing)
{
    Say(QString("device %1 %2").arg(kCid, kUlxd1));
    StartNetwork();
    const int firstJoin = WaitForLine(QString("join ") + kNode);
    ASSERT_GE(firstJoin, 0);
    ASSERT_TRUE(WaitForAsked(15, 11));

    // The old address is gone with its route, so the session's leave cannot reach the receiver.
    ASSERT_TRUE(RunIp({"addr", "del", "10.41.0.1/24", "dev", "en0"}));
    ASSERT_TRUE(RunIp({"addr", "add", "10.41.0.2/24", "dev", "en0"}));
    const int secondJoin = WaitForLine(QString("join ") + kNode, firstJoin + 1);
    ASSERT_GE(secondJoin, 0);
    EXPECT_EQ(mNetwork->NumberOfStarts(), 2);
    // A new session, and the receiver that joins it is asked again from the start.
    EXPECT_NE(mReceivers.Lines().at(firstJoin), mReceivers.Lines().at(secondJoin));
    EXPECT_GE(WaitForLine(QString("subscribe %1 0x1000012").arg(kNode), secondJoin), 0);

    // The address lost and given back is no change.
    ASSERT_TRUE(RunIp({"addr", "del", "10.41.0.2/24", "dev", "en0"}));
    ASSERT_TRUE(RunIp({"addr", "add", "10.41.0.2/24", "dev", "en0"}));
    QThread::msleep(2500);
    EXPECT_EQ(mNetwork->NumberOfStarts(), 2);
    EXPECT_EQ(WaitForLine(QString("leave ") + kNode, secondJoin, 100), -1);
}

} // namespace
