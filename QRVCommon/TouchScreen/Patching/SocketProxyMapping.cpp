#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"

#include "KVNet/Core/DebugTrace.h"

#include <iterator>

namespace {

// Where each surface location's channels sit on the high-capacity link, end exclusive; the
// headphones have no inputs.
struct sVeloxBlock
{
    cSocket::eSocketLocation mLocation;
    int mInputStart;
    int mInputEnd;
    int mOutputStart;
    int mOutputEnd;
};
constexpr int kNoInputs = -1;
constexpr sVeloxBlock kVeloxBlocks[] = {
    {cSocket::LOC_SURFACE_LOCAL, 0, 12, 0, 14},
    {cSocket::LOC_SURFACE_HEADPHONES, kNoInputs, 12, 14, 16},
    {cSocket::LOC_SURFACE_Q_SNAKE, 12, 44, 16, 48},
    {cSocket::LOC_SURFACE_IO_PORT_A, 44, 172, 48, 176},
    {cSocket::LOC_SURFACE_IO_PORT_B, 172, 300, 176, 304},
    {cSocket::LOC_SURFACE_USB, 300, 302, 304, 306},
};
// A link card in an I/O port carries only the first three blocks.
constexpr int kBlocksOnAnIOPortCard = 3;

// The locations each topology shows, one bit per location.
constexpr unsigned kValidWithoutLink = 0x6FE0;
constexpr unsigned kValidOnMainLink = 0x7FFD;
constexpr unsigned kValidOnIOPortCard = 0x6FE5;

const sVeloxBlock* FindBlock(cSocket::eSocketLocation location)
{
    for (const sVeloxBlock& block : kVeloxBlocks) {
        if (block.mLocation == location)
            return &block;
    }
    return nullptr;
}

bool IsSurfaceLocation(cSocket::eSocketLocation location)
{
    return FindBlock(location) != nullptr;
}

bool IsDirection(cSocket::eDirection direction)
{
    return direction == cSocket::Input || direction == cSocket::Output;
}

bool IsChained(eVeloxConnection topology)
{
    return topology == VELOX_CONNECTION_SURFACE_CHAIN_1 || topology == VELOX_CONNECTION_SURFACE_CHAIN_2;
}


// The key with its channel split out of a link location, over the first blocks.
template <typename To, typename From>
To SplitLinkChannel(const From& key, int numberOfBlocks, bool& found)
{
    for (int b = 0; b < numberOfBlocks; ++b) {
        const cSocket::eSocketLocation location = kVeloxBlocks[b].mLocation;
        if (cSocketProxy::GetVeloxEndOffset(key.mDirection, location) > key.mNumber) {
            found = true;
            return To{key.mDirection, location,
                      key.mNumber - cSocketProxy::GetVeloxStartOffset(key.mDirection, location)};
        }
    }
    found = false;
    return convertKey<To>(key);
}

} // namespace

int cSocketProxy::GetVeloxStartOffset(cSocket::eDirection direction, cSocket::eSocketLocation location)
{
    if (!IsDirection(direction)) {
        DebugErrTrace(TRACE_HERE, "Invalid Direction");
        return 0;
    }
    const sVeloxBlock* block = FindBlock(location);
    const int start = block == nullptr ? kNoInputs : direction == cSocket::Input ? block->mInputStart : block->mOutputStart;
    if (start == kNoInputs) {
        DebugErrTrace(TRACE_HERE, "Not a Velox channel");
        return 0;
    }
    return start;
}

int cSocketProxy::GetVeloxEndOffset(cSocket::eDirection direction, cSocket::eSocketLocation location)
{
    if (!IsDirection(direction)) {
        DebugErrTrace(TRACE_HERE, "Invalid Direction");
        return 0;
    }
    const sVeloxBlock* block = FindBlock(location);
    if (block == nullptr) {
        DebugErrTrace(TRACE_HERE, "Not a Velox channel");
        return 0;
    }
    return direction == cSocket::Input ? block->mInputEnd : block->mOutputEnd;
}

int cSocketProxy::GetVeloxInputStartOffset(cSocket::eSocketLocation location)
{
    return GetVeloxStartOffset(cSocket::Input, location);
}

int cSocketProxy::GetVeloxOutputStartOffset(cSocket::eSocketLocation location)
{
    return GetVeloxStartOffset(cSocket::Output, location);
}

int cSocketProxy::GetVeloxInputEndOffset(cSocket::eSocketLocation location)
{
    return GetVeloxEndOffset(cSocket::Input, location);
}

int cSocketProxy::GetVeloxOutputEndOffset(cSocket::eSocketLocation location)
{
    return GetVeloxEndOffset(cSocket::Output, location);
}

bool cSocketProxy::IsOnLink(eVeloxConnection topology)
{
    return topology >= VELOX_CONNECTION_KORVO_MAIN && topology <= VELOX_CONNECTION_KORVO_IO_PORT_C;
}

cSocket::eSocketLocation cSocketProxy::LinkLocation(eVeloxConnection topology)
{
    switch (topology) {
    case VELOX_CONNECTION_KORVO_MAIN:
        return cSocket::LOC_KORVO_VLX_MAIN;
    case VELOX_CONNECTION_KORVO_IO_PORT_A:
        return cSocket::LOC_KORVO_IO_PORT_A;
    case VELOX_CONNECTION_KORVO_IO_PORT_B:
        return cSocket::LOC_KORVO_IO_PORT_B;
    case VELOX_CONNECTION_KORVO_IO_PORT_C:
        return cSocket::LOC_KORVO_IO_PORT_C;
    default:
        return cSocket::NUMBER_OF_SOCKET_LOCATIONS;
    }
}

RealSocketKey cSocketProxy::MapProxyToReal(const ProxySocketKey& key, eVeloxConnection topology)
{
    if (IsChained(topology))
        DebugErrTrace(TRACE_HERE, "Daisy chaining Surfaces not supported");
    if (!cSocketProxy::IsOnLink(topology) || !IsSurfaceLocation(key.mLocation))
        return convertKey<RealSocketKey>(key);
    // The link's own proxies stand for the link's sockets as they are; only the surface's
    // locations move onto the link.
    return {key.mDirection, LinkLocation(topology), key.mNumber + GetVeloxStartOffset(key.mDirection, key.mLocation)};
}

RealSocketKey cSocketProxy::IOPortAsLocalSurface(const ProxySocketKey& key, cSocket::eSocketLocation link)
{
    if (IsSurfaceLocation(key.mLocation))
        return {key.mDirection, link, key.mNumber + GetVeloxStartOffset(key.mDirection, key.mLocation)};
    const bool linkLocation = link == cSocket::LOC_KORVO_VLX_MAIN || link == cSocket::LOC_KORVO_IO_PORT_A
                              || link == cSocket::LOC_KORVO_IO_PORT_B || link == cSocket::LOC_KORVO_IO_PORT_C;
    if (linkLocation && key.mLocation == link)
        return MapVeloxSocketsToSurface(key);
    return convertKey<RealSocketKey>(key);
}

ProxySocketKey cSocketProxy::MapRealToProxy(const RealSocketKey& key, eVeloxConnection topology)
{
    if (IsChained(topology))
        DebugErrTrace(TRACE_HERE, "Daisy chaining Surfaces not supported");
    if (!cSocketProxy::IsOnLink(topology))
        return convertKey<ProxySocketKey>(key);
    return LocalSurfaceAsIOPort(key, LinkLocation(topology));
}

ProxySocketKey cSocketProxy::LocalSurfaceAsIOPort(const RealSocketKey& key, cSocket::eSocketLocation link)
{
    if (key.mLocation == cSocket::LOC_SURFACE_LOCAL)
        return {key.mDirection, link, key.mNumber};
    if (key.mLocation == cSocket::LOC_SURFACE_Q_SNAKE)
        return {key.mDirection, link,
                key.mNumber + cSocket::GetNumberOfSockets(key.mDirection, cSocket::LOC_SURFACE_LOCAL)};
    if (key.mLocation == link)
        return MapSurfaceSocketsToVelox(key, link != cSocket::LOC_KORVO_VLX_MAIN);
    return convertKey<ProxySocketKey>(key);
}

ProxySocketKey cSocketProxy::MapSurfaceSocketsToVelox(const RealSocketKey& key, bool ioPort)
{
    bool found = false;
    const int blocks = ioPort ? kBlocksOnAnIOPortCard : int(std::size(kVeloxBlocks));
    return SplitLinkChannel<ProxySocketKey>(key, blocks, found);
}

RealSocketKey cSocketProxy::MapVeloxSocketsToSurface(const ProxySocketKey& key)
{
    bool found = false;
    const RealSocketKey split = SplitLinkChannel<RealSocketKey>(key, int(std::size(kVeloxBlocks)), found);
    if (!found)
        DebugErrTrace(TRACE_HERE, "Failed to map Velox socket to surface");
    return split;
}

bool cSocketProxy::IsSocketLocationValidOnVeloxConnection(cSocket::eSocketLocation location, eVeloxConnection topology)
{
    if (topology >= NUMBER_OF_VELOX_CONNECTIONS) {
        DebugErrTrace(TRACE_HERE, "Invalid Velox Connection or Socket Location");
        return false;
    }
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return false;
    unsigned mask = 0;
    if (topology == VELOX_CONNECTION_NONE)
        mask = kValidWithoutLink;
    else if (topology == VELOX_CONNECTION_KORVO_MAIN)
        mask = kValidOnMainLink;
    else if (cSocketProxy::IsOnLink(topology))
        mask = kValidOnIOPortCard;
    return (mask >> unsigned(location)) & 1u;
}
