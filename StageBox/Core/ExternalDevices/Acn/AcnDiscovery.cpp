// Discovery: the local component's advertisement on the interface's subnet, the devices that
// answer it, and their lapse when they stop answering.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnDatagramParser.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/Acn/internal/AcnLayerState.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

constexpr int kLapsePeriods = 3;

void Report(DiscoverCbEvent_t event, component_s* component)
{
    const sAcnLayerState& layer = AcnLayer();
    if (layer.mDiscoverCallback != nullptr)
        layer.mDiscoverCallback(layer.mDiscoverContext, event, component);
}

class cAdvertisements final
{
public:
    cAdvertisements(ULONG fromAddress, UWORD fromPort)
        : mFromAddress(fromAddress)
        , mFromPort(fromPort)
    {
    }

    void OnAdvertise(const CCid& sender, const CCid& deviceClass)
    {
        const slp_found_callback found = AcnLayer().mFound;
        if (found != nullptr)
            found(sender, deviceClass, mFromAddress, mFromPort);
    }
    void OnSessionMessage(const CCid&, eAcnVector vector, UWORD)
    {
        DebugTrace(TRACE_HERE, "Session message %d on the discovery socket ignored", int(vector));
    }
    void OnDmpProperty(const CCid&, UWORD, UBYTE, ULONG, const UBYTE*, UWORD) {}
    UWORD GetDataSize(ULONG) { return 0; }

private:
    ULONG mFromAddress;
    UWORD mFromPort;
};

void AdvertiseLocalComponent()
{
    sAcnLayerState& layer = AcnLayer();
    if (layer.mLocal == nullptr || layer.mBroadcastAddress == 0)
        return;
    layer.mAdvertiseDue = false;
    cAcnDatagramWriter writer(eAcnVector::Advertise, layer.mLocal->mCid);
    writer.AddCid(layer.mLocal->mDcid);
    std::size_t length = 0;
    const UBYTE* bytes = writer.Finish(length);
    AcnSendDatagram(layer.mDiscoverySocket, bytes, length, layer.mBroadcastAddress, kAcnDiscoveryPort);
}

void DiscoveryThread()
{
    sAcnLayerState& layer = AcnLayer();
    UBYTE buffer[kAcnMaximumDatagram + 1];
    while (layer.mDiscoveryRunning.load()) {
        {
            Lock lock(AcnLock());
            if (layer.mAdvertiseDue)
                AdvertiseLocalComponent();
        }
        pollfd waiting{layer.mDiscoverySocket, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t length = recvfrom(layer.mDiscoverySocket, buffer, sizeof(buffer), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&from), &fromLength);
        const cOutsideInputTraceScope outsideInput;
        if (length >= 0)
            slp_handle_datagram(buffer, std::size_t(length), from.sin_addr.s_addr, ntohs(from.sin_port));
    }
}

} // namespace

void slp_handle_datagram(const UBYTE* bytes, std::size_t length, ULONG fromAddress, UWORD fromPort)
{
    Lock lock(AcnLock());
    cAdvertisements advertisements(fromAddress, fromPort);
    ParseAcnDatagramWith(bytes, length, advertisements);
}

void slp_fa_cb(const CCid& cid, const CCid& dcid, ULONG address, UWORD port)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    if (!layer.mSdtRunning || (layer.mLocal != nullptr && layer.mLocal->mCid == cid))
        return;
    auto& slot = layer.mComponents[cid];
    const bool fresh = !slot || slot->state == ACN_COMPONENT_REMOVED;
    if (!slot)
        slot = std::make_unique<component_s>();
    component_s& component = *slot;
    if (component.state == ACN_COMPONENT_LOCAL)
        return;
    if (!fresh && (component.mAddress != address || component.mPort != port)) {
        // A device keeps its address while it is found; another one naming it is not believed.
        DebugErrTrace(TRACE_HERE, "Advertisement of %s from another address ignored", NodeNameFromCID(cid).c_str());
        return;
    }
    component.mCid = cid;
    component.mDcid = dcid;
    component.mAddress = address;
    component.mPort = port;
    component.mSilentPeriods = 0;
    component.state = ACN_COMPONENT_DISCOVERED;
    if (fresh)
        Report(DISCOVER_COMPONENT_FOUND, &component);
}

void discover_register_cb(discover_callback callback, void* context)
{
    Lock lock(AcnLock());
    AcnLayer().mDiscoverCallback = callback;
    AcnLayer().mDiscoverContext = context;
}

void discover_set_slp_timing_params(int lifetimeSeconds, int refreshTicks)
{
    Lock lock(AcnLock());
    AcnLayer().mRegistrationLifetime = lifetimeSeconds;
    AcnLayer().mRefreshTicks = refreshTicks > 0 ? refreshTicks : 1;
}

void discover_tick(void*)
{
    Lock lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    if (++layer.mDiscoverTicks < layer.mRefreshTicks)
        return;
    layer.mDiscoverTicks = 0;
    for (auto& entry : layer.mComponents) {
        component_s& component = *entry.second;
        if (component.state != ACN_COMPONENT_DISCOVERED || ++component.mSilentPeriods < kLapsePeriods)
            continue;
        Report(DISCOVER_COMPONENT_LAPSED, &component);
        component.state = ACN_COMPONENT_REMOVED;
    }
    layer.mAdvertiseDue = true;
}

int SLPSupplStartup(const char* address, slp_found_callback found, int ownThread)
{
    sAcnLayerState& layer = AcnLayer();
    if (layer.mDiscoveryRunning.load())
        return 0;
    in_addr local{};
    if (address == nullptr || inet_aton(address, &local) == 0) {
        DebugErrTrace(TRACE_HERE, "Discovery not started: bad address");
        return -1;
    }
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr = local;
    if (handle < 0 || setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0 ||
        bind(handle, reinterpret_cast<const sockaddr*>(&bound), sizeof(bound)) != 0) {
        DebugErrTrace(TRACE_HERE, "Discovery socket not opened: %s", std::strerror(errno));
        if (handle >= 0)
            close(handle);
        return -1;
    }
    Lock lock(AcnLock());
    ULONG broadcast = AcnInterfaceAddress(layer.mInterface, SIOCGIFBRDADDR);
    if (broadcast == 0) {
        const ULONG mask = AcnInterfaceAddress(layer.mInterface, SIOCGIFNETMASK);
        broadcast = mask != 0 ? (local.s_addr | ~mask) : INADDR_BROADCAST;
    }
    layer.mBroadcastAddress = broadcast;
    layer.mDiscoverySocket = handle;
    layer.mFound = found;
    layer.mDiscoverTicks = 0;
    layer.mAdvertiseDue = true;
    if (ownThread == 1) {
        layer.mDiscoveryRunning.store(true);
        layer.mDiscoveryThread = std::thread(DiscoveryThread);
    }
    return 0;
}

void SLPSupplShutdown()
{
    sAcnLayerState& layer = AcnLayer();
    layer.mDiscoveryRunning.store(false);
    if (layer.mDiscoveryThread.joinable())
        layer.mDiscoveryThread.join();
    Lock lock(AcnLock());
    if (layer.mDiscoverySocket >= 0)
        close(layer.mDiscoverySocket);
    layer.mDiscoverySocket = -1;
    layer.mFound = nullptr;
    layer.mAdvertiseDue = false;
}
