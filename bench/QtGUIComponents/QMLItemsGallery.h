#pragma once

#include <QString>

// Pictures of the custom-drawn QML items, their triangle strips rasterised as the scene graph
// blends them: the EQ graph with a bell, a shelf and a 24 dB/octave high pass with their drag
// handles, the same graph in overview and bypassed, and clip meters at three levels.
void WriteQMLItemsGallery(const QString& folder);
