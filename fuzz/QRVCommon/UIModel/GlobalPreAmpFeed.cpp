// The Preamp tab's global preamp object: whatever reaches its three parameters from the network,
// mixed with the form's requests, ranges and ticks. No request outlives the tick after it.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "KVNet/Core/Syscall.h"

namespace {

constexpr UBYTE kPreampEnableAllByte = 0xE0;
constexpr UBYTE kPreampDisableAllByte = 0xE1;
constexpr UBYTE kPreampRangeByte = 0xE2;
constexpr UBYTE kPreampTickByte = 0xE3;
constexpr size_t kLongestGlobalPreAmpPayload = 16;

} // namespace

bool FeedGlobalPreAmp(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cGlobablPreAmpNetObject& object = *unit.Parts().mGlobalPreAmp;
    bool cleared = true;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kPreampEnableAllByte) {
            object.RequestEnableAll();
        } else if (kind == kPreampDisableAllByte) {
            object.RequestDisableAll();
        } else if (kind == kPreampRangeByte) {
            const UBYTE start = input.Byte();
            const UBYTE end = input.Byte();
            object.SetInputGainTrackingRange(start, end, (input.Byte() & 1) != 0);
        } else if (kind == kPreampTickByte) {
            {
                cMessagesPollLocker lock;
                object.ActionTick();
            }
            cleared = cleared && !object.IsEnableAllRequested() && !object.IsDisableAllRequested();
        } else {
            const UWORD method = UWORD(cGlobablPreAmpNetObject::kDisableAllParameter + kind % 4);
            const auto payload = input.Bytes(input.Byte() % kLongestGlobalPreAmpPayload);
            DeliverUIModelMessage(object, method, payload.first, payload.second);
        }
    }
    cMessagesPollLocker lock;
    object.ActionTick();
    return cleared && !object.IsEnableAllRequested() && !object.IsDisableAllRequested();
}
