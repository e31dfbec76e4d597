#pragma once

class cUIExternalDeviceManager;

// The UI external device manager the UI manager holder made at start-up; null before it (or in a
// program without wireless receivers), which the panels treat as no receiver at all.
cUIExternalDeviceManager* ExternalDeviceManager();
