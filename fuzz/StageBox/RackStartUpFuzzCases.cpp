#include "fuzz/StageBox/RackStartUpFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "StageBox/Core/Hardware/ClockSourceSelector.h"
#include "StageBox/Core/Hardware/DateTimeManager.h"
#include "StageBox/Core/Hardware/PSUStatusMonitor.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/WordClockOutSelector.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr ULONG kRackStartUpFuzzDeliveries = 20000;
constexpr int kRackStartUpFuzzKinds = 7;

// A storage file of the process's own, cleared for every input so each starts from the rack's
// defaults.
const QString& RackStartUpFuzzStoragePath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.path() + "/RackStartUpSRAM.dat";
    return path;
}

// The start-up objects, built afresh for one input.
struct sRackStartUpObjects
{
    sRackStartUpObjects()
        : mStorage(RackStartUpFuzzStoragePath(), 0x10000, true, true)
        , mMicPres(mUSB, mStorage, nullptr)
        , mClock(mUSB, mStorage)
        , mWordClock(mUSB, mStorage)
        , mDateTime(mUSB, "Date Time Manager")
        , mPSU(mUSB)
    {
    }

    cUSBManager mUSB;
    cNonVolatileStorageManager mStorage;
    cStageBoxMicPreDriver mMicPres;
    cClockSourceSelectorDriver mClock;
    cWordClockOutSelectorDriver mWordClock;
    cDateTimeManager mDateTime;
    cPSUStatusMonitorDriver mPSU;
    cStageBoxMacAddressManager mMacAddresses{mUSB};
};

void RackStartUpFuzzDeliver(cStageBoxFuzzRack& rack)
{
    rack.System().DeliverAll(kRackStartUpFuzzDeliveries);
    if (SyscallGetNumberOfMessagesInBuffer() != 0)
        gRegistryRouter->DiscardQueuedMessages();
}

bool RackStartUpValuesInRange(const sRackStartUpObjects& objects)
{
    for (UWORD input = 0; input < cStageBoxMicPreDriver::kNumberOfInputs; ++input) {
        const cAnalogueInput* preamp = objects.mMicPres.GetAnalogueInput(input);
        if (preamp == nullptr)
            return false;
    }
    return objects.mClock.GetSelector().GetSelection() <= CLOCK_SOURCE_LAST &&
           objects.mWordClock.GetSelector().GetSelection() <= WORD_CLOCK_OUT_96K;
}

} // namespace

sRackStartUpFuzzOutcome RunRackStartUpFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sRackStartUpFuzzOutcome outcome;
    auto objects = std::make_unique<sRackStartUpObjects>();
    RackStartUpFuzzDeliver(rack);
    cFuzzByteReader reader(data, size);
    while (!reader.AtEnd()) {
        const int kind = reader.Byte() % kRackStartUpFuzzKinds;
        if (kind == 6) {
            rack.System().Tick(1 + (reader.Byte() & 0x1F));
            RackStartUpFuzzDeliver(rack);
            continue;
        }
        if (kind == 5) {
            const UBYTE answerKind = reader.Byte() % 3;
            const std::pair<const UBYTE*, size_t> answer = reader.Bytes(reader.Byte());
            const int count = int(answer.second);
            if (answerKind == 0) {
                objects->mMacAddresses.TakeAnswer(answer.first, count);
            } else if (answerKind == 1) {
                objects->mClock.SetKick(true);
                objects->mClock.USBSetup();
                objects->mClock.TakePLLAnswer(answer.first, count);
            } else {
                objects->mDateTime.GetDriver().RequestRead();
                objects->mDateTime.GetDriver().TakeAnswer(answer.first, count);
            }
            ++outcome.mAnswers;
            continue;
        }
        const cNetObject* target = nullptr;
        switch (kind) {
        case 0:
            target = objects->mMicPres.GetAnalogueInput(reader.Byte() % cStageBoxMicPreDriver::kNumberOfInputs);
            break;
        case 1:
            target = &objects->mClock.GetSelector();
            break;
        case 2:
            target = &objects->mWordClock.GetSelector();
            break;
        case 3:
            target = &objects->mDateTime;
            break;
        default:
            target = &objects->mPSU.GetMonitor();
            break;
        }
        const UWORD method = reader.Word();
        const std::pair<const UBYTE*, size_t> payload = reader.Bytes(reader.Byte());
        cKVNetMessage message(UWORD(payload.second));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = rack.Remote().GetHandle();
        message.mMethod = method;
        if (payload.second != 0)
            message.SetDataBufferBytes(payload.first, int(payload.second), 0);
        SyscallSendMessage(message);
        ++outcome.mMessagesPosted;
        RackStartUpFuzzDeliver(rack);
    }
    outcome.mValuesInRange = RackStartUpValuesInRange(*objects);
    gRegistryRouter->MessagesPollLock();
    objects.reset();
    gRegistryRouter->MessagesPollUnLock();
    RackStartUpFuzzDeliver(rack);
    rack.Remote().ClearReceived();
    return outcome;
}
