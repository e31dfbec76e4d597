#pragma once

#include <QRect>

class QLayout;
class QSpacerItem;
class QWidget;

// Applies the screen scaling factor to widgets laid out for the 1024 x 768 screen: rectangles in
// design coordinates, one widget, a layout and the whole tree under a form. Channel strips, strip
// drag-source frames, banks and flickable scroll areas lay themselves out from the factor and are
// left alone with everything inside them. Scaling twice scales twice.
class cQRVScreenScaling
{
public:
    static QRect GetScaledGeometry(int x, int y, int width, int height);
    static QRect GetScaledGeometry(const QRect& rect);
    static void ScaleWidget(QWidget* widget);
    static void ScaleLayout(QLayout* layout);
    static void ScaleSpacer(QSpacerItem* spacer);
    // Every descendant, innermost first; not the widget itself.
    static void ScaleWidgetUIChildren(QWidget* widget);

private:
    static bool IsSelfScaling(const QWidget* widget);
};
