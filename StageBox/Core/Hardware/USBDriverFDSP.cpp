#include "StageBox/Core/Hardware/USBDriverFDSP.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/FDSPFirmware.h"

namespace {

// Sized for a whole scene recall; the delay unit and the sixth processor take few words.
constexpr UWORD kFDSPBufferEntries[NUMBER_OF_FPGA_PROCESSORS] = {32768, 32768, 16384, 32768, 512, 512};
constexpr UBYTE kFDSPProgramCodeByte[NUMBER_OF_FPGA_PROCESSORS] = {0x15, 0x75, 0x95, 0xB5, 0x55, 0x55};
constexpr UWORD kFDSPProgramLength[NUMBER_OF_FPGA_PROCESSORS] = {1024, 512, 512, 512, 1472, 64};
constexpr UWORD kFDSPProgramStart[NUMBER_OF_FPGA_PROCESSORS] = {0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x85C0};
// Coefficient memory ends where program memory begins; only those words are logged in order.
constexpr UWORD kFDSPProgramMemory = 0x8000;

void FDSPPutUWORD(UBYTE* bytes, UWORD value)
{
    bytes[0] = UBYTE(value >> 8);
    bytes[1] = UBYTE(value);
}

} // namespace

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager& manager)
    : cUSBDriverBase(manager)
{
    for (UBYTE processor = 0; processor < NUMBER_OF_FPGA_PROCESSORS; ++processor)
        mBuffers[processor] = std::make_unique<cFDSPCommandBuffer>(processor, kFDSPBufferEntries[processor]);
    // The mixer's matrix and the delay lines are read back by address only; an ordered log of
    // them would only grow.
    mImages[FPGA_MIXER].SetLogging(false);
    mImages[FPGA_DELAY_UNIT].SetLogging(false);
    AddDriver(kUSBId, 1);
}

cUSBDriverFDSP::~cUSBDriverFDSP()
{
    RemoveDriver();
}

UWORD cUSBDriverFDSP::GetProgramLength(eFPGAProcessors processor)
{
    return processor < NUMBER_OF_FPGA_PROCESSORS ? kFDSPProgramLength[processor] : 0;
}

UWORD cUSBDriverFDSP::GetProgramStartAddress(eFPGAProcessors processor)
{
    return processor < NUMBER_OF_FPGA_PROCESSORS ? kFDSPProgramStart[processor] : 0;
}

void cUSBDriverFDSP::SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count)
{
    if (processor >= NUMBER_OF_FPGA_PROCESSORS) {
        DebugErrTrace(TRACE_HERE, "Unhandled FPGAProcessor = %d", int(processor));
        return;
    }
    if (count > cFDSPCommandBuffer::kMaximumWordsPerEntry) {
        DebugErrTrace(TRACE_HERE, "Too many words for one FDSP command: %d", int(count));
        return;
    }
    // The manager's lock first, as its transaction loop takes them.
    std::lock_guard<std::recursive_mutex> managerLock(GetUSBManager().GetMutex());
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mOnline)
        return;
    cFDSPCommandBuffer& buffer = *mBuffers[processor];
    if (buffer.BufferFull() && GetUSBManager().IsDeviceOpen())
        GetUSBManager().USBStart();
    if (!buffer.SetFDSPCommand(address, data, count)) {
        DebugErrTrace(TRACE_HERE, "FDSP command buffer full, FPGAProcessor = %d", int(processor));
        return;
    }
    // Nothing ever sends a buffer without a device: kept there, the entries would fill it, and
    // every write after that would be refused and lost, image included.
    if (!GetUSBManager().IsDeviceOpen())
        DrainIntoImage(buffer);
}

void cUSBDriverFDSP::DrainIntoImage(cFDSPCommandBuffer& buffer)
{
    tFDSPMemoryImage& image = mImages[buffer.GetProcessor()];
    while (buffer.BufferNotEmpty()) {
        const UWORD address = buffer.GetOutFDSPCommandAddress();
        const UBYTE count = buffer.GetOutFDSPCommandNumSequentialDataWrites();
        for (UBYTE word = 0; word < count; ++word) {
            const UWORD target = UWORD(address + word);
            image.Store(target, buffer.GetOutFDSPCommandData(word), target < kFDSPProgramMemory);
        }
        buffer.OutFDSPCommandSent();
    }
}

bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    // The manager's lock first, as its transaction loop takes them.
    std::lock_guard<std::recursive_mutex> managerLock(GetUSBManager().GetMutex());
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    bool any = false;
    for (UBYTE processor = 0; processor < NUMBER_OF_FPGA_PROCESSORS; ++processor) {
        cFDSPCommandBuffer& buffer = *mBuffers[processor];
        if (!buffer.BufferNotEmpty())
            continue;
        any = true;
        if (processor == FPGA_SIXTH_PROCESSOR) {
            // Nothing serves it; its entries are dropped so that they do not hold the driver.
            DebugErrTrace(TRACE_HERE, "Unhandled command buffer, FPGAProcessor =  %d", int(processor));
            while (buffer.BufferNotEmpty())
                buffer.OutFDSPCommandSent();
            continue;
        }
        SendAtomicTransaction(eFPGAProcessors(processor));
    }
    if (!mOnline && !any)
        SetOfflineFlag(true);
    return any;
}

void cUSBDriverFDSP::SendAtomicTransaction(eFPGAProcessors processor)
{
    if (processor >= FPGA_SIXTH_PROCESSOR) {
        DebugErrTrace(TRACE_HERE, "Unhandled command buffer, FPGAProcessor =  %d", int(processor));
        return;
    }
    // The manager's lock first, as its transaction loop takes them.
    std::lock_guard<std::recursive_mutex> managerLock(GetUSBManager().GetMutex());
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    cFDSPCommandBuffer& buffer = *mBuffers[processor];
    if (!GetUSBManager().IsDeviceOpen()) {
        DrainIntoImage(buffer);
        return;
    }
    // Each word travels as its address and its value, six bytes, after the processor's header.
    int size = 0;
    UBYTE* record = mFrame + kTransactionHeaderBytes;
    while (buffer.BufferNotEmpty()) {
        const UBYTE count = buffer.GetOutFDSPCommandNumSequentialDataWrites();
        if (size + count * kBytesPerWord > kMaximumTransactionBytes)
            break;
        const UWORD address = buffer.GetOutFDSPCommandAddress();
        for (UBYTE word = 0; word < count; ++word) {
            const ULONG value = buffer.GetOutFDSPCommandData(word);
            FDSPPutUWORD(record, UWORD(address + word));
            record[2] = UBYTE(value >> 24);
            record[3] = UBYTE(value >> 16);
            record[4] = UBYTE(value >> 8);
            record[5] = UBYTE(value);
            record += kBytesPerWord;
        }
        size += count * kBytesPerWord;
        buffer.OutFDSPCommandSent();
    }
    const int length = kTransactionHeaderBytes + size;
    FDSPPutUWORD(mFrame, UWORD(length));
    mFrame[2] = 0x02;
    mFrame[3] = 0x00;
    mFrame[4] = 0x00;
    FDSPPutUWORD(mFrame + 5, UWORD(size + 2));
    mFrame[7] = 0x5F;
    mFrame[8] = 0x00;
    mFrame[9] = 0x00;
    mFrame[10] = kFDSPProgramCodeByte[processor];
    mFrame[11] = 0x00;
    GetUSBManager().WriteFrame(mFrame, length);
}

void cUSBDriverFDSP::SetOffline(bool offline)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mOnline = !offline;
    // Going offline, the manager keeps serving the driver until its buffers have drained.
    if (!offline)
        SetOfflineFlag(false);
}

bool cUSBDriverFDSP::USBSetup()
{
    return CheckDSPCommandBuffers();
}

void cUSBDriverFDSP::WriteMixerMicroCode()
{
    static const UBYTE kFrame[] = {0x00, 0x13, 0x02, 0x00, 0x00, 0x00, 0x09, 0x5F, 0x01, 0x00,
                                   0x01, 0x00, 0xC0, 0x00, 0x03, 0x08, 0x09, 0x12, 0x07};
    if (GetUSBManager().IsDeviceOpen() && !GetUSBManager().WriteFrame(kFrame, int(sizeof(kFrame))))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
}

void cUSBDriverFDSP::WriteAudioProcessorMicroCode(eFPGAProcessors processor)
{
    if (processor < FPGA_INPUT_PROCESSOR || processor > FPGA_DYNAMICS_PROCESSOR) {
        DebugErrTrace(TRACE_HERE, "Unhandled Audio FPGAProcessor = %d", int(processor));
        return;
    }
    if (!GetUSBManager().IsDeviceOpen())
        return;
    UBYTE frame[14 + 2 * kAudioProcessorMicroCodeWords] = {0x00, 0x42, 0x02, 0x00, 0x00, 0x00, 0x38, 0x5F, 0x01, 0x00,
                                                             UBYTE(processor * 32 + 0x65), 0x00, 0xC0, 0x00};
    for (int word = 0; word < kAudioProcessorMicroCodeWords; ++word)
        FDSPPutUWORD(frame + 14 + 2 * word, AUDIO_PROCESSOR_MICRO_CODE[word]);
    if (!GetUSBManager().WriteFrame(frame, int(sizeof(frame))))
        DebugErrTrace(TRACE_HERE, "Error Tx File");
}

void cUSBDriverFDSP::LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* words)
{
    if (words == nullptr) {
        DebugErrTrace(TRACE_HERE, "Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return;
    }
    if (processor >= NUMBER_OF_FPGA_PROCESSORS) {
        DebugErrTrace(TRACE_HERE, "Unhandled FPGAProcessor = %d", int(processor));
        return;
    }
    cUSBManager& manager = GetUSBManager();
    std::lock_guard<std::recursive_mutex> lock(manager.GetMutex());
    if (!manager.IsDeviceOpen())
        return;
    UBYTE frame[14 + kMaximumProgramWordsPerFrame * kBytesPerWord];
    const UWORD length = kFDSPProgramLength[processor];
    UWORD address = kFDSPProgramStart[processor];
    for (UWORD first = 0; first < length; first = UWORD(first + kMaximumProgramWordsPerFrame)) {
        const int count = length - first < kMaximumProgramWordsPerFrame ? length - first : kMaximumProgramWordsPerFrame;
        FDSPPutUWORD(frame, UWORD(count * kBytesPerWord + 14));
        frame[2] = 0x02;
        frame[3] = 0x00;
        frame[4] = 0x00;
        FDSPPutUWORD(frame + 5, UWORD(count * kBytesPerWord + 4));
        frame[7] = 0x5F;
        frame[8] = 0x01;
        frame[9] = 0x00;
        frame[10] = kFDSPProgramCodeByte[processor];
        frame[11] = 0x00;
        FDSPPutUWORD(frame + 12, address);
        for (int n = 0; n < count; ++n) {
            const unsigned long long word = words[first + n];
            UBYTE* out = frame + 14 + n * kBytesPerWord;
            for (int byte = 0; byte < kBytesPerWord; ++byte)
                out[byte] = UBYTE(word >> (8 * (kBytesPerWord - 1 - byte)));
        }
        if (!manager.WriteFrame(frame, 14 + count * kBytesPerWord))
            DebugErrTrace(TRACE_HERE, "Error Tx File");
        address = UWORD(address + count);
    }
}

cPrivateFDSPDriver::cPrivateFDSPDriver()
    : mManager("FDSP")
    , mDriver(mManager)
{
}
