#pragma once

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QBrush>
#include <QColor>
#include <QPen>

// The look the compressor and gate graphs share: their pens, scale and fills.
namespace GraphLook {

inline const QColor kNearBlack(11, 11, 11);
inline const QColor kScaleLine(29, 29, 29);
inline const QColor kActiveBlue(0, 174, 239);
inline const QColor kEastBlue(107, 198, 255);
inline const QColor kBypassedGrey(82, 87, 92);
inline constexpr int kScaleValues[] = {0, -20, -40, -60};
// The scale's 0 dB lies this far below the top and inside the right edge.
inline constexpr float kTopDB = 20.0f;

inline double Scaling()
{
    return cScreenScaling::GetScalingFactor();
}

inline QPen GraphPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The curve pens of a style key: thin light blue for the east panel, else 2 px blue.
inline void StylePens(const QString& style, QPen& active, QPen& bypassed)
{
    const double s = Scaling();
    const bool east = style.contains(QLatin1String("East"));
    active = GraphPen(east ? kEastBlue : kActiveBlue, east ? s : 2.0 * s);
    bypassed = GraphPen(kBypassedGrey, east ? s : 2.0 * s);
}

} // namespace GraphLook
