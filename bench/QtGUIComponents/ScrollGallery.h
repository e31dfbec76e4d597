#pragma once

#include <QString>

// Writes PNG pictures of the pager mid-turn, a drag-and-drop list box showing where a drop would
// go, a page control and a custom scroll bar into the folder. Expects the graphics factory, the
// UI settings and the fonts to be set up, as the gallery program does.
void WriteScrollGallery(const QString& folder);
