#include "StageBox/Core/Processing/VirtualSoundCheckIntermediate.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

namespace {

constexpr UBYTE kVirtualSoundCheckInputs = 128;

} // namespace

cVirtualSoundCheckIntermediate::cVirtualSoundCheckIntermediate(const char* name, UBYTE channel, bool stereo)
    : cNetObject(name, 2, false, false)
    , mChannel(channel)
    , mStereo(stereo)
{
    CreateAssignments();
}

cVirtualSoundCheckIntermediate::~cVirtualSoundCheckIntermediate()
{
    Unregister();
}

void cVirtualSoundCheckIntermediate::CreateAssignments()
{
    if (mChannel >= kVirtualSoundCheckInputs || (mStereo && mChannel + 1 >= kVirtualSoundCheckInputs)) {
        DebugErrTrace(TRACE_HERE, "ChannelNumber out-of-range: %d", int(mChannel));
        return;
    }
    CreateAssignmentsUtility("Channel Mapper", UWORD(kMapperFirstInputActiveMethod + mChannel), GetName(), kStateMethod,
                             true, 0, 1);
    if (mStereo)
        CreateAssignmentsUtility("Channel Mapper", UWORD(kMapperFirstInputActiveMethod + mChannel + 1), GetName(),
                                 kRightStateMethod, true, 0, 1);
}

void cVirtualSoundCheckIntermediate::InformState(UWORD method)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mState), 0);
    InformOtherObjects(mMessage);
}

void cVirtualSoundCheckIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != kStateMethod && method != kRightStateMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const bool state = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (state == mState)
        return;
    if (method == kStateMethod) {
        mState = state;
        InformState(kStateMethod);
    }
    // The right channel of a pair always returns to the pair's state.
    InformState(kRightStateMethod);
}

void cVirtualSoundCheckIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod != kStateMethod)
        return;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(mState), 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
