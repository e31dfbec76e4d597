#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"

#include <memory>
#include <optional>
#include <vector>

// What the rack's three FPGA audio processors (input, mix, dynamics) share: their constants,
// coefficient and flag memories, all written through the FDSP driver's queue. A processor built
// without the rack's driver brings a private one, so it works alone the same way.
class cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfListenChannels = 4;
    static constexpr UWORD kConstantsMemory = 0xE000;
    static constexpr UWORD kFlagMemory = 0xE080;
    static constexpr UWORD kMathsLookupTableConstant = 0x100;
    static constexpr int kMathsLookupTableSize = 32;

    using sCoefficientWrite = sFDSPMemoryWrite;

    virtual ~cFPGAAudioProc();

    cFPGAAudioProc(const cFPGAAudioProc&) = delete;
    cFPGAAudioProc& operator=(const cFPGAAudioProc&) = delete;

    // Constant n lives at 0xE000 + n, the address kept to 16 bits.
    void WriteConstantsMemoryAsULONG(UWORD n, ULONG value);
    // The integer part of x x 2^28, its low 32 bits.
    void WriteConstantsMemoryAsDouble(UWORD n, double x);
    // The processor ignores the four lowest bits of a coefficient word; they are written clear.
    void WriteCoefficientMemory(UWORD address, ULONG word);
    // The five words of one biquad section as one entry; the first word carries bit 0, which
    // marks the section's start.
    void WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void WriteFlagMemory(UBYTE n, ULONG value);

    // A trim or attenuation coefficient; the input and mix processors keep it in coefficient
    // memory, the dynamics processor has none.
    virtual void SetAttenuationCoefficient(UWORD address, ULONG word);
    // Sets or clears one bit (0 to 31) of the shadow of flag word n and writes the whole word.
    virtual void SetFlagMemory(UBYTE n, ULONG bit, bool on);
    // Constants 0x100 to 0x11F: i x ln 2 / 16 in the processor's number format.
    virtual void WriteMathsLookupTable();

    void USBStart() { mDriver->USBStart(); }

    eFPGAProcessors GetProcessor() const { return mProcessor; }
    cUSBDriverFDSP& GetDriver() const { return *mDriver; }

    // What the processor's memory holds, as the editor keeps it: the last word at an address,
    // none when it was never written.
    std::optional<ULONG> GetLastConstantsWord(UWORD n) const;
    std::optional<ULONG> GetLastCoefficientWord(UWORD address) const;
    // The last flag word written, none when never written or beyond the processor's words.
    std::optional<ULONG> GetLastFlagWord(UBYTE n) const;
    // The coefficient writes in order, since the last clear.
    const std::vector<sCoefficientWrite>& GetCoefficientWrites() const;
    // Forgets the order of the writes (not the last words), keeping the room.
    void ClearCoefficientWrites();
    void ReserveCoefficientWrites(size_t count);

protected:
    // flagWordName names what a flag word belongs to, for the traces.
    cFPGAAudioProc(cUSBDriverFDSP* driver, eFPGAProcessors processor, UBYTE numberOfFlagWords, const char* flagWordName);

    // The constants address of a listen channel's word at base + channel; 0xFFFF, with a trace,
    // for a channel beyond the last.
    static UWORD GetListenAddress(UWORD base, UBYTE listenChannel);
    // The microcode and the program of the processor, loaded only with a device open.
    void LoadProgram(const unsigned long long* program);
    void ZeroFlagShadows();

private:
    const tFDSPMemoryImage& Image() const { return mDriver->GetMemoryImage(mProcessor); }

    std::unique_ptr<cPrivateFDSPDriver> mPrivateDriver;
    cUSBDriverFDSP* mDriver;
    eFPGAProcessors mProcessor;
    UBYTE mNumberOfFlagWords;
    const char* mFlagWordName;
    ULONG mFlagShadows[128] = {};
};
