#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

// The pages the lines and messages of the status tree lead to when tapped.
namespace HomeScreenStates {

// The line leads to no other screen.
constexpr eScreenState kNoScreenChange = eScreenState(6);
// The event log page of the utility set-up.
constexpr eScreenState kEventLog = eScreenState(2);
// The rack set-up's "Audio Sync" tab.
constexpr eScreenState kAudioSync = eScreenState(12);

// The links from the units' status objects send their current values at once.
constexpr UBYTE kLinkSync = 1;

} // namespace HomeScreenStates
