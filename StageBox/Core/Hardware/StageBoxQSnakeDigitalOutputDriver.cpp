#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "StageBox/Core/Hardware/QSnakeDriverBase.h"
#include "StageBox/Core/Hardware/QSnakePortMapping.h"

#include <cstdio>

cStageBoxQSnakeDigitalOutputDriver::cStageBoxQSnakeDigitalOutputDriver(cQSnakeDriverBase& linkDriver,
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
        mPairs.push_back(std::make_unique<cLinxaDigitalOutput>(storage, this, pair, name));
    }
}

// The pairs go in reverse, as they were made.
cStageBoxQSnakeDigitalOutputDriver::~cStageBoxQSnakeDigitalOutputDriver()
{
    while (!mPairs.empty())
        mPairs.pop_back();
}

void cStageBoxQSnakeDigitalOutputDriver::SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate)
{
    if (pair >= mNumberOfPairs)
        return;
    mLinkDriver.SetSampleRate(QSnakePortMapping::LinkPair(pair, mPortB), rate);
}

cLinxaDigitalOutput* cStageBoxQSnakeDigitalOutputDriver::GetLinxaDigitalOutput(UWORD pair) const
{
    if (pair >= mPairs.size()) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(pair));
        return nullptr;
    }
    return mPairs[pair].get();
}
