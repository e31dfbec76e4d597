#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzParts.h"

// Card status, side-chain and connection count reports: the object byte picks the Vela card, the
// Velox card, the side-chain selector or the connection counter. The Vela mode must stay one of
// its three.
bool FeedDeviceModels(cSurfaceUIFuzzUnit& unit, cFuzzByteReader& input)
{
    cSurfaceUIFuzzUnit::sParts& parts = unit.Parts();
    cNetObject* const targets[] = {&parts.mVela, &parts.mVelox, &parts.mSideChain, &parts.mCounter};
    while (!input.AtEnd()) {
        cNetObject& target = *targets[input.Byte() % 4];
        DeliverNextMessage(input, target, input.Byte());
    }
    return parts.mVela.GetMode() < cVelaOptionCard::kNumberOfModes;
}
