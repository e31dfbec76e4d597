#pragma once

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QImage>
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

inline QString Without(QString style, const char* marker)
{
    return style.remove(QLatin1String(marker));
}

// The screen scaling factor every design length is multiplied by.
inline double Scale()
{
    return cScreenScaling::GetScalingFactor();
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
