#include "Surface/Core/Audio/SurfaceDigitalInputDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"

cSurfaceDigitalInputDriver::cSurfaceDigitalInputDriver(cNonVolatileStorageManager& storage,
                                                       cSurfaceMicPreDriver& micPreDriver)
    : mMicPreDriver(micPreDriver)
    , mInputs(2 * kNumberOfInputs)
{
    mInputs.Create(storage, this, kNameFormat);
}

cSurfaceDigitalInputDriver::~cSurfaceDigitalInputDriver() = default;

void cSurfaceDigitalInputDriver::SetSRCBypass(UWORD input, bool bypass)
{
    if (input == 0)
        mMicPreDriver.EnableAESInASRC(!bypass);
    else if (input == 1)
        mMicPreDriver.EnableAESInBSRC(!bypass);
    else
        DebugErrTrace(TRACE_HERE, "SetSRCBypass out of range");
}

cLinxaDigitalInput* cSurfaceDigitalInputDriver::GetLinxaDigitalInput(UWORD port) const
{
    if (port >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(port));
        return nullptr;
    }
    return mInputs.Get(UWORD(port / 2));
}
