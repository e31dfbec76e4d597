#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/SPlaneResponse.h"

cPEQGraph::cPEQGraph()
    : mLowestFreqValue(FreqToUWORD(20.0))
    , mHighestFreqValue(FreqToUWORD(20000.0))
{
}

void cPEQGraph::Resize(const QSize& size)
{
    if (size.width() == mWidth)
        return;
    mWidth = UWORD(qBound(0, size.width(), 0xFFFF));
    mHeight = UWORD(qBound(0, size.height(), 0xFFFF));
    UpdateYAxis();
    UpdateXAxis();
}

void cPEQGraph::SetGainRange(SBYTE lowest, SBYTE highest)
{
    mLowestGain = lowest;
    mHighestGain = highest;
    UpdateYAxis();
}

void cPEQGraph::UpdateYAxis()
{
    // An empty gain range keeps the last scale rather than dividing by zero.
    if (mHighestGain == mLowestGain)
        return;
    mPixelsPerDB = double(mHeight) / double(mHighestGain - mLowestGain);
}

void cPEQGraph::SetFreqRange(UWORD lowest, UWORD highest)
{
    if (highest <= lowest) {
        DebugErrTrace(TRACE_HERE, "EQ graph frequency range %u .. %u refused: it must rise", unsigned(lowest),
                      unsigned(highest));
        return;
    }
    mLowestFreqValue = lowest;
    mHighestFreqValue = highest;
    mLowestFrequency = UWORDToFreq(lowest);
    mHighestFrequency = UWORDToFreq(highest);
    UpdateXAxis();
}

void cPEQGraph::UpdateXAxis()
{
    mAngularFrequencies.assign(mWidth, 0.0);
    mSquaredAngularFrequencies.assign(mWidth, 0.0);
    const int span = mHighestFreqValue - mLowestFreqValue;
    for (int i = 0; i < mWidth; ++i) {
        const UWORD raw = UWORD(mLowestFreqValue + span * i / mWidth);
        const double w = 2.0 * kGraphPi * UWORDToFreq(raw);
        mAngularFrequencies[size_t(i)] = w;
        mSquaredAngularFrequencies[size_t(i)] = w * w;
    }
}

float cPEQGraph::GetGraphPosFromFreq(UWORD freq) const
{
    return (float(int(freq) - int(mLowestFreqValue)) * float(mWidth)) /
           float(int(mHighestFreqValue) - int(mLowestFreqValue));
}

UWORD cPEQGraph::GetFreqFromGraphPos(UWORD x) const
{
    if (mWidth == 0)
        return mLowestFreqValue;
    return UWORD(mLowestFreqValue + (int(mHighestFreqValue) - int(mLowestFreqValue)) * int(x) / int(mWidth));
}

float cPEQGraph::GetGraphPosFromGain(double dB) const
{
    return float((mHighestGain - dB) * mPixelsPerDB + 0.5);
}

double cPEQGraph::GetGainFromGraphPos(UWORD y) const
{
    return (mHighestGain - y / mPixelsPerDB) * 256.0;
}

float cPEQGraph::YOrigin() const
{
    return float(mHighestGain * mPixelsPerDB);
}

double cPEQGraph::GetGainFromGraphPos(const cCurveData* curve) const
{
    const QPoint handle = curve->HandlePosition();
    const cCurveData::sPixelRange range = curve->PixelRange();
    if (handle.y() <= range.mHighestGainY)
        return curve->HighestGain() * 256.0;
    if (handle.y() >= range.mLowestGainY)
        return curve->LowestGain() * 256.0;
    return (mHighestGain - handle.y() / mPixelsPerDB) * 256.0;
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
