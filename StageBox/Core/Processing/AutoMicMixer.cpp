#include "StageBox/Core/Processing/AutoMicMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/BiquadFunctions.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace AutoMicMixer;

namespace {

constexpr UWORD kAMMStartSentinel = 19042;
constexpr UWORD kAMMEndSentinel = 11151;
constexpr UWORD kDefaultHPFFrequency = 10699;
constexpr UWORD kDefaultLPFFrequency = 56622;
constexpr double kSideChainQ = 0.707106781187;
constexpr double kSideChainRate = 96000.0;
constexpr double kLowestLPFFrequency = 40.0;
constexpr UWORD kSideChainHPFAddress = 44;
constexpr UWORD kSideChainLPFAddress = 49;
// A priority this close to 0 dB is 0 dB.
constexpr int kPrioritySnap = 51;
constexpr UWORD kPAFLLinkSource = PARAMETER_BASE + 0x495;
constexpr UWORD kSendSourceSelectPoint = PARAMETER_BASE + 1;
constexpr UWORD kInputMixerMainMuteBase = 0x3180;
constexpr UWORD kInputMixerTotalGainBase = 0xEC40;
constexpr UWORD kInputMixerMutedByDCABase = 0xEA00;

// Record offsets.
constexpr int kRecordActive = 1;
constexpr int kRecordSolo = 129;
constexpr int kRecordNumberOfAMMs = 137;
constexpr int kRecordSlotList = 138;
constexpr int kRecordMode = 266;
constexpr int kRecordHPF = 267;
constexpr int kRecordLPF = 269;
constexpr int kRecordGateDepth = 271;
constexpr int kRecordHoldTime = 273;
constexpr int kRecordAttenPerOpenMic = 275;
constexpr int kRecordPriority = 276;
constexpr int kRecordChair = 532;
constexpr int kRecordChairOverrideGain = 660;
constexpr int kRecordBestMicOn = 662;
constexpr int kRecordChairThreshold = 666;
constexpr int kRecordBypass = 668;
constexpr int kRecordFollowFader = 672;

int ChairThresholdIndexOf(UWORD value)
{
    return (int(value) - 32768) / 16;
}

UWORD ChairThresholdValueOf(int index)
{
    return UWORD(32768 + 16 * index);
}

bool IsValidPAFLSourcePoint(int point)
{
    return point == 0 || point == 3 || point == 4 || point == 7;
}

ULONG CoefficientWord(double coefficient)
{
    return ULONG(SLONG(coefficient * double(1 << 28)) + 8);
}

} // namespace

cAutoMicMixer::cAutoMicMixer(cNonVolatileStorageManager& storage, const sIPStereoConfigurationData& inputConfiguration,
                             cFPGAInputProc& inputProc, cUSBManager& usbManager)
    : cSingleRecordAudioObject(kObjectName, kNumberOfParameters, true, sStoreMethods{false, true, false})
    , cUSBDriverBase(usbManager)
    , mInputConfiguration(inputConfiguration)
    , mInputProc(inputProc)
    , mSentinels(kAMMStartSentinel, kAMMEndSentinel)
{
    mSyscallMembers.SetInitialValues();
    mSyscallMembers.ClearFlags();
    PlaceStorage(storage);
    for (int input = 0; input < kNumberOfInputs; ++input) {
        mChannelBase[input] = cFPGAInputProc::GetChannelBaseAddress(UBYTE(input));
        WriteCoefficient(mChannelBase[input], 0x10000000);
        mMainMute[input] = 1;
        mMutedByDCA[input] = 0;
    }
    if (mSentinels.AreCorrect(storage))
        LoadFromStorage();
    else {
        LoadDefaults();
        mSentinels.Write();
    }

    sCrossThreadMembers& members = mSyscallMembers;
    ValidateInputStereoStatusOnSyscall(members);
    members.mChairThresholdLevel = ChairThresholdLevel(members.mChairThresholdIndex);
    std::fill(std::begin(members.mActivePerAMM), std::end(members.mActivePerAMM), UBYTE(0));
    members.mResetRequest = 1;
    members.UpdateInputsToProcessOnSyscall();
    UpdateAndCalculateSCCoeffsOnSyscall();
    ResetActiveInputStateOnSyscall(members);
    SaveToStorage();

    for (int input = 0; input < kNumberOfInputs; ++input) {
        const bool gated = members.mActive[input] != 0 && members.IsAssigned(input) &&
                           members.mBypass[members.mAMMOfInput[input]] == 0;
        mOutputGains[input] = gated ? kGainOff : kUnityGain;
        mGainSharingGain[input] = kGainOff;
    }
    mOutputGainsNew = true;

    RequestStaticLinks();
    RequestPAFLLinks();

    mUSBMembers = mSyscallMembers;
    mSyscallMembers.ClearFlags();
    mUSBMembers.ClearFlags();
    mUSBMembers.mResetRequest = 1;
    ResetComputationOnUSB();
    std::memset(mRawMeters, 0, sizeof(mRawMeters));
    std::memset(mMeterReply, 0, sizeof(mMeterReply));
    AddDriver(kUSBOrderKey, 1);
}

cAutoMicMixer::~cAutoMicMixer()
{
    RemoveDriver();
    Unregister();
}

void cAutoMicMixer::PlaceStorage(cNonVolatileStorageManager& storage)
{
    mSentinels.PlaceFirst(storage);
    mStoredSlotList.Place(storage);
    mStoredActive.Place(storage);
    mStoredSoloChannel.Place(storage);
    mStoredMode.Place(storage);
    mHPFFrequency.Place(storage);
    mLPFFrequency.Place(storage);
    mStoredGateDepth.Place(storage);
    mStoredHoldTime.Place(storage);
    mStoredAttenPerOpenMic.Place(storage);
    mStoredPriority.Place(storage);
    mStoredChair.Place(storage);
    mStoredChairOverrideGain.Place(storage);
    mStoredBestMicOn.Place(storage);
    mStoredChairThresholdIndex.Place(storage);
    mStoredBypass.Place(storage);
    mStoredFollowFader.Place(storage);
    mStoredNumberOfAMMs.Place(storage);
    mPAFLSourcePoint.Place(storage);
    mSentinels.PlaceSecond(storage);
}

void cAutoMicMixer::LoadDefaults()
{
    sCrossThreadMembers& members = mSyscallMembers;
    members.SetInitialValues();
    members.ClearFlags();
    std::fill(std::begin(members.mBestMicOn), std::end(members.mBestMicOn), UBYTE(1));
    std::fill(std::begin(members.mBypass), std::end(members.mBypass), UBYTE(0));
    mHPFFrequency.Set(kDefaultHPFFrequency);
    mLPFFrequency.Set(kDefaultLPFFrequency);
    mPAFLSourcePoint.Set(0);
}

void cAutoMicMixer::LoadFromStorage()
{
    sCrossThreadMembers& members = mSyscallMembers;
    const UBYTE numberOfAMMs = mStoredNumberOfAMMs.Get();
    const SWORD chairThresholdIndex = mStoredChairThresholdIndex.Get();
    // Storage written by a fault elsewhere must not divide by zero or index past the table.
    if (!IsValidNumberOfAMMs(numberOfAMMs) || ChairThresholdLevel(chairThresholdIndex) == 0) {
        DebugErrTrace(TRACE_HERE, "AMM - stored settings unusable (AMMs %d, chair threshold %d), defaults loaded",
                      int(numberOfAMMs), int(chairThresholdIndex));
        LoadDefaults();
        return;
    }
    const auto slotList = mStoredSlotList.Get();
    const auto active = mStoredActive.Get();
    const auto solo = mStoredSoloChannel.Get();
    const auto priority = mStoredPriority.Get();
    const auto chair = mStoredChair.Get();
    const auto bestMicOn = mStoredBestMicOn.Get();
    const auto bypass = mStoredBypass.Get();
    std::copy(slotList.begin(), slotList.end(), members.mSlotList);
    std::copy(active.begin(), active.end(), members.mActive);
    std::copy(solo.begin(), solo.end(), members.mSoloChannel);
    std::copy(priority.begin(), priority.end(), members.mPriority);
    std::copy(chair.begin(), chair.end(), members.mChair);
    std::copy(bestMicOn.begin(), bestMicOn.end(), members.mBestMicOn);
    std::copy(bypass.begin(), bypass.end(), members.mBypass);
    members.mMode = mStoredMode.Get();
    members.mGateDepth = mStoredGateDepth.Get();
    members.mHoldTime = mStoredHoldTime.Get();
    members.mAttenPerOpenMic = mStoredAttenPerOpenMic.Get();
    members.mChairOverrideGain = mStoredChairOverrideGain.Get();
    members.mChairThresholdIndex = chairThresholdIndex;
    members.mFollowFader = mStoredFollowFader.Get();
    members.mNumberOfAMMs = numberOfAMMs;
    members.mSlotsPerAMM = UBYTE(kNumberOfSlots / numberOfAMMs);
    members.RebuildAssignment();
}

void cAutoMicMixer::SaveToStorage()
{
    const sCrossThreadMembers& members = mSyscallMembers;
    std::array<UWORD, kNumberOfSlots> slotList;
    std::array<UBYTE, kNumberOfInputs> active;
    std::array<SWORD, kMaximumAMMs> solo;
    std::array<SWORD, kNumberOfInputs> priority;
    std::array<UBYTE, kNumberOfInputs> chair;
    std::array<UBYTE, kMaximumAMMs> bestMicOn;
    std::array<UBYTE, kMaximumAMMs> bypass;
    std::copy(std::begin(members.mSlotList), std::end(members.mSlotList), slotList.begin());
    std::copy(std::begin(members.mActive), std::end(members.mActive), active.begin());
    std::copy(std::begin(members.mSoloChannel), std::end(members.mSoloChannel), solo.begin());
    std::copy(std::begin(members.mPriority), std::end(members.mPriority), priority.begin());
    std::copy(std::begin(members.mChair), std::end(members.mChair), chair.begin());
    std::copy(std::begin(members.mBestMicOn), std::end(members.mBestMicOn), bestMicOn.begin());
    std::copy(std::begin(members.mBypass), std::end(members.mBypass), bypass.begin());
    mStoredSlotList.Set(slotList);
    mStoredActive.Set(active);
    mStoredSoloChannel.Set(solo);
    mStoredPriority.Set(priority);
    mStoredChair.Set(chair);
    mStoredBestMicOn.Set(bestMicOn);
    mStoredBypass.Set(bypass);
    mStoredMode.Set(members.mMode);
    mStoredGateDepth.Set(members.mGateDepth);
    mStoredHoldTime.Set(members.mHoldTime);
    mStoredAttenPerOpenMic.Set(members.mAttenPerOpenMic);
    mStoredChairOverrideGain.Set(members.mChairOverrideGain);
    mStoredChairThresholdIndex.Set(members.mChairThresholdIndex);
    mStoredFollowFader.Set(members.mFollowFader);
    mStoredNumberOfAMMs.Set(members.mNumberOfAMMs);
}

sCrossThreadMembers& cAutoMicMixer::BeginChange()
{
    // The USB side clears flags in the syscall copy under the members mutex, so the whole copy
    // is read under it too.
    {
        std::lock_guard<std::mutex> lock(mMembersMutex);
        mWorking = mSyscallMembers;
    }
    mWorking.ClearFlags();
    return mWorking;
}

void cAutoMicMixer::Commit()
{
    {
        std::lock_guard<std::mutex> lock(mMembersMutex);
        GetDirtyMembers(mSyscallMembers, mWorking);
    }
    SaveToStorage();
    RaiseFlush();
}

void cAutoMicMixer::RaiseFlush()
{
    std::lock_guard<std::mutex> lock(mFlushMutex);
    mFlush = true;
}

void cAutoMicMixer::WriteCoefficient(UWORD address, ULONG word)
{
    std::lock_guard<std::mutex> lock(mHardwareMutex);
    mInputProc.WriteCoefficientMemory(address, word);
}

bool cAutoMicMixer::IsInputPairStereo(int input) const
{
    return mInputConfiguration.mIsStereo[input / 2] != 0;
}

void cAutoMicMixer::RequestStaticLinks()
{
    for (int input = 0; input < kNumberOfInputs; ++input) {
        CreateAssignmentsUtility("Input Mixer", UWORD(kInputMixerMainMuteBase + input), kObjectName,
                                 UWORD(kMainMuteBase + input), false, 0, 1);
        CreateAssignmentsUtility("Input Mixer", UWORD(kInputMixerTotalGainBase + input), kObjectName,
                                 UWORD(kFaderGainBase + input), false, 0, 1);
        CreateAssignmentsUtility("Input Mixer", UWORD(kInputMixerMutedByDCABase + input), kObjectName,
                                 UWORD(kMutedByDCABase + input), false, 0, 1);
    }
}

void cAutoMicMixer::RequestPAFLLinks()
{
    const int buses = gRKIdentification != nullptr ? gRKIdentification->GetMixerConfiguration().mNumberOfPAFLs : 0;
    for (int bus = 1; bus <= buses; ++bus) {
        char left[64];
        char right[64];
        std::snprintf(left, sizeof(left), "Send Source Select, %s %02d %s", "PAFL", bus, "Left");
        std::snprintf(right, sizeof(right), "Send Source Select, %s %02d %s", "PAFL", bus, "Right");
        CreateAssignmentsUtility(kObjectName, kPAFLLinkSource, left, kSendSourceSelectPoint, true, 0, 1);
        CreateAssignmentsUtility(kObjectName, kPAFLLinkSource, right, kSendSourceSelectPoint, false, 0, 1);
    }
}

void cAutoMicMixer::NewMixConfiguration()
{
    RequestPAFLLinks();
}

void cAutoMicMixer::UpdateAndCalculateSCCoeffsOnSyscall()
{
    const double period = 1.0 / kSideChainRate;
    const double hpf = UWORDToFreq(mHPFFrequency.Get());
    const double lpf = std::max(kLowestLPFFrequency, UWORDToFreq(mLPFFrequency.Get()));
    const sBiquadCoefficients high = cBiquadFunctions::HPF(kSideChainQ, hpf, 1.0, period, kSideChainRate);
    const sBiquadCoefficients low = cBiquadFunctions::LPF(kSideChainQ, lpf, 1.0, period, kSideChainRate);
    const sBiquadCoefficients* sections[2] = {&high, &low};
    const UWORD addresses[2] = {kSideChainHPFAddress, kSideChainLPFAddress};
    std::lock_guard<std::mutex> lock(mHardwareMutex);
    for (int n = 0; n < 2; ++n) {
        const sBiquadCoefficients& section = *sections[n];
        const double words[5] = {section.mB2, section.mB1, section.mB0, section.mMinusA2, section.mMinusA1};
        for (int w = 0; w < 5; ++w)
            mInputProc.WriteConstantsMemoryAsULONG(UWORD(addresses[n] + w), CoefficientWord(words[w]));
    }
}

void cAutoMicMixer::EntrypointMessage(cKVNetMessage& message)
{
    if (HandleStoreRequest(message))
        return;
    if (IsOwnParameter(message.mMethod)) {
        HandleParameter(message);
        return;
    }
    cSingleRecordAudioObject::EntrypointMessage(message);
}

void cAutoMicMixer::HandleParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kOutputGainsMethod) {
        InformOtherObjects(message);
        return;
    }
    if (method == kStatusRecordMethod) {
        ApplyStatusRecord(message, true);
        return;
    }
    if (method >= kReservedBase && method < kChairThresholdMethod) {
        InformOtherObjects(message);
        return;
    }
    if (method >= kMuteBase && method < kFaderGainBase) {
        cSingleRecordAudioObject::EntrypointMessage(message);
        return;
    }
    const UWORD length = method == kSlotListMethod ? UWORD(2 * kNumberOfSlots)
                         : (method >= kFaderGainBase && method < kMutedByDCABase) || method == kGateDepthMethod ||
                                 method == kHoldTimeMethod || (method >= kPriorityBase && method < kModeMethod) ||
                                 method == kHPFMethod || method == kLPFMethod || method == kChairOverrideGainMethod ||
                                 method == kChairThresholdMethod
                             ? UWORD(2)
                             : UWORD(1);
    if (!CheckParameterPayloadLength(*this, message, length))
        return;
    if (HandleScalarParameter(message))
        return;
    if (method >= kActiveBase && method < kNumberOfAMMsMethod)
        SetActiveIPsOnSyscall(message);
    else if (method == kNumberOfAMMsMethod)
        SetNumberOfAMMsOnSyscall(message);
    else if (method == kSlotListMethod)
        SetAMMChannelsOnSyscall(message);
    else if (method >= kSoloBase && method < kChairBase)
        SetChannelSoloFromMessage(message);
    else if (method >= kChairBase && method < kChairOverrideGainMethod)
        SetChairChannelFromMessage(message);
    else if (method >= kBestMicOnBase && method < kReservedBase)
        SetBMO(message);
    else if (method >= kBypassBase && method < kFollowFaderMethod)
        SetBypass(message);
    else if (method >= kFaderGainBase && method < kMutedByDCABase)
        SetAMMFaderGain(message);
    else if (method >= kMutedByDCABase && method < kMainMuteBase)
        SetChannelMute(message, true);
    else if (method >= kMainMuteBase && method < kStatusRecordMethod)
        SetChannelMute(message, false);
    else if (method == kPAFLSourcePointMethod)
        SetAMMInputPAFLSource(message);
}

// The stored scalars, each by its own setter: an unchanged value is only passed on; a new one
// is written into the syscall copy under the members mutex and handed to the USB side. The
// side-chain frequencies are always taken and the filter rewritten.
bool cAutoMicMixer::HandleScalarParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kHPFMethod)
        SetHPFFreq(message);
    else if (method == kLPFMethod)
        SetLPFFreq(message);
    else if (method == kGateDepthMethod)
        SetGateDepth(message);
    else if (method == kHoldTimeMethod)
        SetHoldTime(message);
    else if (method == kAttenPerOpenMicMethod)
        SetAttenuationPerOpenMic(message);
    else if (method >= kPriorityBase && method < kModeMethod)
        SetPriorityLevel(message);
    else if (method == kModeMethod)
        SetMode(message);
    else if (method == kChairOverrideGainMethod)
        SetChairOverrideGain(message);
    else if (method == kChairThresholdMethod)
        SetChairThreshold(message);
    else if (method == kFollowFaderMethod)
        SetFollowFaderMode(message);
    else
        return false;
    return true;
}

void cAutoMicMixer::SetHPFFreq(const cKVNetMessage& message)
{
    SetSideChainFrequency(mHPFFrequency, message);
}

void cAutoMicMixer::SetLPFFreq(const cKVNetMessage& message)
{
    SetSideChainFrequency(mLPFFrequency, message);
}

// Every side-chain frequency is taken, an unchanged one too, and the filter rewritten.
void cAutoMicMixer::SetSideChainFrequency(tStoredValue<UWORD>& frequency, const cKVNetMessage& message)
{
    frequency.Set(message.GetDataBufferUWORD(0));
    mChanged = true;
    UpdateAndCalculateSCCoeffsOnSyscall();
    InformOtherObjects(message);
}

void cAutoMicMixer::SetGateDepth(const cKVNetMessage& message)
{
    SetScalarMember(&sCrossThreadMembers::mGateDepth, UWORDToGain(message.GetDataBufferUWORD(0)), message);
}

void cAutoMicMixer::SetHoldTime(const cKVNetMessage& message)
{
    SetScalarMember(&sCrossThreadMembers::mHoldTime, UWORD(message.GetDataBufferUWORD(0) >> 1), message);
}

void cAutoMicMixer::SetAttenuationPerOpenMic(const cKVNetMessage& message)
{
    SetScalarMember(&sCrossThreadMembers::mAttenPerOpenMic, message.GetDataBufferUBYTE(0), message);
}

void cAutoMicMixer::SetPriorityLevel(const cKVNetMessage& message)
{
    const int input = message.mMethod - kPriorityBase;
    SWORD value = UWORDToGain(message.GetDataBufferUWORD(0));
    if (std::abs(int(value)) <= kPrioritySnap)
        value = 0;
    if (value != mSyscallMembers.mPriority[input]) {
        mChanged = true;
        WriteSyscallMembers([value, input](sCrossThreadMembers& m) {
            m.mPriority[input] = value;
            m.MarkDirty(AMA_PRIORITY);
        });
        SaveToStorage();
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::SetMode(const cKVNetMessage& message)
{
    SetScalarMember(&sCrossThreadMembers::mMode, BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0))), message);
}

void cAutoMicMixer::SetChairOverrideGain(const cKVNetMessage& message)
{
    SetScalarMember(&sCrossThreadMembers::mChairOverrideGain, UWORDToGain(message.GetDataBufferUWORD(0)), message);
}

void cAutoMicMixer::SetChairThreshold(const cKVNetMessage& message)
{
    const int index = ChairThresholdIndexOf(message.GetDataBufferUWORD(0));
    const SWORD level = ChairThresholdLevel(index);
    // The index addresses the ten-entry level table: one outside it would read past the table,
    // so it is refused and not passed on.
    if (level == 0) {
        DebugErrTrace(TRACE_HERE, "AMM - chair threshold index %d outside 1 to %d", index, kNumberOfChairThresholds);
        return;
    }
    if (index != mSyscallMembers.mChairThresholdIndex) {
        mChanged = true;
        WriteSyscallMembers([index, level](sCrossThreadMembers& m) {
            m.mChairThresholdIndex = SWORD(index);
            m.mChairThresholdLevel = level;
        });
        SaveToStorage();
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::SetFollowFaderMode(const cKVNetMessage& message)
{
    const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (value != mSyscallMembers.mFollowFader) {
        mChanged = true;
        WriteSyscallMembers([value](sCrossThreadMembers& m) { m.mFollowFader = value; });
        SaveToStorage();
        for (int input = 0; input < kNumberOfInputs; ++input)
            CalculateAMMInputGainFromLocal(input, mSyscallMembers);
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::SetAMMInputPAFLSource(const cKVNetMessage& message)
{
    const SBYTE point = message.GetDataBufferSBYTE(0);
    if (UBYTE(point) == mPAFLSourcePoint.Get())
        return;
    if (!IsValidPAFLSourcePoint(point)) {
        DebugErrTrace(TRACE_HERE, "Unhandled PAFL Source Point %d", int(point));
        return;
    }
    mPAFLSourcePoint.Set(UBYTE(point));
    InformOtherObjects(message);
}

std::array<SWORD, kNumberOfInputs> cAutoMicMixer::GetOutputGains()
{
    std::array<SWORD, kNumberOfInputs> gains;
    std::lock_guard<std::mutex> lock(mOutputGainsMutex);
    std::copy(std::begin(mOutputGains), std::end(mOutputGains), gains.begin());
    return gains;
}

// The syscall side's read of the gains the USB side published: false when there are none new
// and force is not set, and the message is then left alone.
bool cAutoMicMixer::PackOutputGainMessage(bool force)
{
    SWORD gains[kNumberOfInputs];
    {
        std::lock_guard<std::mutex> lock(mOutputGainsMutex);
        if (!mOutputGainsNew && !force)
            return false;
        std::copy(std::begin(mOutputGains), std::end(mOutputGains), gains);
        mOutputGainsNew = false;
    }
    mMessage.SetLength(2 * kNumberOfInputs);
    for (int input = 0; input < kNumberOfInputs; ++input)
        mMessage.SetDataBufferSWORD(gains[input], 2 * input);
    return true;
}

bool cAutoMicMixer::SendOutputGains(UWORD connectionId, UWORD handle, UWORD method, bool force)
{
    if (!PackOutputGainMessage(force))
        return false;
    if (handle == INVALID_HANDLE) {
        PrepareOwnParameterMessage(kOutputGainsMethod, 2 * kNumberOfInputs);
        InformOtherObjects(mMessage);
        return true;
    }
    AddressMessageTo(connectionId, handle, method);
    SyscallSendMessage(mMessage);
    return true;
}

// Rests until the USB side has new output gains; it wakes the mixer when it hands them over.
void cAutoMicMixer::ActionTick()
{
    if (!SendOutputGains(INVALID_CONNECTION_ID, INVALID_HANDLE, kOutputGainsMethod, false))
        RestFromTicks();
}

void cAutoMicMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sCrossThreadMembers& members = mSyscallMembers;
    const UWORD method = sourceMethod;
    if (method == kOutputGainsMethod) {
        SendOutputGains(connectionId, handle, destinationMethod, true);
    } else if (method >= kActiveBase && method < kNumberOfAMMsMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mActive[method - kActiveBase]);
    } else if (method == kNumberOfAMMsMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mNumberOfAMMs);
    } else if (method == kSlotListMethod) {
        InformSlotList();
    } else if (method == kGateDepthMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(members.mGateDepth));
    } else if (method == kHoldTimeMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, UWORD(members.mHoldTime * 2));
    } else if (method == kAttenPerOpenMicMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mAttenPerOpenMic);
    } else if (method >= kPriorityBase && method < kModeMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(members.mPriority[method - kPriorityBase]));
    } else if (method == kModeMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mMode);
    } else if (method == kHPFMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, mHPFFrequency.Get());
    } else if (method == kLPFMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, mLPFFrequency.Get());
    } else if (method >= kSoloBase && method < kChairBase) {
        AnswerUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(members.ChannelIsSoloedOnSyscall(method - kSoloBase)));
    } else if (method >= kChairBase && method < kChairOverrideGainMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mChair[method - kChairBase]);
    } else if (method == kChairOverrideGainMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(members.mChairOverrideGain));
    } else if (method >= kBestMicOnBase && method < kReservedBase) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mBestMicOn[method - kBestMicOnBase]);
    } else if (method >= kReservedBase && method < kChairThresholdMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, GainToUWORD(0));
    } else if (method == kChairThresholdMethod) {
        AnswerUWORD(connectionId, handle, destinationMethod, ChairThresholdValueOf(members.mChairThresholdIndex));
    } else if (method >= kBypassBase && method < kFollowFaderMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mBypass[method - kBypassBase]);
    } else if (method == kFollowFaderMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mFollowFader);
    } else if (method >= kMuteBase && method < kFaderGainBase) {
        AnswerUBYTE(connectionId, handle, destinationMethod, members.mMute[method - kMuteBase]);
    } else if (method == kStatusRecordMethod) {
        PackGetStatusMessage(mMessage);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    } else if (method == kPAFLSourcePointMethod) {
        AnswerUBYTE(connectionId, handle, destinationMethod, mPAFLSourcePoint.Get());
    } else {
        cSingleRecordAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

void cAutoMicMixer::InformSlotList()
{
    PrepareOwnParameterMessage(kSlotListMethod, 2 * kNumberOfSlots);
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        mMessage.SetDataBufferUWORD(mSyscallMembers.mSlotList[slot], 2 * slot);
    InformOtherObjects(mMessage);
}

void cAutoMicMixer::PackGetStatusMessage(cKVNetMessage& message) const
{
    const sCrossThreadMembers& members = mSyscallMembers;
    message.SetLength(kStatusRecordLength);
    message.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (int input = 0; input < kNumberOfInputs; ++input) {
        message.SetDataBufferUBYTE(members.mActive[input], kRecordActive + input);
        message.SetDataBufferUWORD(GainToUWORD(members.mPriority[input]), kRecordPriority + 2 * input);
        message.SetDataBufferUBYTE(members.mChair[input], kRecordChair + input);
    }
    for (int amm = 0; amm < kMaximumAMMs; ++amm) {
        message.SetDataBufferSWORD(members.mSoloChannel[amm], kRecordSolo + 2 * amm);
        message.SetDataBufferUBYTE(members.mBestMicOn[amm], kRecordBestMicOn + amm);
        message.SetDataBufferUBYTE(members.mBypass[amm], kRecordBypass + amm);
    }
    message.SetDataBufferUBYTE(members.mNumberOfAMMs, kRecordNumberOfAMMs);
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        message.SetDataBufferUWORD(members.mSlotList[slot], kRecordSlotList + 2 * slot);
    message.SetDataBufferUBYTE(members.mMode, kRecordMode);
    message.SetDataBufferUWORD(mHPFFrequency.Get(), kRecordHPF);
    message.SetDataBufferUWORD(mLPFFrequency.Get(), kRecordLPF);
    message.SetDataBufferUWORD(GainToUWORD(members.mGateDepth), kRecordGateDepth);
    message.SetDataBufferUWORD(UWORD(members.mHoldTime * 2), kRecordHoldTime);
    message.SetDataBufferUBYTE(members.mAttenPerOpenMic, kRecordAttenPerOpenMic);
    message.SetDataBufferUWORD(GainToUWORD(members.mChairOverrideGain), kRecordChairOverrideGain);
    message.SetDataBufferUWORD(ChairThresholdValueOf(members.mChairThresholdIndex), kRecordChairThreshold);
    message.SetDataBufferUBYTE(members.mFollowFader, kRecordFollowFader);
}

void cAutoMicMixer::GetStatus(const cKVNetMessage& request)
{
    PackGetStatusMessage(mMessage);
    ReplyOK(request);
}

void cAutoMicMixer::SetStatus(const cKVNetMessage& message)
{
    ApplyStatusRecord(message, false);
}

// The whole record is checked before anything of it is taken: a number of AMMs that does not
// divide the slots, a chair threshold outside the table, or a slot or solo entry naming no
// input would leave the two halves computing with nonsense.
bool cAutoMicMixer::CheckStatusRecord(const cKVNetMessage& message) const
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "AMM - Mismatch version numbers");
        return false;
    }
    if (message.GetLength() < kStatusRecordLength) {
        DebugErrTrace(TRACE_HERE, "AMM - record of %d bytes refused, %d expected", int(message.GetLength()),
                      int(kStatusRecordLength));
        return false;
    }
    const int numberOfAMMs = message.GetDataBufferUBYTE(kRecordNumberOfAMMs);
    if (!IsValidNumberOfAMMs(numberOfAMMs)) {
        DebugErrTrace(TRACE_HERE, "AMM - record refused: invalid number of AMMs: %d", numberOfAMMs);
        return false;
    }
    const int index = ChairThresholdIndexOf(message.GetDataBufferUWORD(kRecordChairThreshold));
    if (ChairThresholdLevel(index) == 0) {
        DebugErrTrace(TRACE_HERE, "AMM - record refused: chair threshold index %d", index);
        return false;
    }
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const UWORD input = message.GetDataBufferUWORD(kRecordSlotList + 2 * slot);
        if (input != kEmptySlot && input >= kNumberOfInputs) {
            DebugErrTrace(TRACE_HERE, "AMM - record refused: slot %d holds input %d", slot, int(input));
            return false;
        }
    }
    for (int amm = 0; amm < kMaximumAMMs; ++amm) {
        const SWORD solo = message.GetDataBufferSWORD(kRecordSolo + 2 * amm);
        if (solo != kNoSolo && (solo < 0 || solo >= kNumberOfInputs)) {
            DebugErrTrace(TRACE_HERE, "AMM - record refused: AMM %d solos input %d", amm, int(solo));
            return false;
        }
    }
    return true;
}

void cAutoMicMixer::ApplyStatusRecord(const cKVNetMessage& message, bool fromParameter)
{
    if (!CheckStatusRecord(message))
        return;
    sCrossThreadMembers& w = BeginChange();
    for (int input = 0; input < kNumberOfInputs; ++input) {
        w.mActive[input] = BoolToUBYTE(message.GetDataBufferUBYTE(kRecordActive + input) != 0);
        w.mPriority[input] = UWORDToGain(message.GetDataBufferUWORD(kRecordPriority + 2 * input));
        w.mChair[input] = BoolToUBYTE(message.GetDataBufferUBYTE(kRecordChair + input) != 0);
    }
    for (int amm = 0; amm < kMaximumAMMs; ++amm) {
        w.mSoloChannel[amm] = message.GetDataBufferSWORD(kRecordSolo + 2 * amm);
        w.mBestMicOn[amm] = BoolToUBYTE(message.GetDataBufferUBYTE(kRecordBestMicOn + amm) != 0);
        w.mBypass[amm] = BoolToUBYTE(message.GetDataBufferUBYTE(kRecordBypass + amm) != 0);
    }
    w.mNumberOfAMMs = message.GetDataBufferUBYTE(kRecordNumberOfAMMs);
    w.mSlotsPerAMM = UBYTE(kNumberOfSlots / w.mNumberOfAMMs);
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        w.mSlotList[slot] = message.GetDataBufferUWORD(kRecordSlotList + 2 * slot);
    w.RebuildAssignment();
    w.mMode = BoolToUBYTE(message.GetDataBufferUBYTE(kRecordMode) != 0);
    w.mGateDepth = UWORDToGain(message.GetDataBufferUWORD(kRecordGateDepth));
    w.mHoldTime = UWORD(message.GetDataBufferUWORD(kRecordHoldTime) >> 1);
    w.mAttenPerOpenMic = message.GetDataBufferUBYTE(kRecordAttenPerOpenMic);
    w.mChairOverrideGain = UWORDToGain(message.GetDataBufferUWORD(kRecordChairOverrideGain));
    w.mChairThresholdIndex = SWORD(ChairThresholdIndexOf(message.GetDataBufferUWORD(kRecordChairThreshold)));
    w.mFollowFader = BoolToUBYTE(message.GetDataBufferUBYTE(kRecordFollowFader) != 0);
    // Only assigned, active inputs may be soloed, each in its own AMM.
    for (int amm = 0; amm < kMaximumAMMs; ++amm) {
        const SWORD solo = w.mSoloChannel[amm];
        if (solo != kNoSolo && (!w.IsAssigned(solo) || w.mAMMOfInput[solo] != ULONG(amm) || w.mActive[solo] == 0))
            w.mSoloChannel[amm] = kNoSolo;
    }
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (!w.IsAssigned(input)) {
            w.mActive[input] = 0;
            w.mChair[input] = 0;
        }
    }
    for (int array = AMA_SLOT_LIST; array <= AMA_CHAIR; ++array)
        w.MarkDirty(eAMMMemberArray(array));
    w.mSendGainBlock = 1;
    mHPFFrequency.Set(message.GetDataBufferUWORD(kRecordHPF));
    mLPFFrequency.Set(message.GetDataBufferUWORD(kRecordLPF));

    ValidateInputStereoStatusOnSyscall(w);
    w.mChairThresholdLevel = ChairThresholdLevel(w.mChairThresholdIndex);
    std::fill(std::begin(w.mActivePerAMM), std::end(w.mActivePerAMM), UBYTE(0));
    w.mResetRequest = 1;
    w.UpdateInputsToProcessOnSyscall();
    UpdateAndCalculateSCCoeffsOnSyscall();
    ResetActiveInputStateOnSyscall(w);
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (w.IsAssigned(input) && w.mActive[input] != 0 && w.mBypass[w.mAMMOfInput[input]] != 0) {
            w.mSendGain[input] = kUnityGain;
            w.MarkSendGain(input);
        }
    }
    Commit();
    InformAll(!fromParameter);
}

void cAutoMicMixer::InformAll(bool withRecord)
{
    const sCrossThreadMembers& members = mSyscallMembers;
    if (withRecord) {
        PrepareOwnParameterMessage(kStatusRecordMethod, kStatusRecordLength);
        PackGetStatusMessage(mMessage);
        InformOtherObjects(mMessage);
    }
    for (int input = 0; input < kNumberOfInputs; ++input)
        InformOwnUBYTE(UWORD(kActiveBase + input), members.mActive[input]);
    for (int input = 0; input < kNumberOfInputs; ++input)
        InformBool(UWORD(kSoloBase + input), members.ChannelIsSoloedOnSyscall(input));
    InformOwnUBYTE(kNumberOfAMMsMethod, members.mNumberOfAMMs);
    InformSlotList();
    InformOwnUBYTE(kModeMethod, members.mMode);
    InformOwnUWORD(kHPFMethod, mHPFFrequency.Get());
    InformOwnUWORD(kLPFMethod, mLPFFrequency.Get());
    InformOwnUWORD(kGateDepthMethod, GainToUWORD(members.mGateDepth));
    InformOwnUWORD(kHoldTimeMethod, UWORD(members.mHoldTime * 2));
    InformOwnUBYTE(kAttenPerOpenMicMethod, members.mAttenPerOpenMic);
    for (int input = 0; input < kNumberOfInputs; ++input)
        InformOwnUWORD(UWORD(kPriorityBase + input), GainToUWORD(members.mPriority[input]));
    for (int input = 0; input < kNumberOfInputs; ++input)
        InformOwnUBYTE(UWORD(kChairBase + input), members.mChair[input]);
    InformOwnUWORD(kChairOverrideGainMethod, GainToUWORD(members.mChairOverrideGain));
    for (int amm = 0; amm < kMaximumAMMs; ++amm)
        InformOwnUBYTE(UWORD(kBestMicOnBase + amm), members.mBestMicOn[amm]);
    InformOwnUWORD(kChairThresholdMethod, ChairThresholdValueOf(members.mChairThresholdIndex));
    for (int amm = 0; amm < kMaximumAMMs; ++amm)
        InformOwnUBYTE(UWORD(kBypassBase + amm), members.mBypass[amm]);
    InformOwnUBYTE(kFollowFaderMethod, members.mFollowFader);
}
