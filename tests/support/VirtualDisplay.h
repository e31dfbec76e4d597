#pragma once

// A virtual X display of the process's own (Xvfb, 1920 x 1080, 24 bits), for windows and QML
// views that need one (the editor's QML views need OpenGL): Qt is pointed at it and at Mesa's
// software renderer. Xvfb picks a free display itself, so tests in parallel never race for one.
// False when Xvfb cannot start.
bool StartVirtualDisplay();
void StopVirtualDisplay();
