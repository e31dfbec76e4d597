#pragma once

// Has every touch-screen window build this layer's menu handlers, its screen-select keys and its
// screen state object, in place of the window's placeholders. Called once at start-up, before the
// first window is built.
void InstallTouchScreenMenus();
