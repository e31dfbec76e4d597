#pragma once

#include <QColor>
#include <QFont>

// A font scaled for the screen, with its metrics measured once, on first use (GUI thread).
struct sFont
{
    sFont() = default;
    // Point size = source size x factor + 2, truncated, and never below 4.
    sFont(const QFont& source, float factor);

    // Styles point at fonts as constants; measuring them once does not change the font.
    void CalculateMetrics() const;
    int Ascent() const { CalculateMetrics(); return mAscent; }
    int Descent() const { CalculateMetrics(); return mDescent; }
    int LineHeight() const { CalculateMetrics(); return mLineHeight; }

    QFont mFont;
    mutable bool mMetricsComputed = false;
    mutable int mAscent = 0;
    mutable int mDescent = 0;
    mutable int mLineHeight = 0;
};

// The font and text colour a widget draws with; both belong to the font tables and the palette.
struct sFontStyle
{
    sFontStyle();
    sFontStyle(const sFont* font, const QColor* colour) : mFont(font), mColour(colour) {}

    bool operator==(const sFontStyle& other) const { return mFont == other.mFont && mColour == other.mColour; }
    bool operator!=(const sFontStyle& other) const { return !(*this == other); }

    const sFont* mFont = nullptr;
    const QColor* mColour;
};
