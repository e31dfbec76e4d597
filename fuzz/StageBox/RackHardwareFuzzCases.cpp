#include "fuzz/StageBox/RackHardwareFuzzCases.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/DspDiagnosticManager.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/USBDriverDSP.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include <cstdlib>
#include <deque>
#include <vector>

namespace {

class cRackHardwareFuzzReader
{
public:
    cRackHardwareFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    ULONG Bytes(int count)
    {
        ULONG value = 0;
        for (int n = 0; n < count; ++n)
            value = value << 8 | Byte();
        return value;
    }
    std::vector<UBYTE> Run(size_t length)
    {
        std::vector<UBYTE> bytes;
        while (bytes.size() < length && !AtEnd())
            bytes.push_back(Byte());
        return bytes;
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

// A device that takes every frame and answers what the input gives it, short or not.
class cRackHardwareFuzzDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE*, int) override { return true; }
    int Read(UBYTE* bytes, int count) override
    {
        if (mAnswers.empty())
            return 0;
        const std::vector<UBYTE> answer = mAnswers.front();
        mAnswers.pop_front();
        const int given = int(answer.size()) < count ? int(answer.size()) : count;
        for (int n = 0; n < given; ++n)
            bytes[n] = answer[size_t(n)];
        return given;
    }
    bool Flush() override { return true; }

    std::deque<std::vector<UBYTE>> mAnswers;
};

// The hardware of one input: a DSP chip and an FDSP driver on a device, and a core with none.
struct sRackHardwareFuzzParts
{
    sRackHardwareFuzzParts()
    {
        mUSB.SetDevice(&mDevice);
    }

    cRackHardwareFuzzDevice mDevice;
    cUSBManager mUSB{"fuzz"};
    cUSBDriverDSP mChip{mUSB, 100};
    cDSPM5637x mDeviceCore{&mChip, 1};
    cDSPM5637x mIdleCore;
    cUSBDriverFDSP mFDSP{mUSB};
    cFPGAInputProc mInput{&mFDSP};
    cFPGADelayUnit mDelayUnit{&mFDSP};
    cFPGAMixer mMixer{&mFDSP};
};

void RackHardwareFuzzDiagnostic(cStageBoxFuzzRack& rack, cRackHardwareFuzzReader& reader, sRackHardwareFuzzOutcome& outcome)
{
    const UWORD method = (reader.Byte() & 1) != 0 ? cDspDiagnosticManager::kSetDSPValueMethod
                                                   : cDspDiagnosticManager::kGetDSPInfoMethod;
    const std::vector<UBYTE> payload = reader.Run(reader.Byte());
    cNetObject* manager = gRegistryRouter->FindObjectByName(cDspDiagnosticManager::kObjectName);
    if (manager == nullptr)
        return;
    cKVNetMessage message(UWORD(payload.size()));
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = manager->GetHandle();
    message.mSource = rack.Remote().GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    ++outcome.mMessagesPosted;
    rack.System().DeliverAll();
}

void RackHardwareFuzzWord(sRackHardwareFuzzParts& parts, cRackHardwareFuzzReader& reader)
{
    const UBYTE operation = reader.Byte();
    const UWORD number = UWORD(reader.Bytes(2));
    const ULONG value = reader.Bytes(4);
    switch (operation % 8) {
    case 0:
        parts.mDelayUnit.WriteDelayAmount(number, value);
        break;
    case 1:
        parts.mInput.WriteOneBiquad(number, value, ~value, value >> 3, value << 3, value ^ number);
        break;
    case 2:
        parts.mInput.SetFlagMemory(UBYTE(number), value, (operation & 0x80) != 0);
        break;
    case 3:
        parts.mInput.WriteConstantsMemoryAsULONG(number, value);
        parts.mInput.SetMixSendSourcePoint(UBYTE(number), value);
        break;
    case 4:
        parts.mMixer.SetInputMixCoefficient(UBYTE(number), UBYTE(number >> 8), value, eInputMixSendSourceIndex(value & 3));
        break;
    case 5:
        parts.mMixer.SetMixMixCoefficient(UBYTE(number), UBYTE(number >> 8), value, MMSSI_GROUP);
        parts.mMixer.SetLongFXMixCoefficient(UBYTE(number), UBYTE(number >> 8), value);
        break;
    case 6:
        parts.mMixer.SetListenOn(UBYTE(number), eListenSourceType(value));
        parts.mMixer.SetListenOff(UBYTE(number >> 8));
        parts.mMixer.AttachFXPAFLChannel(UBYTE(value));
        break;
    default:
        parts.mFDSP.SetOffline((value & 1) != 0);
        break;
    }
    parts.mUSB.USBStart();
}

} // namespace

sRackHardwareFuzzOutcome RunRackHardwareFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sRackHardwareFuzzOutcome outcome;
    sRackHardwareFuzzParts parts;
    cRackHardwareFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        switch (reader.Byte() % 4) {
        case 0:
            RackHardwareFuzzDiagnostic(rack, reader, outcome);
            break;
        case 1: {
            parts.mDevice.mAnswers.push_back(reader.Run(reader.Byte()));
            (void)parts.mDeviceCore.ReadULONGXMem(reader.Bytes(2));
            parts.mDevice.mAnswers.clear();
            break;
        }
        case 2: {
            const UBYTE memory = reader.Byte();
            const ULONG address = reader.Bytes(3);
            const ULONG value = reader.Bytes(4);
            if (memory % 3 == 0)
                parts.mIdleCore.WriteULONGPMem(address, value);
            else if (memory % 3 == 1)
                parts.mIdleCore.WriteULONGXMem(address, value);
            else
                parts.mIdleCore.WriteULONGYMem(address, value);
            (void)parts.mIdleCore.ReadULONGYMem(address);
            break;
        }
        default:
            RackHardwareFuzzWord(parts, reader);
            break;
        }
        ++outcome.mRecords;
        for (UBYTE ring = 0; ring < 2; ++ring) {
            if (parts.mChip.GetNumberOfPendingEntries(ring) >= cUSBDriverDSP::kRingEntries)
                outcome.mQueuesBounded = false;
        }
        for (UBYTE processor = 0; processor < NUMBER_OF_FPGA_PROCESSORS; ++processor) {
            const cFDSPCommandBuffer& buffer = parts.mFDSP.GetCommandBuffer(eFPGAProcessors(processor));
            if (buffer.GetNumberOfPendingEntries() >= buffer.GetNumberOfEntries())
                outcome.mQueuesBounded = false;
        }
        // An overwritten entry is the one fault no trace would show: stop where it happened.
        if (!outcome.mQueuesBounded)
            std::abort();
    }
    return outcome;
}
