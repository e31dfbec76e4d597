#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzParts.h"

#include <cstring>

namespace {
// A method byte that runs one action tick instead of delivering a message.
constexpr UBYTE kTick = 0xEF;
} // namespace

// Identity answers (replies 0xF2 and 0xF3), state, rack and PAFL reports and ticks, to the
// discovery object. Its state and texts must stay within their fields.
bool FeedSurfaceDiscovery(cSurfaceUIFuzzUnit& unit, cFuzzByteReader& input)
{
    cSurfaceDiscoveryObject& discovery = unit.Parts().mDiscovery;
    while (!input.AtEnd()) {
        const UBYTE method = input.Byte();
        if (method == kTick)
            discovery.ActionTick();
        else
            DeliverNextMessage(input, discovery, method);
    }
    return discovery.GetState() <= cSurfaceDiscoveryObject::STATE_FINISHED
           && std::strlen(discovery.GetStageBoxHostName()) <= 16
           && std::strlen(discovery.GetTargetStageBoxHostName()) <= 16
           && std::strlen(discovery.GetBoardVersion(4)) <= cSurfaceDiscoveryObject::kBoardVersionLength;
}
