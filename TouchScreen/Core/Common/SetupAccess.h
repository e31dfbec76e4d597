#pragma once

class cUISetupSwitchManager;

// A screen's setup access as its context menus ask for it: one setup mode at a time holds it;
// granting it turns the setup key off (the manager's SetupSwitchState(false)). The screen's setup
// switch manager keeps the held mode, so every menu of one screen sees the same holder.
namespace SetupAccess {

// The setup mode of the forms' context menus.
constexpr int kContextMenuSetupMode = 4; // cUISetupSwitchManager::CONTEXT_MENU_SETUP

// False while another mode holds access; true without a manager (a screen without a setup key
// has nobody to share it with).
bool Request(cUISetupSwitchManager* manager, int mode);
// Releases the access of this mode; a different mode's access is traced and kept.
void Cancel(cUISetupSwitchManager* manager, int mode);
// The mode holding access, 0 for none.
int HeldMode(const cUISetupSwitchManager* manager);

} // namespace SetupAccess
