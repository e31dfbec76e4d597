#pragma once

#include "KVNet/Core/KVTypes.h"

#include "QRVCommon/FXProgramDefine.h"

// "Dynamic EQ 4": four bands, each an EQ whose cut or boost follows a detector above or below
// its threshold. Its handler is the unit object's ProcessDynamicEQ4Parameters, its operations
// the driver's DynEQ... operations and DynEQ4ConstIni.
namespace FXDynamicEQ
{
constexpr UBYTE kNumberOfBands = 4;
constexpr UWORD kBandBlockWords = 21;

// The band of a parameter sub-type; an unknown sub-type is traced and gives band 0.
UBYTE DynEQGetBand(eIFXDSPParamSubType subType);
}  // namespace FXDynamicEQ
