#include "QtGUIComponents/Widgets/Font.h"

#include <QFontMetrics>

namespace {
const QColor kDefaultStyleRed(255, 0, 0, 255);
}

sFont::sFont(const QFont& source, float factor)
{
    const float size = static_cast<float>(source.pointSizeF()) * factor + 2.0f;
    const int pointSize = size > 4.0f ? static_cast<int>(size) : 4;
    mFont = QFont(source.family(), pointSize, source.weight(), source.style() != QFont::StyleNormal);
    // A free stand-in font condensed to the real font's width keeps that width once scaled:
    // without it the clock's seven-segment digits overflow their fields.
    mFont.setStretch(source.stretch());
}

void sFont::CalculateMetrics() const
{
    if (mMetricsComputed)
        return;
    const QFontMetrics metrics(mFont);
    mAscent = metrics.ascent();
    mDescent = metrics.descent();
    mLineHeight = mAscent + mDescent + 1;
    mMetricsComputed = true;
}

sFontStyle::sFontStyle() : mColour(&kDefaultStyleRed) {}
