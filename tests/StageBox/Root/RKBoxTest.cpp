#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "QRVCommon/OptionCards/VeloxDriver.h"
#include "QRVCommon/OptionCards/VeloxStatus.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/ClockSourceSelector.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "QRVCommon/EthernetSwitchSetup.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/Hardware/WordClockOutSelector.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The FPGAs the rack programs, in its order: the mix, the high-capacity link, the expander link,
// the audio slave and the DSP effects.
constexpr int kFPGAStages[] = {14, 9, 12, 58, 23};

// A device that takes every frame and answers every read with one repeated word, low byte
// first: 57 passes the DSP cores' self test, anything else fails it. The FPGA loaders' status
// reads answer high (PROG, INIT and DONE), so every stage loads, except that the DONE read of
// one FPGA can be made to answer low. It counts the stages begun, each by its PROG pulse.
class cAnsweringUSBDevice : public cUSBDevice
{
public:
    explicit cAnsweringUSBDevice(ULONG word, int failingFPGA = -1)
        : mWord(word)
        , mFailingFPGA(failingFPGA)
    {
    }

    bool Write(const UBYTE* bytes, int count) override
    {
        ++mFrames;
        // The loaders' bus frames: a write in their mode (0x15) that clears a PROG bit begins a
        // stage; a read in their mode (0x14) asks for the status.
        const bool loaderFrame = count == 11 && bytes[2] == 2;
        if (loaderFrame && bytes[8] == 0x15 && bytes[10] != 0xFF) {
            ++mStagesBegun;
            mStatusReadsInStage = 0;
        }
        mStatusRead = loaderFrame && bytes[8] == 0x14;
        if (mStatusRead)
            ++mStatusReadsInStage;
        return true;
    }
    int Read(UBYTE* bytes, int count) override
    {
        // The second status read of a stage is its DONE read: INIT rose at the first.
        const bool failing = mStatusRead && mStagesBegun >= 1 && mStagesBegun <= int(std::size(kFPGAStages)) &&
                             kFPGAStages[mStagesBegun - 1] == mFailingFPGA && mStatusReadsInStage >= 2;
        for (int n = 0; n < count; ++n)
            bytes[n] = mStatusRead ? (failing ? 0x00 : 0xFF) : UBYTE(mWord >> (8 * (n % 4)));
        return count;
    }
    bool Flush() override { return true; }

    ULONG mWord;
    int mFailingFPGA;
    int mFrames = 0;
    int mStagesBegun = 0;
    int mStatusReadsInStage = 0;
    bool mStatusRead = false;
};

int RegisteredObjects()
{
    int count = 0;
    for (ULONG handle = 1; handle <= 60000; ++handle) {
        if (gRegistryRouter->GetObject(UWORD(handle)) != nullptr)
            ++count;
    }
    return count;
}

TEST(RKBoxTest, WithoutADeviceTheWholeRackBuildsAndGoesTwiceInOneProcess)
{
    cRKBoxTestRack rack;
    const int before = RegisteredObjects();
    for (int round = 0; round < 2; ++round) {
        cRKBox& root = rack.Build();
        EXPECT_EQ(root.GetBootStatus(), 0);
        EXPECT_EQ(root.GetDSPVersion(), "No Device");
        EXPECT_EQ(gRKIdentification, root.GetIdentification());
        ASSERT_NE(root.GetAudioCore(), nullptr);
        for (const char* name : {"Date Time Manager", "Korvo PSU Status", "DSP Diagnostic Manager", "Korvo Velox Status",
                                 "StageBox Analogue Input, Number 01", "StageBox Analogue Input, Number 64",
                                 "Audio Clock Source", "Word Clock Out", "PLL Locked Source"})
            EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
        EXPECT_EQ(root.GetClockSourceSelectorDriver()->GetSelector().GetSelection(), 0u);
        EXPECT_EQ(root.GetWordClockOutSelectorDriver()->GetSelector().GetSelection(), 3u);
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        EXPECT_FALSE(root.GetUSBManager()->IsDeviceOpen());
        EXPECT_EQ(root.GetUSBManager()->GetDevicePath(), "/dev/kv_korvo");
        rack.System().Tick(2);
        EXPECT_EQ(rack.System().Log().CountErrors("scanned with no ActionTick"), 0) << "every scanned object ticks";

        rack.TearDown();
        EXPECT_EQ(RegisteredObjects(), before);
        EXPECT_EQ(gRKIdentification, nullptr);
    }
}

// A fresh registry hands out its handles in turn, so they tell the order the objects were built.
TEST(RKBoxTest, TheRackIsBuiltInItsFixedOrder)
{
    cRKBoxTestRack rack;
    rack.Build();
    const char* const order[] = {"RK Box Identification",
                                 "Date Time Manager",
                                 "Korvo PSU Status",
                                 "Korvo Velox Status",
                                 "DSP Diagnostic Manager",
                                 "Embedded Scene Recall",
                                 "StageBox Scene Manager",
                                 "Stagebox QSnake Status Manager",
                                 "Stagebox PortB QSnake Status Manager, 1",
                                 "Stagebox PortB QSnake Status Manager, 3",
                                 "Stagebox QSnake NetObject",
                                 "Audio Clock Source",
                                 "Word Clock Out",
                                 "StageBox Word Clock BNC controller",
                                 "Scene Custom MIDI"};
    UWORD previous = 0;
    for (const char* name : order) {
        const cNetObject* object = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_GT(object->GetHandle(), previous) << name;
        previous = object->GetHandle();
    }
}

TEST(RKBoxTest, ADeviceReportingAFailureStopsTheBuildAfterTheIdentity)
{
    cAnsweringUSBDevice device(0);
    cRKBoxTestRack rack;
    rack.Settings().mOpenDevice = [&device](cUSBManager& manager) {
        manager.SetDevice(&device);
        manager.SetDeviceFailure(true);
    };
    cRKBox& root = rack.Build();
    EXPECT_EQ(root.GetBootStatus(), 1);
    EXPECT_STREQ(HardwareFailureText(root.GetBootStatus()), "Failed to connect to DSP board");
    EXPECT_NE(root.GetIdentification(), nullptr);
    EXPECT_NE(root.GetStorage(), nullptr);
    EXPECT_NE(root.GetJumpers(), nullptr);
    EXPECT_EQ(root.GetDateTimeManager(), nullptr);
    EXPECT_EQ(root.GetDSPManager(), nullptr);
    EXPECT_EQ(root.GetAudioCore(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Date Time Manager"), nullptr);
    rack.TearDown();
    EXPECT_EQ(gRKIdentification, nullptr);
}

TEST(RKBoxTest, ACoreFailingItsSelfTestStopsTheBuildAfterTheDSPManager)
{
    cAnsweringUSBDevice device(0);
    cRKBoxTestRack rack;
    rack.Settings().mOpenDevice = [&device](cUSBManager& manager) {
        manager.SetDevice(&device);
        manager.SetVersionText("Korvo DSP 1.23.456");
    };
    cRKBox& root = rack.Build();
    EXPECT_EQ(root.GetBootStatus(), 13);
    EXPECT_EQ(root.GetDSPVersion(), "Korvo DSP 1.");
    EXPECT_NE(root.GetDSPManager(), nullptr);
    EXPECT_NE(root.GetMacAddressManager(), nullptr);
    EXPECT_NE(root.GetPSUStatusMonitorDriver(), nullptr);
    EXPECT_NE(root.GetVeloxDriver(), nullptr);
    EXPECT_EQ(root.GetSceneManager(), nullptr);
    EXPECT_EQ(root.GetRackQSnakeStatusManager(), nullptr);
    EXPECT_EQ(root.GetAudioCore(), nullptr);
    EXPECT_EQ(root.GetClockSourceSelectorDriver(), nullptr);
    EXPECT_GT(device.mFrames, 0);
    rack.TearDown();
}

TEST(RKBoxTest, WithAPassingDeviceTheFPGAsLoadAndTheSwitchOpensThePortsOfEmptySlots)
{
    cAnsweringUSBDevice device(57);
    cRKBoxTestRack rack;
    rack.Settings().mOpenDevice = [&device](cUSBManager& manager) { manager.SetDevice(&device); };
    cRKBox& root = rack.Build();
    EXPECT_EQ(root.GetBootStatus(), 0);
    ASSERT_NE(root.GetAudioCore(), nullptr);
    // Every FPGA is programmed, in the rack's order.
    EXPECT_EQ(device.mStagesBegun, int(std::size(kFPGAStages)));
    EXPECT_EQ(root.GetUSBManager()->GetPortPin(17), true);
    ASSERT_NE(root.GetEthernetSwitchSetup(), nullptr);
    for (UBYTE slot = 0; slot < 3; ++slot) {
        const UBYTE card = root.GetAudioCore()->mPortBManager->GetCardID(slot);
        EXPECT_EQ(root.GetEthernetSwitchSetup()->IsPortEnabled(slot), card == 0 || card == 17 || card == 25)
            << int(slot);
    }
}

TEST(RKBoxTest, AFailingFPGAStageStopsTheProgrammingAndTheBuildWithItsCode)
{
    struct sCase
    {
        int mFPGA;
        SLONG mBootStatus;
    };
    for (const sCase& test : {sCase{9, 8}, sCase{12, 9}, sCase{58, 10}, sCase{23, 11}}) {
        cAnsweringUSBDevice device(57, test.mFPGA);
        cRKBoxTestRack rack;
        rack.Settings().mOpenDevice = [&device](cUSBManager& manager) { manager.SetDevice(&device); };
        cRKBox& root = rack.Build();
        EXPECT_EQ(root.GetBootStatus(), test.mBootStatus) << test.mFPGA;
        EXPECT_EQ(root.GetDSPManager(), nullptr);
        EXPECT_EQ(root.GetUSBManager()->GetPortPin(17), test.mFPGA == 23) << test.mFPGA;
        // The stages after the failing one are never begun.
        const int failing = int(std::find(std::begin(kFPGAStages), std::end(kFPGAStages), test.mFPGA) -
                                std::begin(kFPGAStages));
        EXPECT_EQ(device.mStagesBegun, failing + 1) << test.mFPGA;
    }
}

// The preamps sit below the channel mapper; the root connects their trims to it.
TEST(RKBoxTest, LocalPreampTrimsAndMutesReachTheChannelMapper)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    cChannelMapper& mapper = *root.GetAudioCore()->GetChannelMapper();
    cNetObject* preamp = gRegistryRouter->FindObjectByName("StageBox Analogue Input, Number 01");
    ASSERT_NE(preamp, nullptr);
    // Input 1's trim is the coefficient pair at 2 and 3.
    const UWORD gain53 = GainToUWORD(53 * 256);
    PostToObject(rack.System(), *preamp, PARAMETER_BASE + 1, {UBYTE(gain53 >> 8), UBYTE(gain53)});
    EXPECT_EQ(mapper.GetCoefficient(2).mValue, COEFF_LOOKUP.GetCoeffS4d27(256, 0, 0));

    PostToObject(rack.System(), *preamp, PARAMETER_BASE + 3, {1});
    rack.System().Tick();
    EXPECT_EQ(mapper.GetCoefficient(2).mValue, COEFF_LOOKUP.GetCoeffS4d27(SWORD(0x8001), 0, 0));
    rack.System().Tick(25);
    EXPECT_EQ(mapper.GetCoefficient(2).mValue, COEFF_LOOKUP.GetCoeffS4d27(256, 0, 0));
}

TEST(RKBoxTest, RecallFiltersReachTheAudioCoreThroughTheRoot)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mPreamp[63].mSafe = true;
    root.SetRecallFiltersAndRoleID(filter, 0);
    EXPECT_TRUE(root.GetAudioCore()->mMicPreDriver->GetRecallFilter(63));
    EXPECT_FALSE(root.GetAudioCore()->mMicPreDriver->GetRecallFilter(62));
}

TEST(RKBoxTest, PreviewOnThenOffLeavesEveryDriverOnline)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    cUSBManager& usb = *root.GetUSBManager();
    ASSERT_GT(usb.GetNumberOfDrivers(), 0);

    root.SetScenePreviewMode(true);
    EXPECT_TRUE(usb.IsHardwareOffline());
    EXPECT_TRUE(root.GetAudioCore()->GetChannelMapper()->IsOffline());
    EXPECT_TRUE(root.GetAudioCore()->mMicPreDriver->IsHardwareOffline());
    root.SetScenePreviewMode(false);
    EXPECT_FALSE(usb.IsHardwareOffline());
    for (int place = 0; place < usb.GetNumberOfDrivers(); ++place)
        EXPECT_FALSE(usb.GetDriver(place)->IsOffline()) << place;
    EXPECT_FALSE(root.GetAudioCore()->GetChannelMapper()->IsOffline());
    EXPECT_FALSE(root.GetAudioCore()->mMicPreDriver->IsHardwareOffline());
}

TEST(RKBoxTest, JumperZeroClearsTheStoredDataAndTheScenesBeforeAnythingReadsThem)
{
    cRKBoxTestRack rack;
    cRKBox& first = rack.Build();
    PostToObject(rack.System(), first.GetClockSourceSelectorDriver()->GetSelector(), cClockSourceSelector::kSelection,
                 {5});
    rack.TearDown();
    const QString scene = rack.Settings().mStageBoxScenesDirectory + "Scene001.dat";
    ASSERT_TRUE(QDir().mkpath(rack.Settings().mStageBoxScenesDirectory));
    QFile file(scene);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // Kept over a plain restart.
    EXPECT_EQ(rack.Build().GetClockSourceSelectorDriver()->GetSelector().GetSelection(), 5u);
    EXPECT_TRUE(QFile::exists(scene));

    rack.Settings().mJumpers[0] = 1;
    cRKBox& cleared = rack.Build();
    EXPECT_EQ(cleared.GetBootStatus(), 0);
    EXPECT_EQ(cleared.GetClockSourceSelectorDriver()->GetSelector().GetSelection(), 0u);
    EXPECT_FALSE(QFile::exists(scene));
    EXPECT_EQ(rack.System().Log().CountEntries(cRecordingEventLogger::eLevel::History, "Removing Scenes"), 1);
}

class cRecordingStatusParent : public cQSnakeStatusManagerParent
{
public:
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType) override
    {
        mCalls.push_back("changing " + std::to_string(location) + " " + std::to_string(device));
    }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType) override
    {
        mCalls.push_back("changed " + std::to_string(location) + " " + std::to_string(device));
    }
    std::vector<std::string> mCalls;
};

// The offline set-up with one expander on the rack's own link, in settings of the test's own.
class cOneExpanderSettings
{
public:
    cOneExpanderSettings()
    {
        QCoreApplication::setOrganizationName("VantorRKBoxTest");
        QCoreApplication::setApplicationName("RKBoxTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
        QSettings settings;
        settings.clear();
        settings.setValue("Linxa 0 Connected", true);
        for (int slot = 0; slot < 4; ++slot)
            settings.setValue(QString("Linxa 0/Slot %1 CardId").arg(slot), slot == 0 ? 1 : 0);
    }
    ~cOneExpanderSettings() { QSettings().clear(); }

private:
    QTemporaryDir mFolder;
};

TEST(RKBoxTest, TheRootOwnsTheExpanderStatusManagersAndLinksEachToItsExpanderLink)
{
    cOneExpanderSettings expander;
    cRecordingStatusParent application;
    cRKBoxTestRack rack;
    rack.Application().mListener = &application;
    cRKBox& root = rack.Build();

    const char* const names[] = {"Stagebox QSnake Status Manager", "Stagebox PortB QSnake Status Manager, 1",
                                 "Stagebox PortB QSnake Status Manager, 2", "Stagebox PortB QSnake Status Manager, 3"};
    const cQSnakeStatusManager* managers[] = {root.GetRackQSnakeStatusManager(), root.GetPortBQSnakeStatusManager(1),
                                              root.GetPortBQSnakeStatusManager(2), root.GetPortBQSnakeStatusManager(3)};
    for (int n = 0; n < 4; ++n) {
        ASSERT_NE(managers[n], nullptr) << n;
        EXPECT_STREQ(managers[n]->GetName(), names[n]);
        EXPECT_EQ(managers[n]->GetLocation(), eQSnakeLocation(n));
        EXPECT_EQ(gRegistryRouter->FindObjectByName(names[n]), managers[n]);
    }
    EXPECT_EQ(root.GetPortBQSnakeStatusManager(0), nullptr);
    EXPECT_EQ(root.GetPortBQSnakeStatusManager(4), nullptr);

    // Every device record of each link reaches its manager.
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string link = "Stagebox Port B Plus QSnake Option Card, " + std::to_string(slot);
        const cNetObject* object = gRegistryRouter->FindObjectByName(link.c_str());
        ASSERT_NE(object, nullptr) << link;
        for (UWORD position = 0; position < cQSnakeStatusManager::kNumberOfDevices; ++position)
            EXPECT_EQ(object->GetNumberOfInformListItems(UWORD(0x1015 + position)), 1) << link << " " << position;
    }
    EXPECT_FALSE(gSystemBuilder->IsBusy());

    // The rack's link publishes the offline expander; the application hears of it.
    EXPECT_TRUE(root.GetRackQSnakeStatusManager()->IsDeviceConnected(0));
    EXPECT_EQ(application.mCalls, (std::vector<std::string>{"changing 0 0", "changed 0 0"}));

    // Unloading it through the identity reaches the manager without a restart.
    application.mCalls.clear();
    QSettings().setValue("Linxa 0 Connected", false);
    PostToObject(rack.System(), *root.GetIdentification(), cRKIdentification::kLoadOfflineExpander, {0});
    rack.System().Tick();
    EXPECT_FALSE(root.GetRackQSnakeStatusManager()->IsDeviceConnected(0));
    EXPECT_EQ(application.mCalls, (std::vector<std::string>{"changing 0 0", "changed 0 0"}));
}

// The application hands the change to the rack's audio core, which hands it to the link's preamps;
// they send every trim to the channel mapper again.
TEST(RKBoxTest, TheApplicationHandsExpanderChangesToTheAudioCore)
{
    cOneExpanderSettings expander;
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    cChannelMapper& mapper = *root.GetAudioCore()->GetChannelMapper();
    // Input 0's pair of trim coefficients.
    const SLONG trim = mapper.GetCoefficient(130).mValue;
    // A trim the preamps never sent, which their resend puts right once the expander is back.
    mapper.SetQSnakeInputGain(0, 1234, false);
    ASSERT_NE(mapper.GetCoefficient(130).mValue, trim);
    for (bool connected : {false, true}) {
        QSettings().setValue("Linxa 0 Connected", connected);
        PostToObject(rack.System(), *root.GetIdentification(), cRKIdentification::kLoadOfflineExpander, {0});
        rack.System().Tick();
        EXPECT_EQ(root.GetRackQSnakeStatusManager()->IsDeviceConnected(0), connected);
    }
    EXPECT_EQ(mapper.GetCoefficient(130).mValue, trim);
    EXPECT_EQ(mapper.GetCoefficient(131).mValue, -trim);
}

TEST(RKBoxTest, TheRacksHighCapacityLinkStatusTakesTheAddressReadFromTheDevice)
{
    cAnsweringUSBDevice device(57);
    cRKBoxTestRack rack;
    rack.Settings().mOpenDevice = [&device](cUSBManager& manager) { manager.SetDevice(&device); };
    cRKBox& root = rack.Build();
    ASSERT_NE(root.GetVeloxDriver(), nullptr);
    EXPECT_EQ(root.GetVeloxDriver()->GetUSBAddress(), 43);
    // Every read answers 57 0 0 0 repeated, least significant byte first.
    EXPECT_EQ(root.GetVeloxDriver()->GetMacAddress(), 0x003900000039ull);
    EXPECT_EQ(root.GetVeloxDriver()->GetMacAddress(), root.GetMacAddressManager()->GetVeloxMacAddress());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Korvo Velox Status"), &root.GetVeloxDriver()->GetStatus());
    rack.TearDown();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Korvo Velox Status"), nullptr);
}

// A surface switching one input's preamp option makes every channel selector drop that input's
// preamp links and make them again around the change, so the selectors follow the option.
TEST(RKBoxTest, APreampOptionSwitchRemakesTheChannelSelectorsPreampLinks)
{
    cRKBoxTestRack rack;
    rack.Build();
    cNetObject* options = gRegistryRouter->FindObjectByName("PreAmp Option Manager");
    cNetObject* micPre = gRegistryRouter->FindObjectByName("StageBox Analogue Input, Number 01");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(micPre, nullptr);
    const UWORD linked = micPre->GetNumberOfInformListItems(PARAMETER_BASE + 1);
    ASSERT_GT(linked, 0) << "input 1's selector link to its mic pre's gain";
    const ULONG requested = gSystemBuilder->GetLinksRequested();

    PostToObject(rack.System(), *options, PARAMETER_BASE + 0, {1});
    rack.DeliverAll();

    EXPECT_GT(gSystemBuilder->GetLinksRequested(), requested);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(micPre->GetNumberOfInformListItems(PARAMETER_BASE + 1), linked) << "made again, not lost";
}

} // namespace
