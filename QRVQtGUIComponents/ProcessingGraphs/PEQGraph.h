#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QSize>

#include <vector>

class cCurveData;

// The geometry of one EQ graph: a logarithmic frequency axis over the pixel columns (the wire
// frequency is linear in octaves), a dB axis over the height, and the angular frequency of every
// column, shared by all the graph's curves. Owned and used on the GUI thread.
class cPEQGraph
{
public:
    cPEQGraph();
    virtual ~cPEQGraph() = default;

    // A new width rebuilds the column tables; the same width with another height changes nothing,
    // as the curves' arrays only follow the width.
    void Resize(const QSize& size);
    void SetGainRange(SBYTE lowest, SBYTE highest);
    void UpdateYAxis();
    // A range whose highest frequency is not above its lowest would divide by zero: refused.
    void SetFreqRange(UWORD lowest, UWORD highest);
    void UpdateXAxis();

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

    UWORD Width() const { return mWidth; }
    UWORD Height() const { return mHeight; }
    double LowestFrequency() const { return mLowestFrequency; }
    double HighestFrequency() const { return mHighestFrequency; }
    UWORD LowestFreqValue() const { return mLowestFreqValue; }
    UWORD HighestFreqValue() const { return mHighestFreqValue; }
    SBYTE LowestGain() const { return mLowestGain; }
    SBYTE HighestGain() const { return mHighestGain; }
    double PixelsPerDB() const { return mPixelsPerDB; }
    const double* AngularFrequencies() const { return mAngularFrequencies.data(); }
    const double* SquaredAngularFrequencies() const { return mSquaredAngularFrequencies.data(); }

private:
    UWORD mWidth = 0;
    UWORD mHeight = 0;
    double mLowestFrequency = 20.0;
    double mHighestFrequency = 20000.0;
    double mPixelsPerDB = 1.0;
    std::vector<double> mAngularFrequencies;
    std::vector<double> mSquaredAngularFrequencies;
    UWORD mLowestFreqValue;
    UWORD mHighestFreqValue;
    SBYTE mLowestGain = 0;
    SBYTE mHighestGain = 0;
};
