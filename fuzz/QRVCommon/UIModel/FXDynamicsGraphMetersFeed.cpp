// The dynamics graphs' meter objects as the metering repeater sends them: the dynamic EQ's and
// the four- and three-band multiband compressors' band gains on any method near theirs, of any
// length. Without their graphs (no widget lives in this process) the objects only store.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"

#include <cmath>
#include <memory>

namespace {

constexpr size_t kLongestMeterPayload = 5;

// The start-up countdown only falls, and every stored gain is a finite, positive gain.
bool MultiBandSettled(const cMultiBCompMeterNetObject& meters, UBYTE& countdown)
{
    const UBYTE now = meters.GetStartupCountdown();
    if (now > countdown)
        return false;
    countdown = now;
    for (UBYTE band = 0; band < 6; ++band) {
        const double gain = meters.GetMeterGain(band);
        if (!std::isfinite(gain) || gain <= 0.0 || (band >= 4 && gain != 1.0))
            return false;
    }
    return true;
}

} // namespace

bool FeedFXDynamicsGraphMeters(cUIModelFuzzUnit&, cFuzzByteReader& input)
{
    std::unique_ptr<cDynEQMeterNetObject> dynamicEQ;
    std::unique_ptr<cMultiBCompMeterNetObject> fourBands;
    std::unique_ptr<cMultiBCompMeterNetObject> threeBands;
    {
        cMessagesPollLocker lock;
        dynamicEQ = std::make_unique<cDynEQMeterNetObject>("FX 1 DynEQ 1 Meter Netobject", 4, nullptr);
        fourBands = std::make_unique<cMultiBCompMeterNetObject>("FX 2 MBC4 Meter Netobject", 4, nullptr);
        threeBands = std::make_unique<cMultiBCompMeterNetObject>("FX 3 MBC3 Meter Netobject", 3, nullptr);
    }
    UBYTE countdowns[3] = {cDynEQMeterNetObject::kStartupRounds, cMultiBCompMeterNetObject::kStartupRounds,
                           cMultiBCompMeterNetObject::kStartupRounds};
    // A step's first byte: the object in its low half, repeats of the message in its high half, so
    // that short inputs pass the start-up rounds.
    bool settled = true;
    while (settled && !input.AtEnd()) {
        const UBYTE target = input.Byte();
        const UBYTE kind = input.Byte();
        // The four meters and now and then a method near them.
        const UWORD method = UWORD(kind < 0xF0 ? 0x100 + kind % 4 : 0x0FC + (kind & 0x0F));
        const auto payload = input.Bytes(input.Byte() % kLongestMeterPayload);
        const int repeats = 1 + (target >> 4);
        for (int r = 0; r < repeats; ++r) {
            switch ((target & 0x0F) % 3) {
            case 0:
                DeliverUIModelMessage(*dynamicEQ, method, payload.first, payload.second);
                break;
            case 1:
                DeliverUIModelMessage(*fourBands, method, payload.first, payload.second);
                break;
            default:
                DeliverUIModelMessage(*threeBands, method, payload.first, payload.second);
                break;
            }
        }
        const UBYTE now = dynamicEQ->GetStartupCountdown();
        settled = now <= countdowns[0];
        countdowns[0] = now;
        settled = settled && MultiBandSettled(*fourBands, countdowns[1]) && MultiBandSettled(*threeBands, countdowns[2]);
    }
    cMessagesPollLocker lock;
    threeBands.reset();
    fourBands.reset();
    dynamicEQ.reset();
    return settled;
}
