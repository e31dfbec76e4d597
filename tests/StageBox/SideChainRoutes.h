#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/RouterStructures.h"

#include <ostream>

// The detector inputs of a side chain, read back from the channel mapper's map: what a select or
// a dynamics unit had routed, seen where the router takes it.

struct sSideChainRoute
{
    bool mMuted = true;
    UBYTE mPort = 0;
    UWORD mLeft = 0;
    UWORD mRight = 0;
    bool operator==(const sSideChainRoute& other) const
    {
        return mMuted == other.mMuted && (mMuted || (mPort == other.mPort && mLeft == other.mLeft
                                                     && mRight == other.mRight));
    }
};

inline std::ostream& operator<<(std::ostream& stream, const sSideChainRoute& route)
{
    if (route.mMuted)
        return stream << "{muted}";
    return stream << "{port " << int(route.mPort) << ", " << std::hex << route.mLeft << "/" << route.mRight
                  << std::dec << "}";
}

// The route a key channel gives: its side-chain tap, the right side from the next channel when
// the key is stereo.
inline sSideChainRoute KeyedFrom(bool stereo, UBYTE keyKind, UBYTE key)
{
    const bool mix = keyKind == cChannelMapper::kMixChannelKind;
    const UWORD tap = UWORD((mix ? 0x280 : 0x600) + key);
    return {false, UBYTE(mix ? MIX_PROCESSOR_PORT : INPUT_PROCESSOR_PORT), tap, UWORD(stereo ? tap + 1 : tap)};
}

// The map indexes of a channel's gate or compressor detector inputs, or of a dynamics unit's.
struct sDetectorIndexes
{
    UWORD mLeft;
    UWORD mRight;
};

inline sDetectorIndexes ChannelDetector(const cChannelMapper& mapper, bool compressor, UBYTE kind, UBYTE channel)
{
    if (kind == cChannelMapper::kMixChannelKind) {
        const UWORD mix = mapper.GetChannelMapIndex(MIX_PROCESSOR_PORT);
        return {UWORD(mix + 256 + channel), UWORD(mix + 320 + channel)};
    }
    const UWORD input = mapper.GetChannelMapIndex(INPUT_PROCESSOR_PORT);
    return {UWORD(input + (compressor ? 640 : 256) + channel), UWORD(input + (compressor ? 768 : 384) + channel)};
}

inline sDetectorIndexes DynamicsDetector(const cChannelMapper& mapper, UBYTE unit)
{
    const UWORD dynamics = mapper.GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT);
    return {UWORD(dynamics + 64 + unit), UWORD(dynamics + 128 + unit)};
}

inline sSideChainRoute RouteAt(const cChannelMapper& mapper, sDetectorIndexes at)
{
    const RouterStructures::sChannelMap left = mapper.GetChannelMapEntry(at.mLeft);
    const RouterStructures::sChannelMap right = mapper.GetChannelMapEntry(at.mRight);
    if (left.mMute != 0 && right.mMute != 0)
        return {};
    return {false, left.mSourcePort, left.mSourceAddress, right.mSourceAddress};
}

// Mutes both detector inputs, so that the next route written there shows.
inline void MuteAt(cChannelMapper& mapper, sDetectorIndexes at)
{
    const RouterStructures::sChannelMap muted;
    mapper.SetChannelMap(at.mLeft, muted);
    mapper.SetChannelMap(at.mRight, muted);
}
