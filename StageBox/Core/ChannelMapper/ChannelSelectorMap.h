#pragma once

#include "StageBox/Core/ChannelMapper/ChannelSelector.h"

// The objects a channel selector links to, as printf forms of their names. Blocks name their
// object by these arrays, and are matched by address.
namespace ChannelSelectorNames {
inline constexpr char kVirtualSoundCheck[] = "Virtual Sound Check Input Channel %02d - Intermediate";
inline constexpr char kStereoImage[] = "Stereo Image Input Channel %02d - Intermediate";
inline constexpr char kHighPassFilter[] = "Highpass Filter Input Channel %02d - Intermediate";
inline constexpr char kLowPassFilter[] = "Lowpass Filter Input Channel %02d - Intermediate";
inline constexpr char kInputTrim[] = "Digital Attenuator Input Channel %02d";
inline constexpr char kMixTrim[] = "Digital Attenuator, %s Channel %02d %s";
inline constexpr char kPreampModel[] = "Preamp Model Input Channel %02d - Intermediate";
inline constexpr char kGateSideChainFilter[] = "SCF Gate, Input Channel %02d - Intermediate";
inline constexpr char kGate[] = "Gate, Input Channel %02d - Intermediate";
inline constexpr char kGateSideChainSelect[] = "SC Select Gate, Input Channel %02d - Intermediate";
inline constexpr char kInsert1[] = "Insert 1, Input Channel %02d - Intermediate";
inline constexpr char kInsert2[] = "Insert 2, Input Channel %02d - Intermediate";
inline constexpr char kMixInsert[] = "Insert, Mix Channel %02d - Intermediate";
inline constexpr char kInputParametricEQ[] = "Parametric EQ, Input Channel %02d - Intermediate";
inline constexpr char kFXReturnParametricEQ[] = "Parametric EQ, FX Return %02d - Intermediate";
inline constexpr char kMixParametricEQ[] = "Parametric EQ, Mix Channel %02d - Intermediate";
inline constexpr char kInputCompressor[] = "Compressor, Input Channel %02d - Intermediate";
inline constexpr char kMixCompressor[] = "Compressor, Mix Channel %02d - Intermediate";
inline constexpr char kInputCompressorSideChainSelect[] = "SC Select Compressor, Input Channel %02d - Intermediate";
inline constexpr char kMixCompressorSideChainSelect[] = "SC Select Compressor, Mix Channel %02d - Intermediate";
inline constexpr char kGraphicEQ[] = "Graphic EQ, Mix Channel %02d - Intermediate";
inline constexpr char kDCALevelsAndMutes[] = "DCA Levels and Mutes";
} // namespace ChannelSelectorNames

// The block of a per-channel parameter and the channel it stands for; null outside every block.
const cChannelSelector::sBlock* PerChannelBlock(UWORD parameter, UBYTE& channel);
