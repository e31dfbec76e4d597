#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/OptionCards/MADICommon.h"
#include "QRVCommon/OptionCards/MADIOptionCardDriver.h"
#include "QRVCommon/OptionCards/MADIOptionCardStatus.h"
#include "QRVCommon/OptionCards/PortBPlusAESXLRNetObject.h"
#include "QRVCommon/OptionCards/PortBPlusAesXlr.h"
#include "QRVCommon/OptionCards/PortBPlusLinx.h"
#include "QRVCommon/OptionCards/PortBPlusLinxNetObject.h"
#include "QRVCommon/OptionCards/VelaOptionCardDriver.h"
#include "QRVCommon/OptionCards/VelaOptionCardStatus.h"
#include "tests/QRVCommon/OptionCards/OptionCardTestBench.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

namespace {

std::vector<UBYTE> Payloads(const std::vector<cKVNetMessage>& messages, size_t index)
{
    return index < messages.size() ? PayloadOf(messages[index]) : std::vector<UBYTE>();
}

} // namespace

using VelaOptionCardTest = OptionCardTest;

TEST_F(VelaOptionCardTest, FreshStorageGivesRedundancyOnLinkOneRoutingAndConfigurationC1)
{
    cVelaOptionCardDriver driver(mUSB, 41);
    EXPECT_EQ(driver.GetConfiguration(), 0xC1);
    EXPECT_FALSE(driver.IsTransferStarted());
    driver.SetInputRouting(0xF0);
    ASSERT_TRUE(driver.USBSetup());
    EXPECT_TRUE(driver.IsTransferStarted()) << "the frame is out, its return to come";
    driver.USBReturn();
    EXPECT_FALSE(driver.IsTransferStarted());
    driver.SetInputRouting(0x00);
    driver.USBSetup();
    driver.USBReturn();
    driver.CreateNetObjects(*mStorage, 1);
    auto* status = static_cast<cVelaOptionCardStatus*>(driver.GetNetObject());
    ASSERT_NE(status, nullptr);
    EXPECT_STREQ(status->GetName(), "Vela Option Card Status. Option Card, 02");
    EXPECT_FALSE(status->GetDefaultRXPort());
    EXPECT_TRUE(status->GetRedundancy());
    EXPECT_EQ(status->GetInputRoutingMode(), 0u);
    EXPECT_EQ(driver.GetConfiguration(), 0xC1);
    EXPECT_EQ(driver.GetInputRouting(), 0x00);
    EXPECT_EQ(driver.GetFirmwareVersion(), 0);
}

// A routing mode the card cannot take is refused, and the links hear the mode kept, the form
// that asked for it too.
TEST_F(VelaOptionCardTest, RefusedRoutingModeIsRelayedAsTheModeKept)
{
    cVelaOptionCardDriver driver(mUSB, 41);
    driver.CreateNetObjects(*mStorage, 0);
    cNetObject& status = *driver.GetNetObject();
    cRecordingNetObject form("Vela Form", 8);
    AddListener(mSystem, status, cVelaOptionCardStatus::kInputRoutingMethod, form, 0x1004, false);

    PostToObject(mSystem, status, cVelaOptionCardStatus::kInputRoutingMethod, {1}, form.GetHandle());
    EXPECT_EQ(driver.GetInputRouting(), 0xF0);
    EXPECT_TRUE(form.ReceivedWithMethod(0x1004).empty()) << "a mode taken is not echoed to its sender";
    PostToObject(mSystem, status, cVelaOptionCardStatus::kInputRoutingMethod, {2}, form.GetHandle());
    EXPECT_EQ(driver.GetInputRouting(), 0xF0);
    const auto relayed = form.ReceivedWithMethod(0x1004);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(Payloads(relayed, 0), std::vector<UBYTE>{1});

    // The same holds for a recalled record.
    PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE, {1, 1, 0, 7});
    const auto recalled = form.ReceivedWithMethod(0x1004);
    EXPECT_EQ(Payloads(recalled, 1), std::vector<UBYTE>{1});
    EXPECT_EQ(static_cast<cVelaOptionCardStatus&>(status).GetInputRoutingMode(), 1u);
    EXPECT_TRUE(static_cast<cVelaOptionCardStatus&>(status).GetDefaultRXPort());
    EXPECT_EQ(driver.GetConfiguration(), 0x51) << "receive port 1, redundancy off";
}

TEST_F(VelaOptionCardTest, RecordsOfAnotherVersionOrTooShortChangeNothing)
{
    cVelaOptionCardDriver driver(mUSB, 41);
    driver.CreateNetObjects(*mStorage, 0);
    auto& status = static_cast<cVelaOptionCardStatus&>(*driver.GetNetObject());
    cRecordingNetObject scenes("Scenes", 1);
    for (const std::vector<UBYTE>& record : {std::vector<UBYTE>{2, 1, 0, 1}, std::vector<UBYTE>{1, 1, 0},
                                             std::vector<UBYTE>{}}) {
        PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE, record);
        EXPECT_FALSE(status.GetDefaultRXPort());
        EXPECT_TRUE(status.GetRedundancy());
    }
    const auto reply = LastReplyOf(RequestFromObject(mSystem, status, M_ALL_GET_CURRENT_STORE, {}, scenes));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 0, 1, 0}));
}

// A recall that respects safes passes a safe card by; tracking tells the scene update whether
// anything changed.
TEST_F(VelaOptionCardTest, RecallFilterAndTrackingFollowTheStoreProtocol)
{
    cVelaOptionCardDriver driver(mUSB, 41);
    driver.CreateNetObjects(*mStorage, 0);
    auto& status = static_cast<cVelaOptionCardStatus&>(*driver.GetNetObject());
    cRecordingNetObject scenes("Scenes", 1);
    driver.SetRecallFilter(true);
    PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1, 1, 0});
    EXPECT_FALSE(status.GetDefaultRXPort());
    PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE, {1, 1, 1, 0});
    EXPECT_TRUE(status.GetDefaultRXPort());

    PostToObject(mSystem, status, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {1, 0, 0, 0},
                                            scenes))
                  .first,
              M_REPLY_FAIL);
    SendParameterBytes(mSystem, status, cVelaOptionCardStatus::kRedundancyMethod, {0});
    const auto reply =
        LastReplyOf(RequestFromObject(mSystem, status, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {1, 0, 0, 0}, scenes));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 1, 0, 0}));
}

// Storing a MAC runs the EEPROM sequence on the bus, reads the address back and writes the
// configuration; the card's status read gives the status and firmware version.
TEST_F(VelaOptionCardTest, MACStoreAndStatusReadRunTheirBusSequence)
{
    OpenDevice();
    cVelaOptionCardDriver driver(mUSB, 41);
    driver.CreateNetObjects(*mStorage, 0);
    cNetObject& status = *driver.GetNetObject();
    cRecordingNetObject form("Vela Form", 8);
    AddListener(mSystem, status, cVelaOptionCardStatus::kMACMethod, form, 0x1002, false);
    mUSB.USBStart();
    mDevice.mFrames.clear();

    // Read back: 12 bytes with the address in bytes 6 to 11; status: 18 bytes.
    mDevice.mAnswers.push_back({0, 0, 0, 0, 0, 0, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15});
    mDevice.mAnswers.push_back({0, 0, 0, 0, 0xA0, 1, 2, 3, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x02,
                                0x07});
    SendParameterBytes(mSystem, status, cVelaOptionCardStatus::kMACMethod, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15});
    mUSB.USBStart();

    // Write enable, clear protection, write enable, write MAC, write disable, read, configure, status.
    ASSERT_EQ(mDevice.mFrames.size(), 8u);
    EXPECT_EQ(mDevice.mFrames[0], (std::vector<UBYTE>{0x00, 0x0E, 0x02, 0, 0, 0, 0x04, 41, 0x1D, 0, 0, 4, 0, 6}));
    EXPECT_EQ(mDevice.mFrames[3], (std::vector<UBYTE>{0x00, 0x16, 0x02, 0, 0, 0, 0x0C, 41, 0x1D, 0, 0, 4, 0, 2, 0, 0,
                                                      0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
    EXPECT_EQ(mDevice.mFrames[6], (std::vector<UBYTE>{0x00, 0x12, 0x02, 0, 0, 0, 0x08, 41, 0x1D, 0, 0, 1, 0, 0xC1, 0,
                                                      0x13, 0x14, 0x15}));
    EXPECT_EQ(mDevice.mFrames[7].size(), 28u);
    EXPECT_EQ(driver.GetFirmwareVersion(), 0x0207);
    const sVelaStatus read = driver.GetVelaStatus();
    EXPECT_EQ(read.mS0, 0xA0);
    EXPECT_EQ(read.mV1, 0x010203u);
    EXPECT_EQ(read.mV2, 0x0405);
    EXPECT_EQ(read.mV3, 0x060708u);
    // Once from the driver, once as the relay.
    EXPECT_EQ(form.ReceivedWithMethod(0x1002).size(), 2u);
}

// A short answer from the card leaves what the driver held.
TEST_F(VelaOptionCardTest, ShortAnswersAreDropped)
{
    OpenDevice();
    cVelaOptionCardDriver driver(mUSB, 41);
    mDevice.mAnswers.push_back({1, 2, 3});
    driver.GetVelaStatus();
    mUSB.USBStart();
    EXPECT_EQ(driver.GetFirmwareVersion(), 0);
    EXPECT_EQ(driver.GetVelaStatus().mS0, 0);
    EXPECT_EQ(driver.GetMAC().mBytes[0], 0xFF);
}

TEST_F(VelaOptionCardTest, CardStatusGoesOutOnThe26thTickThenEvery25)
{
    cVelaOptionCardDriver driver(mUSB, 41);
    driver.CreateNetObjects(*mStorage, 0);
    cNetObject& status = *driver.GetNetObject();
    cRecordingNetObject form("Vela Form", 8);
    AddListener(mSystem, status, cVelaOptionCardStatus::kCardStatusMethod, form, 0x1001, false);
    for (int tick = 1; tick <= 51; ++tick) {
        status.ActionTick();
        mSystem.DeliverAll();
        const size_t expected = tick < 26 ? 0u : tick < 51 ? 1u : 2u;
        ASSERT_EQ(form.ReceivedWithMethod(0x1001).size(), expected) << tick;
    }
    EXPECT_EQ(PayloadOf(form.ReceivedWithMethod(0x1001)[0]).size(), 15u);
}

using PortBPlusLinxTest = OptionCardTest;

TEST_F(PortBPlusLinxTest, StoredRedundancyReachesTheDriverAndMACBytesAreStoredReversed)
{
    cPortBPlusLinx driver(mUSB, 83, 41);
    EXPECT_TRUE(driver.GetEnableRedundant());
    driver.CreateNetObjects(*mStorage, 0);
    cNetObject& object = *driver.GetNetObject();
    EXPECT_STREQ(object.GetName(), "Port B Plus Linx Link Option Card, 01");
    EXPECT_FALSE(driver.GetEnableRedundant());

    cRecordingNetObject form("Linx Form", 4);
    AddListener(mSystem, object, 0x1000, form, 0x1000, false);
    SendParameterBytes(mSystem, object, 0x1000, {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5});
    const std::array<UBYTE, 6> reversed = {0xB5, 0xB4, 0xB3, 0xB2, 0xB1, 0xB0};
    EXPECT_EQ(driver.GetMacAddress().mCardBytes, reversed);
    EXPECT_EQ(driver.GetMacAddress().ToValue(), 0xB0B1B2B3B4B5ull);
    EXPECT_TRUE(driver.IsMacStorePending());
    EXPECT_TRUE(form.ReceivedWithMethod(0x1000).empty());

    SendParameterBytes(mSystem, object, 0x1001, {1});
    EXPECT_TRUE(driver.GetEnableRedundant());
    PostToObject(mSystem, object, M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(driver.GetEnableRedundant()) << "a record of version 2 is refused";
    PostToObject(mSystem, object, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_FALSE(driver.GetEnableRedundant());
}

// Brought up, the card reads its address and rests, and only then may the link use it; a MAC
// store leaves the rest, writes the EEPROM and reads the address back.
TEST_F(PortBPlusLinxTest, TheLinkMayUseTheCardOnlyWhileItRests)
{
    OpenDevice();
    cPortBPlusLinx driver(mUSB, 83, 41);
    EXPECT_EQ(driver.GetSetupStep(), 1);
    EXPECT_FALSE(driver.IsExternalSPITransactionAllowed());
    mDevice.mAnswers.push_back({0, 0, 0, 1, 2, 3, 4, 5, 6});
    driver.StartCard();
    EXPECT_EQ(driver.GetSetupStep(), cPortBPlusLinx::kRestingStep);
    EXPECT_TRUE(driver.IsExternalSPITransactionAllowed());
    EXPECT_EQ(driver.GetMacAddress().mCardBytes, (std::array<UBYTE, 6>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(mDevice.mFrames.size(), 1u);
    EXPECT_EQ(mDevice.mFrames[0],
              (std::vector<UBYTE>{0x00, 0x13, 0x02, 0, 0, 0, 0x09, 41, 0x1C, 0, 0x03, 0, 0, 0, 0, 0, 0, 0, 0}));

    mDevice.mFrames.clear();
    mDevice.mAnswers.push_back({0, 0, 0});  // too short: the address stays as stored
    driver.StoreMacAddress(sCardMacAddress::FromValue(0x0A0B0C0D0E0Full));
    EXPECT_EQ(driver.GetSetupStep(), cPortBPlusLinx::kRestingStep);
    ASSERT_EQ(mDevice.mFrames.size(), 4u);
    EXPECT_EQ(mDevice.mFrames[1], (std::vector<UBYTE>{0x00, 0x13, 0x02, 0, 0, 0, 0x09, 41, 0x1D, 0, 0x02, 0, 0, 0x0A,
                                                      0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
    // Read back with card byte 0 lowest, as the card form shows it.
    EXPECT_EQ(driver.GetMacAddress().ToValue(), 0x0F0E0D0C0B0Aull);
    EXPECT_FALSE(driver.IsMacStorePending());
}

using PortBPlusAesXlrTest = OptionCardTest;

TEST_F(PortBPlusAesXlrTest, StartsAt96kHzAndInformsOnlyWhatARecordChanges)
{
    cPortBPlusAesXlr driver(mUSB, 81, 10);
    EXPECT_EQ(driver.GetSetupState(), 0) << "no device: the bring-up transfer never ran";
    driver.CreateNetObjects(*mStorage, 1);
    auto& object = *driver.GetAESXLRNetObject();
    EXPECT_STREQ(object.GetName(), "Port B Plus AES Option Card, 02");
    EXPECT_EQ(object.GetSampleRate(), 3u);
    EXPECT_FALSE(object.GetSRCBypass(0));

    cRecordingNetObject form("AES Form", 4);
    cRecordingNetObject scenes("Scenes", 1);
    for (UWORD method = 0x1000; method <= 0x1003; ++method)
        AddListener(mSystem, object, method, form, method, false);
    PostToObject(mSystem, object, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    PostToObject(mSystem, object, M_ALL_SET_CURRENT_STORE, {1, 3, 0, 0, 0});
    for (UWORD method = 0x1000; method <= 0x1003; ++method)
        EXPECT_TRUE(form.ReceivedWithMethod(method).empty()) << method;
    EXPECT_TRUE(object.HasChanged());

    object.ClearNeedsProgramming();
    SendParameterBytes(mSystem, object, 0x1002, {1});
    EXPECT_TRUE(object.GetSRCBypass(1));
    EXPECT_TRUE(object.NeedsProgramming());
    EXPECT_EQ(form.ReceivedWithMethod(0x1002).size(), 1u);

    PostToObject(mSystem, object, M_ALL_SET_CURRENT_STORE, {1, 1, 0, 0, 1});
    EXPECT_EQ(form.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(form.ReceivedWithMethod(0x1002).size(), 2u);
    EXPECT_EQ(form.ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(form.ReceivedWithMethod(0x1001).size(), 0u);
    const auto reply = LastReplyOf(RequestFromObject(mSystem, object, M_ALL_GET_CURRENT_STORE, {}, scenes));
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 1, 0, 0, 1}));
    PostToObject(mSystem, object, M_ALL_SET_CURRENT_STORE, {3, 2, 1, 1, 1});
    EXPECT_EQ(object.GetSampleRate(), 1u) << "a record of version 3 is refused";
}

// The values survive a restart on the same storage.
TEST_F(PortBPlusAesXlrTest, SettingsAreKeptInStorage)
{
    {
        cPortBPlusAesXlr driver(mUSB, 81, 10);
        driver.CreateNetObjects(*mStorage, 0);
        SendParameterBytes(mSystem, *driver.GetNetObject(), 0x1000, {1});
    }
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
    cPortBPlusAesXlr driver(mUSB, 81, 10);
    driver.CreateNetObjects(*mStorage, 0);
    EXPECT_EQ(driver.GetAESXLRNetObject()->GetSampleRate(), 1u);
}

TEST(MADICommonTest, EncodesReceiveConfigurationsAndDecodesStatusWords)
{
    sMADIRxConfig config;
    config.mFlags[0] = true;
    config.mFlags[2] = true;
    config.mValue = 0x12;
    EXPECT_EQ(MADICommon::MADIRxConfigToUBYTE(config), 0x25);
    EXPECT_EQ(MADICommon::MADIRxConfigToUBYTE(sMADIRxConfig()), 0x00);

    const sMADIStatus flags = MADICommon::ULONGToMADIStatus(0x000380);
    EXPECT_EQ(flags.mSymbolError, 1);
    EXPECT_EQ(flags.mSignalOK, 1);
    EXPECT_EQ(flags.mClockOK, 1);
    EXPECT_EQ(flags.mStreamLock, 0);
    EXPECT_EQ(flags.mChannelCount, 0);
    const sMADIStatus count = MADICommon::ULONGToMADIStatus(0x00003F);
    EXPECT_EQ(count.mChannelCount, 63);
    EXPECT_EQ(count.mSymbolError, 0);
    EXPECT_EQ(MADICommon::ULONGToMADIStatus(1ul << 17).mActiveInverted, 1);
}

using MADIOptionCardTest = OptionCardTest;

TEST_F(MADIOptionCardTest, RecordsOfBothVersionsAndTheAuxModeThatIsKeptAsThree)
{
    cMADIOptionCardDriver driver(mUSB, 10);
    EXPECT_EQ(driver.GetConfigByte(), 0x1C);
    driver.CreateNetObjects(*mStorage, 1);
    auto& status = static_cast<cMADIOptionCardStatus&>(*driver.GetNetObject());
    EXPECT_STREQ(status.GetName(), "MADI Set-up Option Card, 02");
    cRecordingNetObject form("MADI Form", 8);
    AddListener(mSystem, status, cMADIOptionCardStatus::kAuxBNCModeMethod, form, 0x1003, false);

    SendParameterBytes(mSystem, status, cMADIOptionCardStatus::kAuxBNCModeMethod, {2});
    EXPECT_EQ(status.GetAuxBNCMode(), 3u);
    ASSERT_EQ(form.ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(PayloadOf(form.ReceivedWithMethod(0x1003)[0]), std::vector<UBYTE>{3});

    SendParameterBytes(mSystem, status, cMADIOptionCardStatus::kRxConfigMethod, {1, 0, 1, 0, 0x12, 0, 1, 0, 0, 3});
    // Version 1: sync source, redundancy, aux mode, a skipped byte, routing; the links keep theirs.
    PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE, {1, 2, 0, 1, 9, 0x44});
    EXPECT_EQ(status.GetSyncSource(), 2u);
    EXPECT_FALSE(status.GetRedundancy());
    EXPECT_EQ(status.GetAuxBNCMode(), 1u);
    EXPECT_EQ(status.GetInputRouting(), 0x44);
    EXPECT_EQ(driver.GetConfigByte(), 0x02 | 0x08);
    EXPECT_TRUE(status.GetRxConfig(0).mFlags[2]);
    mUSB.SetDevice(&mDevice);
    mUSB.USBStart();
    EXPECT_EQ(driver.GetEncodedRxConfig(0), 0x25);
    EXPECT_EQ(driver.GetEncodedRxConfig(1), 0x32);

    PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE, {2, 0, 1, 2, 7, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0});
    EXPECT_EQ(status.GetAuxBNCMode(), 3u);
    EXPECT_EQ(status.GetInputRouting(), 7);
    EXPECT_FALSE(status.GetRxConfig(0).mFlags[2]);
    EXPECT_TRUE(status.GetRxConfig(1).mFlags[3]);
    for (const std::vector<UBYTE>& refused :
         {std::vector<UBYTE>{3, 1, 1, 1, 1, 1}, std::vector<UBYTE>{2, 1, 1, 1, 1}, std::vector<UBYTE>{1, 1}}) {
        PostToObject(mSystem, status, M_ALL_SET_CURRENT_STORE, refused);
        EXPECT_EQ(status.GetInputRouting(), 7) << int(refused[0]);
    }
    cRecordingNetObject scenes("Scenes", 1);
    const auto reply = LastReplyOf(RequestFromObject(mSystem, status, M_ALL_GET_CURRENT_STORE, {}, scenes));
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{2, 0, 1, 3, 7, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}));
}
