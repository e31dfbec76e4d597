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

// A range in which a port offers sources: the port, its first address and how many follow.
struct sSourcePointRange
{
    UBYTE mPort;
    UWORD mFirstAddress;
    UWORD mCount;
};

} // namespace RouterStructures

// The sources each port offers.
using RouterStructures::sSourcePointRange;
constexpr sSourcePointRange MIXER_OUTPUTS{FPGA_MIXER_PORT, 0x000, 64};
constexpr sSourcePointRange INPUT_PROCESSOR_DELAY_SEND{INPUT_PROCESSOR_PORT, 0x000, 128};
constexpr sSourcePointRange INPUT_PROCESSOR_LISTEN_POINTS{INPUT_PROCESSOR_PORT, 0x080, 4};
constexpr sSourcePointRange INPUT_PROCESSOR_INSERT_SEND1{INPUT_PROCESSOR_PORT, 0x100, 128};
constexpr sSourcePointRange INPUT_PROCESSOR_INSERT_SEND2{INPUT_PROCESSOR_PORT, 0x200, 128};
constexpr sSourcePointRange INPUT_PROCESSOR_MIX_SOURCE_POINTS[4] = {
    {INPUT_PROCESSOR_PORT, 0x300, 128}, {INPUT_PROCESSOR_PORT, 0x400, 128},
    {INPUT_PROCESSOR_PORT, 0x500, 128}, {INPUT_PROCESSOR_PORT, 0x600, 128}};
constexpr sSourcePointRange INPUT_PROCESSOR_DIRECT_OUTS{INPUT_PROCESSOR_PORT, 0x700, 128};
constexpr sSourcePointRange MIX_PROCESSOR_DELAY_SEND{MIX_PROCESSOR_PORT, 0x000, 64};
constexpr sSourcePointRange MIX_PROCESSOR_LISTEN_POINTS{MIX_PROCESSOR_PORT, 0x040, 4};
constexpr sSourcePointRange MIX_PROCESSOR_INSERT_SEND{MIX_PROCESSOR_PORT, 0x080, 64};
constexpr sSourcePointRange MIX_PROCESSOR_MIX_SOURCE_POINTS[4] = {
    {MIX_PROCESSOR_PORT, 0x100, 64}, {MIX_PROCESSOR_PORT, 0x180, 64},
    {MIX_PROCESSOR_PORT, 0x200, 64}, {MIX_PROCESSOR_PORT, 0x280, 64}};
constexpr sSourcePointRange MIX_PROCESSOR_OUTPUTS{MIX_PROCESSOR_PORT, 0x300, 64};
constexpr sSourcePointRange DELAY_UNIT{DELAY_UNIT_PORT, 0, 256};
constexpr sSourcePointRange SERIAL_IO_OUTPUTS{SERIAL_IO_PORT, 0, 4};
constexpr sSourcePointRange STAGEBOX_INPUTS{STAGEBOX_IO_PORT, 0, 64};
constexpr sSourcePointRange IO_MODULE_1_INPUTS{IO_MODULE_1_PORT, 0, 128};
constexpr sSourcePointRange IO_MODULE_2_INPUTS{IO_MODULE_2_PORT, 0, 128};
constexpr sSourcePointRange IO_MODULE_3_INPUTS{IO_MODULE_3_PORT, 0, 128};
constexpr sSourcePointRange VLX_INPUTS{VLX_PORT, 0, 512};
constexpr sSourcePointRange FPGA_SIG_GEN{FPGA_SIG_GEN_PORT, 0, 1};
constexpr sSourcePointRange DYNAMICS_PROCESSOR_OUTPUTS{DYNAMICS_PROCESSOR_PORT, 0, 64};
constexpr sSourcePointRange DYNAMICS_PROCESSOR_LISTEN_POINTS{DYNAMICS_PROCESSOR_PORT, 0x40, 4};
// Eight per unit, then four more at 128 to 131.
constexpr sSourcePointRange FX_OUTPUTS{FX_PORT, 0, 132};
constexpr sSourcePointRange QSNAKE1_INPUTS{QSNAKE_PORT, 0x00, 32};
constexpr sSourcePointRange QSNAKE2_INPUTS{QSNAKE_PORT, 0x40, 32};
constexpr sSourcePointRange MONITOR_AUDIO_SOURCES{MONITOR_DSP_PORT, 0, 16};
constexpr sSourcePointRange DEFAULT_SOURCE{DEFAULT_SOURCE_PORT, 0, 1};

constexpr UWORD CHANNEL_MAP_SIZE = 3730;
constexpr UWORD NUMBER_OF_SEQUENCE_ROWS = 20;
constexpr UWORD NUMBER_OF_COEFFICIENTS = 1026;
constexpr SLONG COEFFICIENT_UNITY = 0x08000000;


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
