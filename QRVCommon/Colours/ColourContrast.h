#pragma once

#include <QColor>

// Relative luminance and contrast ratio as accessibility guidelines define them; the ratio is at
// least 1 when the lighter colour comes first. Any thread.
double ColourLuminancePartial(double channel);
double ColourLuminance(const QColor& colour);
double ColourContrastRatio(const QColor& first, const QColor& second);
