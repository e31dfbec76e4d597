#pragma once

// The process-wide graphics objects of the user interface, created once by the program's entry
// after the Qt application exists and before the first widget: the project graphics factory,
// the UI settings and the project drawing utility (the process's looks, without the fonts that
// follow the screen); it also installs the graphics factory image provider and the "UISettings"
// singleton with the QML engine manager.
void InitGraphicsGlobals();
// Frees them in the order the start-up built them up: the graphics factory cache, the project
// graphics factory, the UI settings, the drawing utility.
void UnInitGraphicsGlobals();
