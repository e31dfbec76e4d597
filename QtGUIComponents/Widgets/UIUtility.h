#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/LocationDelta.h"

#include <QColor>
#include <QRect>
#include <QString>

class QMouseEvent;
class QTouchEvent;
class QWidget;
class cLabeledComponent;
class cTextDisplay;

// Small static helpers shared by widgets and forms.
class cUIUtility
{
public:
    enum eAlignment
    {
        ALIGN_LEFT = 0,
        ALIGN_CENTRE = 1,
        ALIGN_RIGHT = 2,
    };

    static QString PadNumberString(QString number, int width, bool truncate);
    // GUI thread only: from another thread the request is reported and refused (null).
    static cLabeledComponent* Label(QWidget* widget, QString text, const sFontStyle& font);
    static cLabeledComponent* Label(QWidget* widget, QString text, const sFontStyle& font, QSize size);
    // GUI thread; from another thread it is reported and queued there.
    static void LayoutTwinTextDisplays(QRect rect, cTextDisplay* value, cTextDisplay* units, eAlignment alignment);
    static QString GetKeyboardButtonLabel(uint key);
    static bool IsNearBounds(QRect rect, const QPoint& point, int margin);
    static bool IsNearBounds(QWidget* widget, QMouseEvent* event);
    static double Distance(double x1, double y1, double x2, double y2);
    static int DistanceInt(int x1, int y1, int x2, int y2);
    static sLocationDelta GetFullLocationDelta(const QPoint& point, QRect rect);
    static sLocationDelta GetLocationDelta(const QPoint& point, QRect rect);
    static void SetTransparent(QWidget* widget);
    static void DeleteAllChildren(QWidget* widget);
    static void PrintObjectParentPath(QObject* object);
    static QColor GetPastel(QColor& colour, int amount);
    // The caller owns the result.
    static QMouseEvent* SynthesiseMouseEvent(QTouchEvent* event);
};
