#pragma once

#include "KVNet/Core/KVTypes.h"

// Where the metering repeater publishes each kind of meter: the first parameter of each block.
// The metering utility turns meter points into these, the repeater fills them.
namespace MeteringParameters {

constexpr UWORD kInputPostPreamp = 0x1006;
constexpr UWORD kInputPostDigitalAttenuation = 0x1086;
constexpr UWORD kInputPostGatePEQ = 0x1106;
constexpr UWORD kInputPoint8 = 0x1386;
constexpr UWORD kInputPoint9 = 0x1406;
constexpr UWORD kInputsPerType = 0x80;
constexpr UWORD kFirstMix = 0x1486;
constexpr UWORD kMixPoint18 = 0x1686;
constexpr UWORD kMixesPerType = 0x40;
constexpr UWORD kFirstMonitor = 0x16C6;
constexpr UWORD kMonitorBlock = 16;
constexpr UWORD kRTALeft = 0x16E7;
constexpr UWORD kRTARight = 0x1706;
constexpr UWORD kFirstFXGroup = 0x1726;
constexpr UWORD kFXGroupBlock = 16;
constexpr UWORD kFirstFXOutput = 0x17A6;
constexpr UWORD kFXOutputPairBlock = 20;
constexpr UWORD kFirstDynamics = 0x1847;
constexpr UWORD kDynamicsUnitsPerType = 0x40;

} // namespace MeteringParameters
