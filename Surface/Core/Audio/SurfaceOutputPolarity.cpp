#include "Surface/Core/Audio/SurfaceOutputPolarity.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"

#include <cstring>

namespace {

// The four groups in parameter and storage order: first output and size.
const UWORD kGroupFirst[4] = {0, 14, 46, 174};
const UWORD kGroupSize[4] = {14, 32, 128, 128};

int GroupOf(UWORD output)
{
    int group = 3;
    while (group > 0 && output < kGroupFirst[group])
        --group;
    return group;
}

} // namespace

cSurfaceOutputPolarity::cSurfaceOutputPolarity(cNonVolatileStorageManager& storage, cSurfaceChannelMapper* mapper)
    : cNetObject(kObjectName, kNumberOfOutputs, false, false)
    , mMapper(mapper)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (int group = 0; group < 4; ++group)
        mFlags[group] = reinterpret_cast<bool*>(storage.AllocateBBSRAM(kGroupSize[group]));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        for (int group = 0; group < 4; ++group)
            std::memset(mFlags[group], 0, kGroupSize[group]);
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
}

cSurfaceOutputPolarity::~cSurfaceOutputPolarity()
{
    Unregister();
}

bool cSurfaceOutputPolarity::IsInverted(UWORD output) const
{
    if (output >= kNumberOfOutputs) {
        DebugErrTrace(TRACE_HERE, "Polarity output %d out of range", int(output));
        return false;
    }
    const int group = GroupOf(output);
    return mFlags[group][output - kGroupFirst[group]];
}

bool cSurfaceOutputPolarity::IsQSnakeOutputInverted(UBYTE output) const
{
    return output < kNumberOfQSnakeOutputs && mFlags[1][output];
}

bool cSurfaceOutputPolarity::IsPortBOutputInverted(UBYTE slot, UBYTE output) const
{
    return slot < 2 && output < kNumberOfPortBOutputs && mFlags[2 + slot][output];
}

bool cSurfaceOutputPolarity::GetDirty() const
{
    for (bool dirty : mDirty)
        if (dirty)
            return true;
    return false;
}

void cSurfaceOutputPolarity::SetRecallFilter(bool safe)
{
    for (bool& flag : mSafe)
        flag = safe;
}

void cSurfaceOutputPolarity::Reapply(UWORD output)
{
    if (mMapper == nullptr)
        return;
    const int group = GroupOf(output);
    const UBYTE index = UBYTE(output - kGroupFirst[group]);
    if (group == 0)
        mMapper->NewSurfaceOutputPolarity(index);
    else if (group == 1)
        mMapper->NewSurfaceQSnakePolarity(index);
    else
        mMapper->NewSurfaceQSnakePortBPolarity(UBYTE(group - 2), index);
}

void cSurfaceOutputPolarity::InformFlag(UWORD output)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + output), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsInverted(output)), 0);
    InformOtherObjects(mMessage);
}

bool cSurfaceOutputPolarity::StoreFlag(UWORD output, bool inverted)
{
    const int group = GroupOf(output);
    bool& flag = mFlags[group][output - kGroupFirst[group]];
    mDirty[output] = true;
    if (flag == inverted)
        return false;
    flag = inverted;
    return true;
}

void cSurfaceOutputPolarity::SetDirect(UWORD output, bool inverted)
{
    StoreFlag(output, inverted);
    Reapply(output);
}

void cSurfaceOutputPolarity::NewSurfaceOutputPolarity(UBYTE output, bool inverted)
{
    if (output >= kNumberOfLocalOutputs) {
        DebugErrTrace(TRACE_HERE, "Surface output %d out of range", int(output));
        return;
    }
    SetDirect(output, inverted);
}

void cSurfaceOutputPolarity::NewSurfaceQSnakePolarity(UBYTE output, bool inverted)
{
    if (output >= kNumberOfQSnakeOutputs) {
        DebugErrTrace(TRACE_HERE, "Surface expander output %d out of range", int(output));
        return;
    }
    SetDirect(UWORD(kGroupFirst[1] + output), inverted);
}

void cSurfaceOutputPolarity::NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted)
{
    if (slot > 1 || output >= kNumberOfPortBOutputs) {
        DebugErrTrace(TRACE_HERE, "Port B slot %d output %d out of range", int(slot), int(output));
        return;
    }
    SetDirect(UWORD(kGroupFirst[2 + slot] + output), inverted);
}

UWORD cSurfaceOutputPolarity::RecordLength(const cKVNetMessage& message) const
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - empty status record", GetName());
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    UWORD length = 0;
    if (version == 1)
        length = 1;
    else if (version == 2)
        length = kVersion2RecordLength;
    else if (version == kRecordVersion)
        length = kRecordLength;
    else {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return 0;
    }
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "%s - status record of version %d is %d bytes, not %d", GetName(), int(version),
                      int(message.GetLength()), int(length));
        return 0;
    }
    return length;
}

void cSurfaceOutputPolarity::SetStatus(const cKVNetMessage& message, bool respectFilter)
{
    const UWORD length = RecordLength(message);
    if (length == 1) {
        // An old record without sockets: everything normal. Its links are not told, but the
        // router must invert nothing any more.
        for (UWORD output = 0; output < kNumberOfOutputs; ++output) {
            if (!IsInverted(output))
                continue;
            StoreFlag(output, false);
            Reapply(output);
        }
        return;
    }
    for (UWORD output = 0; output + 1 < length; ++output) {
        if (respectFilter && mSafe[output])
            continue;
        const bool inverted = message.GetDataBufferUBYTE(UWORD(1 + output)) != 0;
        if (inverted == IsInverted(output))
            continue;
        StoreFlag(output, inverted);
        Reapply(output);
        InformFlag(output);
    }
}

void cSurfaceOutputPolarity::WriteRecord(const bool* flags)
{
    mMessage.SetLength(kRecordLength);
    mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
    for (UWORD output = 0; output < kNumberOfOutputs; ++output)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(flags[output]), UWORD(1 + output));
}

void cSurfaceOutputPolarity::Reset()
{
    for (UWORD output = 0; output < kNumberOfOutputs; ++output) {
        const bool portB = output >= kGroupFirst[2];
        if (!portB && !IsInverted(output))
            continue;
        StoreFlag(output, false);
        Reapply(output);
        InformFlag(output);
    }
}

// Sockets changed since tracking began keep their value; all others take the stored one.
void cSurfaceOutputPolarity::UpdateCurrentStore(const cKVNetMessage& message)
{
    bool flags[kNumberOfOutputs];
    for (UWORD output = 0; output < kNumberOfOutputs; ++output)
        flags[output] = IsInverted(output);
    if (mTracking) {
        if (!GetDirty()) {
            ReplyFail(message);
            return;
        }
        const UWORD length = RecordLength(message);
        for (UWORD output = 0; output + 1 < length; ++output) {
            const bool stored = message.GetDataBufferUBYTE(UWORD(1 + output)) != 0;
            if (mDirty[output] || stored == flags[output])
                continue;
            flags[output] = stored;
            mDirty[output] = true;
        }
    }
    WriteRecord(flags);
    ReplyOK(message);
}

void cSurfaceOutputPolarity::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE: {
        bool flags[kNumberOfOutputs];
        for (UWORD output = 0; output < kNumberOfOutputs; ++output)
            flags[output] = IsInverted(output);
        WriteRecord(flags);
        ReplyOK(message);
        return;
    }
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, true);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mTracking = message.GetDataBufferUBYTE(0) != 0;
        std::memset(mDirty, 0, sizeof(mDirty));
        return;
    default:
        break;
    }
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UWORD output = UWORD(message.mMethod - PARAMETER_BASE);
    StoreFlag(output, UBYTEToBool(message.GetDataBufferUBYTE(0)));
    Reapply(output);
    InformOtherObjects(message);
}

void cSurfaceOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsInverted(UWORD(sourceMethod - PARAMETER_BASE))), 0);
    SyscallSendMessage(mMessage);
}
