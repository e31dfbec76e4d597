#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>
#include <QString>

// The scale of a gain-over-frequency graph: where its grid lines go, how its axes are labelled
// and how it is painted. Frequencies are 16-bit frequency values, gains whole decibels. The
// records are built once as constants of each graph's source file; the arrays they point at
// belong to that file and outlive every copy, which shares them.

// The grid lines.
struct sGainFreqGraphLineData
{
    sGainFreqGraphLineData(const UWORD* frequencyLines, const int* gainLines, const UWORD* majorFrequencyLines,
                           const int* majorGainLines, int numFrequencyLines, int numGainLines,
                           int numMajorFrequencyLines, int numMajorGainLines)
        : mFrequencyLines(frequencyLines)
        , mGainLines(gainLines)
        , mMajorFrequencyLines(majorFrequencyLines)
        , mMajorGainLines(majorGainLines)
        , mNumFrequencyLines(numFrequencyLines)
        , mNumGainLines(numGainLines)
        , mNumMajorFrequencyLines(numMajorFrequencyLines)
        , mNumMajorGainLines(numMajorGainLines)
    {
    }
    sGainFreqGraphLineData(const sGainFreqGraphLineData& other) = default;
    virtual ~sGainFreqGraphLineData() {}

    const UWORD* mFrequencyLines;
    const int* mGainLines;
    const UWORD* mMajorFrequencyLines;
    const int* mMajorGainLines;
    int mNumFrequencyLines;
    int mNumGainLines;
    int mNumMajorFrequencyLines;
    int mNumMajorGainLines;
};

// One axis label: a frequency value on the frequency axis, a gain in dB on the gain axis.
struct sGraphLegend
{
    sGraphLegend(int value, const QString& text) : mValue(value), mText(text) {}

    int mValue;
    QString mText;
};

// The grid and its labels.
struct sGainFreqGraphLineDataWithLegend
{
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* lineData, const sGraphLegend* frequencyLegends,
                                     const sGraphLegend* gainLegends, int numFrequencyLegends, int numGainLegends)
        : mLineData(lineData)
        , mFrequencyLegends(frequencyLegends)
        , mGainLegends(gainLegends)
        , mNumFrequencyLegends(numFrequencyLegends)
        , mNumGainLegends(numGainLegends)
    {
    }
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineDataWithLegend& other) = default;
    virtual ~sGainFreqGraphLineDataWithLegend() {}

    const sGainFreqGraphLineData* mLineData;
    const sGraphLegend* mFrequencyLegends;
    const sGraphLegend* mGainLegends;
    int mNumFrequencyLegends;
    int mNumGainLegends;
};

// How a scale is painted: the legend font (copied with any metrics it has measured), the
// margins in pixels and the colours.
struct sGraphStyleData
{
    sGraphStyleData(const sFont& font, int gainLegendLeftMargin, int gainLegendGap, int frequencyLegendGap,
                    int frequencyLegendBottomMargin, const QColor& gridColour, const QColor& majorGridColour,
                    const QColor& backgroundColour, const QColor& legendColour)
        : mFont(font)
        , mGainLegendLeftMargin(gainLegendLeftMargin)
        , mGainLegendGap(gainLegendGap)
        , mFrequencyLegendGap(frequencyLegendGap)
        , mFrequencyLegendBottomMargin(frequencyLegendBottomMargin)
        , mGridColour(gridColour)
        , mMajorGridColour(majorGridColour)
        , mBackgroundColour(backgroundColour)
        , mLegendColour(legendColour)
    {
    }
    sGraphStyleData(const sGraphStyleData& other) = default;
    virtual ~sGraphStyleData() {}

    sFont mFont;
    int mGainLegendLeftMargin;
    int mGainLegendGap;
    int mFrequencyLegendGap;
    int mFrequencyLegendBottomMargin;
    QColor mGridColour;
    QColor mMajorGridColour;
    QColor mBackgroundColour;
    QColor mLegendColour;
};
