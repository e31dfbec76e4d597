#pragma once

#include "KVNet/Core/KVTypes.h"

// The bands and crossovers of a Tessa unit as its graphs name them.

// Multiband compressor bands: low, low-mid, high-mid, high. The three-band compressor has no
// high-mid band.
enum ePelmoMBCBandSubType : UBYTE {
    PMBCBST_LF = 0,
    PMBCBST_LM = 1,
    PMBCBST_HM = 2,
    PMBCBST_HF = 3,
    NUMBER_OF_PMBCBST = 4,
};

// Dynamic EQ bands 1 to 4.
enum ePelmoDynEQBandSubType : UBYTE {
    PDEQBST_BAND_1 = 0,
    PDEQBST_BAND_2 = 1,
    PDEQBST_BAND_3 = 2,
    PDEQBST_BAND_4 = 3,
    NUMBER_OF_PDEQBST = 4,
};

// The crossovers of the multiband compressor; the three-band compressor has no middle one.
enum eDynMBCFreqParam : int {
    DMBCFP_NONE = -1,
    DMBCFP_LOWER = 0,
    DMBCFP_MIDDLE = 1,
    DMBCFP_UPPER = 2,
    NUMBER_OF_DMBCFP = 3,
};

// The crossovers' slopes: 6, 18 and 24 dB per octave.
enum ePelmoMBCompSlopeMode : int {
    PMBCSM_SLOPE_6 = 0,
    PMBCSM_SLOPE_18 = 1,
    PMBCSM_SLOPE_24 = 2,
    NUMBER_OF_PMBCSM = 3,
};

// The analogue sections the crossovers are built of.
enum ePelmoBiquadType : int {
    PBT_NONE = 0,
    PBT_HPF_2 = 1,
    PBT_PASS = 2,
    PBT_HPF_1 = 3,
    PBT_LPF_1 = 4,
    PBT_LPF_2 = 5,
};

// The frequency axis of both graphs: 10 Hz to 20 kHz as 16-bit frequency values.
constexpr UWORD kDynamicsGraphFreqMin = 6091;
constexpr UWORD kDynamicsGraphFreqMax = 56621;
