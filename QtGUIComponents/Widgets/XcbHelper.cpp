#include "QtGUIComponents/Widgets/XcbHelper.h"

#include "KVNet/Core/DebugTrace.h"

#include <QWidget>

void cXcbHelper::ActivateWindow(QWidget* widget)
{
    if (widget == nullptr) {
        DebugErrTrace(TRACE_HERE, "Null widget");
        return;
    }
    widget->window()->activateWindow();
}

void cXcbHelper::SetPrimaryXcbOutput() {}

namespace XCursorUtils {
void UpdateCursors(bool, const char*) {}
void HideTouchScreenCursors(const char*) {}
void UpdateMouseCursors(bool, const char*) {}
} // namespace XCursorUtils
