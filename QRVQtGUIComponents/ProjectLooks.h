#pragma once

#include "QtGUIComponents/Widgets/UILooks.h"

// The looks the program draws with: the project graphics factory, its switch images and drawing
// utility, the UI settings and the project's font table (with the base table under it).
cUILooks::sOptions ProjectLooks();
// The project's font table, for options of a layer above that adds its own after it.
cUILooks::sFontTable ProjectFonts();
