#pragma once

#include "QtGUIComponents/Widgets/LocationDelta.h"

#include <QList>
#include <QRect>

class QMouseEvent;
class QWidget;

// Gives a press or release that no widget took to the nearest willing widget (property
// "MousePressRedirect" or "MouseReleaseRedirect" true) up to 5 screen pixels away, as a copy
// posted at the nearest point inside it. GUI thread only.
class cMouseRedirectingManager
{
public:
    explicit cMouseRedirectingManager(QWidget* rootWidget);
    virtual ~cMouseRedirectingManager() {}

    void RedirectMousePressEvent(QMouseEvent* event);
    void RedirectMouseReleaseEvent(QMouseEvent* event);
    sWidgetLocation ConsumeEvent(QPoint screenPosition, bool press);
    QList<QWidget*> ParseHierarchy(bool press);
    void RecursivelyParseHierarchy(QWidget* widget, QList<QWidget*>& candidates, bool press);
    static sLocationDelta GetFullLocationDelta(QPoint point, QRect rect);

    void SetEnabled(bool enabled) { mEnabled = enabled; }
    const sWidgetLocation& LastLocation() const { return mLastLocation; }

private:
    void Redirect(QMouseEvent* event, bool press);

    QWidget* mRootWidget;
    sWidgetLocation mLastLocation;
    bool mEnabled = true;
};
