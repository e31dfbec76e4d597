#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"

#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "QRVCommon/Expanders/QSnakePortMapping.h"

cStageBoxQSnakeDigitalOutputDriver::cStageBoxQSnakeDigitalOutputDriver(cQSnakeDriverBase& linkDriver,
                                                                       cNonVolatileStorageManager& storage,
                                                                       const char* nameFormat, UWORD numberOfChannels,
                                                                       bool portB)
    : mLinkDriver(linkDriver)
    , mPortB(portB)
    , mPairs(numberOfChannels)
{
    mPairs.Create(storage, this, nameFormat);
}

cStageBoxQSnakeDigitalOutputDriver::~cStageBoxQSnakeDigitalOutputDriver() = default;

void cStageBoxQSnakeDigitalOutputDriver::SetSampleRate(UWORD pair, eDigitalOutputSampleRate rate)
{
    if (!mPairs.Contains(pair))
        return;
    mLinkDriver.SetSampleRate(QSnakePortMapping::LinkPair(pair, mPortB), rate);
}

cLinxaDigitalOutput* cStageBoxQSnakeDigitalOutputDriver::GetLinxaDigitalOutput(UWORD pair) const
{
    return mPairs.Get(pair);
}
