#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/VeloxOptionCard.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// The rack's card status of I/O port 1, as the card model links to it.
constexpr const char* kVelaStatus = "Vela Option Card Status. Option Card, 01";

std::vector<UBYTE> BytesReceived(const cRecordingNetObject& object, UWORD method)
{
    std::vector<UBYTE> bytes;
    for (const cKVNetMessage& message : object.ReceivedWithMethod(method))
        bytes.push_back(message.GetDataBufferUBYTE(0));
    return bytes;
}

TEST(OptionCardTest, CardTypesGiveTheirChannelsAndNames)
{
    const struct
    {
        ULONG mType;
        UWORD mInputs;
        UWORD mOutputs;
        bool mAES;
    } cases[] = {
        {0, 0, 0, false},      {2, 64, 64, false},   {7, 128, 128, false}, {10, 0, 10, true},
        {11, 2, 8, true},      {12, 4, 6, true},     {13, 6, 4, true},     {15, 128, 128, false},
        {16, 128, 128, false},
    };
    cKVNetTestSystem system;
    for (const auto& c : cases) {
        cOptionCard card(eOptionCardType(c.mType), "No Option Card, Port 1");
        EXPECT_EQ(card.GetMaximumSupportedInputChannels(), c.mInputs) << c.mType;
        EXPECT_EQ(card.GetMaximumSupportedOutputChannels(), c.mOutputs) << c.mType;
        EXPECT_EQ(card.IsAES(), c.mAES) << c.mType;
        EXPECT_EQ(card.IsQSnake(), c.mType == 15) << c.mType;
    }
    EXPECT_EQ(cOptionCard::GetOptionCardName(OPTION_CARD_MADI_HX), "MADI-HX");
    cRecordingEventLogger logger;
    EXPECT_TRUE(cOptionCard::GetOptionCardName(eOptionCardType(16)).isNull());
    EXPECT_TRUE(logger.HasError("Invalid Option Card Type = 16"));
}

TEST(OptionCardTest, VelaModeIsMatchedFromTheCardsTwoSettings)
{
    cKVNetTestSystem system;
    cRecordingNetObject status(kVelaStatus, 5);
    cVelaOptionCard card(0, "Vela Option Card, Port 1");
    system.DeliverAll();
    system.Tick(3);
    system.DeliverAll();
    QSignalSpy modes(&card, &cVelaOptionCard::ModeChanged);

    const struct
    {
        UWORD mRedundancy;
        UWORD mRouting;
        eVelaMode mMode;
    } cases[] = {
        {0, 1, VELA_MODE_SPLIT_INPUTS},
        {0, 0, VELA_MODE_LINK_1_INPUTS},
        {1, 0, VELA_MODE_REDUNDANT},
        // No record has redundancy with split inputs: the mode stays.
        {1, 1, VELA_MODE_REDUNDANT},
    };
    for (const auto& c : cases) {
        PostToObject(system, card, cVelaOptionCard::kEnableRedundant, {UBYTE(c.mRedundancy)}, status.GetHandle());
        PostToObject(system, card, cVelaOptionCard::kInputRoutingMode, {UBYTE(c.mRouting)}, status.GetHandle());
        EXPECT_EQ(card.GetMode(), c.mMode) << c.mRedundancy << " " << c.mRouting;
    }
    EXPECT_EQ(card.GetCurrentModeInfo().mName, QStringLiteral("1- Redundancy On"));

    // A mode chosen in the user interface goes to the card as its two settings.
    status.ClearReceived();
    PostToObject(system, card, cVelaOptionCard::kMode, {VELA_MODE_SPLIT_INPUTS});
    EXPECT_EQ(card.GetMode(), VELA_MODE_SPLIT_INPUTS);
    EXPECT_EQ(BytesReceived(status, 0x1003), std::vector<UBYTE>({0}));
    EXPECT_EQ(BytesReceived(status, 0x1004), std::vector<UBYTE>({1}));

    cRecordingEventLogger logger;
    const int signals = modes.count();
    PostToObject(system, card, cVelaOptionCard::kMode, {3});
    PostToObject(system, card, cVelaOptionCard::kEnableRedundant, {});
    EXPECT_EQ(logger.ErrorCount(), 2);
    EXPECT_EQ(card.GetMode(), VELA_MODE_SPLIT_INPUTS);
    EXPECT_EQ(modes.count(), signals);
}

TEST(OptionCardTest, VeloxFormatIsPassedOnOnlyWhenItChanges)
{
    cKVNetTestSystem system;
    cVeloxOptionCard card(OPTION_CARD_VELOX, 1, "Velox Option Card, Port 2");
    cRecordingNetObject form("Velox form", 1);
    // The card's status object on the unit, which the card follows.
    cRecordingNetObject status("Velox Status Stand-In", 1);
    LinkAsSource(card, status, cVeloxOptionCard::kTxFormat);
    AddListener(system, card, cVeloxOptionCard::kTxFormat, form, 0x1000, true);
    EXPECT_EQ(BytesReceived(form, 0x1000), std::vector<UBYTE>({1})) << "the current format on linking";
    // The forms take the format queued, by the name it is registered under.
    const int formatType = qRegisterMetaType<eVeloxTxFormat>("eVeloxTxFormat");
    QSignalSpy formats(&card, &cVeloxOptionCard::VeloxTxFormatChanged);

    PostToObject(system, card, cVeloxOptionCard::kTxFormat, {2}, status.GetHandle());
    PostToObject(system, card, cVeloxOptionCard::kTxFormat, {2}, status.GetHandle());
    ASSERT_EQ(formats.count(), 1);
    ASSERT_EQ(formats.at(0).at(0).userType(), formatType);
    EXPECT_EQ(*static_cast<const eVeloxTxFormat*>(formats.at(0).at(0).constData()), eVeloxTxFormat(2));
    EXPECT_EQ(card.GetTxFormat(), cVeloxOptionCard::kQSnakeTxFormat);
    EXPECT_EQ(BytesReceived(form, 0x1000), std::vector<UBYTE>({1, 2}));
    EXPECT_TRUE(card.IsQSnake());
}

// A manager on a messaging system of its own; reports reach it as the card discovery objects send
// them, and are handled once the test's thread runs its queued calls.
class OptionCardManagerTest : public ::testing::Test
{
protected:
    OptionCardManagerTest() { LinkAsSource(mManager, mDiscovery, cUIOptionCardManager::kCardReport); }
    void Report(const std::vector<UBYTE>& report)
    {
        PostToObject(mSystem, mManager, cUIOptionCardManager::kCardReport, report, mDiscovery.GetHandle());
        QCoreApplication::processEvents();
    }

    cKVNetTestSystem mSystem;
    cUIOptionCardManager mManager;
    cRecordingNetObject mDiscovery{"Card Discovery Stand-In"};
    QSignalSpy mDiscovered{&mManager, &cUIOptionCardManager::PortBCardIDDiscovered};
};

TEST_F(OptionCardManagerTest, EachReportedCardIdMakesThePortsCardOfItsClass)
{
    const struct
    {
        UBYTE mPort;
        UBYTE mCardID;
        const char* mName;
        eOptionCardType mType;
    } cases[] = {
        {0, 3, "Vela Option Card, Port 1", OPTION_CARD_VELA},
        {1, 25, "Velox Option Card, Port 2", OPTION_CARD_LUMVEL},
        {2, 17, "Velox Option Card, Port 3", OPTION_CARD_VELOX},
        {3, 27, "No Option Card, Port 4", OPTION_CARD_LINX_LINK},
        {4, 11, "No Option Card, Port 5", OPTION_CARD_DANTE},
        {4, 8, "No Option Card, Port 5", OPTION_CARD_ETHERSOUND},
        {4, 31, "No Option Card, Port 5", OPTION_CARD_AES_3_IN_2_OUT},
        {4, 19, "No Option Card, Port 5", OPTION_CARD_NONE},
        {4, 32, "No Option Card, Port 5", OPTION_CARD_NONE},
    };
    for (const auto& c : cases) {
        Report({1, c.mPort, c.mCardID});
        const cOptionCard* card = mManager.GetOptionCard(c.mPort);
        ASSERT_NE(card, nullptr) << int(c.mCardID);
        EXPECT_STREQ(card->GetName(), c.mName);
        EXPECT_EQ(card->GetType(), c.mType) << int(c.mCardID);
        EXPECT_EQ(mManager.GetOptionCardType(c.mPort), c.mType);
        EXPECT_EQ(mManager.GetOptionCardID(c.mPort), c.mCardID);
    }
    EXPECT_NE(dynamic_cast<const cVeloxOptionCard*>(mManager.GetOptionCard(1)), nullptr);
    EXPECT_NE(mManager.GetVelaOptionCard(0), nullptr);
    EXPECT_EQ(mDiscovered.count(), int(std::size(cases))) << "card id 27 is announced too";
}

TEST_F(OptionCardManagerTest, OneReportCarriesManyPortsInOrderAndAnEmptyOneNothing)
{
    std::vector<int> order;
    QObject::connect(&mManager, &cUIOptionCardManager::PortBCardIDDiscovered, [&](UBYTE port) { order.push_back(port); });
    Report({0});
    EXPECT_EQ(mDiscovered.count(), 0);
    Report({3, 2, 17, 0, 3, 4, 26});
    EXPECT_EQ(order, std::vector<int>({2, 0, 4}));
    EXPECT_EQ(mManager.GetOptionCardType(4), OPTION_CARD_MADI_HX);
    EXPECT_EQ(mManager.GetOptionCard(1), nullptr);
}

TEST_F(OptionCardManagerTest, BadReportsAreTracedAndChangeNothing)
{
    Report({1, 0, 3});
    const cOptionCard* card = mManager.GetOptionCard(0);
    cRecordingEventLogger logger;
    Report({1, 5, 3});
    EXPECT_TRUE(logger.HasError("Port out of range"));
    Report({2, 1, 3});
    // The cards' links to status objects this test has none of are reported too, so only the
    // manager's own traces are counted.
    EXPECT_EQ(logger.CountErrors("card report of 2 entries is 3 bytes long"), 1) << "a report shorter than its count";
    EXPECT_EQ(logger.CountErrors("Port out of range"), 1);
    EXPECT_EQ(mManager.GetOptionCard(1), nullptr);
    EXPECT_EQ(mManager.GetOptionCard(0), card);
    EXPECT_EQ(mDiscovered.count(), 1);
    EXPECT_EQ(mManager.GetOptionCardType(5), OPTION_CARD_NONE);
    EXPECT_EQ(mManager.GetOptionCard(5), nullptr);

    Report({1, 1, 17});
    logger.Clear();
    EXPECT_EQ(mManager.GetVelaOptionCard(1), nullptr);
    EXPECT_TRUE(logger.HasError("Option card is not Vela"));
}

// The socket manager the holder knows sizes the port's sockets to each reported card, except to
// the expander link card, whose sockets follow the expanders behind it.
TEST_F(OptionCardManagerTest, AReportedCardSizesItsPortsSockets)
{
    cSocketManager sockets;
    cUIManagerHolder::Instance()->SetSocketManager(&sockets);
    const auto inRange = [&](UBYTE port, bool input) {
        int count = 0;
        for (const cSocket* socket : input ? sockets.GetIOPortInputSockets(port) : sockets.GetIOPortOutputSockets(port))
            count += socket->Exists() && !socket->IsSocketOutOfRange() ? 1 : 0;
        return count;
    };
    Report({1, 1, 25});
    EXPECT_EQ(inRange(1, true), 128);
    EXPECT_EQ(inRange(1, false), 128);
    Report({1, 1, 31});
    EXPECT_EQ(inRange(1, true), 6);
    EXPECT_EQ(inRange(1, false), 4);
    EXPECT_EQ(sockets.GetIOPortInputSockets(1)[0]->GetSocketType(), cSocket::SOCKET_AES);
    Report({1, 1, 27});
    EXPECT_EQ(inRange(1, true), 6) << "the expander link card leaves the port's size alone";
    EXPECT_EQ(mDiscovered.count(), 3);
    cUIManagerHolder::Instance()->SetSocketManager(nullptr);
    cUIManagerHolder::DeleteInstance();
}

// The first card of a port leaves the registry before the second takes its name, so the name
// finds one object, the new one, and the earlier one is gone once the port was announced.
TEST_F(OptionCardManagerTest, ASecondReportRetiresThePortsEarlierCard)
{
    Report({1, 1, 17});
    const auto* first = dynamic_cast<cVeloxOptionCard*>(mManager.GetOptionCard(1));
    ASSERT_NE(first, nullptr);
    QSignalSpy gone(first, &QObject::destroyed);
    bool earlierStillThere = false;
    QObject::connect(&mManager, &cUIOptionCardManager::PortBCardIDDiscovered, [&](UBYTE) {
        earlierStillThere = gone.isEmpty();
    });
    Report({1, 1, 17});
    EXPECT_TRUE(earlierStillThere) << "its users are told before it goes";
    EXPECT_EQ(gone.count(), 1);
    cMessagesPollLocker locker;
    const cNetObject* registered = gRegistryRouter->FindObjectByName("Velox Option Card, Port 2");
    EXPECT_EQ(registered, static_cast<const cNetObject*>(mManager.GetOptionCard(1)));
}

TEST(SideChainSelectTest, AChoiceMadeHereReachesTheSelectorAndTheForm)
{
    cKVNetTestSystem system;
    cSideChainSelectQObject selector(nullptr, "Comp Side Chain Select");
    cRecordingNetObject channelSelector("Selector", 1);
    AddListener(system, selector, cSideChainSelectQObject::kSideChainSource, channelSelector, 0x1000, false);
    QSignalSpy chosen(&selector, &cSideChainSelectQObject::NetworkSelectedSource);

    sChannelStripKey input5;
    input5.mChannelStripType = eChannelStripType(1);
    input5.mChannelStripTypeNumber = 4;
    selector.SetChannel(input5);
    system.DeliverAll();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<sChannelStripKey>(), input5);
    const std::vector<cKVNetMessage> passed = channelSelector.ReceivedWithMethod(0x1000);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(PayloadOf(passed[0]), std::vector<UBYTE>({1, 4}));

    cRecordingEventLogger logger;
    PostToObject(system, selector, cSideChainSelectQObject::kSideChainSource, {1});
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST(NetworkConnectionCounterTest, EveryReportIsSignalledEvenWhenEqual)
{
    cKVNetTestSystem system;
    cSurfaceDiscoveryObject surface("Remote Surface Discovery Object", "", nullptr, 5);
    cNetworkConnectionCounter counter(&surface, "Surface UI Unit Name Manager");
    // The unit's identity, whose count the counter follows.
    cRecordingNetObject identity("Identity Stand-In");
    LinkAsSource(counter, identity, cNetworkConnectionCounter::kNumberOfConnections);
    QSignalSpy counts(&counter, &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    PostToObject(system, counter, cNetworkConnectionCounter::kNumberOfConnections, {3}, identity.GetHandle());
    PostToObject(system, counter, cNetworkConnectionCounter::kNumberOfConnections, {3}, identity.GetHandle());
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(counter.GetNumberOfConnections(), 3);

    cRecordingEventLogger logger;
    PostToObject(system, counter, cNetworkConnectionCounter::kNumberOfConnections, {}, identity.GetHandle());
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(logger.ErrorCount(), 1);
}

} // namespace
