#pragma once

#include "KVNet/Core/KVTypes.h"

// The units of the FPGA router. A port number is also the unit number in a sequence word.
enum eChannelMapperPorts : UBYTE {
    FPGA_MIXER_PORT = 0,
    INPUT_PROCESSOR_PORT = 1,
    MIX_PROCESSOR_PORT = 2,
    DELAY_UNIT_PORT = 3,
    SERIAL_IO_PORT = 4,
    STAGEBOX_IO_PORT = 5,
    IO_MODULE_1_PORT = 6,
    IO_MODULE_2_PORT = 7,
    IO_MODULE_3_PORT = 8,
    VLX_PORT = 9,
    FPGA_SIG_GEN_PORT = 10,
    UNUSED_PORT = 11,
    DYNAMICS_PROCESSOR_PORT = 12,
    FX_PORT = 13,
    QSNAKE_PORT = 14,
    MONITOR_DSP_PORT = 15,
    DEFAULT_SOURCE_PORT = 16,
};

namespace RouterStructures {

// One destination of the router: where it copies from, through which coefficient, muted or
// inverted, and whether it differs from what the hardware holds.
struct sChannelMap
{
    UWORD mCoefficientIndex = 0;
    UBYTE mMute = 1;
    UBYTE mInvert = 0;
    UBYTE mSourcePort = 0;
    UWORD mSourceAddress = 0;
    UBYTE mChanged = 0;

    // The routing fields; the changed flag is not compared.
    bool SameRouteAs(const sChannelMap& other) const
    {
        return mCoefficientIndex == other.mCoefficientIndex && mMute == other.mMute && mInvert == other.mInvert
            && mSourcePort == other.mSourcePort && mSourceAddress == other.mSourceAddress;
    }
};

// One entry of the coefficient RAM, S4.27 (0x08000000 is 1.0).
struct sCoefficient
{
    SLONG mValue = 0;
    bool mChanged = false;
};

// One row of the sequence RAM definition: a run of destinations of one unit.
struct sSequenceRow
{
    UBYTE mPort;
    UWORD mFirstAddress;
    UWORD mCount;
    UBYTE mStride;
};

} // namespace RouterStructures

constexpr UWORD CHANNEL_MAP_SIZE = 3730;
constexpr UWORD NUMBER_OF_SEQUENCE_ROWS = 20;
constexpr UWORD NUMBER_OF_COEFFICIENTS = 1026;
constexpr SLONG COEFFICIENT_UNITY = 0x08000000;

// The rows in router order; a destination's channel map index is its place in this list.
extern const RouterStructures::sSequenceRow kSequenceRAMDefinition[NUMBER_OF_SEQUENCE_ROWS];

// Destinations within a port's range of the channel map.
constexpr UWORD INPUT_PROCESSOR_INPUT_PATCH_ENTRY = 128;
constexpr UWORD INPUT_PROCESSOR_INSERT_RETURN_1_ENTRY = 512;
constexpr UWORD INPUT_PROCESSOR_INSERT_RETURN_2_ENTRY = 896;
constexpr UWORD MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY = 64;
constexpr UWORD MIX_PROCESSOR_INSERT_RETURN_ENTRY = 192;
constexpr UWORD QSNAKE_2_OUTPUT_ENTRY = 32;
constexpr UWORD AUVO_OUTPUT_ENTRY = 148;
constexpr UWORD MONITOR_DSP_TALKBACK_ENTRY = 8;
// The Velox outputs: the routed ones, the first PAFL pair's and the two record blocks of
// virtual soundcheck.
constexpr UWORD NUMBER_OF_ROUTED_VLX_OUTPUTS = 306;
constexpr UWORD VLX_PAFL_OUTPUT = 14;
constexpr UWORD FIRST_VLX_RECORD_OUTPUT = 48;
constexpr UWORD VLX_RECORD_BLOCK_SIZE = 128;
