#include "fuzz/StageBox/AutoMicMixer/AutoMicMixerFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"

#include <algorithm>
#include <cstring>

using namespace AutoMicMixer;

// Named rather than anonymous: the rack's parts below hold one.
namespace AutoMicMixerFuzz {

// Meters from the fuzz input instead of a device.
class cFuzzedAutoMicMixer : public cAutoMicMixer
{
public:
    using cAutoMicMixer::cAutoMicMixer;

    UBYTE mReplies[2][kMeterReplyLength] = {};

protected:
    bool ReadMeterReply(UBYTE (&reply)[kMeterReplyLength]) override
    {
        std::memcpy(reply, mReplies[mNext], kMeterReplyLength);
        mNext = 1 - mNext;
        return true;
    }

private:
    int mNext = 0;
};

} // namespace AutoMicMixerFuzz

using AutoMicMixerFuzz::cFuzzedAutoMicMixer;

namespace {

constexpr ULONG kAMMFuzzDeliveryLimit = 100000;

bool IsConsistent(const sCrossThreadMembers& m)
{
    if (!IsValidNumberOfAMMs(m.mNumberOfAMMs) || m.mSlotsPerAMM != kNumberOfSlots / m.mNumberOfAMMs ||
        ChairThresholdLevel(m.mChairThresholdIndex) != m.mChairThresholdLevel || m.mChairThresholdLevel == 0)
        return false;
    int activePerAMM[kMaximumAMMs] = {};
    for (int input = 0; input < kNumberOfInputs; ++input) {
        if (!m.IsAssigned(input)) {
            if (m.mActive[input] != 0 || m.mAMMOfInput[input] != kNoAMM)
                return false;
            continue;
        }
        if (m.mSlotOfInput[input] >= kNumberOfSlots || m.mSlotList[m.mSlotOfInput[input]] != input ||
            m.mAMMOfInput[input] != ULONG(m.mSlotOfInput[input] / m.mSlotsPerAMM))
            return false;
        if (m.mActive[input] != 0)
            ++activePerAMM[m.mAMMOfInput[input]];
    }
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        const UWORD input = m.mSlotList[slot];
        if (input != kEmptySlot && (input >= kNumberOfInputs || m.mSlotOfInput[input] != slot))
            return false;
    }
    for (int amm = 0; amm < kMaximumAMMs; ++amm) {
        if (m.mActivePerAMM[amm] != activePerAMM[amm])
            return false;
        const SWORD solo = m.mSoloChannel[amm];
        if (solo != kNoSolo && (solo < 0 || solo >= kNumberOfInputs || m.mAMMOfInput[solo] != ULONG(amm)))
            return false;
    }
    return true;
}

void DeliverEverything()
{
    DeliverQueuedUntilSettled(kAMMFuzzDeliveryLimit);
}

} // namespace

struct cAutoMicMixerFuzzRack::sParts
{
    explicit sParts(const QString& storagePath)
        : mPreviousMeterTable(gMeterTodBLookup)
        , mStorage(storagePath, 1 << 16, false, true)
    {
        // The audio core's meter table, which the meter readings go through.
        gMeterTodBLookup = &mMeterTable;
        mPairs.mIsStereo[1] = 1;
        mAMM = std::make_unique<cFuzzedAutoMicMixer>(mStorage, mPairs, mInputProc, mUSBManager);
        DeliverEverything();
    }
    ~sParts()
    {
        mAMM.reset();
        DeliverEverything();
        gMeterTodBLookup = mPreviousMeterTable;
    }

    void RunCycle()
    {
        mAMM->SetKick(true);
        if (mAMM->USBSetup())
            mAMM->USBReturn();
        // The recording processor keeps every write; forget them so a long run stays small.
        mInputProc.ClearCoefficientWrites();
    }

    void Send(UWORD method, const UBYTE* payload, size_t length)
    {
        cKVNetMessage message{UWORD(length)};
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mAMM->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        if (length > 0)
            message.SetDataBufferBytes(payload, int(length), 0);
        SyscallSendMessage(message);
        DeliverEverything();
    }

    cMeterLevelTodBConvertLookup mMeterTable;
    cMeterLevelTodBConvertLookup* mPreviousMeterTable;
    cNonVolatileStorageManager mStorage;
    sIPStereoConfigurationData mPairs{};
    cFPGAInputProc mInputProc;
    cUSBManager mUSBManager;
    std::unique_ptr<cFuzzedAutoMicMixer> mAMM;
};

cAutoMicMixerFuzzRack::cAutoMicMixerFuzzRack(const QString& storagePath)
    : mParts(std::make_unique<sParts>(storagePath))
{
}

cAutoMicMixerFuzzRack::~cAutoMicMixerFuzzRack() = default;

bool RunAutoMicMixerFuzzInput(cAutoMicMixerFuzzRack& rack, const UBYTE* data, size_t size)
{
    if (size == 0)
        return true;
    cAutoMicMixerFuzzRack::sParts& parts = rack.Parts();
    const UBYTE* rest = data + 1;
    const size_t restSize = std::min<size_t>(size - 1, 0xFFFF);
    switch (data[0] % 4) {
    case 0: {
        const size_t firstLength = std::min<size_t>(restSize, cAutoMicMixer::kMeterReplyLength);
        ULONG words[kNumberOfInputs];
        const bool first = cAutoMicMixer::ExtractFDSPMeterDataOnUSB(rest, int(firstLength), words, kNumberOfInputs);
        const bool second = cAutoMicMixer::ExtractFDSPMeterDataOnUSB(rest + firstLength, int(restSize - firstLength),
                                                                     words, kNumberOfInputs);
        if (first)
            std::memcpy(parts.mAMM->mReplies[0], rest, cAutoMicMixer::kMeterReplyLength);
        if (second)
            std::memcpy(parts.mAMM->mReplies[1], rest + firstLength, cAutoMicMixer::kMeterReplyLength);
        break;
    }
    case 1: {
        if (restSize < 2)
            return true;
        const UWORD parameter = UWORD(((rest[0] << 8) | rest[1]) % cAutoMicMixer::kNumberOfParameters);
        parts.Send(UWORD(PARAMETER_BASE + parameter), rest + 2, restSize - 2);
        break;
    }
    case 2: parts.Send(M_ALL_SET_CURRENT_STORE, rest, restSize); break;
    default: parts.Send(cAutoMicMixer::kStatusRecordMethod, rest, restSize); break;
    }
    parts.RunCycle();
    return IsConsistent(parts.mAMM->SyscallMembers());
}
