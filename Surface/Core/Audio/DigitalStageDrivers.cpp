#include "Surface/Core/Audio/DigitalStageDrivers.h"

#include "KVNet/Core/DebugTrace.h"

cDigitalStageDriver::cDigitalStageDriver(cUSBManager& usbManager, UBYTE turns, bool traceFurtherTurns)
    : cUSBDriverBase(usbManager)
    , mTurns(turns)
    , mTraceFurtherTurns(traceFurtherTurns)
{
    AddDriver(kOrderKey, 0);
    USBStart();
}

cDigitalStageDriver::~cDigitalStageDriver()
{
    RemoveDriver();
}

bool cDigitalStageDriver::USBSetup()
{
    if (mStep < mTurns) {
        ++mStep;
        return true;
    }
    if (mTraceFurtherTurns)
        DebugErrTrace(TRACE_HERE, "Unreachable state");
    return false;
}
