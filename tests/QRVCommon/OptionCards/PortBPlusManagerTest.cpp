#include "QRVCommon/StageBox/PortBPlusManager.h"

#include "QRVCommon/OptionCards/MADIOptionCardDriver.h"
#include "QRVCommon/OptionCards/OptionCardDiscoveryNetObject.h"
#include "QRVCommon/OptionCards/PassiveOptionCardDrivers.h"
#include "QRVCommon/OptionCards/PortBAdapter.h"
#include "QRVCommon/OptionCards/PortBPlusAesXlr.h"
#include "QRVCommon/OptionCards/PortBPlusLinx.h"
#include "QRVCommon/OptionCards/PortBPlusMADIMk2Driver.h"
#include "QRVCommon/OptionCards/PortBPlusVelox.h"
#include "QRVCommon/OptionCards/PortBPlusWaves3.h"
#include "QRVCommon/OptionCards/VelaOptionCardDriver.h"
#include "tests/QRVCommon/OptionCards/OptionCardTestBench.h"

#include <string>
#include <typeinfo>

namespace {

// The rack's slots as its audio core builds them.
std::unique_ptr<cPortBPlusManager> MakeRackManager(cUSBManager& usb)
{
    return std::make_unique<cPortBPlusManager>(usb, 3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56,
                                               "Stagebox Option Card Discovery");
}

std::unique_ptr<cPortBPlusManager> MakeSurfaceManager(cUSBManager& usb)
{
    return std::make_unique<cPortBPlusManager>(usb, 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15,
                                               "Surface Option Card Discovery");
}

const char* DriverKind(const cOptionCardDriverBase* driver)
{
    if (driver == nullptr)
        return "none";
    if (dynamic_cast<const cPortBPlusLinx*>(driver) != nullptr)
        return "Linx";
    if (dynamic_cast<const cPortBPlusAesXlr*>(driver) != nullptr)
        return "AES/XLR";
    if (dynamic_cast<const cPortBPlusMADIMk2Driver*>(driver) != nullptr)
        return "MADI Mk2";
    if (dynamic_cast<const cPortBPlusVelox*>(driver) != nullptr)
        return "Velox";
    if (const auto* adapter = dynamic_cast<const cPortBAdapter*>(driver)) {
        const cOptionCardDriverBase* inner = adapter->GetInnerDriver();
        if (dynamic_cast<const cVelaOptionCardDriver*>(inner) != nullptr)
            return "adapter/Vela";
        if (dynamic_cast<const cMADIOptionCardDriver*>(inner) != nullptr)
            return "adapter/MADI";
        if (dynamic_cast<const cWavesOptionCardDriver*>(inner) != nullptr)
            return "adapter/Waves";
        if (dynamic_cast<const cDanteOptionCardDriver*>(inner) != nullptr)
            return "adapter/Dante";
        if (dynamic_cast<const cEthersoundOptionCardDriver*>(inner) != nullptr)
            return "adapter/Ethersound";
        return inner == nullptr ? "adapter/none" : "adapter/other";
    }
    return "other";
}

} // namespace

using PortBPlusManagerTest = OptionCardTest;

// What the setup's list builds in each rack slot, what the slot reports and what the discovery
// object publishes.
TEST_F(PortBPlusManagerTest, BuildsEachSlotsCardFromTheSetupList)
{
    const struct
    {
        QStringList mList;
        std::string mDrivers[3];
        UBYTE mCardIDs[3];
        UBYTE mPublished[3];
        UBYTE mOutputEnable;
        const char* mObjects[3];
    } cases[] = {
        {{"1B", "1C", "3F"},
         {"Linx", "AES/XLR", "none"},
         {27, 28, 63},
         {27, 28, 63},
         0x40,
         {"Port B Plus Linx Link Option Card, 01", "Port B Plus AES Option Card, 02", nullptr}},
        {{"05"}, {"adapter/none", "none", "none"}, {24, 0, 0}, {5, 0, 0}, 0x60, {nullptr, nullptr, nullptr}},
        {{"1C", "03", "3F"},
         {"AES/XLR", "adapter/Vela", "none"},
         {28, 24, 63},
         {28, 3, 63},
         0x40,
         {"Port B Plus AES Option Card, 01", "Vela Option Card Status. Option Card, 02", nullptr}},
        {{"0E", "02", "0B"},
         {"adapter/Waves", "adapter/Ethersound", "adapter/Dante"},
         {24, 24, 24},
         {14, 2, 11},
         0x00,
         {nullptr, nullptr, nullptr}},
        // Text that is no hexadecimal id, ids of no card and a list longer than the slots.
        {{"zz", "40", "1F", "1C"}, {"none", "none", "AES/XLR"}, {0, 64, 31}, {0, 64, 31}, 0x30,
         {nullptr, nullptr, "Port B Plus AES Option Card, 03"}},
        {{}, {"none", "none", "none"}, {0, 0, 0}, {0, 0, 0}, 0x70, {nullptr, nullptr, nullptr}},
        {{"1A", "11", "19"},
         {"MADI Mk2", "Velox", "Velox"},
         {26, 17, 25},
         {26, 17, 25},
         0x00,
         {"Port B MADI Mk2 Status - Port 1", "Port B Plus Velox MAC Address Setup. Option Card, 02",
          "Port B Plus Velox MAC Address Setup. Option Card, 03"}},
        // An adapter whose card is not built yet keeps its slot's outputs enabled but has no object.
        {{"06", "04"},
         {"adapter/none", "adapter/MADI", "none"},
         {24, 24, 0},
         {6, 4, 0},
         0x40,
         {nullptr, "MADI Set-up Option Card, 02", nullptr}},
    };
    for (const auto& c : cases) {
        const std::string label = c.mList.join(",").toStdString();
        SetRackCards(c.mList);
        auto manager = MakeRackManager(mUSB);
        manager->CreateNetObjects(*mStorage);
        EXPECT_EQ(manager->GetOutputEnable(), c.mOutputEnable) << label;
        for (UBYTE slot = 0; slot < 3; ++slot) {
            cOptionCardDriverBase* driver = manager->GetDriver(slot);
            EXPECT_EQ(DriverKind(driver), c.mDrivers[slot]) << label << " slot " << int(slot);
            EXPECT_EQ(manager->GetCardID(slot), c.mCardIDs[slot]) << label << " slot " << int(slot);
            EXPECT_EQ(manager->GetDiscoveryNetObject()->GetCardID(slot), c.mPublished[slot]) << label;
            const cNetObject* object = driver != nullptr ? driver->GetNetObject() : nullptr;
            EXPECT_EQ(object != nullptr ? std::string(object->GetName()) : std::string(),
                      c.mObjects[slot] != nullptr ? c.mObjects[slot] : "")
                << label << " slot " << int(slot);
        }
        EXPECT_EQ(std::string(manager->GetDiscoveryNetObject()->GetName()), "Stagebox Option Card Discovery");
        EXPECT_EQ(manager->GetCardID(3), 0) << "a slot beyond the last";
    }
}

// Each slot's card is addressed through its slot's control register and its own USB address.
TEST_F(PortBPlusManagerTest, SlotCardsKeepTheirSlotsAddresses)
{
    SetRackCards({"1C", "1B", "03"});
    auto manager = MakeRackManager(mUSB);
    const auto* first = dynamic_cast<const cPortBPlusAesXlr*>(manager->GetDriver(0));
    const auto* second = dynamic_cast<const cPortBPlusLinx*>(manager->GetDriver(1));
    const auto* third = dynamic_cast<const cPortBAdapter*>(manager->GetDriver(2));
    ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
    EXPECT_EQ(first->GetSlotControlAddress(), 83);
    EXPECT_EQ(first->GetUSBAddress(), 41);
    EXPECT_EQ(second->GetSlotControlAddress(), 81);
    EXPECT_EQ(second->GetUSBAddress(), 10);
    EXPECT_EQ(third->GetSlotControlAddress(), 82);
    EXPECT_EQ(third->GetUSBAddress(), 42);
    EXPECT_EQ(third->GetPortIndex(), 2);
    EXPECT_EQ(manager->GetSpareAddress(), 40);
    EXPECT_EQ(manager->GetFurtherPin(), 77);
}

// The surface's first slot is port 4, and an adapter there finds its card in the surface list.
TEST_F(PortBPlusManagerTest, SurfaceSlotsAreNamedAfterPortsFourAndFive)
{
    SetSurfaceCards({"1D", "03"});
    SetRackCards({"0B", "0B", "0B"});
    auto manager = MakeSurfaceManager(mUSB);
    manager->CreateNetObjects(*mStorage);
    EXPECT_EQ(manager->GetNumberOfSlots(), 2);
    EXPECT_STREQ(manager->GetDriver(0)->GetNetObject()->GetName(), "Port B Plus AES Option Card, 04");
    EXPECT_STREQ(DriverKind(manager->GetDriver(1)), "adapter/Vela");
    EXPECT_STREQ(manager->GetDriver(1)->GetNetObject()->GetName(), "Vela Option Card Status. Option Card, 05");
    EXPECT_EQ(manager->GetDiscoveryNetObject()->GetCardID(1), 3);
    EXPECT_EQ(manager->GetDiscoveryNetObject()->GetFirstPortIndex(), 3);
}

// Cards join the USB manager's walk and leave it with the manager; passive cards never join.
TEST_F(PortBPlusManagerTest, DriversJoinAndLeaveTheUSBManager)
{
    SetRackCards({"1B", "0B", "03"});
    {
        auto manager = MakeRackManager(mUSB);
        // The manager, the Linx card, two adapters and the Vela card behind one of them.
        EXPECT_EQ(mUSB.GetNumberOfDrivers(), 5);
        EXPECT_EQ(mUSB.GetPortPin(56), std::optional<bool>(true));
    }
    EXPECT_EQ(mUSB.GetNumberOfDrivers(), 0);
}

TEST_F(PortBPlusManagerTest, LinxRedundancyAndSPIAccessComeFromTheSlotsCard)
{
    SetRackCards({"1B", "1C"});
    auto manager = MakeRackManager(mUSB);
    auto* linx = dynamic_cast<cPortBPlusLinx*>(manager->GetDriver(0));
    ASSERT_NE(linx, nullptr);
    EXPECT_TRUE(manager->GetLinxRedundantMode(0)) << "the driver starts redundant";
    linx->SetEnableRedundant(false);
    EXPECT_FALSE(manager->GetLinxRedundantMode(0));
    EXPECT_FALSE(manager->GetLinxRedundantMode(1)) << "an AES/XLR card";
    EXPECT_FALSE(manager->GetLinxRedundantMode(7));
    EXPECT_FALSE(manager->IsSPITransactionAllowed(0)) << "the card is not brought up";
    EXPECT_FALSE(manager->IsSPITransactionAllowed(2)) << "an empty slot";
}

// With a device open, the adapter enables its slot through the slot control register once.
TEST_F(PortBPlusManagerTest, AdapterWritesItsSlotControlFrameOnce)
{
    OpenDevice();
    SetRackCards({"3F", "0E"});
    auto manager = MakeRackManager(mUSB);
    const std::vector<UBYTE> slotControl = {0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 81, 0x15, 0x00, 0xFF};
    int count = 0;
    for (const auto& frame : mDevice.mFrames)
        count += frame == slotControl ? 1 : 0;
    EXPECT_EQ(count, 1);
    mUSB.USBStart();
    mUSB.KickerTick();
    count = 0;
    for (const auto& frame : mDevice.mFrames)
        count += frame == slotControl ? 1 : 0;
    EXPECT_EQ(count, 1);
}

// A Waves 3 card sets its slot's control register once and never again.
TEST_F(PortBPlusManagerTest, Waves3CardWritesItsControlFrameOnce)
{
    OpenDevice();
    SetRackCards({"3F", "3F", "12"});
    auto manager = MakeRackManager(mUSB);
    EXPECT_NE(dynamic_cast<cPortBPlusWaves3*>(manager->GetDriver(2)), nullptr);
    EXPECT_EQ(manager->GetDriver(2)->GetNetObject(), nullptr);
    for (int tick = 0; tick < 3; ++tick)
        mUSB.KickerTick();
    const std::vector<UBYTE> control = {0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 82, 0x15, 0x00, 0x5F};
    ASSERT_EQ(mDevice.mFrames.size(), 3u) << "reset low, the control frame, reset high";
    EXPECT_EQ(mDevice.mFrames[1], control);
}

// A manager without a slot table answers every slot with 0. One built without a unit's USB
// manager never joins a walk, so it leaves none either, and says nothing about it.
TEST_F(PortBPlusManagerTest, WithoutASlotTableEverySlotIsZero)
{
    {
        cPortBPlusManager bare(false);
        bare.SetCardID(0, 28);
        EXPECT_EQ(bare.GetCardID(0), 0);
        cPortBPlusManager named;
        named.SetCardID(1, 30);
        EXPECT_EQ(named.GetCardID(1), 30);
        EXPECT_EQ(named.GetDriver(1), nullptr);
    }
    EXPECT_EQ(mSystem.Log().CountErrors("USB Driver not in list!"), 0);
}
