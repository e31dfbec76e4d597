#pragma once

#include "KVNet/Core/KVTypes.h"

#include <map>
#include <optional>
#include <vector>

// What the rack's three FPGA audio processors (input, mix, dynamics) share: their constants,
// coefficient and flag memories. No device is open in the editor; the processor keeps the last
// word written at each address, and the coefficient writes in order.
class cFPGAAudioProc
{
public:
    static constexpr UBYTE kNumberOfListenChannels = 4;

    virtual ~cFPGAAudioProc();

    void WriteConstantsMemoryAsULONG(UWORD address, ULONG value);

    std::optional<ULONG> GetLastConstantsWord(UWORD address) const;
    ULONG GetNumberOfConstantsWrites() const { return mNumberOfConstantsWrites; }

    struct sCoefficientWrite
    {
        UWORD mAddress;
        ULONG mWord;
        bool operator==(const sCoefficientWrite& other) const
        {
            return mAddress == other.mAddress && mWord == other.mWord;
        }
    };

    // The processor ignores the four lowest bits of a coefficient word; they are written clear.
    void WriteCoefficientMemory(UWORD address, ULONG word);
    // The five words of one biquad section from the address on; the first word carries bit 0,
    // which marks the section's start.
    void WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    // A trim or attenuation coefficient; the input and mix processors keep it in coefficient
    // memory.
    virtual void SetAttenuationCoefficient(UWORD address, ULONG word);
    // Sets or clears bit (bit mod 32) of the channel's flag word and writes the whole word. The
    // processors with per-channel flags implement it; the others refuse with a trace.
    virtual void SetFlagMemory(UBYTE channel, UWORD bit, bool on);

    std::optional<ULONG> GetLastCoefficientWord(UWORD address) const;
    const std::vector<sCoefficientWrite>& GetCoefficientWrites() const { return mCoefficientWrites; }
    // Forgets the order of the writes (not the last words), keeping the room.
    void ClearCoefficientWrites() { mCoefficientWrites.clear(); }
    void ReserveCoefficientWrites(size_t count) { mCoefficientWrites.reserve(count); }

protected:
    cFPGAAudioProc() = default;

    // The constants address of a listen channel's word at base + channel; 0xFFFF, with a trace,
    // for a channel beyond the last.
    static UWORD GetListenAddress(UWORD base, UBYTE listenChannel);

private:
    void RecordCoefficientWord(UWORD address, ULONG word);

    std::map<UWORD, ULONG> mConstants;
    std::map<UWORD, ULONG> mCoefficients;
    std::vector<sCoefficientWrite> mCoefficientWrites;
    ULONG mNumberOfConstantsWrites = 0;
};
