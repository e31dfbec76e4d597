#pragma once

#include <QColor>
#include <QFont>

// A font scaled for the screen, with its metrics measured once, on first use (GUI thread).
struct sFont
{
    sFont() = default;
    // Point size = source size x factor + 2, truncated, and never below 4.
    sFont(const QFont& source, float factor);

    void CalculateMetrics();
    int Ascent() { CalculateMetrics(); return mAscent; }
    int Descent() { CalculateMetrics(); return mDescent; }
    int LineHeight() { CalculateMetrics(); return mLineHeight; }

    QFont mFont;
    bool mMetricsComputed = false;
    int mAscent = 0;
    int mDescent = 0;
    int mLineHeight = 0;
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
