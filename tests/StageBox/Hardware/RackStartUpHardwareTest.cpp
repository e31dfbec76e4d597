#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SwitchObject.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/ClockSourceSelector.h"
#include "StageBox/Core/Hardware/DateTimeManager.h"
#include "StageBox/Core/Hardware/KorvoHardwareDiscovery.h"
#include "StageBox/Core/Hardware/PSUStatusMonitor.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Hardware/WordClockOutSelector.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>

namespace {

class ClockSelectorTest : public ::testing::Test
{
protected:
    ClockSelectorTest() { Build(); }
    ~ClockSelectorTest() override { TearDown(); }

    void TearDown() override
    {
        mWordClock.reset();
        mClock.reset();
        mSystem.DeliverAll();
        mStorage.reset();
    }

    void Build()
    {
        TearDown();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        mClock = std::make_unique<cClockSourceSelectorDriver>(mUSB, *mStorage);
        mWordClock = std::make_unique<cWordClockOutSelectorDriver>(mUSB, *mStorage);
        mSystem.DeliverAll();
    }

    std::optional<bool> Pin(UBYTE pin) const { return mUSB.GetPortPin(pin); }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cClockSourceSelectorDriver> mClock;
    std::unique_ptr<cWordClockOutSelectorDriver> mWordClock;
};

TEST_F(ClockSelectorTest, FirstStartStoresTheInternalClockAndNinetySixKilohertzOutput)
{
    EXPECT_EQ(mClock->GetSelector().GetSelection(), 0u);
    EXPECT_EQ(mWordClock->GetSelector().GetSelection(), 3u);
    EXPECT_EQ(mWordClock->GetHardwareCode(), 0);
    EXPECT_TRUE(mClock->GetPLLLocked());
    ASSERT_NE(gRegistryRouter->FindObjectByName("Audio Clock Source"), nullptr);
    ASSERT_NE(gRegistryRouter->FindObjectByName("Word Clock Out"), nullptr);
    ASSERT_NE(gRegistryRouter->FindObjectByName("PLL Locked Source"), nullptr);

    // Stored with their sentinels: a restart finds the values chosen since.
    PostToObject(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, {7});
    PostToObject(mSystem, mWordClock->GetSelector(), cWordClockOutSelector::kSelection, {1});
    Build();
    EXPECT_EQ(mClock->GetSelector().GetSelection(), 7u);
    EXPECT_EQ(mWordClock->GetSelector().GetSelection(), 1u);
    EXPECT_EQ(mWordClock->GetHardwareCode(), 2);
}

TEST_F(ClockSelectorTest, EachClockSourceDrivesItsSelectPins)
{
    struct sCase
    {
        UBYTE mSource;
        bool m88, m89, m90;
        bool mInternal;
    };
    const sCase cases[] = {
        {0, false, false, false, true}, {1, false, false, false, false}, {2, true, false, false, false},
        {3, false, true, false, false}, {4, false, false, true, false},  {8, true, false, true, false},
        {9, true, true, false, false},  {13, true, true, false, false},
    };
    cRecordingNetObject page("Audio Sync Page", 1);
    AddListener(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, page, PARAMETER_BASE, false);
    for (const sCase& test : cases) {
        mClock->SetClkConfigByte(0);
        PostToObject(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, {test.mSource});
        EXPECT_EQ(Pin(88), test.m88) << int(test.mSource);
        EXPECT_EQ(Pin(89), test.m89) << int(test.mSource);
        EXPECT_EQ(Pin(90), test.m90) << int(test.mSource);
        EXPECT_EQ(mClock->IsInternalClock(), test.mInternal) << int(test.mSource);
        EXPECT_EQ(mClock->GetSelector().GetSelection(), test.mSource);
    }

    // A source outside the table is kept as sent and clocks the rack from its internal clock.
    page.ClearReceived();
    PostToObject(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, {14});
    EXPECT_EQ(mClock->GetSelector().GetSelection(), 14u);
    EXPECT_EQ(Pin(88), false);
    EXPECT_EQ(Pin(89), false);
    EXPECT_EQ(Pin(90), false);
    EXPECT_TRUE(mClock->IsInternalClock());
    EXPECT_EQ(PayloadOf(page.Received().back()), std::vector<UBYTE>{14});
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid eClockSource"), 1);
    PostToObject(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, {});
    EXPECT_EQ(mClock->GetSelector().GetSelection(), 14u);
    EXPECT_EQ(cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(14), 0);
}

TEST_F(ClockSelectorTest, StoreRecordsOfTheClockSelectorsAreCheckedAndOnlyChangesInformed)
{
    cRecordingNetObject requester("Show Archive", 2);
    AddListener(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, requester, PARAMETER_BASE, false);
    AddListener(mSystem, mWordClock->GetSelector(), cWordClockOutSelector::kSelection, requester, PARAMETER_BASE + 1,
                false);

    PostToObject(mSystem, mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {2, 5});
    EXPECT_EQ(mClock->GetSelector().GetSelection(), 0u);
    PostToObject(mSystem, mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_TRUE(requester.ReceivedWithMethod(PARAMETER_BASE).empty());
    PostToObject(mSystem, mClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {1, 5});
    ASSERT_EQ(requester.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(requester.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{5});

    auto reply = LastReplyOf(RequestFromObject(mSystem, mClock->GetSelector(), M_ALL_GET_CURRENT_STORE, {}, requester));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 5}));

    // "Off" recalled from a show comes back as 96 kHz, and the links hear the value kept.
    PostToObject(mSystem, mWordClock->GetSelector(), cWordClockOutSelector::kSelection, {2});
    requester.ClearReceived();
    PostToObject(mSystem, mWordClock->GetSelector(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(mWordClock->GetSelector().GetSelection(), 3u);
    ASSERT_EQ(requester.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(PayloadOf(requester.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), std::vector<UBYTE>{3});
    // Set directly, off stays off and outputs code 0, as does a rate outside the table.
    PostToObject(mSystem, mWordClock->GetSelector(), cWordClockOutSelector::kSelection, {0});
    EXPECT_EQ(mWordClock->GetSelector().GetSelection(), 0u);
    EXPECT_EQ(mWordClock->GetHardwareCode(), 0);
    PostToObject(mSystem, mWordClock->GetSelector(), cWordClockOutSelector::kSelection, {1});
    PostToObject(mSystem, mWordClock->GetSelector(), cWordClockOutSelector::kSelection, {4});
    EXPECT_EQ(mWordClock->GetSelector().GetSelection(), 4u);
    EXPECT_EQ(mWordClock->GetHardwareCode(), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled eWordClockOut 4"), 1);
}

// Two peers linked to each selector, as two editors on one rack are: a selection from one reaches
// the other and never comes back to its sender, and a selection that changes nothing goes
// nowhere, so no selection circles between them.
TEST_F(ClockSelectorTest, ASelectionReachesTheOtherLinksOnlyAndOnlyWhenItChanges)
{
    for (cStoredSelection* selector : {static_cast<cStoredSelection*>(&mClock->GetSelector()),
                                       static_cast<cStoredSelection*>(&mWordClock->GetSelector())}) {
        SCOPED_TRACE(selector->GetName());
        cRecordingNetObject first("First Editor", 1);
        cRecordingNetObject second("Second Editor", 1);
        AddListener(mSystem, *selector, cStoredSelection::kSelection, first, PARAMETER_BASE, false);
        AddListener(mSystem, *selector, cStoredSelection::kSelection, second, PARAMETER_BASE, false);
        const UBYTE other = selector->GetSelection() == 1 ? 2 : 1;
        first.ClearReceived();
        second.ClearReceived();

        PostToObject(mSystem, *selector, cStoredSelection::kSelection, {other}, first.GetHandle());
        EXPECT_EQ(selector->GetSelection(), other);
        EXPECT_TRUE(first.ReceivedWithMethod(PARAMETER_BASE).empty()) << "not echoed to its sender";
        ASSERT_EQ(second.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
        EXPECT_EQ(PayloadOf(second.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{other});

        second.ClearReceived();
        PostToObject(mSystem, *selector, cStoredSelection::kSelection, {other}, second.GetHandle());
        PostToObject(mSystem, *selector, cStoredSelection::kSelection, {other});
        EXPECT_TRUE(first.ReceivedWithMethod(PARAMETER_BASE).empty()) << "no change, no message";
        EXPECT_TRUE(second.ReceivedWithMethod(PARAMETER_BASE).empty());
    }
}

TEST_F(ClockSelectorTest, ThePLLIsQueriedOffTheInternalClockAndShortAnswersAreRefused)
{
    EXPECT_TRUE(mClock->USBSetup());
    EXPECT_FALSE(mClock->USBSetup());
    mClock->SetKick(true);
    EXPECT_FALSE(mClock->USBSetup());
    EXPECT_EQ(Pin(32), true);

    PostToObject(mSystem, mClock->GetSelector(), cClockSourceSelector::kSelection, {1});
    EXPECT_TRUE(mClock->USBSetup());
    mClock->SetKick(true);
    EXPECT_TRUE(mClock->USBSetup());
    EXPECT_TRUE(mClock->IsPLLQueryPending());
    EXPECT_FALSE(mClock->TakePLLAnswer(nullptr, 0));
    EXPECT_TRUE(mClock->GetPLLLocked());

    mClock->SetKick(true);
    mClock->USBSetup();
    const UBYTE unlocked[] = {1};
    EXPECT_TRUE(mClock->TakePLLAnswer(unlocked, 1));
    EXPECT_FALSE(mClock->GetPLLLocked());
    EXPECT_EQ(Pin(32), false);

    // Over a device: the 3-byte query goes out and the answer sets the lock pin.
    cRecordingUSBDevice device;
    mUSB.SetDevice(&device);
    device.mAnswers.push_back({3});
    mClock->SetKick(true);
    ASSERT_TRUE(mClock->USBSetup());
    mClock->USBReturn();
    // The query, then the pin frame of the lock indicator.
    ASSERT_EQ(device.mFrames.size(), 2u);
    EXPECT_EQ(device.mFrames[0], (std::vector<UBYTE>{0x00, 0x03, 0x0E}));
    EXPECT_TRUE(mClock->GetPLLLocked());
    EXPECT_EQ(Pin(32), true);
    device.mAnswers.push_back({});
    mClock->SetKick(true);
    mClock->USBSetup();
    mClock->USBReturn();
    EXPECT_TRUE(mClock->GetPLLLocked()) << "an empty answer changes nothing";
    mUSB.SetDevice(nullptr);
}

// A lock state written from elsewhere (in the editor, a live rack's) is forgotten on request: the
// indicator is locked again, as the rack starts, and its links hear of it on the next tick.
TEST_F(ClockSelectorTest, TheLockIndicatorReturnsToItsStartUpStateAndTellsItsLinks)
{
    cNetObject* lock = gRegistryRouter->FindObjectByName("PLL Locked Source");
    ASSERT_NE(lock, nullptr);
    cRecordingNetObject node("Rack Node", 1);
    AddListener(mSystem, *lock, cSwitchObject::kStateParameter, node, PARAMETER_BASE, false);
    mSystem.Tick();
    PostToObject(mSystem, *lock, cSwitchObject::kStateParameter, {0});
    mSystem.Tick(2);
    cPLLStatusDriver& indicator = mClock->GetPLLStatusDriver();
    ASSERT_EQ(indicator.ReadSwitch(), 0);
    EXPECT_TRUE(lock->IsRestingFromTicks());
    node.ClearReceived();

    indicator.ReturnToStartUpState();
    mSystem.Tick(3);
    EXPECT_EQ(indicator.ReadSwitch(), 1);
    ASSERT_EQ(node.Received().size(), 1u) << "told once";
    EXPECT_EQ(PayloadOf(node.Received()[0]), std::vector<UBYTE>{1});
    // Already there: nothing to tell.
    indicator.ReturnToStartUpState();
    mSystem.Tick(2);
    EXPECT_EQ(node.Received().size(), 1u);
}

TEST(DateTimeManagerTest, SettingTheTimeEncodesLocalTimeAndTellsTheLinks)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cDateTimeManager manager(usb, "Date Time Manager");
    cRecordingNetObject sntp("SNTP Client", 1);
    cRecordingNetObject remote("Remote Connection", 1);
    system.DeliverAll();
    AddListener(system, manager, cDateTimeManager::kDateTimeChanged, sntp, PARAMETER_BASE, false);
    AddListener(system, manager, cDateTimeManager::kDateTimeChanged, remote, PARAMETER_BASE, false);

    std::tm local{};
    local.tm_year = 2020 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    const ULONG seconds = ULONG(std::mktime(&local));
    PostToObject(system, manager, cDateTimeManager::kSetDateTime,
                 {UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8), UBYTE(seconds)});
    EXPECT_EQ(manager.GetDriver().GetTimeWord(), 0x00030405u);
    EXPECT_EQ(manager.GetDriver().GetDateWord(), 0x07E40102u);
    ASSERT_EQ(sntp.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(sntp.ReceivedWithMethod(PARAMETER_BASE)[0].GetLength(), 0);

    UBYTE frame[cDateTimeUSBDriver::kFrameLength];
    ASSERT_EQ(manager.GetDriver().BuildFrame(frame), 12);
    EXPECT_EQ(std::vector<UBYTE>(frame, frame + 12),
              (std::vector<UBYTE>{0x00, 0x0C, 0x12, 0x00, 0x05, 0x04, 0x03, 0x00, 0x02, 0x01, 0xE4, 0x07}));
    EXPECT_EQ(manager.GetDriver().BuildFrame(frame), 0);

    // Over a device the frame goes out with the manager's walk.
    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    PostToObject(system, manager, cDateTimeManager::kSetDateTime,
                 {UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8), UBYTE(seconds)});
    ASSERT_FALSE(device.mFrames.empty());
    EXPECT_EQ(device.mFrames.back(),
              (std::vector<UBYTE>{0x00, 0x0C, 0x12, 0x00, 0x05, 0x04, 0x03, 0x00, 0x02, 0x01, 0xE4, 0x07}));
    usb.SetDevice(nullptr);

    // A read waits for a whole answer.
    manager.GetDriver().RequestRead();
    ASSERT_EQ(manager.GetDriver().BuildFrame(frame), 12);
    EXPECT_EQ(frame[3], 0x01);
    const UBYTE answer[] = {0x06, 0x07, 0x08, 0x00, 0x03, 0x04, 0xE5, 0x07};
    EXPECT_FALSE(manager.GetDriver().TakeAnswer(answer, 7));
    EXPECT_EQ(manager.GetDriver().GetRequest(), cDateTimeUSBDriver::REQUEST_READ);
    EXPECT_TRUE(manager.GetDriver().TakeAnswer(answer, 8));
    EXPECT_EQ(manager.GetDriver().GetTimeWord(), 0x00080706u);
    EXPECT_EQ(manager.GetDriver().GetDateWord(), 0x07E50403u);

    // A notice from one link goes, empty, to the others only; a short time is refused.
    sntp.ClearReceived();
    remote.ClearReceived();
    PostToObject(system, manager, cDateTimeManager::kDateTimeChanged, {9, 9}, sntp.GetHandle());
    EXPECT_TRUE(sntp.ReceivedWithMethod(PARAMETER_BASE).empty());
    ASSERT_EQ(remote.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(remote.ReceivedWithMethod(PARAMETER_BASE)[0].GetLength(), 0);
    remote.ClearReceived();
    PostToObject(system, manager, cDateTimeManager::kSetDateTime, {1, 2, 3});
    EXPECT_TRUE(remote.ReceivedWithMethod(PARAMETER_BASE).empty());
}

TEST(StartUpHardwareTest, MacAddressesAreReadLeastSignificantByteFirst)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cStageBoxMacAddressManager addresses(usb);
    EXPECT_EQ(addresses.GetVeloxMacAddress(), 0u);
    EXPECT_EQ(addresses.GetBaseAddress(), 0u);

    const UBYTE answer[] = {0xFF, 0x01, 0x02, 0x03, 0x04, 0x05};
    EXPECT_FALSE(addresses.TakeAnswer(answer, 5));
    EXPECT_EQ(addresses.GetVeloxMacAddress(), 0u);
    ASSERT_TRUE(addresses.TakeAnswer(answer, 6));
    EXPECT_EQ(cStageBoxMacAddressManager::FormatMacAddress(addresses.GetVeloxMacAddress()), "05:04:03:02:01:FF");
    EXPECT_EQ(cStageBoxMacAddressManager::FormatMacAddress(addresses.GetBaseAddress()), "05:04:03:02:02:00");
    EXPECT_EQ(system.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Velox MAC Address: 05:04:03:02:01:FF"), 1);
    EXPECT_EQ(system.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Linx MAC Address Base: 05:04:03:02:02:00"), 1);

    // The address one below the top wraps within 48 bits.
    const UBYTE top[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(addresses.TakeAnswer(top, 6));
    EXPECT_EQ(addresses.GetBaseAddress(), 0u);

    // Over a device: the request frame, then a whole answer; a short one leaves both at 0.
    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    device.mAnswers.push_back({0xFF, 0x01, 0x02, 0x03, 0x04, 0x05});
    cStageBoxMacAddressManager read(usb);
    ASSERT_EQ(device.mFrames.size(), 1u);
    EXPECT_EQ(device.mFrames[0], (std::vector<UBYTE>{0x00, 0x03, 0x14}));
    EXPECT_EQ(read.GetVeloxMacAddress(), 0x0504030201FFull);
    device.mAnswers.push_back({0xFF, 0x01, 0x02, 0x03, 0x04});
    cStageBoxMacAddressManager shortRead(usb);
    EXPECT_EQ(shortRead.GetVeloxMacAddress(), 0u);
    usb.SetDevice(nullptr);

    cKorvoHardwareDiscovery discovery(usb);
    EXPECT_FALSE(discovery.GetHasLX9Velox());
    EXPECT_EQ(usb.GetNumberOfDrivers(), 0);
}

TEST(StartUpHardwareTest, PowerSupplyFlagsAreStoredAsZeroOrOneAndPassedOnAsReceived)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cPSUStatusMonitorDriver driver(usb);
    cRecordingNetObject page("Status Page", 2);
    system.DeliverAll();
    cPSUStatusMonitor& monitor = driver.GetMonitor();
    ASSERT_EQ(gRegistryRouter->FindObjectByName("Korvo PSU Status"), &monitor);
    AddListener(system, monitor, PARAMETER_BASE + 1, page, PARAMETER_BASE + 1, false);

    PostToObject(system, monitor, PARAMETER_BASE + 1, {5});
    EXPECT_EQ(monitor.GetStatus(1), 1);
    ASSERT_EQ(page.ReceivedWithMethod(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(PayloadOf(page.ReceivedWithMethod(PARAMETER_BASE + 1)[0]), std::vector<UBYTE>{5});
    PostToObject(system, monitor, PARAMETER_BASE + 0, {});
    EXPECT_EQ(monitor.GetStatus(0), 0);

    cRecordingNetObject late("Late Page", 1);
    AddListener(system, monitor, PARAMETER_BASE + 1, late, PARAMETER_BASE, true);
    ASSERT_EQ(late.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{1});
}

} // namespace
