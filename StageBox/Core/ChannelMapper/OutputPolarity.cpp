#include "StageBox/Core/ChannelMapper/OutputPolarity.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include <cstring>

namespace {

// The six groups in parameter and storage order: first output and size.
const UWORD kPolarityGroupFirst[6] = {0, 32, 64, 96, 224, 352};
const UWORD kPolarityGroupSize[6] = {32, 32, 32, 128, 128, 128};

} // namespace

cOutputPolarity::cOutputPolarity(cNonVolatileStorageManager& storage, cChannelMapper& mapper)
    : cNetObject(kObjectName, kNumberOfOutputs, false, false)
    , mMapper(mapper)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (int group = 0; group < 6; ++group)
        mFlags[group] = reinterpret_cast<bool*>(storage.AllocateBBSRAM(kPolarityGroupSize[group]));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        for (int group = 0; group < 6; ++group)
            std::memset(mFlags[group], 0, kPolarityGroupSize[group]);
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
}

cOutputPolarity::~cOutputPolarity()
{
    Unregister();
}

bool cOutputPolarity::IsInverted(UWORD output) const
{
    for (int group = 5; group >= 0; --group)
        if (output >= kPolarityGroupFirst[group] && output < kPolarityGroupFirst[group] + kPolarityGroupSize[group])
            return mFlags[group][output - kPolarityGroupFirst[group]];
    DebugErrTrace(TRACE_HERE, "Polarity output %d out of range", int(output));
    return false;
}

bool cOutputPolarity::IsQSnakeOutputInverted(UBYTE link, UWORD output) const
{
    return link < 2 && output < 32 && mFlags[1 + link][output];
}

bool cOutputPolarity::IsIOPortOutputInverted(UBYTE port, UWORD output) const
{
    return port < 3 && output < 128 && mFlags[3 + port][output];
}

void cOutputPolarity::SetRecallFilter(bool safe)
{
    for (bool& flag : mSafe)
        flag = safe;
}

void cOutputPolarity::Reroute(UWORD output)
{
    if (output < 32)
        mMapper.NewLocalOutputPolarity(UBYTE(output));
    else if (output < 64)
        mMapper.NewQSnake1Polarity(UBYTE(output - 32));
    else if (output < 96)
        mMapper.NewQSnake2Polarity(UBYTE(output - 64));
    else
        mMapper.NewQSnakePortBPolarity(UBYTE((output - 96) / 128), UBYTE((output - 96) % 128));
}

void cOutputPolarity::InformFlag(UWORD output)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + output), 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(IsInverted(output)), 0);
    InformOtherObjects(mMessage);
}

bool cOutputPolarity::StoreFlag(UWORD output, bool inverted, bool apply)
{
    int group = 5;
    while (group > 0 && output < kPolarityGroupFirst[group])
        --group;
    bool& flag = mFlags[group][output - kPolarityGroupFirst[group]];
    if (flag == inverted)
        return false;
    flag = inverted;
    mDirty[output] = true;
    if (apply) {
        Reroute(output);
        InformFlag(output);
    }
    return true;
}

UWORD cOutputPolarity::RecordLength(const cKVNetMessage& message) const
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - empty status record", GetName());
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return 0;
    }
    const UWORD length = version == 1 ? kVersion1RecordLength : kRecordLength;
    if (message.GetLength() < length) {
        DebugErrTrace(TRACE_HERE, "%s - status record of version %d is %d bytes, not %d", GetName(), int(version),
                      int(message.GetLength()), int(length));
        return 0;
    }
    return length;
}

void cOutputPolarity::SetStatus(const cKVNetMessage& message, bool respectSafes)
{
    const UWORD length = RecordLength(message);
    for (UWORD output = 0; output + 1 < length; ++output) {
        if (respectSafes && mSafe[output])
            continue;
        StoreFlag(output, message.GetDataBufferUBYTE(UWORD(1 + output)) != 0, true);
    }
}

void cOutputPolarity::WriteRecord(const bool* flags)
{
    mMessage.SetLength(kRecordLength);
    mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
    for (UWORD output = 0; output < kNumberOfOutputs; ++output)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(flags[output]), UWORD(1 + output));
}

void cOutputPolarity::GetStatus(const cKVNetMessage& request)
{
    bool flags[kNumberOfOutputs];
    for (UWORD output = 0; output < kNumberOfOutputs; ++output)
        flags[output] = IsInverted(output);
    WriteRecord(flags);
    ReplyOK(request);
}

void cOutputPolarity::Reset()
{
    for (UWORD output = 0; output < kNumberOfOutputs; ++output) {
        const bool wasSet = IsInverted(output);
        if (!wasSet && output < kNumberOfLocalAndQSnakeOutputs)
            continue;
        StoreFlag(output, false, false);
        Reroute(output);
        InformFlag(output);
    }
}

// Outputs changed since tracking began keep their value; all others take the stored one.
void cOutputPolarity::UpdateCurrentStore(const cKVNetMessage& message)
{
    bool flags[kNumberOfOutputs];
    for (UWORD output = 0; output < kNumberOfOutputs; ++output)
        flags[output] = IsInverted(output);
    if (mTracking) {
        bool anyDirty = false;
        for (bool dirty : mDirty)
            anyDirty = anyDirty || dirty;
        if (!anyDirty) {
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

void cOutputPolarity::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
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
    if (!IsOwnParameter(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    // A flag set by hand counts as changed for a scene update even when it stays the same.
    const UWORD output = UWORD(method - PARAMETER_BASE);
    if (StoreFlag(output, UBYTEToBool(message.GetDataBufferUBYTE(0)), false))
        Reroute(output);
    mDirty[output] = true;
    InformOtherObjects(message);
}

void cOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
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
