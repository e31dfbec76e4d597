#include "StageBox/Core/Processing/AutoMicMixerMembers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

using namespace AutoMicMixer;

namespace {

constexpr SWORD kChairThresholdLevels[kNumberOfChairThresholds] = {-5120,  -6400,  -7680,  -8704,  -10240,
                                                                   -11520, -12800, -15360, -16384, -18432};

template <typename T, size_t N>
void CopyArray(T (&destination)[N], const T (&source)[N])
{
    std::memcpy(destination, source, sizeof(destination));
}

// Moves one flag: set in the destination when set in the source, then cleared in the source.
void MoveFlag(UBYTE& destination, UBYTE& source)
{
    if (source != 0) {
        destination = 1;
        source = 0;
    }
}

} // namespace

SWORD AutoMicMixer::ChairThresholdLevel(int index)
{
    if (index < 1 || index > kNumberOfChairThresholds)
        return 0;
    return kChairThresholdLevels[index - 1];
}

void sCrossThreadMembers::SetInitialValues()
{
    std::memset(this, 0, sizeof(*this));
    std::fill(std::begin(mSlotList), std::end(mSlotList), kEmptySlot);
    std::fill(std::begin(mSoloChannel), std::end(mSoloChannel), kNoSolo);
    const UBYTE bestMicOn[kMaximumAMMs] = {1, 1, 0, 0};
    const UBYTE bypass[kMaximumAMMs] = {0, 0, 1, 1};
    CopyArray(mBestMicOn, bestMicOn);
    CopyArray(mBypass, bypass);
    mMode = 1;
    mHoldTime = 150;
    mAttenPerOpenMic = 0;
    mChairOverrideGain = -2560;
    mFollowFader = 1;
    mNumberOfAMMs = 2;
    mGateDepth = -10240;
    mChairThresholdIndex = 5;
    mChairThresholdLevel = -10240;
    mSlotsPerAMM = 32;
    std::fill(std::begin(mSlotOfInput), std::end(mSlotOfInput), kUnassignedSlot);
    std::fill(std::begin(mAMMOfInput), std::end(mAMMOfInput), ULONG(kNoAMM));
}

void sCrossThreadMembers::ClearFlags()
{
    mResetRequest = 0;
    mSendGainChanged = 0;
    std::fill(std::begin(mDirty), std::end(mDirty), UBYTE(0));
    std::fill(std::begin(mPreviousSendGainDirty), std::end(mPreviousSendGainDirty), UBYTE(0));
    std::fill(std::begin(mSendGainDirty), std::end(mSendGainDirty), UBYTE(0));
    std::fill(std::begin(mSendGainUpdated), std::end(mSendGainUpdated), UBYTE(0));
    mPreviousSendGainBlock = 0;
    mSendGainBlock = 0;
}

void sCrossThreadMembers::MarkSendGain(int input)
{
    mSendGainDirty[input] = 1;
    mSendGainUpdated[input] = 1;
    mSendGainBlock = 1;
    mSendGainChanged = 1;
}

void sCrossThreadMembers::MarkPreviousSendGain(int input)
{
    mPreviousSendGainDirty[input] = 1;
    mPreviousSendGainBlock = 1;
}

bool sCrossThreadMembers::ChannelIsSoloedOnSyscall(int input) const
{
    return std::find(std::begin(mSoloChannel), std::end(mSoloChannel), SWORD(input)) != std::end(mSoloChannel);
}

void sCrossThreadMembers::UpdateAnyAMMActive()
{
    mAnyAMMActive = 0;
    for (UWORD input : mSlotList) {
        if (input < kNumberOfInputs && mActive[input] != 0) {
            mAnyAMMActive = 1;
            return;
        }
    }
}

void sCrossThreadMembers::RebuildAssignment()
{
    std::fill(std::begin(mSlotOfInput), std::end(mSlotOfInput), kUnassignedSlot);
    std::fill(std::begin(mAMMOfInput), std::end(mAMMOfInput), ULONG(kNoAMM));
    const int perAMM = std::max<int>(mSlotsPerAMM, 1);
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const UWORD input = mSlotList[slot];
        if (input >= kNumberOfInputs || IsAssigned(input)) {
            // A slot naming no input, or an input placed in an earlier slot, is empty.
            mSlotList[slot] = kEmptySlot;
            continue;
        }
        mSlotOfInput[input] = UBYTE(slot);
        mAMMOfInput[input] = ULONG(slot / perAMM);
    }
}

void sCrossThreadMembers::UpdateInputsToProcessOnSyscall()
{
    const int perAMM = mSlotsPerAMM;
    for (int amm = 0; amm < mNumberOfAMMs && amm < kMaximumAMMs; ++amm) {
        const int first = amm * perAMM;
        int count = 0;
        for (int slot = first; slot < first + perAMM && slot < kNumberOfSlots; ++slot) {
            if (mSlotList[slot] != kEmptySlot)
                mInputsToProcess[first + count++] = SWORD(mSlotList[slot]);
        }
        for (int entry = first + count; entry < first + perAMM && entry < kNumberOfSlots; ++entry)
            mInputsToProcess[entry] = -1;
        mInputsPerAMM[amm] = UBYTE(count);
    }
    MarkDirty(AMA_INPUTS_TO_PROCESS);
    MarkDirty(AMA_INPUTS_PER_AMM);
}

void GetDirtyMembers(sCrossThreadMembers& destination, sCrossThreadMembers& source)
{
    destination.mMode = source.mMode;
    destination.mHoldTime = source.mHoldTime;
    destination.mAttenPerOpenMic = source.mAttenPerOpenMic;
    destination.mChairOverrideGain = source.mChairOverrideGain;
    destination.mFollowFader = source.mFollowFader;
    destination.mNumberOfAMMs = source.mNumberOfAMMs;
    destination.mGateDepth = source.mGateDepth;
    destination.mChairThresholdIndex = source.mChairThresholdIndex;
    destination.mSlotsPerAMM = source.mSlotsPerAMM;
    destination.mChairThresholdLevel = source.mChairThresholdLevel;
    destination.mAnyAMMActive = source.mAnyAMMActive;

    MoveFlag(destination.mResetRequest, source.mResetRequest);
    MoveFlag(destination.mSendGainChanged, source.mSendGainChanged);

    for (int array = 0; array < AMA_NUMBER_OF_ARRAYS; ++array) {
        if (source.mDirty[array] == 0)
            continue;
        switch (array) {
        case AMA_SLOT_LIST:
            CopyArray(destination.mSlotList, source.mSlotList);
            CopyArray(destination.mSlotOfInput, source.mSlotOfInput);
            CopyArray(destination.mAMMOfInput, source.mAMMOfInput);
            break;
        case AMA_ACTIVE: CopyArray(destination.mActive, source.mActive); break;
        case AMA_SOLO_CHANNEL: CopyArray(destination.mSoloChannel, source.mSoloChannel); break;
        case AMA_PRIORITY: CopyArray(destination.mPriority, source.mPriority); break;
        case AMA_BEST_MIC_ON: CopyArray(destination.mBestMicOn, source.mBestMicOn); break;
        case AMA_BYPASS: CopyArray(destination.mBypass, source.mBypass); break;
        case AMA_CHAIR: CopyArray(destination.mChair, source.mChair); break;
        case AMA_INPUTS_TO_PROCESS: CopyArray(destination.mInputsToProcess, source.mInputsToProcess); break;
        case AMA_INPUTS_PER_AMM: CopyArray(destination.mInputsPerAMM, source.mInputsPerAMM); break;
        case AMA_MUTE: CopyArray(destination.mMute, source.mMute); break;
        case AMA_FADER_GAIN: CopyArray(destination.mFaderGain, source.mFaderGain); break;
        case AMA_ACTIVE_PER_AMM: CopyArray(destination.mActivePerAMM, source.mActivePerAMM); break;
        default: break;
        }
        MoveFlag(destination.mDirty[array], source.mDirty[array]);
    }

    if (source.mPreviousSendGainBlock != 0) {
        for (int input = 0; input < kNumberOfInputs; ++input) {
            if (source.mPreviousSendGainDirty[input] != 0)
                destination.mPreviousSendGain[input] = source.mPreviousSendGain[input];
            MoveFlag(destination.mPreviousSendGainDirty[input], source.mPreviousSendGainDirty[input]);
        }
        MoveFlag(destination.mPreviousSendGainBlock, source.mPreviousSendGainBlock);
    }
    if (source.mSendGainBlock != 0) {
        for (int input = 0; input < kNumberOfInputs; ++input) {
            if (source.mSendGainDirty[input] != 0)
                destination.mSendGain[input] = source.mSendGain[input];
            MoveFlag(destination.mSendGainDirty[input], source.mSendGainDirty[input]);
        }
        MoveFlag(destination.mSendGainBlock, source.mSendGainBlock);
    }
    for (int input = 0; input < kNumberOfInputs; ++input)
        MoveFlag(destination.mSendGainUpdated[input], source.mSendGainUpdated[input]);
}
