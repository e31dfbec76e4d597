#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QWidget>

// What a tab stands for: a form, a list box or a group of tabs. The tab controller asks it
// whether the tab may be left; contents that may refuse (a form with unsaved edits) say no and
// later ask the controller to resume the change.
class cTabLinkedObject
{
public:
    virtual ~cTabLinkedObject();
    // True lets the tab change go on; the default never blocks it.
    virtual bool TabCanClose();
};

// A plain widget that can be a tab's contents.
class cTabLinkedWidget : public QWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A touch-screen widget that can be a tab's contents.
class cTabLinkedSquishableWidget : public cSquishableWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    using cSquishableWidget::cSquishableWidget;
};
