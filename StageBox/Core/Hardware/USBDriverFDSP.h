#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/DeviceMemoryImage.h"
#include "StageBox/Core/Hardware/FDSPCommandBuffer.h"

#include <memory>
#include <mutex>

// One word written to an FPGA processor's memory, as the editor's image of that memory logs it.
struct sFDSPMemoryWrite
{
    UWORD mAddress;
    ULONG mWord;
    bool operator==(const sFDSPMemoryWrite& other) const { return mAddress == other.mAddress && mWord == other.mWord; }
};
using tFDSPMemoryImage = tDeviceMemoryImage<sFDSPMemoryWrite>;

// The USB driver of the FPGA's soft DSP processors: it queues memory writes in one buffer per
// processor, sends them as atomic transactions and loads the processors' programs.
//
// With a device open, the buffers are sent whenever the manager walks its drivers. Without one
// (the editor) every write is drained at once into the processor's memory image, which stands
// in for the hardware: the buffers never fill and the image holds what a device would hold.
class cUSBDriverFDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 16;
    // The command bytes of one transaction, six per word (address and word).
    static constexpr int kMaximumTransactionBytes = 482;
    static constexpr int kBytesPerWord = 6;
    static constexpr int kTransactionHeaderBytes = 12;
    static constexpr int kMaximumProgramWordsPerFrame = 84;

    explicit cUSBDriverFDSP(cUSBManager& manager);
    ~cUSBDriverFDSP() override;

    // Queues count (at most six) words for consecutive addresses from address; dropped while
    // offline, refused with a trace when the processor's buffer is full even after sending.
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* data, UBYTE count);
    // Serves every buffer that holds entries; true when any did. Once offline and drained, the
    // driver lets the manager skip it.
    bool CheckDSPCommandBuffers();
    // Sends one transaction of processor's buffer: entries while they fit 482 bytes.
    void SendAtomicTransaction(eFPGAProcessors processor);

    void SetOffline(bool offline) override;
    // A transaction is started whenever a buffer holds entries; no answer is read. The manager's
    // loop is the one caller of CheckDSPCommandBuffers, so answering false would leave every
    // queued write unsent on a unit with a device.
    bool USBSetup() override;
    void USBReturn() override {}

    void WriteMixerMicroCode();
    void WriteAudioProcessorMicroCode(eFPGAProcessors processor);
    // Writes the processor's program (64-bit words, the low 48 bits used) in frames of at most
    // 84 words, only with a device open.
    void LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* words);

    bool IsOnline() const { return mOnline; }
    const cFDSPCommandBuffer& GetCommandBuffer(eFPGAProcessors processor) const { return *mBuffers[processor % NUMBER_OF_FPGA_PROCESSORS]; }
    // What the editor holds of the processor's memory.
    tFDSPMemoryImage& GetMemoryImage(eFPGAProcessors processor) { return mImages[processor % NUMBER_OF_FPGA_PROCESSORS]; }
    const tFDSPMemoryImage& GetMemoryImage(eFPGAProcessors processor) const { return mImages[processor % NUMBER_OF_FPGA_PROCESSORS]; }

    // The program length and start address of a processor; 0 words for an unknown one.
    static UWORD GetProgramLength(eFPGAProcessors processor);
    static UWORD GetProgramStartAddress(eFPGAProcessors processor);

private:
    void DrainIntoImage(cFDSPCommandBuffer& buffer);

    std::recursive_mutex mMutex;
    std::unique_ptr<cFDSPCommandBuffer> mBuffers[NUMBER_OF_FPGA_PROCESSORS];
    tFDSPMemoryImage mImages[NUMBER_OF_FPGA_PROCESSORS];
    bool mOnline = true;
    UBYTE mFrame[kTransactionHeaderBytes + kMaximumTransactionBytes];
};

// An FDSP driver on a USB manager of its own, for a processor built without the rack's driver.
class cPrivateFDSPDriver
{
public:
    cPrivateFDSPDriver();
    cUSBDriverFDSP& Driver() { return mDriver; }

private:
    cUSBManager mManager;
    cUSBDriverFDSP mDriver;
};
