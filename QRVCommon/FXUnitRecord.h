#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QList>

// The stored record of one FX unit, as "FX Manager %02d" exchanges it on the store protocol and an
// FX library keeps it (big-endian): version at 0, program type (UWORD) at 1, name (18 characters
// and a NUL) at 3, slots 0 to 23 at 22, wet/dry position at 70, slots 24 to 47 at 72, wet gain at
// 120 and dry gain at 122.
namespace FXUnitRecord {

constexpr int kLength = 124;
constexpr UBYTE kVersion = 4;
constexpr int kType = 1;
constexpr int kName = 3;
constexpr UBYTE kNameFieldLength = 19;
constexpr int kFirstValues = 22;
constexpr int kPosition = 70;
constexpr int kSecondValues = 72;
constexpr int kWetGain = 120;
constexpr int kDryGain = 122;
constexpr UBYTE kSlotsPerBlock = 24;
constexpr UWORD kCentrePosition = 22;
constexpr GAIN kFreshGain = -1024;

// The record of a unit freshly set to the program: its name, every stored slot at the middle of
// its type's range (the zero of an offset type), the wet/dry position at the centre and both
// gains fresh.
QList<UBYTE> ProgramDefaults(ULONG program);

} // namespace FXUnitRecord
