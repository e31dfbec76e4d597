#include "QRVCommon/Colours/ColourContrast.h"

#include <cmath>

double ColourLuminancePartial(double channel)
{
    const double s = channel / 255.0;
    if (s <= 0.03928)
        return s / 12.92;
    return std::pow((s + 0.055) / 1.055, 2.4);
}

double ColourLuminance(const QColor& colour)
{
    return 0.2126 * ColourLuminancePartial(colour.red()) + 0.7152 * ColourLuminancePartial(colour.green()) +
           0.0722 * ColourLuminancePartial(colour.blue());
}

double ColourContrastRatio(const QColor& first, const QColor& second)
{
    return (ColourLuminance(first) + 0.05) / (ColourLuminance(second) + 0.05);
}
