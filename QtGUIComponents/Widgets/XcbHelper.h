#pragma once

class QWidget;

// The window utilities the touch-screen shell calls. On this desktop build only window
// activation does anything: popups, keyboard forms and help bubbles make their window the active
// one when they are shown.
class cXcbHelper
{
public:
    // Activates the widget's top-level window; a null widget is traced and nothing happens.
    static void ActivateWindow(QWidget* widget);
    // The console chooses its touch screen's output; the desktop has nothing to choose.
    static void SetPrimaryXcbOutput();
};

// The console hides the pointer over its touch screens; the desktop keeps its own cursors.
namespace XCursorUtils {
void UpdateCursors(bool show, const char* displayName);
void HideTouchScreenCursors(const char* displayName);
void UpdateMouseCursors(bool show, const char* displayName);
} // namespace XCursorUtils
