#pragma once

#include <QColor>

// The frames derive their highlight, border and press fills from one colour at other alphas.
inline QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}
