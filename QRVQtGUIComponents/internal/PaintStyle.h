#pragma once

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

// What every painter of the project graphics factory reads from a style and a size.
namespace PaintStyle {

// Key words and state markers are case-sensitive substrings found anywhere in the style.
inline bool Has(const QString& style, const char* word)
{
    return style.indexOf(QLatin1String(word)) != -1;
}

inline bool Begins(const QString& style, const char* key)
{
    return style.startsWith(QLatin1String(key));
}

// The style less every occurrence of a display-state marker. Switch images run "DOWN*" and
// "DISABLED*" straight on to their state marker (" *OFF*DOWN*"), so the marker's first asterisk
// closes the state marker when an odd number of asterisks stands before it: that one stays, or an
// off switch would be pressed and disabled in its on look.
inline QString Without(QString style, const char* marker)
{
    const QLatin1String text(marker);
    int at = style.indexOf(text);
    while (at != -1) {
        const int from = style.leftRef(at).count(QLatin1Char('*')) % 2 == 1 ? at + 1 : at;
        style.remove(from, text.size() - (from - at));
        at = style.indexOf(text, from);
    }
    return style;
}

// The screen scaling factor every design length is multiplied by.
inline double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// The orange of a control connected to an external control or being touched.
inline QColor Connected()
{
    return QColor(247, 173, 52);
}

// A rounded rectangle with the same radius on both axes; a negative radius is a square corner.
inline QPainterPath Rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    radius = radius > 0 ? radius : 0;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

inline QPixmap Finish(const QImage& image)
{
    return QPixmap::fromImage(image);
}

// The centre and ring of a round or three-ring button for a colour word, up and pressed.
struct sRingColours
{
    const char* mWord;
    QRgb mUpCentre;
    QRgb mUpRing;
    QRgb mDownCentre;
    QRgb mDownRing;
};

} // namespace PaintStyle
