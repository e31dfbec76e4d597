#pragma once

#include "QRVCommon/Settings/EditorSettingsKeys.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"

// The models of the offline system as the editor's settings hold them: the rack's under
// "Setup/KorvoID", the surface's under "Setup/ConsoleID", read by the rack, the surface and the
// offline set-up page alike, so all three show the same system. The file may be edited by hand: a
// value that is no whole number, or names no model the side can be, reads as the default and is
// traced, with the key, the text found and the model used instead, the first time in the run
// that any reader meets it.
namespace UnitTypeSettings {

constexpr const char* kRackKey = kKorvoIDKey;
constexpr const char* kSurfaceKey = kConsoleIDKey;
constexpr eUnitType kDefaultRack = UNIT_TYPE_RAKO_C;
constexpr eUnitType kDefaultSurface = UNIT_TYPE_VARO_A;

// The rack types, RakoA to the unknown rack (1 to 8); anything else gives RakoC.
eUnitType ReadRackUnitType();
// The rack's stored number as it stands, RakoC (3) when none is stored and 0 for a text that is
// no number: the rack's identity names any number that is no rack model as the unknown rack.
int ReadStoredRackUnitType();
// VaroA to NimoC (9 to 14); anything else gives VaroA.
eUnitType ReadSurfaceUnitType();

} // namespace UnitTypeSettings
