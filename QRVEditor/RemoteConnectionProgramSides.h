#pragma once

#include "QRVEditor/RemoteConnection/RemoteConnectionServicesAdapter.h"

// What the editor's passes give a live connection: the application object's rack and surface,
// their scene managers, the offline set-up written for the restart, and the busy state of the
// pass's "System Busy Status Manager". Each is looked up when asked, so the sides follow the
// launcher from pass to pass.
cRemoteConnectionServicesAdapter::sProgramSides EditorRemoteConnectionSides();
