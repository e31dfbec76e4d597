#pragma once

#include "QtGUIComponents/Widgets/Font.h"

// The text looks of the connection, splash and root screens, built on the base font table; each
// style lives as long as that table (fonts Init to Cleanup). GUI thread only.
namespace ScreenTextStyles {

// 16 point, white: the titles.
sFontStyle Title();
// 12 point, light grey (209, 211, 212): values and messages.
sFontStyle Value();
// 12 point, grey (128, 128, 128): the labels beside values.
sFontStyle Label();
// 20 point, light grey: the two lines of a splash screen.
sFontStyle SplashLine();

} // namespace ScreenTextStyles
