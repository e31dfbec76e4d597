#pragma once

// A virtual X display of the process's own (Xvfb, 1920 x 1080, 24 bits), for the editor's
// window, whose QML views need OpenGL: Qt is pointed at it and at Mesa's software renderer.
// False when Xvfb cannot start.
bool StartVirtualDisplay();
void StopVirtualDisplay();
