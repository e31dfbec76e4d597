#include "QRVQtGUIComponents/ProcessingGraphs/CurveData.h"

#include "QRVQtGUIComponents/ProcessingGraphs/PEQGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidgetBase.h"

#include <QMutex>

namespace {

// One value of a curve's group, read or written under that group's lock.
template <typename T>
T ReadLocked(QMutex& lock, const T& value)
{
    QMutexLocker hold(&lock);
    return value;
}

template <typename T>
void WriteLocked(QMutex& lock, T& member, T value)
{
    QMutexLocker hold(&lock);
    member = value;
}

} // namespace

cCurveData::cCurveData(cParametricWidgetBase* owner)
    : mOwner(owner)
    , mMapping(owner != nullptr ? owner->Graph() : nullptr)
{
}

cCurveData::~cCurveData()
{
    Cleanup();
}

void cCurveData::NoteValueStored()
{
    if (mOwner != nullptr)
        mOwner->WakeValueWatchers();
}

void cCurveData::RequestRecalculation()
{
    if (mOwner != nullptr)
        mOwner->RequestSPlaneCalculation(this);
    else
        MarkForRecalculation();
}

void cCurveData::SetPixelWidth(const cPEQGraph* graph)
{
    // A curve without a widget (a test's or a benchmark's) maps through the graph it is given.
    if (mOwner == nullptr)
        mMapping = graph;
    const size_t width = graph->Width();
    const double zeroY = double(int(graph->GetGraphPosFromGain(0.0)));
    mCurveDB.assign(width, 0.0);
    mCurvePixels.assign(width, float(zeroY));
    SetRangeCoords();
    {
        QMutexLocker lock(&mHandleLock);
        mHandleX = int(graph->GetGraphPosFromFreq(GetFrequency()));
        mHandleY = int(graph->GetGraphPosFromGain(GetGain() / 256.0));
        SanitiseCoordsLocked();
    }
    mSized.store(true);
    RequestRecalculation();
}

void cCurveData::SetRange(UWORD lowestFreq, UWORD highestFreq, SWORD lowestGain, SWORD highestGain)
{
    SetFreqRange(lowestFreq, highestFreq);
    SetGainRange(lowestGain, highestGain);
}

void cCurveData::SetFreqRange(UWORD lowest, UWORD highest)
{
    QMutexLocker lock(&mRangeLock);
    mLowestFreq = lowest;
    mHighestFreq = highest;
}

void cCurveData::SetGainRange(SWORD lowest, SWORD highest)
{
    {
        QMutexLocker lock(&mRangeLock);
        mLowestGain = lowest / 256.0;
        mHighestGain = highest / 256.0;
    }
    SetGainRangeCoords();
}

void cCurveData::SetFreqRangeCoords()
{
    if (mMapping == nullptr)
        return;
    QMutexLocker lock(&mRangeLock);
    mPixelRange.mLowestFreqX = SWORD(int(mMapping->GetGraphPosFromFreq(mLowestFreq)));
    mPixelRange.mHighestFreqX = SWORD(int(mMapping->GetGraphPosFromFreq(mHighestFreq)));
}

void cCurveData::SetGainRangeCoords()
{
    if (mMapping == nullptr)
        return;
    QMutexLocker lock(&mRangeLock);
    mPixelRange.mHighestGainY = SWORD(int(mMapping->GetGraphPosFromGain(mHighestGain)));
    mPixelRange.mLowestGainY = SWORD(int(mMapping->GetGraphPosFromGain(mLowestGain)));
}

void cCurveData::SetRangeCoords()
{
    SetFreqRangeCoords();
    SetGainRangeCoords();
}

void cCurveData::SanitiseCoords()
{
    QMutexLocker lock(&mHandleLock);
    SanitiseCoordsLocked();
}

// Called with the handle lock held; takes the range lock only to copy the rectangle, which the
// lock order allows as no code holds the range lock while asking for the handle's.
void cCurveData::SanitiseCoordsLocked()
{
    const sPixelRange range = PixelRange();
    if (mHandleX > range.mHighestFreqX)
        mHandleX = range.mHighestFreqX;
    else if (mHandleX < range.mLowestFreqX)
        mHandleX = range.mLowestFreqX;
    if (mHandleY > range.mLowestGainY)
        mHandleY = range.mLowestGainY;
    else if (mHandleY < range.mHighestGainY)
        mHandleY = range.mHighestGainY;
}

void cCurveData::MoveHandleTo(int x, int y, bool moveY)
{
    QMutexLocker lock(&mHandleLock);
    mHandleX = x;
    if (moveY)
        mHandleY = y;
    SanitiseCoordsLocked();
}

void cCurveData::SetColour(QColor colour)
{
    WriteLocked(mFlagsLock, mColour, colour);
    if (mOwner != nullptr)
        mOwner->update();
}

void cCurveData::Cleanup()
{
    mCurveDB.clear();
    mCurveDB.shrink_to_fit();
    mCurvePixels.clear();
    mCurvePixels.shrink_to_fit();
}

GAIN cCurveData::GetGain() const
{
    return ReadLocked(mGainLock, mGain);
}

void cCurveData::SetGainValue(GAIN gain)
{
    WriteLocked(mGainLock, mGain, gain);
    NoteValueStored();
}

UWORD cCurveData::GetFrequency() const
{
    return ReadLocked(mFreqLock, mFreq);
}

void cCurveData::SetFrequencyValue(UWORD freq)
{
    WriteLocked(mFreqLock, mFreq, freq);
    NoteValueStored();
}

UWORD cCurveData::GetWidth() const
{
    return ReadLocked(mWidthLock, mWidth);
}

void cCurveData::SetWidthValue(UWORD width)
{
    WriteLocked(mWidthLock, mWidth, width);
    NoteValueStored();
}

UWORD cCurveData::LowestFreq() const
{
    return ReadLocked(mRangeLock, mLowestFreq);
}

UWORD cCurveData::HighestFreq() const
{
    return ReadLocked(mRangeLock, mHighestFreq);
}

double cCurveData::LowestGain() const
{
    return ReadLocked(mRangeLock, mLowestGain);
}

double cCurveData::HighestGain() const
{
    return ReadLocked(mRangeLock, mHighestGain);
}

cCurveData::sPixelRange cCurveData::PixelRange() const
{
    return ReadLocked(mRangeLock, mPixelRange);
}

QPoint cCurveData::HandlePosition() const
{
    QMutexLocker lock(&mHandleLock);
    return QPoint(mHandleX, mHandleY);
}

void cCurveData::SetHandlePosition(int x, int y)
{
    QMutexLocker lock(&mHandleLock);
    mHandleX = x;
    mHandleY = y;
}

void cCurveData::SetHandleX(int x)
{
    WriteLocked(mHandleLock, mHandleX, x);
}

void cCurveData::SetHandleY(int y)
{
    WriteLocked(mHandleLock, mHandleY, y);
}

QColor cCurveData::Colour() const
{
    return ReadLocked(mFlagsLock, mColour);
}

void cCurveData::StorePoint(const cPEQGraph::sGainAxis& axis, int column, double dB)
{
    mCurveDB[size_t(column)] = dB;
    mCurvePixels[size_t(column)] = axis.GraphPosFromGain(dB);
}
