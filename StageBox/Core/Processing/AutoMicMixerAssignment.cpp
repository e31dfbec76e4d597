// The syscall side's changes to which inputs belong to which AMM, and the per-input and per-AMM
// states the gain computation reads.
#include "StageBox/Core/Processing/AutoMicMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"

#include <algorithm>

using namespace AutoMicMixer;

namespace {

// Below this a followed fader gain writes a coefficient of 0.
constexpr SWORD kLowestFollowedFaderGain = -26603;

} // namespace

void cAutoMicMixer::SetActiveIPsOnSyscall(const cKVNetMessage& message)
{
    const int input = message.mMethod - kActiveBase;
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (on && (IsInputPairStereo(input) || !mSyscallMembers.IsAssigned(input))) {
        InformBool(UWORD(kActiveBase + input), false);
        return;
    }
    sCrossThreadMembers& w = BeginChange();
    UpdateActiveInputStateOnSyscall(on, input, w);
    Commit();
    InformOtherObjects(message);
}

void cAutoMicMixer::UpdateActiveInputStateOnSyscall(bool active, int input, sCrossThreadMembers& copy)
{
    if ((copy.mActive[input] != 0) == active)
        return;
    mChanged = true;
    if (active && !copy.IsAssigned(input)) {
        DebugErrTrace(TRACE_HERE, "Cannot set unassigned input to active.");
        return;
    }
    copy.mActive[input] = BoolToUBYTE(active);
    copy.MarkDirty(AMA_ACTIVE);
    copy.UpdateAnyAMMActive();
    const ULONG amm = copy.mAMMOfInput[input];
    if (active) {
        ++copy.mActivePerAMM[amm];
        copy.MarkDirty(AMA_ACTIVE_PER_AMM);
        const bool bypassed = copy.mBypass[amm] != 0;
        copy.mSendGain[input] = bypassed ? kUnityGain : kGainOff;
        copy.mPreviousSendGain[input] = bypassed ? kGainOff : kUnityGain;
        copy.MarkSendGain(input);
        copy.MarkPreviousSendGain(input);
        CalculateAMMInputGainFromLocal(input, copy);
        return;
    }
    if (amm < ULONG(kMaximumAMMs) && copy.mActivePerAMM[amm] > 0) {
        --copy.mActivePerAMM[amm];
        copy.MarkDirty(AMA_ACTIVE_PER_AMM);
    }
    copy.mSendGain[input] = kUnityGain;
    copy.mPreviousSendGain[input] = kGainOff;
    copy.MarkSendGain(input);
    copy.MarkPreviousSendGain(input);
    if (copy.mChair[input] != 0) {
        copy.mChair[input] = 0;
        copy.MarkDirty(AMA_CHAIR);
        InformBool(UWORD(kChairBase + input), false);
    }
    if (amm < ULONG(kMaximumAMMs) && copy.mSoloChannel[amm] == input) {
        copy.mSoloChannel[amm] = kNoSolo;
        copy.MarkDirty(AMA_SOLO_CHANNEL);
        InformBool(UWORD(kSoloBase + input), false);
    }
}

bool cAutoMicMixer::AssignInputToAMMOnSyscall(int input, int amm, int position, sCrossThreadMembers& copy)
{
    if (amm >= kNoAMM || input >= kNumberOfInputs || input < 0) {
        DebugErrTrace(TRACE_HERE, "Invalid Input or AMM - Input: %d AMM: %d", input, amm);
        return false;
    }
    const int slot = amm * copy.mSlotsPerAMM + position;
    if (copy.IsAssigned(input) || amm >= copy.mNumberOfAMMs || copy.mInputsPerAMM[amm] >= copy.mSlotsPerAMM ||
        slot >= kNumberOfSlots || copy.mSlotList[slot] != kEmptySlot || IsInputPairStereo(input))
        return false;
    mChanged = true;
    copy.mSlotList[slot] = UWORD(input);
    copy.mSlotOfInput[input] = UBYTE(slot);
    copy.mAMMOfInput[input] = ULONG(slot / copy.mSlotsPerAMM);
    copy.MarkDirty(AMA_SLOT_LIST);
    UpdateActiveInputStateOnSyscall(true, input, copy);
    InformBool(UWORD(kActiveBase + input), true);
    return true;
}

bool cAutoMicMixer::UnassignInputFromAMMOnSyscall(int input, sCrossThreadMembers& copy)
{
    if (!copy.IsAssigned(input))
        return false;
    mChanged = true;
    copy.mSendGainUpdated[input] = 1;
    copy.mSendGainChanged = 1;
    const ULONG amm = copy.mAMMOfInput[input];
    if (amm < ULONG(kMaximumAMMs)) {
        if (copy.mSoloChannel[amm] == input) {
            copy.mSoloChannel[amm] = kNoSolo;
            copy.MarkDirty(AMA_SOLO_CHANNEL);
        }
        InformBool(UWORD(kSoloBase + input), false);
    }
    if (copy.mChair[input] != 0) {
        copy.mChair[input] = 0;
        copy.MarkDirty(AMA_CHAIR);
        InformBool(UWORD(kChairBase + input), false);
    }
    if (copy.mActive[input] != 0) {
        UpdateActiveInputStateOnSyscall(false, input, copy);
        InformBool(UWORD(kActiveBase + input), false);
    }
    copy.mPriority[input] = 0;
    copy.MarkDirty(AMA_PRIORITY);
    InformOwnUWORD(UWORD(kPriorityBase + input), GainToUWORD(0));
    copy.mSlotList[copy.mSlotOfInput[input]] = kEmptySlot;
    copy.mSlotOfInput[input] = kUnassignedSlot;
    copy.mAMMOfInput[input] = kNoAMM;
    copy.MarkDirty(AMA_SLOT_LIST);
    copy.UpdateAnyAMMActive();
    return true;
}

void cAutoMicMixer::SetAMMChannelsOnSyscall(const cKVNetMessage& message)
{
    sCrossThreadMembers& w = BeginChange();
    UWORD requested[kNumberOfSlots];
    bool unassigned = false;
    // A list naming no input is not passed on as it came: the links get the list as it stands.
    bool accepted = true;
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        UWORD value = message.GetDataBufferUWORD(2 * slot);
        if (value >= kNumberOfInputs && value != kEmptySlot) {
            DebugErrTrace(TRACE_HERE, "Invalid input number: %d", int(value));
            value = kEmptySlot;
            accepted = false;
        }
        requested[slot] = value;
        if (w.mSlotList[slot] != value && w.mSlotList[slot] != kEmptySlot)
            unassigned = UnassignInputFromAMMOnSyscall(w.mSlotList[slot], w) || unassigned;
    }
    if (unassigned)
        w.UpdateInputsToProcessOnSyscall();
    bool assigned = false;
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const UWORD value = requested[slot];
        if (w.mSlotList[slot] == value)
            continue;
        if (AssignInputToAMMOnSyscall(value, slot / w.mSlotsPerAMM, slot % w.mSlotsPerAMM, w))
            assigned = true;
        else
            accepted = false;
    }
    if (assigned)
        w.UpdateInputsToProcessOnSyscall();
    Commit();
    if (accepted)
        InformOtherObjects(message);
    else
        InformSlotList();
}

void cAutoMicMixer::SetNumberOfAMMsOnSyscall(const cKVNetMessage& message)
{
    const int number = message.GetDataBufferUBYTE(0);
    if (!IsValidNumberOfAMMs(number)) {
        DebugErrTrace(TRACE_HERE, "Invalid number of AMMs: %d", number);
        return;
    }
    if (number == mSyscallMembers.mNumberOfAMMs)
        return;
    mChanged = true;
    sCrossThreadMembers& w = BeginChange();
    const int old = w.mNumberOfAMMs;
    const int oldPer = kNumberOfSlots / old;
    const int newPer = kNumberOfSlots / number;
    auto unassignSlots = [this, &w](int first, int last) {
        for (int slot = first; slot <= last; ++slot) {
            if (w.mSlotList[slot] != kEmptySlot)
                UnassignInputFromAMMOnSyscall(w.mSlotList[slot], w);
        }
    };
    // AMM 1 keeps its inputs between its 2-AMM range (32 to 63) and its 4-AMM range (16 to 31).
    auto moveSlots = [&w](int from, int to, int count) {
        for (int n = 0; n < count; ++n) {
            const UWORD input = w.mSlotList[from + n];
            w.mSlotList[to + n] = input;
            w.mSlotList[from + n] = kEmptySlot;
            if (input != kEmptySlot)
                w.mSlotOfInput[input] = UBYTE(to + n);
        }
        w.MarkDirty(AMA_SLOT_LIST);
    };
    if (number > old) {
        for (int amm = 0; amm < old; ++amm)
            unassignSlots(amm * oldPer + newPer, amm * oldPer + oldPer - 1);
        if (old == 2 && number == 4)
            moveSlots(32, 16, 16);
        for (int amm = old; amm < number; ++amm) {
            w.mBypass[amm] = 0;
            w.MarkDirty(AMA_BYPASS);
            w.mSendGainBlock = 1;
            InformOwnUBYTE(UWORD(kBypassBase + amm), 0);
            w.mBestMicOn[amm] = 1;
            w.MarkDirty(AMA_BEST_MIC_ON);
            InformOwnUBYTE(UWORD(kBestMicOnBase + amm), 1);
        }
    } else {
        unassignSlots(number * oldPer, kNumberOfSlots - 1);
        if (old == 4 && number == 2)
            moveSlots(16, 32, 16);
        for (int amm = number; amm < old; ++amm) {
            w.mBypass[amm] = 1;
            w.MarkDirty(AMA_BYPASS);
            w.mSendGainBlock = 1;
            InformOwnUBYTE(UWORD(kBypassBase + amm), 1);
            w.mBestMicOn[amm] = 0;
            w.MarkDirty(AMA_BEST_MIC_ON);
            InformOwnUBYTE(UWORD(kBestMicOnBase + amm), 0);
        }
    }
    w.UpdateAnyAMMActive();
    w.mNumberOfAMMs = UBYTE(number);
    w.mSlotsPerAMM = UBYTE(newPer);
    w.UpdateInputsToProcessOnSyscall();
    Commit();
    InformOtherObjects(message);
    InformSlotList();
}

void cAutoMicMixer::SetChannelSoloFromMessage(const cKVNetMessage& message)
{
    const int input = message.mMethod - kSoloBase;
    sCrossThreadMembers& w = BeginChange();
    const bool inform = SetChannelSoloOnSyscall(UBYTEToBool(message.GetDataBufferUBYTE(0)), input, w);
    if (inform)
        InformOtherObjects(message);
    Commit();
}

bool cAutoMicMixer::SetChannelSoloOnSyscall(bool on, int input, sCrossThreadMembers& copy)
{
    if (!copy.IsAssigned(input))
        return false;
    const ULONG amm = copy.mAMMOfInput[input];
    SWORD& solo = copy.mSoloChannel[amm];
    if (on) {
        if (copy.mActive[input] == 0) {
            InformBool(UWORD(kSoloBase + input), false);
            return false;
        }
        if (solo == input)
            return true;
        if (solo != kNoSolo)
            InformBool(UWORD(kSoloBase + solo), false);
        solo = SWORD(input);
    } else {
        if (solo != input)
            return true;
        solo = kNoSolo;
    }
    mChanged = true;
    copy.MarkDirty(AMA_SOLO_CHANNEL);
    return true;
}

void cAutoMicMixer::SetChairChannelFromMessage(const cKVNetMessage& message)
{
    const int input = message.mMethod - kChairBase;
    sCrossThreadMembers& w = BeginChange();
    const bool inform = SetChairChannelOnSyscall(UBYTEToBool(message.GetDataBufferUBYTE(0)), input, w);
    if (inform)
        InformOtherObjects(message);
    Commit();
}

bool cAutoMicMixer::SetChairChannelOnSyscall(bool on, int input, sCrossThreadMembers& copy)
{
    if (on && copy.mActive[input] == 0) {
        InformBool(UWORD(kChairBase + input), false);
        return false;
    }
    if ((copy.mChair[input] != 0) == on)
        return true;
    copy.mChair[input] = BoolToUBYTE(on);
    mChanged = true;
    copy.MarkDirty(AMA_CHAIR);
    return true;
}

void cAutoMicMixer::SetBMO(const cKVNetMessage& message)
{
    const int amm = message.mMethod - kBestMicOnBase;
    const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (value == mSyscallMembers.mBestMicOn[amm]) {
        InformOtherObjects(message);
        return;
    }
    if (amm >= mSyscallMembers.mNumberOfAMMs) {
        InformOwnUBYTE(UWORD(kBestMicOnBase + amm), mSyscallMembers.mBestMicOn[amm]);
        return;
    }
    mChanged = true;
    WriteSyscallMembers([amm, value](sCrossThreadMembers& m) {
        m.mBestMicOn[amm] = value;
        m.MarkDirty(AMA_BEST_MIC_ON);
    });
    SaveToStorage();
    InformOtherObjects(message);
}

void cAutoMicMixer::SetBypass(const cKVNetMessage& message)
{
    const int amm = message.mMethod - kBypassBase;
    const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (amm >= mSyscallMembers.mNumberOfAMMs) {
        if (value != mSyscallMembers.mBypass[amm])
            InformOwnUBYTE(UWORD(kBypassBase + amm), mSyscallMembers.mBypass[amm]);
        return;
    }
    if (value == mSyscallMembers.mBypass[amm])
        return;
    mChanged = true;
    sCrossThreadMembers& w = BeginChange();
    w.mBypass[amm] = value;
    w.MarkDirty(AMA_BYPASS);
    w.mSendGainBlock = 1;
    if (value != 0) {
        for (int input = 0; input < kNumberOfInputs; ++input) {
            if (w.mActive[input] != 0 && w.mAMMOfInput[input] == ULONG(amm)) {
                w.mSendGain[input] = kUnityGain;
                w.MarkSendGain(input);
            }
        }
    }
    Commit();
    InformOtherObjects(message);
}

void cAutoMicMixer::SetChannelMute(const cKVNetMessage& message, bool mutedByDCA)
{
    const int input = message.mMethod - (mutedByDCA ? kMutedByDCABase : kMainMuteBase);
    const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    (mutedByDCA ? mMutedByDCA : mMainMute)[input] = value;
    const UBYTE combined = BoolToUBYTE(mMainMute[input] != 0 || mMutedByDCA[input] != 0);
    if (combined == mSyscallMembers.mMute[input])
        return;
    WriteSyscallMembers([input, combined](sCrossThreadMembers& m) {
        m.mMute[input] = combined;
        m.MarkDirty(AMA_MUTE);
        m.mSendGainBlock = 1;
    });
    CalculateAMMInputGainFromLocal(input, mSyscallMembers);
    InformOwnUBYTE(UWORD(kMuteBase + input), combined);
}

void cAutoMicMixer::SetAMMFaderGain(const cKVNetMessage& message)
{
    const int input = message.mMethod - kFaderGainBase;
    SWORD gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (gain == kGainOff)
        gain = kFloor;
    if (gain == mSyscallMembers.mFaderGain[input])
        return;
    WriteSyscallMembers([input, gain](sCrossThreadMembers& m) {
        m.mFaderGain[input] = gain;
        m.MarkDirty(AMA_FADER_GAIN);
    });
    CalculateAMMInputGainFromLocal(input, mSyscallMembers);
    InformOtherObjects(message);
}

void cAutoMicMixer::CalculateAMMInputGainFromLocal(int input, const sCrossThreadMembers& copy)
{
    if (copy.mMute[input] != 0)
        WriteAMMInputGainFromLocal(kFloor, input);
    else if (copy.mFollowFader == 0)
        WriteAMMInputGainFromLocal(kUnityGain, input);
    else
        WriteAMMInputGainFromLocal(copy.mFaderGain[input], input);
}

void cAutoMicMixer::WriteAMMInputGainFromLocal(SWORD gain, int input)
{
    const ULONG word = gain < kLowestFollowedFaderGain ? 0 : ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0));
    WriteCoefficient(UWORD(mChannelBase[input] + kInputGainOffset), word);
}

void cAutoMicMixer::ValidateInputStereoStatusOnSyscall(sCrossThreadMembers& copy)
{
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (!copy.IsAssigned(input) || !IsInputPairStereo(input))
            continue;
        const ULONG amm = copy.mAMMOfInput[input];
        if (amm < ULONG(kMaximumAMMs) && copy.mSoloChannel[amm] != kNoSolo) {
            copy.mSoloChannel[amm] = kNoSolo;
            copy.MarkDirty(AMA_SOLO_CHANNEL);
        }
        copy.mActive[input] = 0;
        copy.mChair[input] = 0;
        copy.mPriority[input] = 0;
        copy.mSlotList[copy.mSlotOfInput[input]] = kEmptySlot;
        copy.mSlotOfInput[input] = kUnassignedSlot;
        copy.mAMMOfInput[input] = kNoAMM;
        copy.MarkDirty(AMA_ACTIVE);
        copy.MarkDirty(AMA_CHAIR);
        copy.MarkDirty(AMA_PRIORITY);
        copy.MarkDirty(AMA_SLOT_LIST);
    }
    copy.UpdateAnyAMMActive();
}

void cAutoMicMixer::ResetActiveInputStateOnSyscall(sCrossThreadMembers& copy)
{
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (copy.mActive[input] != 0 && copy.IsAssigned(input)) {
            ++copy.mActivePerAMM[copy.mAMMOfInput[input]];
            copy.mSendGain[input] = kGainOff;
            copy.mPreviousSendGain[input] = kUnityGain;
        } else {
            copy.mSendGain[input] = kUnityGain;
            copy.mPreviousSendGain[input] = kGainOff;
        }
        copy.MarkSendGain(input);
        copy.MarkPreviousSendGain(input);
    }
    copy.MarkDirty(AMA_ACTIVE_PER_AMM);
    for (int input = 0; input < kNumberOfInputs; ++input)
        CalculateAMMInputGainFromLocal(input, copy);
}

void cAutoMicMixer::NewInputStereoConfiguration()
{
    sCrossThreadMembers& w = BeginChange();
    bool unassigned = false;
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (w.IsAssigned(input) && IsInputPairStereo(input))
            unassigned = UnassignInputFromAMMOnSyscall(input, w) || unassigned;
    }
    if (unassigned)
        w.UpdateInputsToProcessOnSyscall();
    Commit();
    if (unassigned)
        InformSlotList();
}
