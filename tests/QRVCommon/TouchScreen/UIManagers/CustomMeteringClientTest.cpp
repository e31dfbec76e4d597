#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The surface's custom metering manager: takes new views and reports views to its links.
class cSurfaceManagerStandIn : public cNetObject
{
public:
    cSurfaceManagerStandIn()
        : cNetObject(cCustomMeteringManagerClient::kSurfaceObjectName, 4, false, false)
    {
    }
    ~cSurfaceManagerStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= 0x100 && message.mMethod <= 0x103) {
            mSets.push_back(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Report(UWORD index, cKVNetMessage message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = GetHandle();
        message.mMethod = UWORD(PARAMETER_BASE + index);
        InformOtherObjects(message);
    }

    std::vector<cKVNetMessage> mSets;
};

sChannelStripKey Key(eChannelStripType type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = type;
    key.mChannelStripTypeNumber = number;
    return key;
}

std::vector<int> Payload(const cKVNetMessage& message)
{
    std::vector<int> bytes;
    for (int i = 0; i < message.GetLength(); ++i)
        bytes.push_back(message.GetDataBufferUBYTE(i));
    return bytes;
}

cKVNetMessage Bytes(std::initializer_list<int> bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    int offset = 0;
    for (int byte : bytes)
        message.SetDataBufferUBYTE(UBYTE(byte), offset++);
    return message;
}

TEST(CustomMeteringClientTest, ViewsTravelAsRowCountsAndStripKeys)
{
    const tCustomMeterSet set = {{Key(CST_INPUT, 0), Key(CST_INPUT, 1)}, {Key(CST_DCA, 3)}};
    cKVNetMessage message;
    ASSERT_TRUE(cCustomMeteringManagerClient::AddCustomeMetersToMessage(message, set));
    EXPECT_EQ(Payload(message), (std::vector<int>{2, 2, 1, 0, 1, 1, 1, 13, 3}));
    tCustomMeterSet read;
    ASSERT_TRUE(cCustomMeteringManagerClient::ReadCustomMeters(message, read));
    EXPECT_EQ(read, set);

    for (const tCustomMeterSet& shape : {tCustomMeterSet{}, tCustomMeterSet{{}, {}, {}}}) {
        ASSERT_TRUE(cCustomMeteringManagerClient::AddCustomeMetersToMessage(message, shape));
        EXPECT_EQ(message.GetLength(), 1 + shape.size());
        ASSERT_TRUE(cCustomMeteringManagerClient::ReadCustomMeters(message, read));
        EXPECT_EQ(read, shape);
    }

    // Counts that run past the payload are refused whole.
    for (const cKVNetMessage& bad : {Bytes({}), Bytes({2, 1, 1, 0}), Bytes({1, 3, 1, 0, 1, 1}), Bytes({1})})
        EXPECT_FALSE(cCustomMeteringManagerClient::ReadCustomMeters(bad, read));
    // A view past the byte counts is refused rather than written short.
    const QList<sChannelStripKey> longRow = QVector<sChannelStripKey>(256, Key(CST_INPUT, 0)).toList();
    EXPECT_FALSE(cCustomMeteringManagerClient::AddCustomeMetersToMessage(message, {longRow}));
}

TEST(CustomMeteringClientTest, TheCopyFollowsOnlyWhatTheSurfaceReports)
{
    cKVNetTestSystem system;
    cSurfaceManagerStandIn surface;
    system.DeliverAll();
    cCustomMeteringManagerClient client;
    std::vector<std::pair<tCustomMeterSet, int>> changes;
    QObject::connect(&client, &cCustomMeteringManagerClient::CustomMeteringChanged,
                     [&](tCustomMeterSet set, UBYTE index) { changes.emplace_back(set, index); });
    system.DeliverAll();

    const tCustomMeterSet set = {{Key(CST_MONO_AUX, 2)}};
    client.SetCustomMetering(set, 2);
    client.SetCustomMetering(set, 4);
    EXPECT_TRUE(system.Log().HasError("Invalid Custom Metering index: 4"));
    system.DeliverAll();
    ASSERT_EQ(surface.mSets.size(), 1U);
    EXPECT_EQ(surface.mSets[0].mMethod, 0x102);
    EXPECT_EQ(Payload(surface.mSets[0]), (std::vector<int>{1, 1, 4, 2}));
    EXPECT_TRUE(client.GetCustomMeteringSet(2).isEmpty());

    surface.Report(2, surface.mSets[0]);
    surface.Report(2, surface.mSets[0]);
    surface.Report(1, Bytes({3, 1, 1}));
    system.RunUntil([&] { return changes.size() >= 2; });
    QCoreApplication::processEvents();
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes[0], std::make_pair(set, 2));
    EXPECT_EQ(changes[1], std::make_pair(set, 2));
    EXPECT_EQ(client.GetCustomMeteringSet(2), set);
    EXPECT_TRUE(client.GetCustomMeteringSet(1).isEmpty());
    EXPECT_TRUE(system.Log().HasError("runs past its end"));
}

// The syscall thread decodes a reported view; the copy and the forms' signal follow on the
// client's own thread, in the order of the reports.
TEST(CustomMeteringClientTest, ReportedViewsReachTheMainThreadQueued)
{
    cKVNetTestSystem system;
    cSurfaceManagerStandIn surface;
    system.DeliverAll();
    cCustomMeteringManagerClient client;
    system.DeliverAll();
    std::vector<std::pair<tCustomMeterSet, int>> changes;
    std::vector<QThread*> threads;
    QObject::connect(&client, &cCustomMeteringManagerClient::CustomMeteringChanged,
                     [&](tCustomMeterSet set, UBYTE index) {
                         changes.emplace_back(set, index);
                         threads.push_back(QThread::currentThread());
                     });
    system.StartSyscallThread();
    {
        cMessagesPollLocker lock;
        surface.Report(0, Bytes({1, 1, 1, 5}));
        surface.Report(3, Bytes({0}));
    }
    ASSERT_TRUE(system.WaitUntilIdle());
    EXPECT_TRUE(changes.empty()) << "nothing is stored on the syscall thread";
    ASSERT_TRUE(cKVNetTestSystem::WaitFor([&] {
        QCoreApplication::processEvents();
        return changes.size() >= 2;
    }));
    system.StopThreads();
    const tCustomMeterSet first = {{Key(CST_INPUT, 5)}};
    EXPECT_EQ(changes, (std::vector<std::pair<tCustomMeterSet, int>>{{first, 0}, {tCustomMeterSet{}, 3}}));
    EXPECT_EQ(threads, std::vector<QThread*>(2, QThread::currentThread()));
    EXPECT_EQ(client.GetCustomMeteringSet(0), first);
}

TEST(CustomMeteringClientTest, TheHolderKeepsTheOneClient)
{
    cKVNetTestSystem system;
    cCustomMeteringManagerClient::InstallInUIManagerHolder();
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    cCustomMeteringManagerClient* client = cUIManagerHolder::Instance()->GetCustomMeteringManagerClient();
    ASSERT_NE(client, nullptr);
    EXPECT_STREQ(client->GetName(), "Custom Metering Manager Client Name");
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    EXPECT_EQ(cUIManagerHolder::Instance()->GetCustomMeteringManagerClient(), client);
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetCustomMeteringClientMaker(nullptr);
    system.DeliverAll(1000);
}

TEST(CustomMeteringClientTest, ASetBeforeTheSurfaceIsFoundIsDropped)
{
    cKVNetTestSystem system;
    cCustomMeteringManagerClient client;
    client.SetCustomMetering({{Key(CST_INPUT, 0)}}, 0);
    EXPECT_TRUE(system.Log().HasError("not found yet"));
    system.DeliverAll(1000);
}

} // namespace
