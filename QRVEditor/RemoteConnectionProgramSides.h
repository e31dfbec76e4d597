#pragma once

#include "QRVEditor/RemoteConnection/RemoteConnectionServicesAdapter.h"

// What the editor's passes give a live connection: the application object's rack and surface,
// their scene managers, the offline set-up written for the restart, the touch screen's show
// client, busy client and user profiles, the busy state of the pass's "System Busy Status
// Manager" and its show recall handshake, and the show-complete message of the surface's "Show
// File Manager". Each is looked up when asked, so the sides follow the launcher from pass to pass.
cRemoteConnectionServicesAdapter::sProgramSides EditorRemoteConnectionSides();
