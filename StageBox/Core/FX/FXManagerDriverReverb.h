#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstdint>

// The reverbs "Classic", "Hall", "EMT" and "Room": one DSP program whose reflection words each
// program fills with its own model (FXManagerDriverReverbModels), and the decay, level, echo,
// shape, diffusion and modulation words they share. Their handler is the unit object's
// ProcessRevParameters, their operations the driver's Decay, Levels, EchoTimes, Shape,
// RefDetail, DecayDiffusion, SourceDiffusion, RevModulation, ReflectionModel... and RevConstIni.
namespace FXReverb
{
// How long the return stays muted before the reflection words are rewritten.
constexpr int64_t kReflectionWaitMs = 160;

// Parameter types of the reverb programs.
enum eReverbParameterType : ULONG
{
    kTypePredelay = 1,
    kTypeDecayTime = 2,
    kTypeSourceDiffusion = 6,
    kTypeSize = 7,
    kTypeShape = 8,
    kTypeRefDetail = 9,
    kTypeDiffusion = 10,
    kTypeLevel = 11,
    kTypeEchoTime = 12,
    kTypeLFDecay = 13,
    kTypeColour = 14,
    kTypeModDepth = 18,
    kTypeModSpeed = 19,
    kTypeDecayDelay = 20,
    kTypeEMTDecayTime = 21,
};

struct sTap;
}  // namespace FXReverb
