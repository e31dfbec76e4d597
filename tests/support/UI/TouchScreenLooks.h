#pragma once

#include "QtGUIComponents/Widgets/UILooks.h"

// The looks a touch-screen window draws with: its own font table over the project's, the pictures
// and the scaling factor 1.
cUILooks::sOptions TouchScreenLooks();
