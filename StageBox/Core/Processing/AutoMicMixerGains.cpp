// The USB side: every cycle it takes the syscall side's changes, reads the AMM level meters,
// computes each AMM's gains and writes those that changed. Nothing here allocates.
#include "StageBox/Core/Processing/AutoMicMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace AutoMicMixer;

namespace {

constexpr SWORD kSignalGate = -16384;
constexpr SWORD kBestMicHandicap = 512;
constexpr SWORD kBestMicOpenLevel = -18432;
constexpr SWORD kAdaptiveOpenLevel = -2560;
constexpr UBYTE kChairHold = 50;
constexpr int kGainSharingHoldBand = 1536;
constexpr SWORD kGainSharingLowBand = -16384;
constexpr ULONG kUnityCoefficient = 0x10000000;
constexpr int kMeterReplyHead = 2;
constexpr int kMeterEntryLength = 6;

SWORD LevelFromMeter(ULONG word)
{
    const SWORD level = gMeterTodBLookup->GetdBFromMeter(word >> 6);
    return level == cMeterLevelTodBConvertLookup::kOff ? kFloor : level;
}

} // namespace

bool cAutoMicMixer::ExtractFDSPMeterDataOnUSB(const UBYTE* reply, int length, ULONG* destination, int count)
{
    if (reply == nullptr || destination == nullptr || count < 0 || length < kMeterReplyHead + kMeterEntryLength * count)
        return false;
    for (int entry = 0; entry < count; ++entry) {
        const UBYTE* word = reply + kMeterReplyHead + kMeterEntryLength * entry + 3;
        destination[entry] = (ULONG(word[0]) << 16) | (ULONG(word[1]) << 8) | ULONG(word[2]);
    }
    return true;
}

bool cAutoMicMixer::ReadMeterReply(UBYTE (&)[kMeterReplyLength])
{
    return false;
}

void cAutoMicMixer::ResetComputationOnUSB()
{
    std::memset(mHoldCounter, 0, sizeof(mHoldCounter));
    std::memset(mInputLevel, 0, sizeof(mInputLevel));
    std::memset(mOpen, 0, sizeof(mOpen));
    std::memset(mOpenLevel, 0, sizeof(mOpenLevel));
    std::memset(mChairOpenCount, 0, sizeof(mChairOpenCount));
    std::memset(mBestMic, 0, sizeof(mBestMic));
    std::fill(std::begin(mLastOpenChannel), std::end(mLastOpenChannel), SWORD(-1));
}

bool cAutoMicMixer::USBSetup()
{
    if (!IsKicked())
        return false;
    SetKick(false);
    {
        std::lock_guard<std::mutex> flushLock(mFlushMutex);
        if (mFlush) {
            std::lock_guard<std::mutex> membersLock(mMembersMutex);
            if (mSyscallMembers.mAnyAMMActive != 0 || mSyscallMembers.mSendGainChanged != 0)
                GetDirtyMembers(mUSBMembers, mSyscallMembers);
            else {
                mUSBMembers.mAnyAMMActive = 0;
                mUSBMembers.mSendGainChanged = 0;
            }
            mFlush = false;
        }
    }
    if (mUSBMembers.mAnyAMMActive == 0 && mUSBMembers.mSendGainChanged != 0)
        SendGainControlMessageToFPGAOnUSB();
    // The meters are read and the gains computed only while some AMM has an active input.
    return mUSBMembers.mAnyAMMActive != 0;
}

void cAutoMicMixer::USBReturn()
{
    if (mUSBMembers.mResetRequest != 0) {
        mUSBMembers.mResetRequest = 0;
        ResetComputationOnUSB();
    }
    for (int block = 0; block < 2; ++block) {
        if (!ReadMeterReply(mMeterReply) ||
            !ExtractFDSPMeterDataOnUSB(mMeterReply, kMeterReplyLength, mRawMeters[block], kNumberOfInputs))
            return;
    }
    for (int input = 0; input < kNumberOfInputs; ++input) {
        mOpenLevel[input] = LevelFromMeter(mRawMeters[0][input]);
        mInputLevel[input] = LevelFromMeter(mRawMeters[1][input]);
    }
    for (int amm = 0; amm < mUSBMembers.mNumberOfAMMs && amm < kMaximumAMMs; ++amm) {
        if (mUSBMembers.mMode == 0)
            VintraCalcOnUSB(amm);
        else {
            UpdateLastOpenChannelOnUSB(amm);
            NOMCalcOnUSB(amm);
        }
    }
    SendGainControlMessageToFPGAOnUSB();
}

void cAutoMicMixer::UpdateLastOpenChannelOnUSB(int amm)
{
    const sCrossThreadMembers& m = mUSBMembers;
    const SWORD last = mLastOpenChannel[amm];
    if (last >= 0 && last < kNumberOfInputs && m.mActive[last] != 0)
        return;
    mLastOpenChannel[amm] = -1;
    if (m.mActivePerAMM[amm] == 0)
        return;
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (m.mActive[input] != 0 && m.mAMMOfInput[input] == ULONG(amm)) {
            mLastOpenChannel[amm] = SWORD(input);
            return;
        }
    }
}

void cAutoMicMixer::NOMCalcOnUSB(int amm)
{
    sCrossThreadMembers& m = mUSBMembers;
    const int first = amm * m.mSlotsPerAMM;
    const int count = std::min<int>(m.mInputsPerAMM[amm], kNumberOfSlots - first);
    const SWORD* inputs = m.mInputsToProcess + first;
    const bool bestMicOn = m.mBestMicOn[amm] != 0;

    for (int n = 0; n < count; ++n) {
        const int i = inputs[n];
        if (i < 0 || m.mActive[i] == 0)
            continue;
        if (mInputLevel[i] <= kSignalGate)
            mOpenLevel[i] = kFloor;
        else if (bestMicOn && i != mBestMic[amm])
            mInputLevel[i] = SWORD(mInputLevel[i] - kBestMicHandicap);
    }
    if (bestMicOn) {
        SWORD loudest = kFloor;
        for (int n = 0; n < count; ++n) {
            const int i = inputs[n];
            if (i >= 0 && m.mActive[i] != 0 && m.mChair[i] == 0 && mInputLevel[i] > loudest) {
                loudest = mInputLevel[i];
                mBestMic[amm] = UBYTE(i);
            }
        }
    }
    const UBYTE nom = bestMicOn ? CalculateBestMicOnUSB(amm) : CalculateAdaptiveThresholdOnUSB(amm);
    if (m.mBypass[amm] != 0)
        return;

    const SWORD solo = m.mSoloChannel[amm];
    if (solo != kNoSolo) {
        for (int n = 0; n < count; ++n) {
            const int i = inputs[n];
            if (i < 0)
                continue;
            if (i == solo)
                m.mSendGain[i] = kUnityGain;
            else if (m.mActive[i] != 0 && m.mMute[i] == 0)
                m.mSendGain[i] = kFloor;
        }
        return;
    }

    const int duck = mChairOpenCount[amm] != 0 ? m.mChairOverrideGain : 0;
    int attenuation = 0;
    if (nom >= 2) {
        int step = m.mAttenPerOpenMic;
        if (step > 2) {
            DebugErrTrace(TRACE_HERE, "Unhandled mAttenPerOpenMic: %d", step);
            step = 0;
        }
        attenuation = int(-(768.0 + 384.0 * step) * std::log10(double(nom)) * 10.0 / 3.0);
    }
    const SWORD last = mLastOpenChannel[amm];
    if (nom == 0 && last >= 0 && last < kNumberOfInputs) {
        m.mSendGain[last] = m.mMute[last] != 0 ? kFloor : SWORD(attenuation);
        return;
    }
    for (int n = 0; n < count; ++n) {
        const int i = inputs[n];
        if (i < 0)
            continue;
        if (m.mActive[i] == 0) {
            if (m.mMute[i] != 0)
                m.mSendGain[i] = kFloor;
        } else if (m.mMute[i] != 0)
            m.mSendGain[i] = kFloor;
        else if (mOpen[i] == 0)
            m.mSendGain[i] = m.mGateDepth;
        else if (m.mChair[i] != 0)
            m.mSendGain[i] = SWORD(attenuation);
        else {
            // A duck near off would take the sum below the SWORD and wrap it to a loud gain:
            // it is held at off.
            m.mSendGain[i] = SWORD(std::max(attenuation + duck, int(kGainOff)));
        }
    }
}

UBYTE cAutoMicMixer::CalculateBestMicOnUSB(int amm)
{
    return CalculateOpenStatesOnUSB(amm, true);
}

UBYTE cAutoMicMixer::CalculateAdaptiveThresholdOnUSB(int amm)
{
    return CalculateOpenStatesOnUSB(amm, false);
}

// The open state of each input of the AMM; the two ways of opening differ only in the condition
// that opens an input that is not a chair. Returns the number of open mics.
UBYTE cAutoMicMixer::CalculateOpenStatesOnUSB(int amm, bool bestMic)
{
    const sCrossThreadMembers& m = mUSBMembers;
    const int first = amm * m.mSlotsPerAMM;
    const int count = std::min<int>(m.mInputsPerAMM[amm], kNumberOfSlots - first);
    const UBYTE holdTime = UBYTE(m.mHoldTime & 0xFF);
    int nom = 0;
    int chairsOpen = 0;
    for (int n = 0; n < count; ++n) {
        const int i = m.mInputsToProcess[first + n];
        if (i < 0)
            continue;
        if (m.mActive[i] == 0 || m.mMute[i] != 0) {
            mOpen[i] = 0;
            continue;
        }
        const bool chair = m.mChair[i] != 0;
        const bool chairAbove = chair && mInputLevel[i] > m.mChairThresholdLevel;
        const bool opens = !chair && (bestMic ? mOpenLevel[i] > kBestMicOpenLevel && i == mBestMic[amm]
                                              : mOpenLevel[i] > kAdaptiveOpenLevel);
        if (chairAbove) {
            mOpen[i] = 1;
            ++nom;
            mHoldCounter[i] = kChairHold;
            ++chairsOpen;
        } else if (opens) {
            mOpen[i] = 1;
            ++nom;
            mHoldCounter[i] = holdTime;
        } else if (mOpen[i] != 0) {
            if (mHoldCounter[i] > 0)
                --mHoldCounter[i];
            if (mHoldCounter[i] == 0) {
                mLastOpenChannel[amm] = SWORD(i);
                mOpen[i] = 0;
                nom = std::max(nom - 1, 0);
                if (chair)
                    chairsOpen = std::max(chairsOpen - 1, 0);
            } else {
                ++nom;
                if (chair)
                    ++chairsOpen;
            }
        }
    }
    mChairOpenCount[amm] = UBYTE(chairsOpen);
    return UBYTE(std::min(nom, 255));
}

void cAutoMicMixer::VintraCalcOnUSB(int amm)
{
    sCrossThreadMembers& m = mUSBMembers;
    const int first = amm * m.mSlotsPerAMM;
    const int count = std::min<int>(m.mInputsPerAMM[amm], kNumberOfSlots - first);
    if (count == 0)
        return;
    const SWORD* inputs = m.mInputsToProcess + first;
    double sum = 0.0;
    for (int n = 0; n < count; ++n) {
        const int i = inputs[n];
        if (i < 0 || m.mActive[i] == 0)
            continue;
        SWORD level = kFloor;
        // Level plus priority is held within the SWORD and above the floor, so a loud input
        // with a high priority cannot wrap to a quiet one.
        if (mInputLevel[i] > kFloor && m.mPriority[i] > kFloor)
            level = SWORD(std::max(std::min(int(mInputLevel[i]) + m.mPriority[i], 32767), int(kFloor)));
        mInputLevel[i] = level;
        const double amplitude = std::pow(10.0, double(level) / 256.0 / 20.0);
        sum += amplitude * amplitude;
    }
    const int offset = sum > 0.0 ? -int(20.0 * std::log10(std::sqrt(sum)) * 256.0) : 0;
    for (int n = 0; n < count; ++n) {
        const int i = inputs[n];
        if (i < 0)
            continue;
        const SWORD g = SWORD(mInputLevel[i] + offset);
        mGainSharingGain[i] = g;
        if (m.mActive[i] != 0 && m.mMute[i] == 0 && m.mBypass[amm] == 0)
            m.mSendGain[i] = g;
        const int s = m.mSendGain[i];
        const int p = m.mPreviousSendGain[i];
        if (s < kGainSharingLowBand && p < kGainSharingLowBand)
            m.mSendGain[i] = SWORD(p);
        else if (s < p && p - s < kGainSharingHoldBand)
            m.mSendGain[i] = SWORD(p);
        else if (m.mMute[i] != 0)
            m.mSendGain[i] = kFloor;
    }
}

void cAutoMicMixer::SendGainControlMessageToFPGAOnUSB()
{
    sCrossThreadMembers& m = mUSBMembers;
    {
        std::lock_guard<std::mutex> lock(mHardwareMutex);
        for (int i = 0; i < kNumberOfInputs; ++i) {
            bool write = m.mSendGainUpdated[i] != 0;
            if (m.mSendGainBlock != 0 || m.mSendGain[i] != m.mPreviousSendGain[i]) {
                m.mPreviousSendGain[i] = m.mSendGain[i];
                write = true;
            }
            m.mSendGainUpdated[i] = 0;
            if (!write)
                continue;
            ULONG word;
            if (!m.IsAssigned(i) || m.mAMMOfInput[i] >= ULONG(kMaximumAMMs) || m.mBypass[m.mAMMOfInput[i]] != 0 ||
                m.mActive[i] == 0)
                word = kUnityCoefficient;
            else if (m.mMute[i] != 0)
                word = 0;
            else
                word = ULONG(COEFF_LOOKUP.GetCoeffS3d24(m.mSendGain[i], 0, 0));
            mInputProc.WriteCoefficientMemory(mChannelBase[i], word);
        }
    }
    m.mSendGainBlock = 0;
    m.mSendGainChanged = 0;
    {
        std::lock_guard<std::mutex> lock(mOutputGainsMutex);
        std::copy(std::begin(m.mMode != 0 ? m.mSendGain : mGainSharingGain),
                  std::end(m.mMode != 0 ? m.mSendGain : mGainSharingGain), mOutputGains);
        mOutputGainsNew = true;
    }
    // On the USB manager's thread: the syscall side sends them from its next tick.
    WakeForTicksFromAnyThread();
}
