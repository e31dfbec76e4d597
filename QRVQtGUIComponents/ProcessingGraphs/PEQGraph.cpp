#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/SPlaneResponse.h"

cPEQGraph::cPEQGraph()
{
    mAxes.mLowestFreqValue = FreqToUWORD(20.0);
    mAxes.mHighestFreqValue = FreqToUWORD(20000.0);
}

cPEQGraph::cPEQGraph(const cPEQGraph& other)
    : mAxes(other.Axes())
    , mAngularFrequencies(other.mAngularFrequencies)
    , mSquaredAngularFrequencies(other.mSquaredAngularFrequencies)
{
}

cPEQGraph& cPEQGraph::operator=(const cPEQGraph& other)
{
    if (this == &other)
        return *this;
    const sAxes axes = other.Axes();
    {
        std::lock_guard<std::mutex> lock(mAxesMutex);
        mAxes = axes;
    }
    mAngularFrequencies = other.mAngularFrequencies;
    mSquaredAngularFrequencies = other.mSquaredAngularFrequencies;
    return *this;
}

cPEQGraph::sAxes cPEQGraph::Axes() const
{
    std::lock_guard<std::mutex> lock(mAxesMutex);
    return mAxes;
}

void cPEQGraph::Resize(const QSize& size)
{
    {
        std::lock_guard<std::mutex> lock(mAxesMutex);
        if (size.width() == mAxes.mWidth)
            return;
        mAxes.mWidth = UWORD(qBound(0, size.width(), 0xFFFF));
        mAxes.mHeight = UWORD(qBound(0, size.height(), 0xFFFF));
        UpdateYAxisLocked();
    }
    UpdateXAxis();
}

void cPEQGraph::SetGainRange(SBYTE lowest, SBYTE highest)
{
    std::lock_guard<std::mutex> lock(mAxesMutex);
    mAxes.mLowestGain = lowest;
    mAxes.mHighestGain = highest;
    UpdateYAxisLocked();
}

void cPEQGraph::UpdateYAxis()
{
    std::lock_guard<std::mutex> lock(mAxesMutex);
    UpdateYAxisLocked();
}

void cPEQGraph::UpdateYAxisLocked()
{
    // An empty gain range keeps the last scale rather than dividing by zero.
    if (mAxes.mHighestGain == mAxes.mLowestGain)
        return;
    mAxes.mPixelsPerDB = double(mAxes.mHeight) / double(mAxes.mHighestGain - mAxes.mLowestGain);
}

void cPEQGraph::SetFreqRange(UWORD lowest, UWORD highest)
{
    if (highest <= lowest) {
        DebugErrTrace(TRACE_HERE, "EQ graph frequency range %u .. %u refused: it must rise", unsigned(lowest),
                      unsigned(highest));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mAxesMutex);
        mAxes.mLowestFreqValue = lowest;
        mAxes.mHighestFreqValue = highest;
        mAxes.mLowestFrequency = UWORDToFreq(lowest);
        mAxes.mHighestFrequency = UWORDToFreq(highest);
    }
    UpdateXAxis();
}

void cPEQGraph::UpdateXAxis()
{
    const sAxes axes = Axes();
    mAngularFrequencies.assign(axes.mWidth, 0.0);
    mSquaredAngularFrequencies.assign(axes.mWidth, 0.0);
    const int span = axes.mHighestFreqValue - axes.mLowestFreqValue;
    for (int i = 0; i < axes.mWidth; ++i) {
        const UWORD raw = UWORD(axes.mLowestFreqValue + span * i / axes.mWidth);
        const double w = 2.0 * kGraphPi * UWORDToFreq(raw);
        mAngularFrequencies[size_t(i)] = w;
        mSquaredAngularFrequencies[size_t(i)] = w * w;
    }
}

float cPEQGraph::GetGraphPosFromFreq(UWORD freq) const
{
    const sAxes axes = Axes();
    return (float(int(freq) - int(axes.mLowestFreqValue)) * float(axes.mWidth)) /
           float(int(axes.mHighestFreqValue) - int(axes.mLowestFreqValue));
}

UWORD cPEQGraph::GetFreqFromGraphPos(UWORD x) const
{
    const sAxes axes = Axes();
    if (axes.mWidth == 0)
        return axes.mLowestFreqValue;
    return UWORD(axes.mLowestFreqValue
                 + (int(axes.mHighestFreqValue) - int(axes.mLowestFreqValue)) * int(x) / int(axes.mWidth));
}

cPEQGraph::sGainAxis cPEQGraph::GainAxis() const
{
    std::lock_guard<std::mutex> lock(mAxesMutex);
    return {mAxes.mHighestGain, mAxes.mPixelsPerDB};
}

float cPEQGraph::GetGraphPosFromGain(double dB) const
{
    return GainAxis().GraphPosFromGain(dB);
}

double cPEQGraph::GetGainFromGraphPos(UWORD y) const
{
    const sAxes axes = Axes();
    return (axes.mHighestGain - y / axes.mPixelsPerDB) * 256.0;
}

float cPEQGraph::YOrigin() const
{
    const sAxes axes = Axes();
    return float(axes.mHighestGain * axes.mPixelsPerDB);
}

double cPEQGraph::GetGainFromGraphPos(const cCurveData* curve) const
{
    const QPoint handle = curve->HandlePosition();
    const cCurveData::sPixelRange range = curve->PixelRange();
    if (handle.y() <= range.mHighestGainY)
        return curve->HighestGain() * 256.0;
    if (handle.y() >= range.mLowestGainY)
        return curve->LowestGain() * 256.0;
    const sAxes axes = Axes();
    return (axes.mHighestGain - handle.y() / axes.mPixelsPerDB) * 256.0;
}

UWORD cPEQGraph::GetFreqFromGraphPos(const cCurveData* curve) const
{
    const QPoint handle = curve->HandlePosition();
    const cCurveData::sPixelRange range = curve->PixelRange();
    if (handle.x() <= range.mLowestFreqX)
        return curve->LowestFreq();
    if (handle.x() >= range.mHighestFreqX)
        return curve->HighestFreq();
    return GetFreqFromGraphPos(UWORD(qBound(0, handle.x(), 0xFFFF)));
}
