#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QSize>

#include <mutex>
#include <vector>

class cCurveData;

// The geometry of one EQ graph: a logarithmic frequency axis over the pixel columns (the wire
// frequency is linear in octaves), a dB axis over the height, and the angular frequency of every
// column, shared by all the graph's curves. Owned, resized and ranged on the GUI thread, which
// alone reads the column tables; a driver's message reads the axes from the syscall thread, so
// the axes are kept under a lock and each mapping works on one consistent copy of them.
class cPEQGraph
{
public:
    cPEQGraph();
    // A copy takes one consistent copy of the axes, and the column tables.
    cPEQGraph(const cPEQGraph& other);
    cPEQGraph& operator=(const cPEQGraph& other);
    virtual ~cPEQGraph() = default;

    // A new width rebuilds the column tables; the same width with another height changes nothing,
    // as the curves' arrays only follow the width.
    void Resize(const QSize& size);
    void SetGainRange(SBYTE lowest, SBYTE highest);
    void UpdateYAxis();
    // A range whose highest frequency is not above its lowest would divide by zero: refused.
    void SetFreqRange(UWORD lowest, UWORD highest);
    void UpdateXAxis();

    // The dB axis in one copy, for mapping a whole curve's columns under one lock.
    struct sGainAxis
    {
        SBYTE mHighestGain = 0;
        double mPixelsPerDB = 1.0;
        float GraphPosFromGain(double dB) const { return float((mHighestGain - dB) * mPixelsPerDB + 0.5); }
    };
    sGainAxis GainAxis() const;

    float GetGraphPosFromFreq(UWORD freq) const;
    UWORD GetFreqFromGraphPos(UWORD x) const;
    float GetGraphPosFromGain(double dB) const;
    // A GAIN value (1/256 dB), not yet rounded.
    double GetGainFromGraphPos(UWORD y) const;
    // The y of 0 dB without the half-pixel offset.
    float YOrigin() const;
    // From the curve's handle, held inside the curve's own ranges.
    double GetGainFromGraphPos(const cCurveData* curve) const;
    UWORD GetFreqFromGraphPos(const cCurveData* curve) const;

    UWORD Width() const { return Axes().mWidth; }
    UWORD Height() const { return Axes().mHeight; }
    double LowestFrequency() const { return Axes().mLowestFrequency; }
    double HighestFrequency() const { return Axes().mHighestFrequency; }
    UWORD LowestFreqValue() const { return Axes().mLowestFreqValue; }
    UWORD HighestFreqValue() const { return Axes().mHighestFreqValue; }
    SBYTE LowestGain() const { return Axes().mLowestGain; }
    SBYTE HighestGain() const { return Axes().mHighestGain; }
    double PixelsPerDB() const { return Axes().mPixelsPerDB; }
    const double* AngularFrequencies() const { return mAngularFrequencies.data(); }
    const double* SquaredAngularFrequencies() const { return mSquaredAngularFrequencies.data(); }

private:
    struct sAxes
    {
        UWORD mWidth = 0;
        UWORD mHeight = 0;
        double mLowestFrequency = 20.0;
        double mHighestFrequency = 20000.0;
        double mPixelsPerDB = 1.0;
        UWORD mLowestFreqValue = 0;
        UWORD mHighestFreqValue = 0;
        SBYTE mLowestGain = 0;
        SBYTE mHighestGain = 0;
    };

    sAxes Axes() const;
    // Under mAxesMutex.
    void UpdateYAxisLocked();

    // The EQ drivers map positions on the syscall thread while the GUI thread resizes the graph:
    // each mapping reads one consistent copy of the axes, never a width of one size and a height
    // of another.
    mutable std::mutex mAxesMutex;
    sAxes mAxes;
    std::vector<double> mAngularFrequencies;
    std::vector<double> mSquaredAngularFrequencies;
};
