#pragma once

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/USBDriverBase.h"
#include "StageBox/Core/AudioObjects/SingleRecordObject.h"
#include "StageBox/Core/Processing/AutoMicMixerMembers.h"
#include "StageBox/Core/Processing/StoredValue.h"

#include <array>
#include <mutex>

class cFPGAInputProc;
class cNonVolatileStorageManager;

// "AutoMicMixer": up to four automatic mic mixers (AMMs) over the 128 input channels, sharing
// 64 slots. The syscall side takes the parameters, keeps the stored values and the scene
// record and writes the AMM input gains; the USB side reads the level meters every cycle,
// computes each AMM's gains (gating by the number of open mics, or gain sharing) and writes
// them. The halves share two copies of their state: the syscall side commits its changes
// into its copy under the members mutex and raises the flush flag; the USB side takes them
// into its own copy when it sees the flag.
class cAutoMicMixer : public cSingleRecordAudioObject, public cUSBDriverBase
{
public:
    static constexpr const char* kObjectName = "AutoMicMixer";
    static constexpr UWORD kNumberOfParameters = 1174;
    static constexpr UWORD kOutputGainsMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kActiveBase = PARAMETER_BASE + 1;
    static constexpr UWORD kNumberOfAMMsMethod = PARAMETER_BASE + 129;
    static constexpr UWORD kSlotListMethod = PARAMETER_BASE + 130;
    static constexpr UWORD kGateDepthMethod = PARAMETER_BASE + 131;
    static constexpr UWORD kHoldTimeMethod = PARAMETER_BASE + 132;
    static constexpr UWORD kAttenPerOpenMicMethod = PARAMETER_BASE + 133;
    static constexpr UWORD kPriorityBase = PARAMETER_BASE + 134;
    static constexpr UWORD kModeMethod = PARAMETER_BASE + 262;
    static constexpr UWORD kHPFMethod = PARAMETER_BASE + 263;
    static constexpr UWORD kLPFMethod = PARAMETER_BASE + 264;
    static constexpr UWORD kSoloBase = PARAMETER_BASE + 265;
    static constexpr UWORD kChairBase = PARAMETER_BASE + 393;
    static constexpr UWORD kChairOverrideGainMethod = PARAMETER_BASE + 521;
    static constexpr UWORD kBestMicOnBase = PARAMETER_BASE + 522;
    static constexpr UWORD kReservedBase = PARAMETER_BASE + 526;
    static constexpr UWORD kChairThresholdMethod = PARAMETER_BASE + 654;
    static constexpr UWORD kBypassBase = PARAMETER_BASE + 655;
    static constexpr UWORD kFollowFaderMethod = PARAMETER_BASE + 659;
    static constexpr UWORD kMuteBase = PARAMETER_BASE + 660;
    static constexpr UWORD kFaderGainBase = PARAMETER_BASE + 788;
    static constexpr UWORD kMutedByDCABase = PARAMETER_BASE + 916;
    static constexpr UWORD kMainMuteBase = PARAMETER_BASE + 1044;
    static constexpr UWORD kStatusRecordMethod = PARAMETER_BASE + 1172;
    static constexpr UWORD kPAFLSourcePointMethod = PARAMETER_BASE + 1173;

    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 673;
    static constexpr UBYTE kUSBOrderKey = 16;
    // A meter reply: a 2-byte head, then one 6-byte entry per input.
    static constexpr int kMeterReplyLength = 770;
    // Where the AMM input gain lies from an input channel's base address.
    static constexpr UWORD kInputGainOffset = 115;

    cAutoMicMixer(cNonVolatileStorageManager& storage, const sIPStereoConfigurationData& inputConfiguration,
                  cFPGAInputProc& inputProc, cUSBManager& usbManager);
    ~cAutoMicMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // The rack's number of PAFL buses changed: the PAFL links are requested again.
    void NewMixConfiguration();
    // The input stereo configuration changed: inputs now paired leave their AMMs.
    void NewInputStereoConfiguration();

    // The USB side; run by the thread that drives the USB manager's cycle.
    bool USBSetup() override;
    void USBReturn() override;

    // Takes count meter words from a reply of length bytes (the 24-bit big-endian value in the
    // last three bytes of each entry); false, taking nothing, when the reply is too short.
    static bool ExtractFDSPMeterDataOnUSB(const UBYTE* reply, int length, ULONG* destination, int count);

    // The record as the store protocol sends it.
    void PackGetStatusMessage(cKVNetMessage& message) const;

    // What the syscall side holds; syscall thread only.
    const sCrossThreadMembers& SyscallMembers() const { return mSyscallMembers; }
    UWORD GetHPFFrequency() const { return mHPFFrequency.Get(); }
    UWORD GetLPFFrequency() const { return mLPFFrequency.Get(); }
    UBYTE GetPAFLSourcePoint() const { return mPAFLSourcePoint.Get(); }
    // The gains the USB side last produced.
    std::array<SWORD, AutoMicMixer::kNumberOfInputs> GetOutputGains();

protected:
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;

    // Reads one meter reply into the buffer; false when none can be had. The editor opens no
    // device, so there is never one here.
    virtual bool ReadMeterReply(UBYTE (&reply)[kMeterReplyLength]);

private:
    // Syscall side: storage, records, scalar parameters and links.
    void PlaceStorage(cNonVolatileStorageManager& storage);
    void LoadDefaults();
    void LoadFromStorage();
    void SaveToStorage();
    void ApplyStatusRecord(const cKVNetMessage& message, bool fromParameter);
    bool CheckStatusRecord(const cKVNetMessage& message) const;
    void InformAll(bool withRecord);
    void UpdateAndCalculateSCCoeffsOnSyscall();
    void RequestStaticLinks();
    void RequestPAFLLinks();
    // False when there were no new gains to send (and force was not set).
    bool SendOutputGains(UWORD connectionId, UWORD handle, UWORD method, bool force);
    bool PackOutputGainMessage(bool force);
    void HandleParameter(cKVNetMessage& message);
    bool HandleScalarParameter(cKVNetMessage& message);
    void SetHPFFreq(const cKVNetMessage& message);
    void SetLPFFreq(const cKVNetMessage& message);
    void SetSideChainFrequency(tStoredValue<UWORD>& frequency, const cKVNetMessage& message);
    void SetGateDepth(const cKVNetMessage& message);
    void SetHoldTime(const cKVNetMessage& message);
    void SetAttenuationPerOpenMic(const cKVNetMessage& message);
    void SetPriorityLevel(const cKVNetMessage& message);
    void SetMode(const cKVNetMessage& message);
    void SetChairOverrideGain(const cKVNetMessage& message);
    void SetChairThreshold(const cKVNetMessage& message);
    void SetFollowFaderMode(const cKVNetMessage& message);
    void SetAMMInputPAFLSource(const cKVNetMessage& message);

    // The working copy: taken from the syscall copy, changed, committed back.
    sCrossThreadMembers& BeginChange();
    void Commit();
    void RaiseFlush();
    // A single value written into the syscall copy under the members mutex.
    template <typename tWrite>
    void WriteSyscallMembers(tWrite write)
    {
        {
            std::lock_guard<std::mutex> lock(mMembersMutex);
            write(mSyscallMembers);
        }
        RaiseFlush();
    }
    // A stored scalar: a new value is written into the syscall copy and saved; new or not, the
    // message is passed on.
    template <typename tValue>
    void SetScalarMember(tValue sCrossThreadMembers::*member, tValue value, const cKVNetMessage& message)
    {
        if (value != mSyscallMembers.*member) {
            mChanged = true;
            WriteSyscallMembers([member, value](sCrossThreadMembers& m) { m.*member = value; });
            SaveToStorage();
        }
        InformOtherObjects(message);
    }

    // Syscall side: assignment and channel states.
    bool IsInputPairStereo(int input) const;
    void SetActiveIPsOnSyscall(const cKVNetMessage& message);
    void UpdateActiveInputStateOnSyscall(bool active, int input, sCrossThreadMembers& copy);
    void SetNumberOfAMMsOnSyscall(const cKVNetMessage& message);
    void SetAMMChannelsOnSyscall(const cKVNetMessage& message);
    bool AssignInputToAMMOnSyscall(int input, int amm, int position, sCrossThreadMembers& copy);
    bool UnassignInputFromAMMOnSyscall(int input, sCrossThreadMembers& copy);
    void SetChannelSoloFromMessage(const cKVNetMessage& message);
    bool SetChannelSoloOnSyscall(bool on, int input, sCrossThreadMembers& copy);
    void SetChairChannelFromMessage(const cKVNetMessage& message);
    bool SetChairChannelOnSyscall(bool on, int input, sCrossThreadMembers& copy);
    void SetBMO(const cKVNetMessage& message);
    void SetBypass(const cKVNetMessage& message);
    void SetChannelMute(const cKVNetMessage& message, bool mutedByDCA);
    void SetAMMFaderGain(const cKVNetMessage& message);
    void CalculateAMMInputGainFromLocal(int input, const sCrossThreadMembers& copy);
    void WriteAMMInputGainFromLocal(SWORD gain, int input);
    void ValidateInputStereoStatusOnSyscall(sCrossThreadMembers& copy);
    void ResetActiveInputStateOnSyscall(sCrossThreadMembers& copy);
    void InformSlotList();
    void InformBool(UWORD method, bool value) { InformOwnUBYTE(method, BoolToUBYTE(value)); }

    // USB side.
    void ResetComputationOnUSB();
    void SendGainControlMessageToFPGAOnUSB();
    void UpdateLastOpenChannelOnUSB(int amm);
    void NOMCalcOnUSB(int amm);
    UBYTE CalculateBestMicOnUSB(int amm);
    UBYTE CalculateAdaptiveThresholdOnUSB(int amm);
    UBYTE CalculateOpenStatesOnUSB(int amm, bool bestMic);
    void VintraCalcOnUSB(int amm);
    void WriteCoefficient(UWORD address, ULONG word);


    const sIPStereoConfigurationData& mInputConfiguration;
    cFPGAInputProc& mInputProc;

    // Stored values, in the storage's order.
    cStoredSentinels mSentinels;
    tStoredValue<std::array<UWORD, AutoMicMixer::kNumberOfSlots>> mStoredSlotList;
    tStoredValue<std::array<UBYTE, AutoMicMixer::kNumberOfInputs>> mStoredActive;
    tStoredValue<std::array<SWORD, AutoMicMixer::kMaximumAMMs>> mStoredSoloChannel;
    tStoredValue<UBYTE> mStoredMode;
    tStoredValue<UWORD> mHPFFrequency;
    tStoredValue<UWORD> mLPFFrequency;
    tStoredValue<SWORD> mStoredGateDepth;
    tStoredValue<UWORD> mStoredHoldTime;
    tStoredValue<UBYTE> mStoredAttenPerOpenMic;
    tStoredValue<std::array<SWORD, AutoMicMixer::kNumberOfInputs>> mStoredPriority;
    tStoredValue<std::array<UBYTE, AutoMicMixer::kNumberOfInputs>> mStoredChair;
    tStoredValue<SWORD> mStoredChairOverrideGain;
    tStoredValue<std::array<UBYTE, AutoMicMixer::kMaximumAMMs>> mStoredBestMicOn;
    tStoredValue<SWORD> mStoredChairThresholdIndex;
    tStoredValue<std::array<UBYTE, AutoMicMixer::kMaximumAMMs>> mStoredBypass;
    tStoredValue<UBYTE> mStoredFollowFader;
    tStoredValue<UBYTE> mStoredNumberOfAMMs;
    tStoredValue<UBYTE> mPAFLSourcePoint;

    // Written by the syscall thread only under mMembersMutex; the USB side clears its flags
    // under the same mutex.
    sCrossThreadMembers mSyscallMembers;
    // The syscall thread's scratch copy for changes of several items.
    sCrossThreadMembers mWorking;
    // The USB thread's own copy.
    sCrossThreadMembers mUSBMembers;

    UBYTE mMainMute[AutoMicMixer::kNumberOfInputs];
    UBYTE mMutedByDCA[AutoMicMixer::kNumberOfInputs];
    UWORD mChannelBase[AutoMicMixer::kNumberOfInputs];

    // Non-recursive standard mutexes: the rack's processing depends on nothing beyond the
    // standard library, so it takes no Qt mutex.
    std::mutex mMembersMutex;
    std::mutex mFlushMutex;
    bool mFlush = false;
    std::mutex mOutputGainsMutex;
    SWORD mOutputGains[AutoMicMixer::kNumberOfInputs];
    bool mOutputGainsNew = false;
    // Both halves write the same input processor, at different addresses; its record of the
    // writes is one, so every write of this object passes this lock, taken on its own.
    std::mutex mHardwareMutex;

    // USB-side state.
    UBYTE mHoldCounter[AutoMicMixer::kNumberOfInputs];
    SWORD mInputLevel[AutoMicMixer::kNumberOfInputs];
    UBYTE mOpen[AutoMicMixer::kNumberOfInputs];
    SWORD mOpenLevel[AutoMicMixer::kNumberOfInputs];
    UBYTE mChairOpenCount[AutoMicMixer::kMaximumAMMs];
    UBYTE mBestMic[AutoMicMixer::kMaximumAMMs];
    SWORD mLastOpenChannel[AutoMicMixer::kMaximumAMMs];
    ULONG mRawMeters[2][AutoMicMixer::kNumberOfInputs];
    SWORD mGainSharingGain[AutoMicMixer::kNumberOfInputs];
    UBYTE mMeterReply[kMeterReplyLength];
};
