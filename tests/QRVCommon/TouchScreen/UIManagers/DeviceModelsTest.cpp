#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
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

#include <QSignalSpy>

#include <gtest/gtest.h>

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
    AddListener(system, card, cVeloxOptionCard::kTxFormat, form, 0x1000, true);
    EXPECT_EQ(BytesReceived(form, 0x1000), std::vector<UBYTE>({1})) << "the current format on linking";
    QSignalSpy formats(&card, &cVeloxOptionCard::VeloxTxFormatChanged);

    PostToObject(system, card, cVeloxOptionCard::kTxFormat, {2});
    PostToObject(system, card, cVeloxOptionCard::kTxFormat, {2});
    EXPECT_EQ(formats.count(), 1);
    EXPECT_EQ(BytesReceived(form, 0x1000), std::vector<UBYTE>({1, 2}));
    EXPECT_TRUE(card.IsQSnake());
}

TEST(OptionCardTest, ManagerMakesEachPortsModelFromItsCardId)
{
    cKVNetTestSystem system;
    cUIOptionCardManager manager;
    QSignalSpy discovered(&manager, &cUIOptionCardManager::PortBCardIDDiscovered);
    manager.CardIDDiscovered(0, OPTION_CARD_VELA);
    manager.CardIDDiscovered(3, OPTION_CARD_VELOX);
    manager.CardIDDiscovered(4, OPTION_CARD_DANTE);
    EXPECT_STREQ(manager.GetOptionCard(0)->GetName(), "Vela Option Card, Port 1");
    EXPECT_STREQ(manager.GetOptionCard(3)->GetName(), "Velox Option Card, Port 4");
    EXPECT_STREQ(manager.GetOptionCard(4)->GetName(), "No Option Card, Port 5");
    EXPECT_EQ(manager.GetOptionCardType(4), OPTION_CARD_DANTE);
    manager.CardIDDiscovered(0, OPTION_CARD_NONE);
    EXPECT_EQ(manager.GetOptionCardType(0), OPTION_CARD_NONE);
    EXPECT_EQ(discovered.count(), 4);

    cRecordingEventLogger logger;
    manager.CardIDDiscovered(5, OPTION_CARD_VELA);
    EXPECT_EQ(manager.GetOptionCardType(5), OPTION_CARD_NONE);
    EXPECT_EQ(discovered.count(), 4);
    EXPECT_EQ(logger.ErrorCount(), 2);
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
    QSignalSpy counts(&counter, &cNetworkConnectionCounter::NumberOfConnectionsChanged);
    PostToObject(system, counter, cNetworkConnectionCounter::kNumberOfConnections, {3});
    PostToObject(system, counter, cNetworkConnectionCounter::kNumberOfConnections, {3});
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(counter.GetNumberOfConnections(), 3);

    cRecordingEventLogger logger;
    PostToObject(system, counter, cNetworkConnectionCounter::kNumberOfConnections, {});
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(logger.ErrorCount(), 1);
}

} // namespace
