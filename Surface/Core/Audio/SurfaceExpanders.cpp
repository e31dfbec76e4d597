#include "Surface/Core/Audio/SurfaceExpanders.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Hardware/PortBPlusQSnakeDriver.h"
#include "StageBox/Core/Hardware/QSnakeDeviceManager.h"
#include "StageBox/Core/Hardware/QSnakeDriver.h"

#include <cstdio>
#include <string>

namespace {

constexpr UWORD kStatusParameters = 10;
constexpr UBYTE kLinkUSBAddress = 12;
constexpr UBYTE kPortBUSBAddresses[2] = {8, 33};
const char* const kLinkName = "Surface QSnake NetObject";
const char* const kPortBLinkName = "Surface Port B Plus QSnake Option Card, %d";
const char* const kRackLinkName = "Stagebox QSnake NetObject";
const char* const kRackPortBLinkName = "Stagebox Port B Plus QSnake Option Card, %d";

// The preamp entries of the recall filter: the surface's own eight inputs come first.
constexpr UWORD kFirstLinkPreamp = 8;

std::string Numbered(const char* format, int number)
{
    char name[80];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

// The setup words and the hub flag a port B expander driver takes for the card in its slot.
struct sPortBSetup
{
    UWORD mFirst = 0;
    UWORD mSecond = 0;
    bool mHub = false;
};

sPortBSetup PortBSetupOf(UBYTE cardId)
{
    if (cardId == 17 || cardId == 25)
        return {0x900, 0xA00, true};
    if (cardId == 27)
        return {0x700, 0x800, false};
    return {};
}

} // namespace

cSurfaceExpanders::cSurfaceExpanders(cUSBManager& digitalAudioUSB, cQSnakeStatusManagerParent* parent)
    : mUSB(digitalAudioUSB)
{
    mPortBManager = std::make_unique<cPortBPlusManager>(digitalAudioUSB, 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15,
                                                        "Surface Option Card Discovery");
    // The surface's own locations, then the rack's.
    const struct
    {
        eQSnakeLocation mLocation;
        const char* mName;
        int mNumber;
    } managers[] = {
        {QSNAKE_LOCATION_SURFACE, "Surface QSnake Status Manager", 0},
        {QSNAKE_LOCATION_SURFACE_IO_PORT_4, "Surface PortB QSnake Status Manager, %d", 1},
        {QSNAKE_LOCATION_SURFACE_IO_PORT_5, "Surface PortB QSnake Status Manager, %d", 2},
        {QSNAKE_LOCATION_RACK, "Surface Stagebox QSnake Status Manager", 0},
        {QSNAKE_LOCATION_IO_PORT_1, "Surface Stagebox PortB QSnake Status Manager, %d", 1},
        {QSNAKE_LOCATION_IO_PORT_2, "Surface Stagebox PortB QSnake Status Manager, %d", 2},
        {QSNAKE_LOCATION_IO_PORT_3, "Surface Stagebox PortB QSnake Status Manager, %d", 3},
    };
    for (const auto& manager : managers)
        mStatusManagers[manager.mLocation] = std::make_unique<cQSnakeStatusManager>(
            parent, manager.mLocation, Numbered(manager.mName, manager.mNumber).c_str(), kStatusParameters);
}

cSurfaceExpanders::~cSurfaceExpanders()
{
    DestroyLinksAndStatusManagers();
    mPortBManager.reset();
}

void cSurfaceExpanders::DestroyLinksAndStatusManagers()
{
    mIO[SURFACE_EXPANDER_LINK].reset();
    mLinkDevices.reset();
    mLinkDriver.reset();
    mStatusManagers[QSNAKE_LOCATION_SURFACE].reset();
    mStatusManagers[QSNAKE_LOCATION_RACK].reset();
    for (UBYTE port = 0; port < 2; ++port) {
        mPortBDrivers[port].reset();
        mPortBDevices[port].reset();
        mStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_4 + port].reset();
        mIO[SURFACE_PORT_B_SLOT_4 + port].reset();
    }
    for (UBYTE port = 0; port < 3; ++port)
        mStatusManagers[QSNAKE_LOCATION_IO_PORT_1 + port].reset();
}

void cSurfaceExpanders::DestroyLinks()
{
    // A link's inputs and outputs go before the link they talk through.
    mIO[SURFACE_EXPANDER_LINK].reset();
    mLinkDevices.reset();
    mLinkDriver.reset();
    for (UBYTE port = 0; port < 2; ++port) {
        mIO[SURFACE_PORT_B_SLOT_4 + port].reset();
        mPortBDrivers[port].reset();
        mPortBDevices[port].reset();
    }
}

void cSurfaceExpanders::LoadOfflineDevice(UBYTE position)
{
    if (mLinkDevices == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface expander link to load expander %d", int(position));
        return;
    }
    mLinkDevices->LoadOfflineQSnakeDevice(position);
}

void cSurfaceExpanders::CreateLinks(cNonVolatileStorageManager& storage, uint64_t macAddressBase,
                                    cSurfaceChannelMapper& mapper)
{
    if (mLinkDriver != nullptr) {
        DebugErrTrace(TRACE_HERE, "The surface's expander links exist already");
        return;
    }
    cUSBManager& usb = mUSB;
    mLinkDriver = std::make_unique<cQSnakeDriver>(usb, kLinkName, storage, macAddressBase, kLinkUSBAddress, true, false);
    mLinkDevices = std::make_unique<cQSnakeDeviceManager>(*mLinkDriver, false, 0, nullptr, false);
    mLinkDriver->SetDeviceManager(mLinkDevices.get());
    mIO[SURFACE_EXPANDER_LINK] = std::make_unique<cSurfaceExpanderIO>(*mLinkDriver, storage, mapper, SURFACE_EXPANDER_LINK);
    mLinkDriver->Initialised();

    for (UBYTE slot = 0; slot < 2; ++slot) {
        const sPortBSetup setup = PortBSetupOf(mPortBManager->GetCardID(slot));
        mPortBDrivers[slot] = std::make_unique<cPortBPlusQSnakeDriver>(
            usb, Numbered(kPortBLinkName, slot + 1).c_str(), storage, kPortBUSBAddresses[slot], slot, setup.mFirst,
            setup.mSecond, setup.mHub);
        mPortBDevices[slot] =
            std::make_unique<cQSnakeDeviceManager>(*mPortBDrivers[slot], true, slot, mPortBManager.get(), setup.mHub);
        mPortBDrivers[slot]->SetDeviceManager(mPortBDevices[slot].get());
        mPortBDrivers[slot]->SetPortBManager(mPortBManager.get());
    }
    for (UBYTE slot = 0; slot < 2; ++slot) {
        const auto link = eSurfaceExpanderLink(SURFACE_PORT_B_SLOT_4 + slot);
        mIO[link] = std::make_unique<cSurfaceExpanderIO>(*mPortBDrivers[slot], storage, mapper, link);
    }
    for (auto& driver : mPortBDrivers)
        driver->Initialised();

    mStatusManagers[QSNAKE_LOCATION_SURFACE]->CreateAssignments(kLinkName);
    for (UBYTE slot = 0; slot < 2; ++slot)
        mStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_4 + slot]->CreateAssignments(
            Numbered(kPortBLinkName, slot + 1).c_str());
}

void cSurfaceExpanders::CreateRackAssignments(const char* rackPrefix)
{
    if (mRackAssignmentsMade)
        return;
    mRackAssignmentsMade = true;
    const std::string prefix = rackPrefix != nullptr ? rackPrefix : "";
    mStatusManagers[QSNAKE_LOCATION_RACK]->CreateAssignments((prefix + kRackLinkName).c_str());
    for (UBYTE port = 0; port < 3; ++port)
        mStatusManagers[QSNAKE_LOCATION_IO_PORT_1 + port]->CreateAssignments(
            (prefix + Numbered(kRackPortBLinkName, port + 1)).c_str());
}

void cSurfaceExpanders::CreateOptionCardObjects(cNonVolatileStorageManager& storage)
{
    mPortBManager->CreateNetObjects(storage);
}

void cSurfaceExpanders::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    for (UBYTE slot = 0; slot < kSurfaceSceneSafeNumberOfOptionCardSlots; ++slot)
        mPortBManager->SetRecallFilter(slot, filter.mOther.mIOPortSetup[slot]);
    UWORD entry = kFirstLinkPreamp;
    for (UBYTE link = SURFACE_EXPANDER_LINK; link <= SURFACE_PORT_B_SLOT_5; ++link) {
        cSurfaceExpanderIO* io = mIO[link].get();
        if (io == nullptr)
            return;
        const UWORD channels = cSurfaceExpanderIO::BanksOf(eSurfaceExpanderLink(link)).mChannels;
        for (UWORD input = 0; input < channels && entry < cSurfaceSceneSafesOrRecallFilter::kNumberOfPreamps;
             ++input, ++entry)
            io->SetInputRecallFilter(input, filter.mPreamp[entry].mSafe);
    }
}

void cSurfaceExpanders::SetScenePreviewMode(bool on)
{
    if (mIO[SURFACE_EXPANDER_LINK] != nullptr)
        mIO[SURFACE_EXPANDER_LINK]->GetAnalogueInputs().SetHardwareOffline(on);
}

void cSurfaceExpanders::QSnakeDeviceStatusChanged(eQSnakeLocation location)
{
    if (location < QSNAKE_LOCATION_SURFACE || location > QSNAKE_LOCATION_SURFACE_IO_PORT_5)
        return;
    if (cSurfaceExpanderIO* io = mIO[location - QSNAKE_LOCATION_SURFACE].get())
        io->GetAnalogueInputs().QSnakeDeviceStatusChanged();
}

cQSnakeStatusManager* cSurfaceExpanders::GetStatusManager(eQSnakeLocation location) const
{
    return location < kNumberOfLocations ? mStatusManagers[location].get() : nullptr;
}

std::array<cQSnakeStatusManager*, 2> cSurfaceExpanders::GetSurfacePortStatusManagers() const
{
    return {mStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_4].get(),
            mStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_5].get()};
}

std::array<const cQSnakeStatusManager*, 3> cSurfaceExpanders::GetRackPortStatusManagers() const
{
    return {mStatusManagers[QSNAKE_LOCATION_IO_PORT_1].get(), mStatusManagers[QSNAKE_LOCATION_IO_PORT_2].get(),
            mStatusManagers[QSNAKE_LOCATION_IO_PORT_3].get()};
}

cSurfaceExpanderIO* cSurfaceExpanders::GetIO(eSurfaceExpanderLink link) const
{
    return link <= SURFACE_PORT_B_SLOT_5 ? mIO[link].get() : nullptr;
}
