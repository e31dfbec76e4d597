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
    // One design length at the screen's scale, rounded to the nearest pixel as qRound rounds
    // (halves upwards, so -4.5 gives -4). Every length a form sizes by hand goes through here, so
    // one design length lands on the same pixel on every form.
    static int Scaled(int length);
    // A rectangle whose position and size are each scaled as one length.
    static QRect Scaled(int x, int y, int width, int height);
    // Edge-true rectangles: each edge lands where the scaled design edge does.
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
