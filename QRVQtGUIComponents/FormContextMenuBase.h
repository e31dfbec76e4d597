#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

// What a form needs of its slide-out context menu: to open it (unless the current user may not),
// to know whether it is closed, and to close it at once. The touch-screen shell's menu is one;
// the form owns it as a Qt child.
class cFormContextMenuBase : public cSquishableWidget
{
    Q_OBJECT

public:
    using cSquishableWidget::cSquishableWidget;

    // Whether it opened.
    virtual bool RequestOpen() = 0;
    virtual bool IsClosed() const = 0;
    virtual void ForceClose() = 0;
};
