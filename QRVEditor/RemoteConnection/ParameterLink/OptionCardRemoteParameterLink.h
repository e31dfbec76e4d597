#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include <array>
#include <functional>
#include <memory>

class cRemoteOptionCardManager;

// The card ids of option card slots 0 to 4 of the live system: 0 to 2 the rack's three slots,
// 3 and 4 the surface's two; 0 for a slot no unit reported.
using tOptionCardIds = std::array<UBYTE, 5>;

// How the option card area reads the ids from the connection's option card manager. The manager
// lives with the connection, above this library, so the connection installs the reader once.
using tOptionCardIdReader = std::function<tOptionCardIds(const cRemoteOptionCardManager& manager)>;
void SetOptionCardIdReader(tOptionCardIdReader reader);

// The option card area for the ids given, as the manager's factory makes it once it has read them.
std::unique_ptr<cRemoteParameterLink> MakeOptionCardRemoteParameterLink(const tOptionCardIds& optionCardIds);
