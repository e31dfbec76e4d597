#pragma once

#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "Surface/Core/Audio/SurfaceExpanderIO.h"

#include <array>
#include <cstdint>
#include <memory>

class cNonVolatileStorageManager;
class cPortBPlusManager;
class cPortBPlusQSnakeDriver;
class cQSnakeDeviceManager;
class cQSnakeDriver;
class cSurfaceChannelMapper;
class cSurfaceSceneSafesOrRecallFilter;
class cUSBManager;

// The surface's view of every expander: the status managers of the seven expander locations
// (the rack's link and its three I/O ports, the surface's own link and its I/O ports 4 and 5),
// the option card slots of ports 4 and 5, and the surface's three expander links with their
// inputs and outputs.
//
// Built in two steps: the slots and status managers first, since the surface's audio router
// asks them which card feeds a source; the links once the router exists.
class cSurfaceExpanders
{
public:
    static constexpr UBYTE kNumberOfLocations = 7;

    // The status managers report to the parent (the application, or the surface itself).
    cSurfaceExpanders(cUSBManager& digitalAudioUSB, cQSnakeStatusManagerParent* parent);
    ~cSurfaceExpanders();

    cSurfaceExpanders(const cSurfaceExpanders&) = delete;
    cSurfaceExpanders& operator=(const cSurfaceExpanders&) = delete;

    // The surface's own link and the links behind the cards of ports 4 and 5, their inputs and
    // outputs, and the status managers of those locations linked to the links' records. Once.
    void CreateLinks(cNonVolatileStorageManager& storage, uint64_t macAddressBase, cSurfaceChannelMapper& mapper);
    // The links with their inputs and outputs go before the router they feed; the status
    // managers stay for whoever still holds them.
    void DestroyLinks();
    // The teardown of everything but the port B manager: each link with its inputs and outputs
    // and the status managers of its locations, then the rack's port locations.
    void DestroyLinksAndStatusManagers();
    // Offline, the surface's own link shows an expander of the given position.
    void LoadOfflineDevice(UBYTE position);
    // The status managers of the rack's locations follow the rack's links' records under its
    // prefix. Once.
    void CreateRackAssignments(const char* rackPrefix);
    // The option cards' own objects.
    void CreateOptionCardObjects(cNonVolatileStorageManager& storage);

    // The preamp entries beyond the surface's own inputs and the two option card slots.
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);
    void SetScenePreviewMode(bool on);
    // The inputs of the surface's own locations learn which cards their expanders have now.
    void QSnakeDeviceStatusChanged(eQSnakeLocation location);

    // Null for a location beyond the last.
    cQSnakeStatusManager* GetStatusManager(eQSnakeLocation location) const;
    // Ports 4 and 5, and the rack's ports 1 to 3, in port order.
    std::array<cQSnakeStatusManager*, 2> GetSurfacePortStatusManagers() const;
    std::array<const cQSnakeStatusManager*, 3> GetRackPortStatusManagers() const;
    cPortBPlusManager& GetPortBManager() const { return *mPortBManager; }
    // Null until the links are built.
    cSurfaceExpanderIO* GetIO(eSurfaceExpanderLink link) const;
    cQSnakeDriver* GetLinkDriver() const { return mLinkDriver.get(); }

private:
    cUSBManager& mUSB;
    std::unique_ptr<cPortBPlusManager> mPortBManager;
    std::unique_ptr<cQSnakeStatusManager> mStatusManagers[kNumberOfLocations];
    std::unique_ptr<cQSnakeDriver> mLinkDriver;
    std::unique_ptr<cQSnakeDeviceManager> mLinkDevices;
    std::unique_ptr<cPortBPlusQSnakeDriver> mPortBDrivers[2];
    std::unique_ptr<cQSnakeDeviceManager> mPortBDevices[2];
    std::unique_ptr<cSurfaceExpanderIO> mIO[3];
    bool mRackAssignmentsMade = false;
};
