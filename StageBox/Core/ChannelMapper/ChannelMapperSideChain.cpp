#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

// The fourth mix source point of a key channel, which every side chain taps.
struct sSideChainKeyPoint
{
    UBYTE mPort;
    UWORD mBase;
    UWORD mCount;
};

bool SideChainKeyPointOf(UBYTE keyKind, sSideChainKeyPoint& point)
{
    if (keyKind == cChannelMapper::kInputChannelKind) {
        point = {INPUT_PROCESSOR_PORT, 0x600, 128};
        return true;
    }
    if (keyKind == cChannelMapper::kMixChannelKind) {
        point = {MIX_PROCESSOR_PORT, 0x280, 64};
        return true;
    }
    DebugErrTrace(TRACE_HERE, "SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a sidechain",
                  int(keyKind));
    return false;
}

} // namespace

// Routes the key into both detector inputs. A stereo key takes its right side from the next
// channel; a key beyond the channels is refused, and a stereo key whose right side lies beyond
// them keeps its left route only.
bool cChannelMapper::WriteSideChain(UWORD leftIndex, UWORD rightIndex, UBYTE port, UWORD base, UWORD count,
                                    bool stereo, UBYTE key)
{
    const char* outOfRange = "Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                             "InputSource.mNumberOfElements = %d";
    if (key >= count) {
        DebugErrTrace(TRACE_HERE, outOfRange, int(port), int(key), int(count));
        return false;
    }
    RouterStructures::sChannelMap entry;
    entry.mCoefficientIndex = 0;
    entry.mMute = 0;
    entry.mInvert = 0;
    entry.mSourcePort = port;
    entry.mSourceAddress = UWORD(base + key);
    SetChannelMap(leftIndex, entry);
    if (stereo && key + 1 >= count) {
        DebugErrTrace(TRACE_HERE, outOfRange, int(port), int(key), int(count));
        return false;
    }
    if (stereo)
        entry.mSourceAddress = UWORD(base + key + 1);
    SetChannelMap(rightIndex, entry);
    return true;
}

bool cChannelMapper::SetSideChainSelect(bool compressor, UBYTE targetKind, UBYTE target, bool stereo,
                                        UBYTE keyKind, UBYTE key)
{
    sSideChainKeyPoint point;
    if (!SideChainKeyPointOf(keyKind, point))
        return false;
    UWORD left = 0;
    UWORD right = 0;
    if (targetKind == cChannelMapper::kMixChannelKind) {
        if (!compressor) {
            DebugErrTrace(TRACE_HERE, "Attempting to set gate sidechain in Mix Channel. Compressor: %d", 0);
            return false;
        }
        if (target >= NUMBER_OF_PATCH_MIX_NUMBERS) {
            DebugErrTrace(TRACE_HERE, "Mix channel %d out of range", int(target));
            return false;
        }
        const UWORD mix = GetChannelMapIndex(MIX_PROCESSOR_PORT);
        left = UWORD(mix + 256 + target);
        right = UWORD(mix + 320 + target);
    } else if (targetKind == cChannelMapper::kInputChannelKind) {
        if (target >= NUMBER_OF_PATCH_INPUT_CHANNELS) {
            DebugErrTrace(TRACE_HERE, "Input channel %d out of range", int(target));
            return false;
        }
        const UWORD input = GetChannelMapIndex(INPUT_PROCESSOR_PORT);
        left = UWORD(input + (compressor ? 640 : 256) + target);
        right = UWORD(input + (compressor ? 768 : 384) + target);
    } else {
        DebugErrTrace(TRACE_HERE,
                      "SetSideChainSelect called using eAudioChannelType of %d, which has no sidechain-related functionality",
                      int(targetKind));
        return false;
    }
    return WriteSideChain(left, right, point.mPort, point.mBase, point.mCount, stereo, key);
}

bool cChannelMapper::SetDynamicsSideChainSelect(UBYTE unit, bool stereo, UBYTE keyKind, UBYTE key)
{
    sSideChainKeyPoint point;
    if (!SideChainKeyPointOf(keyKind, point))
        return false;
    if (unit >= NUMBER_OF_PATCH_DYNAMICS_UNITS) {
        DebugErrTrace(TRACE_HERE, "Dynamics unit %d out of range", int(unit));
        return false;
    }
    const UWORD dynamics = GetChannelMapIndex(DYNAMICS_PROCESSOR_PORT);
    return WriteSideChain(UWORD(dynamics + 64 + unit), UWORD(dynamics + 128 + unit), point.mPort, point.mBase,
                          point.mCount, stereo, key);
}
