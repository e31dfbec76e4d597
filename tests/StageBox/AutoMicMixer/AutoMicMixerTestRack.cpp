#include "tests/StageBox/AutoMicMixer/AutoMicMixerTestRack.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "tests/support/ParameterMessaging.h"

#include <cstring>
#include <thread>

using namespace AutoMicMixer;

namespace {

constexpr qint64 kAMMStorageSize = 1 << 16;
// "Input Mixer" parameters up to its total gains at 0xEC40 + input.
constexpr UWORD kInputMixerParameters = 0xDCC0;

void WriteMeterWord(UBYTE* reply, int input, ULONG word)
{
    UBYTE* entry = reply + 2 + 6 * input + 3;
    entry[0] = UBYTE(word >> 16);
    entry[1] = UBYTE(word >> 8);
    entry[2] = UBYTE(word);
}

} // namespace

ULONG cMeteredAutoMicMixer::MeterWordOf(SWORD level)
{
    if (level <= kFloor)
        return 0;
    ULONG meter = 0;
    while (meter < cMeterLevelTodBConvertLookup::kFullScale && gMeterTodBLookup->GetdBFromMeter(meter) < level)
        ++meter;
    return meter << 6;
}

void cMeteredAutoMicMixer::SetMeterWord(int input, ULONG word)
{
    WriteMeterWord(mReplies[0], input, word);
    WriteMeterWord(mReplies[1], input, word);
}

void cMeteredAutoMicMixer::SetLevel(int input, SWORD openLevel, SWORD inputLevel)
{
    WriteMeterWord(mReplies[0], input, MeterWordOf(openLevel));
    WriteMeterWord(mReplies[1], input, MeterWordOf(inputLevel));
}

void cMeteredAutoMicMixer::SetAllLevels(SWORD level)
{
    for (int input = 0; input < kNumberOfInputs; ++input)
        SetLevel(input, level, level);
}

void cMeteredAutoMicMixer::SetReplies(const UBYTE* first, const UBYTE* second)
{
    std::memcpy(mReplies[0], first, kMeterReplyLength);
    std::memcpy(mReplies[1], second, kMeterReplyLength);
}

bool cMeteredAutoMicMixer::ReadMeterReply(UBYTE (&reply)[kMeterReplyLength])
{
    std::memcpy(reply, mReplies[mNextReply], kMeterReplyLength);
    mNextReply = 1 - mNextReply;
    return true;
}

cAutoMicMixerTestRack::cAutoMicMixerTestRack(std::initializer_list<UBYTE> stereoPairs)
    : mPreviousMeterTable(gMeterTodBLookup)
    , mPreviousIdentity(gRKIdentification)
    , mInputMixer("Input Mixer", kInputMixerParameters)
    , mPAFLLeft("Send Source Select, PAFL 01 Left", 2)
    , mPAFLRight("Send Source Select, PAFL 01 Right", 2)
    , mListener("AMM Test Listener", cAutoMicMixer::kNumberOfParameters)
    , mRequester("AMM Test Requester", 1)
{
    gMeterTodBLookup = &mMeterTable;
    gRKIdentification = &mIdentity;
    SetStereoPairs(stereoPairs);
    Build();
}

cAutoMicMixerTestRack::~cAutoMicMixerTestRack()
{
    if (mSyscallThreadRunning)
        mSystem.StopThreads();
    mSystem.DeliverAll();
    mAMM.reset();
    mSystem.DeliverAll();
    mStorage.reset();
    gRKIdentification = mPreviousIdentity;
    gMeterTodBLookup = mPreviousMeterTable;
}

void cAutoMicMixerTestRack::Build()
{
    mAMM.reset();
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kAMMStorageSize, false, true);
    mAMM = std::make_unique<cMeteredAutoMicMixer>(*mStorage, mIdentity.GetInputStereoConfiguration(), mInputProc,
                                                  mUSBManager);
    Settle();
}

void cAutoMicMixerTestRack::Restart()
{
    Build();
}

void cAutoMicMixerTestRack::SetStereoPairs(std::initializer_list<UBYTE> pairs)
{
    sIPStereoConfigurationData configuration{};
    for (UBYTE pair : pairs)
        configuration.mIsStereo[pair] = 1;
    mIdentity.SetInputStereoConfiguration(configuration);
}

void cAutoMicMixerTestRack::Listen(std::initializer_list<UWORD> methods)
{
    for (UWORD method : methods)
        AddListener(mSystem, *mAMM, method, mListener, method, false);
    ClearHeard();
}

void cAutoMicMixerTestRack::ListenRange(UWORD first, int count)
{
    for (int n = 0; n < count; ++n)
        AddListener(mSystem, *mAMM, UWORD(first + n), mListener, UWORD(first + n), false);
    ClearHeard();
}

void cAutoMicMixerTestRack::Post(UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mAMM->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
    Settle();
}

void cAutoMicMixerTestRack::PostSlotList(const std::vector<UWORD>& slots)
{
    Post(cAutoMicMixer::kSlotListMethod, SlotListBytes(slots));
}

std::pair<UWORD, std::vector<UBYTE>> cAutoMicMixerTestRack::Request(UWORD method, const std::vector<UBYTE>& payload)
{
    return LastReplyOf(RequestFromObject(mSystem, *mAMM, method, payload, mRequester));
}

void cAutoMicMixerTestRack::StartSyscallThread()
{
    mSystem.StartSyscallThread();
    mSyscallThreadRunning = true;
}

void cAutoMicMixerTestRack::Settle()
{
    if (mSyscallThreadRunning)
        mSystem.WaitUntilIdle();
    else
        mSystem.DeliverAll();
}

void cAutoMicMixerTestRack::RunUSBCycle(cAutoMicMixer& amm)
{
    amm.SetKick(true);
    if (amm.USBSetup())
        amm.USBReturn();
}

void cAutoMicMixerTestRack::RunUSBCycles(int count)
{
    cAutoMicMixer& amm = *mAMM;
    std::thread usb([&amm, count] {
        for (int n = 0; n < count; ++n)
            RunUSBCycle(amm);
    });
    usb.join();
}

std::vector<std::pair<UWORD, std::vector<UBYTE>>> cAutoMicMixerTestRack::Heard() const
{
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> heard;
    for (const cKVNetMessage& message : mListener.Received())
        heard.emplace_back(message.mMethod, PayloadOf(message));
    return heard;
}

std::vector<std::vector<UBYTE>> cAutoMicMixerTestRack::Heard(UWORD method) const
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const cKVNetMessage& message : mListener.ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

std::vector<UWORD> SlotsWith(int first, std::initializer_list<UWORD> inputs)
{
    std::vector<UWORD> slots(kNumberOfSlots, kEmptySlot);
    int slot = first;
    for (UWORD input : inputs)
        slots[slot++] = input;
    return slots;
}

std::vector<UBYTE> SlotListBytes(const std::vector<UWORD>& slots)
{
    std::vector<UBYTE> bytes;
    for (UWORD slot : slots) {
        bytes.push_back(UBYTE(slot >> 8));
        bytes.push_back(UBYTE(slot));
    }
    return bytes;
}
