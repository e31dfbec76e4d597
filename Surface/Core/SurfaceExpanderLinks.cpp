// The surface root's view of every expander: the status managers of the seven expander locations
// (the rack's link and its three I/O ports, the surface's own link and its I/O ports 4 and 5),
// the option card slots of ports 4 and 5, and the surface's three expander links with their
// inputs and outputs.

#include "Surface/Core/Surface.h"

#include "QRVCommon/Application/ApplicationBase.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceExpanderIO.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr UWORD kQSnakeStatusParameters = 10;
constexpr UBYTE kQSnakeLinkUSBAddress = 12;
constexpr UBYTE kPortBQSnakeUSBAddresses[2] = {8, 33};
const char* const kQSnakeLinkName = "Surface QSnake NetObject";
const char* const kPortBQSnakeLinkName = "Surface Port B Plus QSnake Option Card, %d";
const char* const kRackQSnakeLinkName = "Stagebox QSnake NetObject";
const char* const kRackPortBQSnakeLinkName = "Stagebox Port B Plus QSnake Option Card, %d";

std::string NumberedName(const char* format, int number)
{
    char name[80];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

// The setup words and the hub flag a port B expander driver takes for the card in its slot.
struct sPortBQSnakeSetup
{
    UWORD mFirst = 0;
    UWORD mSecond = 0;
    bool mHub = false;
};

sPortBQSnakeSetup PortBQSnakeSetupOf(UBYTE cardId)
{
    if (cardId == 17 || cardId == 25)
        return {0x900, 0xA00, true};
    if (cardId == 27)
        return {0x700, 0x800, false};
    return {};
}

} // namespace

void cSurface::CreateQSnakeStatusManagers(cApplicationBase* application)
{
    mPortBManager = std::make_unique<cPortBPlusManager>(*mDigitalAudioUSB, 2, 3, 18, 22, 17, 8, 1, 33, 0, 0, 15,
                                                        "Surface Option Card Discovery");
    // The surface's own locations, then the rack's; they report to the application, which hands
    // their news to the surface.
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
        mQSnakeStatusManagers[manager.mLocation] = std::make_unique<cQSnakeStatusManager>(
            application, manager.mLocation, NumberedName(manager.mName, manager.mNumber).c_str(), kQSnakeStatusParameters);
}

void cSurface::CreateExpanderLinks()
{
    // Their storage blocks follow every block the rest of the construction takes, so those keep
    // their places in a memory file written before the surface had expander links.
    cUSBManager& usb = *mDigitalAudioUSB;
    cNonVolatileStorageManager& storage = *mStorage;
    cSurfaceChannelMapper& mapper = mChannelMapperDriver->GetChannelMapper();
    mQSnakeDriver = std::make_unique<cQSnakeDriver>(usb, kQSnakeLinkName, storage,
                                                    mMacAddressManager->GetLinxMacAddressBase(),
                                                    kQSnakeLinkUSBAddress, true, false);
    mQSnakeDeviceManager = std::make_unique<cQSnakeDeviceManager>(*mQSnakeDriver, false, 0, nullptr, false);
    mQSnakeDriver->SetDeviceManager(mQSnakeDeviceManager.get());
    mExpanderIO[SURFACE_EXPANDER_LINK] =
        std::make_unique<cSurfaceExpanderIO>(*mQSnakeDriver, storage, mapper, SURFACE_EXPANDER_LINK);
    mQSnakeDriver->Initialised();

    for (UBYTE slot = 0; slot < 2; ++slot) {
        const sPortBQSnakeSetup setup = PortBQSnakeSetupOf(mPortBManager->GetCardID(slot));
        mPortBQSnakeDrivers[slot] = std::make_unique<cPortBPlusQSnakeDriver>(
            usb, NumberedName(kPortBQSnakeLinkName, slot + 1).c_str(), storage, kPortBQSnakeUSBAddresses[slot], slot,
            setup.mFirst, setup.mSecond, setup.mHub);
        mPortBQSnakeDeviceManagers[slot] = std::make_unique<cQSnakeDeviceManager>(
            *mPortBQSnakeDrivers[slot], true, slot, mPortBManager.get(), setup.mHub);
        mPortBQSnakeDrivers[slot]->SetDeviceManager(mPortBQSnakeDeviceManagers[slot].get());
        mPortBQSnakeDrivers[slot]->SetPortBManager(mPortBManager.get());
    }
    for (UBYTE slot = 0; slot < 2; ++slot) {
        const auto link = eSurfaceExpanderLink(SURFACE_PORT_B_SLOT_4 + slot);
        mExpanderIO[link] = std::make_unique<cSurfaceExpanderIO>(*mPortBQSnakeDrivers[slot], storage, mapper, link);
    }
    for (auto& driver : mPortBQSnakeDrivers)
        driver->Initialised();

    mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE]->CreateAssignments(kQSnakeLinkName);
    for (UBYTE slot = 0; slot < 2; ++slot)
        mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_4 + slot]->CreateAssignments(
            NumberedName(kPortBQSnakeLinkName, slot + 1).c_str());
}

void cSurface::DestroyExpanderLinks()
{
    // A link's inputs and outputs go before the link they talk through.
    mExpanderIO[SURFACE_EXPANDER_LINK].reset();
    mQSnakeDeviceManager.reset();
    mQSnakeDriver.reset();
    for (UBYTE slot = 0; slot < 2; ++slot) {
        mExpanderIO[SURFACE_PORT_B_SLOT_4 + slot].reset();
        mPortBQSnakeDrivers[slot].reset();
        mPortBQSnakeDeviceManagers[slot].reset();
    }
}

void cSurface::CreateRackQSnakeAssignments(const std::string& rackPrefix)
{
    mQSnakeStatusManagers[QSNAKE_LOCATION_RACK]->CreateAssignments((rackPrefix + kRackQSnakeLinkName).c_str());
    for (UBYTE port = 0; port < 3; ++port)
        mQSnakeStatusManagers[QSNAKE_LOCATION_IO_PORT_1 + port]->CreateAssignments(
            (rackPrefix + NumberedName(kRackPortBQSnakeLinkName, port + 1)).c_str());
}

void cSurface::LoadOfflineQSnakeDevice(UBYTE device)
{
    if (mQSnakeDeviceManager == nullptr) {
        DebugErrTrace(TRACE_HERE, "No surface expander link to load expander %d", int(device));
        return;
    }
    mQSnakeDeviceManager->LoadOfflineQSnakeDevice(device);
}

cQSnakeStatusManager* cSurface::GetQSnakeStatusManager(eQSnakeLocation location) const
{
    return location < kNumberOfQSnakeLocations ? mQSnakeStatusManagers[location].get() : nullptr;
}

std::array<cQSnakeStatusManager*, 2> cSurface::GetSurfacePortStatusManagers() const
{
    return {mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_4].get(),
            mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_5].get()};
}

std::array<const cQSnakeStatusManager*, 3> cSurface::GetRackPortStatusManagers() const
{
    return {mQSnakeStatusManagers[QSNAKE_LOCATION_IO_PORT_1].get(),
            mQSnakeStatusManagers[QSNAKE_LOCATION_IO_PORT_2].get(),
            mQSnakeStatusManagers[QSNAKE_LOCATION_IO_PORT_3].get()};
}

cSurfaceExpanderIO* cSurface::GetExpanderIO(eSurfaceExpanderLink link) const
{
    return link <= SURFACE_PORT_B_SLOT_5 ? mExpanderIO[link].get() : nullptr;
}
