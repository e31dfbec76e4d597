#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Settings/EditorSettingsKeys.h"

#include <vector>

// The cards the offline system has in each slot, as the setup stores them: one hexadecimal id
// per slot, rack slots under "Setup/KorvoOptionCards", surface slots under
// "Setup/SurfaceOptionCards".
namespace OptionCardSettings {

constexpr const char* kRackKey = kKorvoOptionCardsKey;
constexpr const char* kSurfaceKey = kSurfaceOptionCardsKey;

// The ids of the list under the key, in slot order: an entry that does not parse gives 0.
std::vector<UBYTE> ReadCardIDs(const char* key);
// The id of entry index of the list, 0 when the list is shorter.
UBYTE ReadCardID(const char* key, int index);

} // namespace OptionCardSettings
