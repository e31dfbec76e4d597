#include "Surface/Core/IPCtlrSurfaceManagerHolder.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

namespace {

// The slot commands: set and get the target host name, the network settings, the unit name.
constexpr UWORD kFirstSlotCommand = 0x100;
constexpr UWORD kLastSlotCommand = 0x105;
constexpr UWORD kGetTargetHostName = 0x101;

} // namespace

// The filters are the ones the controller managers will take their safes from.
cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char* name, const cSurfaceSceneSafesOrRecallFilter&,
                                                         const cSurfaceSceneSafesOrRecallFilter&)
    : cNetObject(name, kNumberOfSlots, false, false)
{
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder()
{
    Unregister();
}

void cIPCtlrSurfaceManagerHolder::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod < kFirstSlotCommand || message.mMethod > kLastSlotCommand) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    DebugErrTrace(TRACE_HERE, "No IP controller in slot type %d index %d",
                  message.GetLength() >= 1 ? int(message.GetDataBufferUBYTE(0)) : -1,
                  message.GetLength() >= 2 ? int(message.GetDataBufferUBYTE(1)) : -1);
    // The queries of a slot that does not exist are refused; the host name query goes unanswered.
    if ((message.mMethod - kFirstSlotCommand) % 2 == 1 && message.mMethod != kGetTargetHostName) {
        mMessage.SetLength(0);
        ReplyFail(message);
    }
}

void cIPCtlrSurfaceManagerHolder::MixerConfigurationChanging()
{
    ++mConfigurationChanges;
}

void cIPCtlrSurfaceManagerHolder::InputConfigurationChanged()
{
    ++mConfigurationChanges;
}

void cIPCtlrSurfaceManagerHolder::SetRecallFilter(const cSurfaceSceneSafesOrRecallFilter&)
{
}
