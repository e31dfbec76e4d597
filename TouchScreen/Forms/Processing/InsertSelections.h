#pragma once

#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"

// The kinds the insert lists offer and the socket locations behind them.
namespace InsertSelections {

constexpr eSourceSelection kRackFX = eSourceSelection(11);
constexpr eSourceSelection kTessa = eSourceSelection(12);
constexpr cSocket::eSocketLocation kNoLocation = cSocket::eSocketLocation(15);
constexpr int kNumberOfDynamicsUnits = 64;

inline bool IsUnitKind(eSourceSelection kind)
{
    return kind == kRackFX || kind == kTessa;
}

inline bool IsSocketKind(eSourceSelection kind)
{
    return kind != SOURCE_SELECTION_UNASSIGNED && !IsUnitKind(kind) && kind <= SOURCE_SELECTION_MAIN_VELOX;
}

// A kind that is no socket group traces "Selection is not a socket type" and gives no location.
cSocket::eSocketLocation SocketLocationFromSelection(eSourceSelection kind);
// A location the lists do not offer traces "Invalid socket for insert" and gives Unassigned.
eSourceSelection SelectionFromSocketLocation(cSocket::eSocketLocation location);
// Whether a link topology takes the kind's sockets away: listed, but not selectable.
bool IsKindInactive(eSourceSelection kind, eVeloxConnection topology);

} // namespace InsertSelections
