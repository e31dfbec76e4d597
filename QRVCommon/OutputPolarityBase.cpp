#include "QRVCommon/OutputPolarityBase.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

UWORD TotalOf(const std::vector<UWORD>& sizes)
{
    return UWORD(std::accumulate(sizes.begin(), sizes.end(), 0));
}

} // namespace

cOutputPolarityBase::cOutputPolarityBase(const sForm& form, cNonVolatileStorageManager& storage)
    : cNetObject(form.mName, TotalOf(form.mGroupSizes), false, false)
    , mNumberOfOutputs(TotalOf(form.mGroupSizes))
    , mGroupSize(form.mGroupSizes)
    , mRecordVersion(form.mRecordVersion)
    , mRecordsRead(form.mRecordsRead)
    , mFirstAlwaysReset(form.mFirstAlwaysReset)
    , mDirty(mNumberOfOutputs, false)
    , mSafe(mNumberOfOutputs, false)
{
    UWORD first = 0;
    for (UWORD size : mGroupSize) {
        mGroupFirst.push_back(first);
        first = UWORD(first + size);
    }
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (UWORD size : mGroupSize)
        mFlags.push_back(reinterpret_cast<bool*>(storage.AllocateBBSRAM(size)));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, form.mStartSentinel, mEndSentinel, form.mEndSentinel,
                                     form.mName)) {
        for (size_t group = 0; group < mFlags.size(); ++group)
            std::memset(mFlags[group], 0, mGroupSize[group]);
        *mStartSentinel = form.mStartSentinel;
        *mEndSentinel = form.mEndSentinel;
    }
}

cOutputPolarityBase::~cOutputPolarityBase()
{
    Unregister();
}

int cOutputPolarityBase::GroupOf(UWORD output) const
{
    int group = int(mGroupFirst.size()) - 1;
    while (group > 0 && output < mGroupFirst[size_t(group)])
        --group;
    return group;
}

bool cOutputPolarityBase::IsInverted(UWORD output) const
{
    if (output >= mNumberOfOutputs) {
        DebugErrTrace(TRACE_HERE, "Polarity output %d out of range", int(output));
        return false;
    }
    const int group = GroupOf(output);
    return mFlags[size_t(group)][output - mGroupFirst[size_t(group)]];
}

bool cOutputPolarityBase::IsGroupFlagSet(int group, UWORD index) const
{
    return group >= 0 && size_t(group) < mFlags.size() && index < mGroupSize[size_t(group)] &&
           mFlags[size_t(group)][index];
}

bool cOutputPolarityBase::GetDirty() const
{
    return std::find(mDirty.begin(), mDirty.end(), true) != mDirty.end();
}

void cOutputPolarityBase::SetRecallFilter(bool safe)
{
    std::fill(mSafe.begin(), mSafe.end(), safe);
}

bool cOutputPolarityBase::StoreFlag(UWORD output, bool inverted)
{
    const int group = GroupOf(output);
    bool& flag = mFlags[size_t(group)][output - mGroupFirst[size_t(group)]];
    if (flag == inverted)
        return false;
    flag = inverted;
    mDirty[output] = true;
    return true;
}

void cOutputPolarityBase::InformFlag(UWORD output)
{
    InformFlagByte(output, BoolToUBYTE(IsInverted(output)));
}

void cOutputPolarityBase::InformFlagByte(UWORD output, UBYTE value)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + output), 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

UWORD cOutputPolarityBase::RecordLength(const cKVNetMessage& message) const
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s - empty status record", GetName());
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    const auto form = std::find_if(mRecordsRead.begin(), mRecordsRead.end(),
                                   [version](const sRecordForm& read) { return read.mVersion == version; });
    if (form == mRecordsRead.end()) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return 0;
    }
    if (message.GetLength() < form->mLength) {
        DebugErrTrace(TRACE_HERE, "%s - status record of version %d is %d bytes, not %d", GetName(), int(version),
                      int(message.GetLength()), int(form->mLength));
        return 0;
    }
    return form->mLength;
}

void cOutputPolarityBase::SetStatus(const cKVNetMessage& message, bool respectSafes)
{
    const UWORD length = RecordLength(message);
    if (length == 1) {
        // An old record without flags: everything normal. Its links are not told, but the router
        // must invert nothing any more.
        for (UWORD output = 0; output < mNumberOfOutputs; ++output)
            if (StoreFlag(output, false))
                Reapply(output);
        return;
    }
    for (UWORD output = 0; output + 1 < length && output < mNumberOfOutputs; ++output) {
        if (respectSafes && mSafe[output])
            continue;
        const UBYTE value = message.GetDataBufferUBYTE(UWORD(1 + output));
        if (!StoreFlag(output, value != 0))
            continue;
        Reapply(output);
        InformFlagByte(output, value);
    }
}

void cOutputPolarityBase::Reset()
{
    for (UWORD output = 0; output < mNumberOfOutputs; ++output) {
        if (output < mFirstAlwaysReset && !IsInverted(output))
            continue;
        StoreFlag(output, false);
        Reapply(output);
        InformFlag(output);
    }
}

std::vector<bool> cOutputPolarityBase::CurrentFlags() const
{
    std::vector<bool> flags(mNumberOfOutputs);
    for (UWORD output = 0; output < mNumberOfOutputs; ++output)
        flags[output] = IsInverted(output);
    return flags;
}

void cOutputPolarityBase::WriteRecord(const std::vector<bool>& flags)
{
    mMessage.SetLength(UWORD(1 + mNumberOfOutputs));
    mMessage.SetDataBufferUBYTE(mRecordVersion, 0);
    for (UWORD output = 0; output < mNumberOfOutputs; ++output)
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(flags[output]), UWORD(1 + output));
}

// Outputs changed since tracking began keep their value; all others take the stored one.
void cOutputPolarityBase::UpdateCurrentStore(const cKVNetMessage& message)
{
    std::vector<bool> flags = CurrentFlags();
    if (mTracking) {
        if (!GetDirty()) {
            ReplyFail(message);
            return;
        }
        const UWORD length = RecordLength(message);
        for (UWORD output = 0; output + 1 < length && output < mNumberOfOutputs; ++output) {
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

void cOutputPolarityBase::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        WriteRecord(CurrentFlags());
        ReplyOK(message);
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
        std::fill(mDirty.begin(), mDirty.end(), false);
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
    // A flag set by hand counts as changed for a scene update even when it stays the same; the
    // router applies it again only when it moved.
    const UWORD output = UWORD(method - PARAMETER_BASE);
    if (StoreFlag(output, UBYTEToBool(message.GetDataBufferUBYTE(0))))
        Reapply(output);
    MarkChanged(output);
    InformOtherObjects(message);
}

void cOutputPolarityBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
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
