#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"

#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "QRVCommon/Expanders/QSnakePortMapping.h"

cStageBoxQSnakeDigitalInputDriver::cStageBoxQSnakeDigitalInputDriver(cQSnakeDriverBase& linkDriver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     const char* nameFormat, UWORD numberOfChannels,
                                                                     bool portB)
    : mLinkDriver(linkDriver)
    , mPortB(portB)
    , mPairs(numberOfChannels)
{
    mPairs.Create(storage, this, nameFormat);
}

cStageBoxQSnakeDigitalInputDriver::~cStageBoxQSnakeDigitalInputDriver() = default;

void cStageBoxQSnakeDigitalInputDriver::SetSRCBypass(UWORD pair, bool bypass)
{
    if (!mPairs.Contains(pair))
        return;
    mLinkDriver.SetSRCBypass(QSnakePortMapping::LinkPair(pair, mPortB), bypass);
}

cLinxaDigitalInput* cStageBoxQSnakeDigitalInputDriver::GetLinxaDigitalInput(UWORD pair) const
{
    return mPairs.Get(pair);
}
