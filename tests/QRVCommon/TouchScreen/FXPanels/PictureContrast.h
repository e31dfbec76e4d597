#pragma once

#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <algorithm>

// How well a text reads on an FX panel's picture: the picture may be drawn at another size than
// the panel, so places are given in the panel's own coordinates.
namespace PictureContrast {

// The picture's mean colour over a place given in the panel's own coordinates.
inline QColor MeanColourUnder(const QImage& picture, const QRect& place, const QSize& panel)
{
    const double sx = double(picture.width()) / panel.width();
    const double sy = double(picture.height()) / panel.height();
    const QRect area = QRect(int(place.x() * sx), int(place.y() * sy), int(place.width() * sx),
                             int(place.height() * sy)) & picture.rect();
    double r = 0, g = 0, b = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    }
    const double n = double(area.width()) * area.height();
    return n > 0 ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// The lighter colour's luminance ratio to the darker's, whichever the text is: 1 when they match.
inline double Ratio(const QColor& text, const QColor& under)
{
    const double ratio = cProjectUIUtility::GetContrastRatio(text, under);
    return std::max(ratio, 1.0 / ratio);
}

// The text's ratio to the picture at its worst over the place, taken in upright slices so that a
// light patch under part of a long text does not make up for a dark one under the rest.
inline double WorstRatio(const QImage& picture, const QRect& place, const QSize& panel, const QColor& text)
{
    constexpr int kSlices = 8;
    double worst = 0.0;
    for (int n = 0; n < kSlices; ++n) {
        const int left = place.x() + place.width() * n / kSlices;
        const int right = place.x() + place.width() * (n + 1) / kSlices;
        const QRect slice(left, place.y(), std::max(1, right - left), place.height());
        const double ratio = Ratio(text, MeanColourUnder(picture, slice, panel));
        worst = n == 0 ? ratio : std::min(worst, ratio);
    }
    return worst;
}

} // namespace PictureContrast
