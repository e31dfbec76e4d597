#pragma once

#include "KVNet/Core/KVTypes.h"

// "Deesser": two channels, each with a reduction depth, a side-chain low-pass (filter band 0 for
// channel 1, band 2 for channel 2) and a response speed; "Link" makes channel 2 follow
// channel 1. Every change rewrites both channels at once. Its handler is the unit object's
// ProcessDeesserParameters, its operations the driver's DeesserParameterChange and
// DeesserConstIni.
namespace FXDeEsser
{
enum eParameterType : ULONG
{
    kReduction = 93,
    kLPFFreq = 94,
    kResponse = 95,
    kLink = 96,
    kNull = 97,
};

enum eChannel : ULONG
{
    kChannel1 = 57,
    kChannel2 = 58,
};

constexpr int kMaximumReduction = 40;
constexpr int kResponseSteps = 20;
}  // namespace FXDeEsser
