// The process lock, the network layer and the root layer of the ACN layer.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "StageBox/Core/ExternalDevices/Acn/AcnLibrary.h"
#include "StageBox/Core/ExternalDevices/Acn/internal/AcnLayerState.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

sAcnLayerState& AcnLayer()
{
    static sAcnLayerState layer;
    return layer;
}

std::recursive_mutex& AcnLock()
{
    static std::recursive_mutex lock;
    return lock;
}

void acn_port_protect_startup()
{
    AcnLock();
}

void acn_port_protect()
{
    AcnLock().lock();
}

void acn_port_unprotect()
{
    AcnLock().unlock();
}

void acn_port_protect_shutdown()
{
}

UBYTE unmarshalU8(const UBYTE* bytes)
{
    return bytes[0];
}

UWORD unmarshalU16(const UBYTE* bytes)
{
    return UWORD((bytes[0] << 8) | bytes[1]);
}

ULONG unmarshalU32(const UBYTE* bytes)
{
    return (ULONG(bytes[0]) << 24) | (ULONG(bytes[1]) << 16) | (ULONG(bytes[2]) << 8) | ULONG(bytes[3]);
}

ULONG AcnInterfaceAddress(const std::string& interfaceName, unsigned long request)
{
    const int handle = socket(AF_INET, SOCK_DGRAM, 0);
    if (handle < 0)
        return 0;
    ifreq query{};
    std::strncpy(query.ifr_name, interfaceName.c_str(), IFNAMSIZ - 1);
    ULONG address = 0;
    if (ioctl(handle, request, &query) == 0 && query.ifr_addr.sa_family == AF_INET)
        address = reinterpret_cast<const sockaddr_in*>(&query.ifr_addr)->sin_addr.s_addr;
    close(handle);
    return address;
}

void AcnSendDatagram(int socketHandle, const UBYTE* bytes, std::size_t length, ULONG address, UWORD port)
{
    if (socketHandle < 0 || bytes == nullptr || length == 0)
        return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(port);
    if (sendto(socketHandle, bytes, length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) < 0)
        DebugTrace(TRACE_HERE, "ACN datagram to port %d not sent: %s", int(port), std::strerror(errno));
}

void netx_seteth(const char* interfaceName)
{
    std::lock_guard<std::recursive_mutex> lock(AcnLock());
    AcnLayer().mInterface = interfaceName != nullptr ? interfaceName : "";
}

ULONG netx_getmyip(void*)
{
    std::string interfaceName;
    {
        std::lock_guard<std::recursive_mutex> lock(AcnLock());
        interfaceName = AcnLayer().mInterface;
    }
    return AcnInterfaceAddress(interfaceName, SIOCGIFADDR);
}

int netx_startup()
{
    sAcnLayerState& layer = AcnLayer();
    if (layer.mSessionSocket >= 0)
        return 0;
    const ULONG address = netx_getmyip(nullptr);
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        DebugErrTrace(TRACE_HERE, "ACN session socket not opened: %s", std::strerror(errno));
        return -1;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = address;
    if (bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        DebugErrTrace(TRACE_HERE, "ACN session socket not bound: %s", std::strerror(errno));
        close(handle);
        return -1;
    }
    layer.mSessionSocket = handle;
    return 0;
}

void netx_shutdown()
{
    // Senders hold the lock, so none is between reading the descriptor and using it.
    std::lock_guard<std::recursive_mutex> lock(AcnLock());
    sAcnLayerState& layer = AcnLayer();
    if (layer.mSessionSocket >= 0)
        close(layer.mSessionSocket);
    layer.mSessionSocket = -1;
}

int netx_poll()
{
    const int handle = AcnLayer().mSessionSocket;
    if (handle < 0)
        return -1;
    pollfd waiting{handle, POLLIN, 0};
    const int ready = poll(&waiting, 1, 100);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    if (ready == 0)
        return 0;
    int handled = 0;
    UBYTE buffer[kAcnMaximumDatagram + 1];
    for (;;) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t length = recvfrom(handle, buffer, sizeof(buffer), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length < 0)
            break;
        const cOutsideInputTraceScope outsideInput;
        netx_handle_datagram(buffer, std::size_t(length), from.sin_addr.s_addr, ntohs(from.sin_port));
        ++handled;
    }
    return handled;
}

int rlp_init()
{
    return 0;
}

void rlp_shutdown()
{
}
