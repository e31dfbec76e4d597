#include "QRVCommon/OptionCards/PortBPlusVelox.h"
#include "QRVCommon/OptionCards/VeloxDriver.h"
#include "QRVCommon/OptionCards/VeloxStatus.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "tests/QRVCommon/OptionCards/OptionCardTestBench.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

using VeloxTest = OptionCardTest;

TEST_F(VeloxTest, AFreshRackLinkIsDownWithAnUnknownFarEnd)
{
    cVeloxDriver driver(mUSB, 33, 0x0012345678ABull, "Korvo Velox Status");
    const cVeloxStatus& status = driver.GetStatus();
    EXPECT_STREQ(status.GetName(), "Korvo Velox Status");
    EXPECT_FALSE(status.IsLinkAUp());
    EXPECT_FALSE(status.IsLinkBUp());
    EXPECT_EQ(status.GetMisc(), 0);
    EXPECT_EQ(status.GetFarEndId(), 1);
    EXPECT_EQ(status.GetTxFormat(), 1);
    EXPECT_EQ(mUSB.GetDriver(0), static_cast<cUSBDriverBase*>(&driver));
}

// A format change asked through the status object reaches the card once; the link's reading of
// its registers turns the far end known once both links are reported down.
TEST_F(VeloxTest, PortBCardFollowsAskedFormatsAndStoresItsMACReversed)
{
    cPortBPlusVelox card(mUSB, 83, 41, 3, "Port B Velox Status - Port 4");
    cVeloxStatus& status = card.GetStatus();
    EXPECT_EQ(status.GetTxFormat(), 1) << "the received format register is read only by the poll";
    cRecordingNetObject form("Velox Form", 8);
    AddListener(mSystem, status, cVeloxStatus::kTxFormatMethod, form, 0x1004, false);
    SendParameterBytes(mSystem, status, cVeloxStatus::kTxFormatMethod, {2});
    EXPECT_TRUE(card.IsTxFormatChangePending());
    EXPECT_EQ(card.GetRequestedTxFormat(), 2);
    SendParameterBytes(mSystem, status, cVeloxStatus::kTxFormatMethod, {2});
    EXPECT_EQ(form.ReceivedWithMethod(0x1004).size(), 2u);

    card.CreateNetObjects(*mStorage, 3);
    cNetObject& macObject = *card.GetNetObject();
    EXPECT_STREQ(macObject.GetName(), "Port B Plus Velox MAC Address Setup. Option Card, 04");
    SendParameterBytes(mSystem, macObject, 0x1000, {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5});
    EXPECT_EQ(card.GetMacAddress().mCardBytes, (std::array<UBYTE, 6>{0xB5, 0xB4, 0xB3, 0xB2, 0xB1, 0xB0}));
    cRecordingNetObject newcomer("Velox MAC Form", 2);
    AddListener(mSystem, macObject, 0x1000, newcomer, 0x1000, true);
    ASSERT_EQ(newcomer.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(PayloadOf(newcomer.ReceivedWithMethod(0x1000)[0])[0], 0xB5);
    EXPECT_FALSE(card.IsExternalSPITransactionAllowed());
}

TEST_F(VeloxTest, PortBCardBringUpPollAndFormatChangeOnTheBus)
{
    OpenDevice();
    cPortBPlusVelox card(mUSB, 83, 41, 0, "Port B Velox Status - Port 1");
    EXPECT_EQ(card.GetStep(), 1);
    ASSERT_EQ(mDevice.mFrames.size(), 1u);
    EXPECT_EQ(mDevice.mFrames[0], (std::vector<UBYTE>{0x00, 0x0B, 0x02, 0, 0, 0, 0x01, 83, 0x15, 0, 0x3F}));
    mDevice.mAnswers.push_back({0, 0, 0, 1, 2, 3, 4, 5, 6});
    card.StartCard();
    EXPECT_EQ(card.GetStep(), cPortBPlusVelox::kFirstPollStep);
    EXPECT_EQ(card.GetMacAddress().mCardBytes, (std::array<UBYTE, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(card.IsExternalSPITransactionAllowed()) << "format 1";

    card.ReceivedTxFormatChanged(eVeloxTxFormat(2));
    for (int tick = 0; tick < cPortBPlusVelox::kPeriod; ++tick)
        mUSB.KickerTick();
    EXPECT_EQ(card.GetCurrentTxFormat(), 2);
    EXPECT_EQ(card.GetStep(), cPortBPlusVelox::kFirstPollStep);
    EXPECT_TRUE(card.IsExternalSPITransactionAllowed());
    // The first poll still found both links' clock bits set: no far end.
    EXPECT_EQ(card.GetFarEndId(), VELOX_CONNECTION_NONE);
    EXPECT_TRUE(card.IsLinkAUp()) << "the clock control read since";
}

TEST_F(VeloxTest, ManagerBuildsVeloxCardsWithTheirPortsStatusName)
{
    SetSurfaceCards({"11", "19"});
    cPortBPlusManager manager(mUSB, 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15, "Surface Option Card Discovery");
    auto* first = dynamic_cast<cPortBPlusVelox*>(manager.GetDriver(0));
    auto* second = dynamic_cast<cPortBPlusVelox*>(manager.GetDriver(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->GetStatus().GetName(), "Port B Velox Status - Port 4");
    EXPECT_STREQ(second->GetStatus().GetName(), "Port B Velox Status - Port 5");
    manager.CreateNetObjects(*mStorage);
    EXPECT_STREQ(manager.GetDriver(0)->GetNetObject()->GetName(), "Port B Plus Velox MAC Address Setup. Option Card, 04");
}
