#pragma once

// Registers the four crosspoint matrices for QML, as "InputMatrix", "OutputMatrix",
// "TieLineMatrix" and "VirtualSoundCheckMatrix" of "KVItems" 1.0, and makes their pages'
// resources available. The widget showing the I/O screen calls it when it is built; calling it
// again does nothing.
void RegisterIOMatrixTypes();
