#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <cstddef>

// The models a unit's identity can report: 1 to 8 racks, 9 to 15 control surfaces, 12 to 14 the
// compact Nimo family.
enum eUnitType : ULONG {
    UNIT_TYPE_NONE = 0,
    UNIT_TYPE_RAKO_A = 1,
    UNIT_TYPE_RAKO_B = 2,
    UNIT_TYPE_RAKO_C = 3,
    UNIT_TYPE_TELO_A = 4,
    UNIT_TYPE_TELO_B = 5,
    UNIT_TYPE_TELO_C = 6,
    UNIT_TYPE_RAKO_Z = 7,
    UNIT_TYPE_UNKNOWN_RACK = 8,
    UNIT_TYPE_VARO_A = 9,
    UNIT_TYPE_VARO_B = 10,
    UNIT_TYPE_VARO_C = 11,
    UNIT_TYPE_NIMO_A = 12,
    UNIT_TYPE_NIMO_B = 13,
    UNIT_TYPE_NIMO_C = 14,
    UNIT_TYPE_UNKNOWN_SURFACE = 15,
};

bool IsRackUnitType(eUnitType type);
bool IsSurfaceUnitType(eUnitType type);
bool IsNimoUnitType(eUnitType type);

// The unit-type text an identity answers with ("QRVRakoCStagebox", "QRV120Surface"); "" for
// none and for values beyond 15.
const char* GetUnitTypeIdentityText(eUnitType type);
// The type whose text the answer begins with (an answer beginning "QRVStagebox" is a RakoC);
// UNIT_TYPE_NONE when it begins with none. Reads at most length characters.
eUnitType GetUnitTypeFromIdentityText(const char* text, size_t length);

namespace UnitTypeStrings {
// The name shown for a unit type ("RakoA", "Unknown Korvo"); "Unknown" for any other value.
QString GetUnitTypeString(eUnitType type);
} // namespace UnitTypeStrings
