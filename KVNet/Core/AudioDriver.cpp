#include "KVNet/Core/AudioDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"

cAudioDriver::cAudioDriver() = default;

cAudioDriver::~cAudioDriver()
{
    if (mAudioObject) {
        DebugInternalErrTrace(TRACE_HERE, "ERROR - The audio object should have been destroyed by now");
        // Deleted all the same: left registered, the object would go on calling into a driver
        // that no longer exists.
        DestroyAudioObject();
    }
}

void cAudioDriver::DestroyAudioObject()
{
    mAudioObject.reset();
}

void cAudioDriver::SetAudioObject(cNetObject* object)
{
    mAudioObject.reset(object);
}
