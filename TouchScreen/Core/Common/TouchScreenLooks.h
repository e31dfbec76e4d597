#pragma once

#include "QtGUIComponents/Widgets/UILooks.h"

// The looks a touch-screen window draws with: the project's (ProjectLooks) with the touch screen's
// font table over the project's.
cUILooks::sOptions TouchScreenLooks();
