#include "TouchScreen/Forms/Processing/GlobalPreAmpNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <string>

namespace {

constexpr const char* kRackOptionManager = "PreAmp Option Manager";
constexpr const char* kRackGainTrackingManager = "Global Gain Tracking Manager";
// The option manager's methods: take every input's preamp off the surface, put it back.
constexpr UWORD kDisableAllMethod = 0x100;
constexpr UWORD kEnableAllMethod = 0x101;

} // namespace

cGlobablPreAmpNetObject::cGlobablPreAmpNetObject()
    : cNetObject(kObjectName, 3, true, false)
{
    const std::string options = RackObjectPath(kRackOptionManager);
    const std::string tracking = RackObjectPath(kRackGainTrackingManager);
    CreateAssignmentsUtility(kObjectName, kDisableAllParameter, options.c_str(), kDisableAllMethod, false, 0, 0);
    CreateAssignmentsUtility(kObjectName, kEnableAllParameter, options.c_str(), kEnableAllMethod, false, 0, 0);
    CreateAssignmentsUtility(kObjectName, kGainTrackingParameter, tracking.c_str(), PARAMETER_BASE, false, 0, 0);
}

cGlobablPreAmpNetObject::~cGlobablPreAmpNetObject()
{
    Unregister();
}

void cGlobablPreAmpNetObject::SetInputGainTrackingRange(UBYTE start, UBYTE end, bool on)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(kGainTrackingParameter, 4);
    mMessage.SetDataBufferUBYTE(kInputStripType, 0);
    mMessage.SetDataBufferUBYTE(start, 1);
    mMessage.SetDataBufferUBYTE(end, 2);
    mMessage.SetDataBufferUBYTE(on ? 1 : 0, 3);
    InformOtherObjects(mMessage);
}

void cGlobablPreAmpNetObject::SendRequest(UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(1, 0);
    InformOtherObjects(mMessage);
}

void cGlobablPreAmpNetObject::ActionTick()
{
    if (mDisableAllRequested.exchange(false))
        SendRequest(kDisableAllParameter);
    if (mEnableAllRequested.exchange(false))
        SendRequest(kEnableAllParameter);
}
