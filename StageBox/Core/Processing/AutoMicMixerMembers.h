#pragma once

#include "KVNet/Core/KVTypes.h"

// The automatic mic mixer's sizes and fixed values.
namespace AutoMicMixer {

constexpr int kNumberOfInputs = 128;
constexpr int kNumberOfSlots = 64;
constexpr int kMaximumAMMs = 4;
// The AMM of an unassigned input.
constexpr UBYTE kNoAMM = 4;
constexpr UBYTE kUnassignedSlot = 255;
constexpr UWORD kEmptySlot = 0xFFFF;
constexpr SWORD kNoSolo = -1;
constexpr int kNumberOfChairThresholds = 10;
// Levels and gains in 1/256 dB.
constexpr SWORD kFloor = -24576;
constexpr SWORD kUnityGain = 0;
constexpr SWORD kGainOff = -32767;

// The chair threshold level of index 1 to 10; 0 for an index outside them.
SWORD ChairThresholdLevel(int index);
// 1, 2 or 4 AMMs divide the slots; any other number is refused.
inline bool IsValidNumberOfAMMs(int number)
{
    return number == 1 || number == 2 || number == 4;
}

} // namespace AutoMicMixer

// The arrays whose changes travel between the two copies, each with its own dirty flag, in the
// order they travel.
enum eAMMMemberArray : int {
    AMA_SLOT_LIST,
    AMA_ACTIVE,
    AMA_SOLO_CHANNEL,
    AMA_PRIORITY,
    AMA_BEST_MIC_ON,
    AMA_BYPASS,
    AMA_CHAIR,
    AMA_INPUTS_TO_PROCESS,
    AMA_INPUTS_PER_AMM,
    AMA_MUTE,
    AMA_FADER_GAIN,
    AMA_ACTIVE_PER_AMM,
    AMA_NUMBER_OF_ARRAYS
};

// The state both halves of the automatic mic mixer need: the syscall side keeps one copy, the
// USB side another, and changes move from the first to the second under the members mutex.
// Everything is held by value, so a copy is a plain assignment and a transfer allocates nothing.
struct sCrossThreadMembers
{
    UWORD mSlotList[AutoMicMixer::kNumberOfSlots];
    UBYTE mActive[AutoMicMixer::kNumberOfInputs];
    SWORD mSoloChannel[AutoMicMixer::kMaximumAMMs];
    SWORD mPriority[AutoMicMixer::kNumberOfInputs];
    UBYTE mBestMicOn[AutoMicMixer::kMaximumAMMs];
    UBYTE mBypass[AutoMicMixer::kMaximumAMMs];
    UBYTE mChair[AutoMicMixer::kNumberOfInputs];

    // 1 NOM mode, 0 gain sharing.
    UBYTE mMode;
    // Half the hold-time parameter.
    UWORD mHoldTime;
    UBYTE mAttenPerOpenMic;
    SWORD mChairOverrideGain;
    UBYTE mFollowFader;
    UBYTE mNumberOfAMMs;
    SWORD mGateDepth;
    SWORD mChairThresholdIndex;
    SWORD mChairThresholdLevel;

    UBYTE mSlotOfInput[AutoMicMixer::kNumberOfInputs];
    ULONG mAMMOfInput[AutoMicMixer::kNumberOfInputs];
    SWORD mInputsToProcess[AutoMicMixer::kNumberOfSlots];
    UBYTE mInputsPerAMM[AutoMicMixer::kMaximumAMMs];
    UBYTE mMute[AutoMicMixer::kNumberOfInputs];
    SWORD mFaderGain[AutoMicMixer::kNumberOfInputs];
    UBYTE mActivePerAMM[AutoMicMixer::kMaximumAMMs];
    SWORD mPreviousSendGain[AutoMicMixer::kNumberOfInputs];
    SWORD mSendGain[AutoMicMixer::kNumberOfInputs];

    UBYTE mAnyAMMActive;
    UBYTE mResetRequest;
    UBYTE mSendGainChanged;
    UBYTE mSlotsPerAMM;

    UBYTE mDirty[AMA_NUMBER_OF_ARRAYS];
    UBYTE mPreviousSendGainDirty[AutoMicMixer::kNumberOfInputs];
    UBYTE mPreviousSendGainBlock;
    UBYTE mSendGainDirty[AutoMicMixer::kNumberOfInputs];
    UBYTE mSendGainUpdated[AutoMicMixer::kNumberOfInputs];
    // On the USB side it also means: rewrite every AMM gain.
    UBYTE mSendGainBlock;

    // The values a copy has before it is first filled: two AMMs of 32 empty slots, NOM mode.
    void SetInitialValues();
    void ClearFlags();
    void MarkDirty(eAMMMemberArray array) { mDirty[array] = 1; }
    // The per-input flags that make the USB side write the input's AMM gain.
    void MarkSendGain(int input);
    void MarkPreviousSendGain(int input);

    bool IsAssigned(int input) const { return mSlotOfInput[input] != AutoMicMixer::kUnassignedSlot; }
    bool ChannelIsSoloedOnSyscall(int input) const;
    // Some slot holds an active input.
    void UpdateAnyAMMActive();
    // Rebuilds the slot and AMM of every input from the slot list; inputs it does not name are
    // unassigned. The slots per AMM must be set.
    void RebuildAssignment();
    // Packs each AMM's assigned inputs to the front of its slot range, in slot order.
    void UpdateInputsToProcessOnSyscall();
};

// Moves the changes of source into destination: the scalars always, the arrays whose dirty
// flag is set and the flagged gains, clearing the source's flags as they move.
void GetDirtyMembers(sCrossThreadMembers& destination, sCrossThreadMembers& source);
