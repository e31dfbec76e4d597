#pragma once

#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What the layer's parts share. Everything here is guarded by the process lock, except the
// sockets' descriptors, which are opened before the threads that read them start and closed
// after those threads have ended.

struct sSessionMember
{
    component_s* mComponent = nullptr;
    bool mConnected = false;
    // Ticks since the join was sent, while not connected; since the member was last heard,
    // while connected.
    int mTicks = 0;
};

struct sdt_session_s
{
    UWORD mNumber = 0;
    component_s* mLeader = nullptr;
    int mProtocol = 0;
    std::vector<sSessionMember> mMembers;
    int mHeartbeatTicks = 0;
};

struct sPendingProperty
{
    UBYTE mCommand = 0;
    ULONG mAddress = 0;
    std::vector<UBYTE> mValue;
};

struct sAcnLayerState
{
    std::string mInterface = "en0";
    int mSessionSocket = -1;

    std::map<CCid, std::unique_ptr<component_s>> mComponents;
    component_s* mLocal = nullptr;
    dmp_receive_callback mLocalReceive = nullptr;
    std::vector<std::unique_ptr<sdt_session_s>> mSessions;
    bool mSdtRunning = false;
    // DMP requests queued per device until they are flushed.
    std::map<component_s*, std::vector<sPendingProperty>> mPending;

    sdt_app_callback mSdtCallback = nullptr;
    void* mSdtContext = nullptr;
    dmp_callback mDmpCallback = nullptr;
    dmp_size_callback mDmpSizes = nullptr;
    void* mDmpContext = nullptr;
    discover_callback mDiscoverCallback = nullptr;
    void* mDiscoverContext = nullptr;

    int mRegistrationLifetime = 90;
    int mRefreshTicks = 4;
    int mDiscoverTicks = 0;
    // The local component is to be advertised at the discovery thread's next pass.
    bool mAdvertiseDue = false;
    int mDiscoverySocket = -1;
    ULONG mBroadcastAddress = 0;
    slp_found_callback mFound = nullptr;
    std::thread mDiscoveryThread;
    std::atomic<bool> mDiscoveryRunning{false};
};

// The one layer of the process.
sAcnLayerState& AcnLayer();
std::recursive_mutex& AcnLock();

// Sends a datagram from the socket to the address (network byte order) and port; traces a failure.
void AcnSendDatagram(int socket, const UBYTE* bytes, std::size_t length, ULONG address, UWORD port);
// Reads one IPv4 setting of the interface with the ioctl request; 0 when there is none.
ULONG AcnInterfaceAddress(const std::string& interfaceName, unsigned long request);
