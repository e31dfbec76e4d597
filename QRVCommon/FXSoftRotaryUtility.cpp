#include "QRVCommon/FXSoftRotaryUtility.h"

namespace {

constexpr SBYTE N = -1;

// The slot of each rotary, by program; N: none.
constexpr SBYTE kRotarySlots[IFX_NUMBER_OF_PROG_TYPES][cFXSoftRotaryUtility::kNumberOfSoftRotaries] = {
    {N, N, N, N, N, N},        // 0 empty rack
    {N, N, N, N, N, N},        // 1 bypass
    {0, 1, 2, 3, 4, 5},        // 2 to 5: reverbs
    {0, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 8, 9},        // 6 two-tap delay
    {N, 3, 5, N, N, N},        // 7 flanger
    {2, 3, N, 8, 9, N},        // 8 chorus
    {5, 3, N, 7, 8, N},        // 9 doubler
    {0, 1, 2, 3, 8, 9},        // 10 two-tap delay with sub-times
    {N, N, N, N, N, N},        // 11 tremolo
    {2, 3, N, N, N, N},        // 12 symphonic chorus
    {0, 1, 2, 3, N, N},        // 13 sub-harmonic synth
    {7, 8, 0, 2, 3, 4},        // 14 gated reverb
    {N, N, N, N, N, N},        // 15 gated resonator
    {13, 7, 12, 2, 14, 15},    // 16 phaser
    {N, N, N, N, N, N},        // 17 speaker matrix
    {N, N, N, N, N, N},        // 18 FX V3 rack
    {N, N, N, N, N, N},        // 19 memory test
    {0, 1, 2, 3, 8, 9},        // 20 stereo delay
    {1, 0, 2, 4, 3, 5},        // 21 de-esser
    {N, N, N, N, N, N},        // 22 to 24: memory tests
    {N, N, N, N, N, N},
    {N, N, N, N, N, N},
    {1, 0, N, 4, 3, N},        // 25 vocal shifter
    {0, 12, 2, 1, 13, 3},      // 26 pitch doubler
    {0, 10, N, 5, 3, 8},       // 27 rotary speaker
    {4, 5, 6, 7, N, 33},       // 28 dynamic EQ
    {0, 1, 2, 3, N, 24},       // 29 four-band compressor
    {0, 1, 2, 20, 21, 24},     // 30 three-band compressor
    {1, 2, N, 7, 8, N},        // 31 transient designer
    {N, N, N, N, N, N},        // 32 overdrive
    {N, N, N, N, N, N},        // 33 distortion
    {5, 6, 3, 8, 7, 2},        // 34 bucket brigade
    {5, 6, 7, 8, 3, 4},        // 35 delay
    {0, 4, 5, 1, 3, 6},        // 36 echo
    {N, N, N, N, N, N},        // 37 channel model
    {N, N, N, N, N, N},        // 38 tape delay
    {N, N, N, N, N, N},        // 39 dimension chorus
};

} // namespace

sIFXParameterSlot cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(ULONG program, UBYTE rotary)
{
    const SBYTE slot = program < IFX_NUMBER_OF_PROG_TYPES && rotary < kNumberOfSoftRotaries
                           ? kRotarySlots[program][rotary]
                           : N;
    if (slot == N) {
        sIFXParameterSlot held;
        held.mKind = IFX_SLOT_FIXED;
        return held;
    }
    return cFXProgramDefine::GetIFXParameter(program, ULONG(slot));
}
