#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/QT/FindMe.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Audio/SurfaceExpanderIO.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr eUnitType kUnitTypes[] = {UNIT_TYPE_VARO_A, UNIT_TYPE_VARO_B, UNIT_TYPE_VARO_C,
                                    UNIT_TYPE_NIMO_A, UNIT_TYPE_NIMO_B, UNIT_TYPE_NIMO_C};

std::set<std::string> RegisteredNames()
{
    std::set<std::string> names;
    for (UWORD handle = 1; handle <= cRegistryRouter::kMaximumHandle; ++handle) {
        if (const cNetObject* object = gRegistryRouter->GetObject(handle))
            names.insert(object->GetName());
    }
    return names;
}

// The names a surface type's root publishes, one list per type and stage; SURFACE_ROOT_WRITE_GOLDEN=1
// writes the lists anew, for a deliberate change.
void ExpectGoldenNames(const std::set<std::string>& names, const std::string& stage, eUnitType type)
{
    const std::string path =
        std::string(SURFACE_ROOT_GOLDEN_DIR) + "/objects-" + stage + "-" + std::to_string(int(type)) + ".txt";
    if (qEnvironmentVariableIsSet("SURFACE_ROOT_WRITE_GOLDEN")) {
        std::ofstream out(path);
        for (const std::string& name : names)
            out << name << '\n';
    }
    std::ifstream in(path);
    std::set<std::string> golden;
    for (std::string line; std::getline(in, line);)
        golden.insert(line);
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(golden.begin(), golden.end(), names.begin(), names.end(), std::back_inserter(missing));
    std::set_difference(names.begin(), names.end(), golden.begin(), golden.end(), std::back_inserter(extra));
    EXPECT_FALSE(golden.empty()) << path;
    EXPECT_TRUE(missing.empty()) << "missing: " << (missing.empty() ? "" : missing.front()) << " and "
                                 << missing.size() << " in all";
    EXPECT_TRUE(extra.empty()) << "extra: " << (extra.empty() ? "" : extra.front()) << " and " << extra.size()
                               << " in all";
}

SLONG LinksOf(const char* object, UWORD parameter)
{
    const cNetObject* found = gRegistryRouter->FindObjectByName(object);
    return found != nullptr ? found->GetNumberOfInformListItems(parameter) : -1;
}

// What each surface type builds of its boards, and the preamp controls only the larger surfaces
// have; the PEQ controls are linked on every type. The root's own hardware gives its user keys
// their number and tells copy and paste how many of its own inputs have a preamp.
TEST(SurfaceRootTest, EveryUnitTypeBuildsItsBoardsAndItsControlsLinks)
{
    struct sCase
    {
        eUnitType mType;
        size_t mMotorFaders;
        std::vector<UBYTE> mDisplays;
        bool mPreamps;
        UBYTE mUserKeys;
        UWORD mInputsWithPreamp;
    };
    const sCase cases[] = {
        {UNIT_TYPE_VARO_A, 2, {3, 4, 5, 6, 7}, true, 26, 8},
        {UNIT_TYPE_VARO_B, 3, {3, 4, 5, 11, 12, 6, 7}, true, 26, 8},
        {UNIT_TYPE_VARO_C, 3, {3, 4, 5, 11, 12, 15, 6, 7, 14}, true, 26, 8},
        {UNIT_TYPE_NIMO_A, 1, {3, 4, 5}, false, 19, 6},
        {UNIT_TYPE_NIMO_B, 2, {3, 4, 5, 6, 7}, false, 19, 6},
        {UNIT_TYPE_NIMO_C, 2, {3, 4, 5, 6, 7, 14}, false, 19, 6},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(int(test.mType));
        cSurfaceModel model(test.mType);
        EXPECT_EQ(model.Surface().GetMotorFaderUSBDrivers().size(), test.mMotorFaders);
        // Without devices, no board fails.
        EXPECT_EQ(model.Surface().GetHardwareFailure(), HARDWARE_OKAY);
        std::vector<UBYTE> addresses;
        for (const auto& display : model.Surface().GetDisplayDrivers())
            addresses.push_back(display->GetUSBAddress());
        EXPECT_EQ(addresses, test.mDisplays);
        EXPECT_EQ(LinksOf("Control Surface PEQ LF Gain Rotary", 0x1000) >= 1, true);
        EXPECT_EQ(LinksOf("Control Surface Preamp Gain Rotary", 0x1000) >= 1, test.mPreamps);
        EXPECT_EQ(LinksOf("Control Surface Talk Switch", 0x1000) >= 1, true);
        EXPECT_EQ(LinksOf("Control Surface Processing TFT Rotary", 0x1005), 1);
        EXPECT_EQ(LinksOf("Control Surface Settings TFT Rotary", 0x1005), 1);
        EXPECT_NE(model.Surface().GetIPCtlrSurfaceManagerHolder(), nullptr);
        EXPECT_STREQ(model.Surface().GetIPCtlrSurfaceManagerHolder()->GetName(), "Surface IP Ctlr Manager Holder");
        ASSERT_NE(model.Surface().GetSoftControlManager(), nullptr);
        EXPECT_EQ(model.Surface().GetSoftControlManager()->GetNumberOfSoftKeys(), test.mUserKeys);
        UWORD inputsWithPreamp = 0;
        for (UWORD number = 0; number < 12; ++number) {
            if (cCopyPasteResetHelpers::Instance()->AudioSourceHasPreamp({SOURCE_VLX_INPUT, number}))
                ++inputsWithPreamp;
        }
        EXPECT_EQ(inputsWithPreamp, test.mInputsWithPreamp);
    }
}

TEST(SurfaceRootTest, TheMonoMeterFollowsTheMainMixMode)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cRecordingNetObject& repeater = model.Rack("Metering Repeater");
    const SLONG before = repeater.GetNumberOfInformListItems(0x1DBC);
    sMixerConfigurationSettings mixer = SurfaceModelMixerConfiguration();
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_MSUM;
    const UBYTE n = mixer.GetNumberOfMixChannel(CST_MAIN, 2);
    EXPECT_EQ(cSurface::GetMonoMeterParamPoint(mixer), 5574 + n);
    EXPECT_EQ(cSurface::GetMonoMeterParamPoint(SurfaceModelMixerConfiguration()), 0);
    // The third main's strip meters there too.
    const SLONG strips = 1;
    model.ChangeMixerConfiguration(mixer);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x1DBC), before - 1);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x1DBD), 0);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(UWORD(5574 + n)), strips + 1);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(UWORD(7510 + n)), strips + 1);
    EXPECT_EQ(model.Surface().GetMixerConfiguration(), mixer);
}

TEST(SurfaceRootTest, AnUnchangedConfigurationOfAShowRecallOnlyWaitsForTheInputs)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cChannelStripControl* input = model.Strip(CST_INPUT, 0);
    const SLONG meters = model.Rack("Metering Repeater").GetNumberOfInformListItems(0x1DBC);
    model.Surface().NewMixerConfiguration(true, false);
    model.Deliver();
    EXPECT_EQ(model.Strip(CST_INPUT, 0), input) << "nothing is rebuilt";
    EXPECT_TRUE(model.Channels().IsRecreationPending());
    EXPECT_EQ(model.Rack("Metering Repeater").GetNumberOfInformListItems(0x1DBC), meters);

    model.ChangeMixerConfiguration(SurfaceModelMixerConfiguration());
    EXPECT_EQ(model.Surface().GetIPCtlrSurfaceManagerHolder()->GetHelper().GetMixerConfiguration(),
              SurfaceModelMixerConfiguration())
        << "the remote controllers' helpers follow the new configuration";
    EXPECT_EQ(model.Surface().GetCopyPasteResetManager()->GetState(), cCopyPasteResetManager::STATE_IDLE);
}

// What the root builds at construction, and what the initial enquiry adds on every surface type.
TEST(SurfaceRootTest, EveryUnitTypePublishesItsObjectsBeforeAndAfterTheInitialEnquiry)
{
    for (eUnitType type : kUnitTypes) {
        SCOPED_TRACE(int(type));
        {
            cKVNetTestSystem system;
            cTemporaryStorageFile storage;
            QTemporaryDir settingsFolder;
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
            QSettings().setValue("Setup/ConsoleID", int(type));
            const std::set<std::string> before = RegisteredNames();
            cSurfaceTestApplication application;
            application.mSettings.mSRAMFilePath = storage.Path();
            auto surface = application.MakeSurface();
            system.DeliverAll();
            std::set<std::string> built;
            const std::set<std::string> all = RegisteredNames();
            std::set_difference(all.begin(), all.end(), before.begin(), before.end(),
                                std::inserter(built, built.end()));
            ExpectGoldenNames(built, "built", type);
        }
        cSurfaceModel model(type);
        std::set<std::string> down;
        model.RestartWithStorage([&down](QByteArray&) { down = RegisteredNames(); });
        std::set<std::string> surface;
        const std::set<std::string> all = RegisteredNames();
        std::set_difference(all.begin(), all.end(), down.begin(), down.end(), std::inserter(surface, surface.end()));
        EXPECT_EQ(surface.count("Surface IP Ctlr Manager Holder"), 1u);
        EXPECT_EQ(surface.count("Control Surface Motor Fader 01"), 1u);
        ExpectGoldenNames(surface, "linked", type);
    }
}

// The surface's expander status managers report to the application the surface was made with,
// the managers of its own links and those mirroring the rack's alike.
TEST(SurfaceRootTest, TheExpanderStatusManagersReportToTheApplication)
{
    struct sApplication : cSurfaceTestApplication
    {
        void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override
        {
            mHeard.push_back("changing " + std::to_string(location));
            cSurfaceTestApplication::QSnakeDeviceStatusChanging(location, device, type);
        }
        void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override
        {
            mHeard.push_back("changed " + std::to_string(location));
            cSurfaceTestApplication::QSnakeDeviceStatusChanged(location, device, type);
        }
        std::vector<std::string> mHeard;
    };
    cKVNetTestSystem system;
    cTemporaryStorageFile storage;
    sApplication application;
    application.mSettings.mSRAMFilePath = storage.Path();
    const auto surface = application.MakeSurface();
    system.DeliverAll();
    std::vector<UBYTE> present(cQSnakeStatusManager::kRecordLength, 0);
    present[9] = 1;
    // As the expanders' status objects the managers follow report it.
    cRecordingNetObject expanders("Expander Status Stand-In", 1);
    for (const char* name : {"Surface QSnake Status Manager", "Surface Stagebox QSnake Status Manager"}) {
        cNetObject* manager = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(manager, nullptr) << name;
        LinkAsSource(*manager, expanders, PARAMETER_BASE);
        PostToObject(system, *manager, PARAMETER_BASE, present, expanders.GetHandle());
    }
    EXPECT_EQ(application.mHeard, (std::vector<std::string>{"changing 4", "changed 4", "changing 0", "changed 0"}));
}

// The rack's expander locations reach the selector and the strips; only the surface's own
// locations go on to the surface's audio router, which names any other location unhandled, as
// the strips do.
TEST(SurfaceRootTest, AnExpanderOfTheRacksLocationsReachesOnlyTheSelectorAndTheStrips)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    for (ULONG location = QSNAKE_LOCATION_RACK; location <= QSNAKE_LOCATION_IO_PORT_3; ++location) {
        model.Surface().QSnakeDeviceStatusChanging(eQSnakeLocation(location), QSNAKE_DEVICE_0, QSNAKE_UNIT_FOUR_SLOTS);
        model.Surface().QSnakeDeviceStatusChanged(eQSnakeLocation(location), QSNAKE_DEVICE_0, QSNAKE_UNIT_FOUR_SLOTS);
    }
    model.Deliver();
    EXPECT_FALSE(model.System().Log().HasError("Unhandled QSnakeLocation"));

    // A location past the surface's own is passed on and refused by the strips and the router
    // alike.
    model.Surface().QSnakeDeviceStatusChanging(eQSnakeLocation(7), QSNAKE_DEVICE_0, QSNAKE_UNIT_FOUR_SLOTS);
    model.Surface().QSnakeDeviceStatusChanged(eQSnakeLocation(7), QSNAKE_DEVICE_0, QSNAKE_UNIT_FOUR_SLOTS);
    EXPECT_EQ(model.System().Log().CountErrors("Unhandled QSnakeLocation 7"), 3);
}

// Every expander location has its status manager on the surface: the surface's own three follow
// its links from construction, the rack's four follow the rack's links once it has answered.
TEST(SurfaceRootTest, TheExpanderStatusManagersFollowTheirLinks)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    const struct
    {
        const char* mLink;
        eQSnakeLocation mLocation;
    } cases[] = {
        {"Surface QSnake NetObject", QSNAKE_LOCATION_SURFACE},
        {"Surface Port B Plus QSnake Option Card, 1", QSNAKE_LOCATION_SURFACE_IO_PORT_4},
        {"Surface Port B Plus QSnake Option Card, 2", QSNAKE_LOCATION_SURFACE_IO_PORT_5},
        {"Stagebox QSnake NetObject", QSNAKE_LOCATION_RACK},
        {"Stagebox Port B Plus QSnake Option Card, 1", QSNAKE_LOCATION_IO_PORT_1},
        {"Stagebox Port B Plus QSnake Option Card, 3", QSNAKE_LOCATION_IO_PORT_3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mLink);
        const cQSnakeStatusManager* status = model.Surface().GetQSnakeStatusManager(test.mLocation);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->GetLocation(), test.mLocation);
        for (UWORD position = 0; position < cQSnakeStatusManager::kNumberOfDevices; ++position)
            EXPECT_EQ(LinksOf(test.mLink, UWORD(0x1015 + position)), 1) << position;
    }
    EXPECT_EQ(model.System().Log().CountErrors("Can't find"), 0);
    for (eSurfaceExpanderLink link : {SURFACE_EXPANDER_LINK, SURFACE_PORT_B_SLOT_4, SURFACE_PORT_B_SLOT_5})
        EXPECT_NE(model.Surface().GetExpanderIO(link), nullptr);
}

// The preamp entries of a recall filter past the surface's own eight inputs belong to its
// expander links' inputs, the link's 32 first, then port B slot 4's 128 and slot 5's 128.
TEST(SurfaceRootTest, TheRecallFiltersPreampEntriesReachTheExpanderLinksInputsInLinkOrder)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    const struct
    {
        UWORD mEntry;
        eSurfaceExpanderLink mLink;
        UWORD mInput;
    } cases[] = {
        {8, SURFACE_EXPANDER_LINK, 0},   {39, SURFACE_EXPANDER_LINK, 31}, {40, SURFACE_PORT_B_SLOT_4, 0},
        {167, SURFACE_PORT_B_SLOT_4, 127}, {168, SURFACE_PORT_B_SLOT_5, 0}, {295, SURFACE_PORT_B_SLOT_5, 127},
    };
    cSurfaceSceneSafesOrRecallFilter filter;
    for (const auto& test : cases)
        filter.mPreamp[test.mEntry].mSafe = true;
    model.Surface().SetRecallFiltersAndRoleID(filter, 0);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mEntry);
        const cSurfaceExpanderIO* io = model.Surface().GetExpanderIO(test.mLink);
        ASSERT_NE(io, nullptr);
        EXPECT_TRUE(io->GetAnalogueInputs().GetRecallFilter(test.mInput));
        EXPECT_FALSE(io->GetAnalogueInputs().GetRecallFilter(UWORD(test.mInput ^ 1))) << "its neighbour";
    }
    EXPECT_FALSE(model.System().Log().HasError("Invalid Port Number"));
}

// Every block the surface takes lies inside its half megabyte of storage, and a larger file that
// an earlier build wrote keeps its values and its length.
TEST(SurfaceRootTest, TheStorageHoldsEveryBlockAndReadsALargerFile)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    EXPECT_EQ(model.System().Log().CountErrors("Alloccation out of range"), 0);
    model.Post(model.Manager(), cBankSwitcherManager::P_SHOW_PEAK_BAND, {0});
    model.Deliver();
    ASSERT_FALSE(model.Manager().GetShowPeakBand());
    int length = 0;
    model.RestartWithStorage([&length](QByteArray& contents) {
        EXPECT_EQ(contents.size(), int(cSurface::kStorageSize));
        contents.append(QByteArray(int(0x100000 - contents.size()), '\0'));
        length = contents.size();
    });
    EXPECT_FALSE(model.Manager().GetShowPeakBand()) << "the stored setting is kept";
    model.RestartWithStorage([length](QByteArray& contents) { EXPECT_EQ(contents.size(), length); });
    EXPECT_FALSE(model.Manager().GetShowPeakBand());
}

// What places a memory file's blocks: where its last set byte lies, how many runs of set bytes it
// holds, and its digest. A block that moved or changed its size changes one of them.
std::vector<std::string> StorageLayout(const QByteArray& contents)
{
    int runs = 0;
    int end = 0;
    for (int at = 0; at < contents.size(); ++at) {
        if (contents[at] == '\0')
            continue;
        if (at == 0 || contents[at - 1] == '\0')
            ++runs;
        end = at + 1;
    }
    char used[32];
    std::snprintf(used, sizeof(used), "used 0x%05x", end);
    return {used, "runs " + std::to_string(runs),
            "sha1 " + QCryptographicHash::hash(contents, QCryptographicHash::Sha1).toHex().toStdString()};
}

// Every driver and manager finds its block of the memory file where the earlier builds put it:
// the file a fresh surface of each type writes, built and past the rack's answer, matches the
// layout kept for that type. SURFACE_ROOT_WRITE_GOLDEN=1 writes the layouts anew, only for a
// deliberate change of what the file holds.
TEST(SurfaceRootTest, EveryUnitTypeKeepsItsMemoryFileLayout)
{
    for (eUnitType type : kUnitTypes) {
        SCOPED_TRACE(int(type));
        QByteArray written;
        {
            cSurfaceModel model(type);
            model.RestartWithStorage([&written](QByteArray& contents) { written = contents; });
        }
        ASSERT_EQ(written.size(), int(cSurface::kStorageSize));
        const std::vector<std::string> layout = StorageLayout(written);
        const std::string path = std::string(SURFACE_ROOT_GOLDEN_DIR) + "/storage-" + std::to_string(int(type)) + ".txt";
        if (qEnvironmentVariableIsSet("SURFACE_ROOT_WRITE_GOLDEN")) {
            std::ofstream out(path);
            for (const std::string& line : layout)
                out << line << '\n';
        }
        std::ifstream in(path);
        std::vector<std::string> golden;
        for (std::string line; std::getline(in, line);)
            golden.push_back(line);
        ASSERT_FALSE(golden.empty()) << path;
        const auto differ = std::mismatch(golden.begin(), golden.end(), layout.begin(), layout.end());
        EXPECT_TRUE(differ.first == golden.end() && differ.second == layout.end())
            << "kept " << (differ.first != golden.end() ? *differ.first : "nothing more") << ", written "
            << (differ.second != layout.end() ? *differ.second : "nothing more");
    }
}

} // namespace

// A host that drives the surface hardware makes its finder: it answers surface finders only.
TEST(SurfaceRootTest, TheFinderAnswersSurfaceFinders)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    EXPECT_EQ(model.Surface().GetFindMe(), nullptr);
    model.Surface().CreateFindMe();
    ASSERT_NE(model.Surface().GetFindMe(), nullptr);
    EXPECT_TRUE(model.Surface().GetFindMe()->IsRequest("QRV Surface Find"));
    EXPECT_FALSE(model.Surface().GetFindMe()->IsRequest("QRV StageBox Find"));
    for (int tick = 0; tick < 100; ++tick)
        model.Surface().TickEvent();
}

// The remote controllers safe in the combined recall filter keep their settings over a recall.
TEST(SurfaceRootTest, TheRecallFilterReachesTheRemoteControllers)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mIPControllers.mController[1] = true;
    model.Surface().SetRecallFiltersAndRoleID(filter, 0);
    const cIPCtlrSurfaceManagerHolder* holder = model.Surface().GetIPCtlrSurfaceManagerHolder();
    ASSERT_NE(holder, nullptr);
    const auto* first = dynamic_cast<const cIPCtlrManager*>(holder->GetManager(0));
    const auto* second = dynamic_cast<const cIPCtlrManager*>(holder->GetManager(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->IsRecallSafe());
    EXPECT_TRUE(second->IsRecallSafe());
}

// A recall keeps what the safes keep: the soft rotary pages marked safe and the surface
// expander's digital outputs stay as they are, the rest takes the scene.
TEST(SurfaceRootTest, ARecallLeavesTheSafeSoftRotaryPagesAndExpanderOutputs)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cSoftRotaryControlManager* rotaries = model.Surface().GetSoftRotaryManager();
    cSurfaceExpanderIO* io = model.Surface().GetExpanderIO(SURFACE_EXPANDER_LINK);
    ASSERT_NE(rotaries, nullptr);
    ASSERT_NE(io, nullptr);
    cLinxaDigitalOutput* output = io->GetDigitalOutputs().GetLinxaDigitalOutput(0);
    ASSERT_NE(output, nullptr);
    // Every block of the scene's record is a scene block (type 8).
    std::vector<UBYTE> pages(cSoftRotaryControlManager::kRecordLength, 0);
    pages[0] = cSoftRotaryControlManager::kRecordVersion;
    for (int block = 0; block < 2 * cSoftRotaryControlManager::kNumberOfPages; ++block)
        pages[size_t(1 + block * sSoftPageBlock::kNumberOfFields)] = 8;
    const ULONG safePageType = rotaries->GetPage(1).mBlocks[0].mCells[sSoftPageBlock::BLOCK_TYPE];
    ASSERT_NE(safePageType, 8u);
    const eDigitalOutputSampleRate rate = output->GetSampleRate();
    const UBYTE otherRate = UBYTE(rate == DIGITAL_OUTPUT_RATE_0 ? DIGITAL_OUTPUT_RATE_1 : DIGITAL_OUTPUT_RATE_0);

    cSurfaceSceneSafesOrRecallFilter safes;
    safes.mSoftRotary.mLeft[1] = true;
    safes.mOther.mLinxOutputSampleRate = true;
    model.Surface().SetRecallFiltersAndRoleID(safes, 0);
    model.Post(*rotaries, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, pages);
    model.Post(*output, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {cLinxaDigitalPair::kStatusVersion, otherRate});
    EXPECT_EQ(rotaries->GetPage(0).mBlocks[0].mCells[sSoftPageBlock::BLOCK_TYPE], 8u);
    EXPECT_EQ(rotaries->GetPage(1).mBlocks[0].mCells[sSoftPageBlock::BLOCK_TYPE], safePageType) << "the safe page";
    EXPECT_EQ(output->GetSampleRate(), rate) << "the safe output";

    model.Surface().SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter(), 0);
    model.Post(*rotaries, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, pages);
    model.Post(*output, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {cLinxaDigitalPair::kStatusVersion, otherRate});
    EXPECT_EQ(rotaries->GetPage(1).mBlocks[0].mCells[sSoftPageBlock::BLOCK_TYPE], 8u);
    EXPECT_EQ(output->GetSampleRate(), eDigitalOutputSampleRate(otherRate));
}

// The high-speed link's LEDs start from the option cards the surface found in its slots.
TEST(SurfaceRootTest, TheLinkStatusLEDsTakeTheOptionCardSlots)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    const cSurfaceHSLinkStatusDriver* link = model.Surface().GetHSLinkStatusDriver();
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsMaskChanged()) << "the slots' mask waits to be written";
    EXPECT_EQ(link->GetMaskByte(), 4);
}
