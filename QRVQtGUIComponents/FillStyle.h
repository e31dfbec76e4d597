#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QSizeF>

// How a drawn shape is filled: one solid colour, or a linear gradient of two or three colours
// running left to right or top to bottom. A plain value, copied freely.
struct sFillStyle
{
    sFillStyle() = default;
    explicit sFillStyle(const QColor& colour);
    sFillStyle(bool horizontal, const QColor& first, const QColor& last);
    sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last);
    sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last, bool useMiddle,
               double firstStop, double middleStop, double lastStop);

    // A gradient runs over Qt's default line (0, 0) to (1, 1), across the size from the origin,
    // or across the rectangle from its top-left corner; past its ends the end colours continue.
    QBrush CreateBrush() const;
    QBrush CreateBrush(const QSizeF& size) const;
    QBrush CreateBrush(const QRectF& rect) const;

    bool mGradient = false;
    bool mHorizontal = false;
    QColor mFirstColour = QColor(0, 0, 0);
    QColor mMiddleColour = QColor(0, 0, 0);
    QColor mLastColour = QColor(0, 0, 0);
    bool mUseMiddle = false;
    double mFirstStop = 0.0;
    double mMiddleStop = 0.5;
    double mLastStop = 1.0;

private:
    QBrush GradientBrush(const QPointF& start, const QPointF& final) const;
};

// The named fills the painters share, each built on first use and never changed.
class cProjectGradients
{
public:
    static const sFillStyle& FS_Outset();
    static const sFillStyle& FS_Inset();
    static const sFillStyle& FS_ButtonGreyOutline();
    static const sFillStyle& FS_KeyboardButton();
    static const sFillStyle& FS_SilverGradent();
    static const sFillStyle& FS_Grey_Blue();

    // The rotary knobs' faces, top colour to bottom colour.
    static const sFillStyle& FS_YellowRotary();
    static const sFillStyle& FS_RedRotary();
    static const sFillStyle& FS_BlueRotary();
    static const sFillStyle& FS_GreenRotary();
    static const sFillStyle& FS_MagentaRotary();
    static const sFillStyle& FS_CyanRotary();
    static const sFillStyle& FS_WhiteRotary();
    static const sFillStyle& FS_GreyRotary();
};
