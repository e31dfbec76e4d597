#pragma once

#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzEntry.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/UIManagers/NetworkConnectionCounter.h"
#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"
#include "QRVCommon/TouchScreen/UIManagers/VeloxOptionCard.h"

class cFuzzByteReader;

struct cSurfaceUIFuzzUnit::sParts
{
    cSurfaceDiscoveryObject mDiscovery{"Fuzz Surface Discovery Object", "", nullptr, 5};
    cVelaOptionCard mVela{0, "Vela Option Card, Port 1"};
    cVeloxOptionCard mVelox{OPTION_CARD_VELOX, 3, "Velox Option Card, Port 4"};
    cSideChainSelectQObject mSideChain{nullptr, "Gate Side Chain Select"};
    cNetworkConnectionCounter mCounter{&mDiscovery, "Surface UI Unit Name Manager"};
};

// The next message of a message feed, addressed to the object, and delivered with the queue.
// False at the input's end.
bool DeliverNextMessage(cFuzzByteReader& input, cNetObject& target, UBYTE methodByte);
