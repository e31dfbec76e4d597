#pragma once

// The image caches the program has the UI manager holder make at start-up: the coloured rotaries'
// sets, the FX screens' pictures, and the preamp model panels' and compressor models' pictures.
// Without them a window's rotaries draw as plain grey knobs and its skinned panels as blanks. Each cache draws its
// pictures on first use, so installing them costs a window fixture next to nothing.
// Installed: the makers set and the holder's caches made anew.
void InstallProgramImageCaches();
// Removed: the makers cleared and the holder left with no caches, as a test without them expects.
void RemoveProgramImageCaches();
