#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "StageBox/Core/Hardware/QSnakeDriverBase.h"
#include "StageBox/Core/Hardware/QSnakePortMapping.h"

#include <cstdio>

cStageBoxQSnakeDigitalInputDriver::cStageBoxQSnakeDigitalInputDriver(cQSnakeDriverBase& linkDriver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     const char* nameFormat, UWORD numberOfChannels,
                                                                     bool portB)
    : mLinkDriver(linkDriver)
    , mPortB(portB)
    , mNumberOfPairs(UWORD(numberOfChannels / 2))
{
    // Each pair applies its stored value through this driver as it is made.
    mPairs.reserve(mNumberOfPairs);
    for (UWORD pair = 0; pair < mNumberOfPairs; ++pair) {
        char name[80];
        std::snprintf(name, sizeof(name), nameFormat, pair + 1);
        mPairs.push_back(std::make_unique<cLinxaDigitalInput>(storage, this, pair, name));
    }
}

// The pairs go in reverse, as they were made.
cStageBoxQSnakeDigitalInputDriver::~cStageBoxQSnakeDigitalInputDriver()
{
    while (!mPairs.empty())
        mPairs.pop_back();
}

void cStageBoxQSnakeDigitalInputDriver::SetSRCBypass(UWORD pair, bool bypass)
{
    if (pair >= mNumberOfPairs)
        return;
    mLinkDriver.SetSRCBypass(QSnakePortMapping::LinkPair(pair, mPortB), bypass);
}

cLinxaDigitalInput* cStageBoxQSnakeDigitalInputDriver::GetLinxaDigitalInput(UWORD pair) const
{
    if (pair >= mPairs.size()) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(pair));
        return nullptr;
    }
    return mPairs[pair].get();
}
