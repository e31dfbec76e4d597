#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"

#include <QMutexLocker>

#include <cmath>

// The ratios R of the ratio indexes 0 to 52.
static const double kRatios[cDynamicsMultiBCompBand::kRatioIndexes] = {
    1.0, 1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75,  1.8,  1.9,   2.0, 2.1,   2.2,  2.3,   2.4, 2.5,  2.6, 2.8,  3.0, 3.2,  3.4, 3.6,  3.8, 4.0,
    4.2, 4.4,   4.6,  4.8,   5.0, 5.2,   5.5,  6.0,   6.5, 7.0,  7.5, 8.0,  9.0, 10.0, 12.0, 16.0, 20.0};

double cDynamicsMultiBCompBand::RatioForIndex(int index)
{
    return kRatios[index < 0 ? 0 : (index >= kRatioIndexes ? kRatioIndexes - 1 : index)];
}

double cDynamicsMultiBCompBand::RatioMultiplierForIndex(int index)
{
    return 1.0 - 1.0 / RatioForIndex(index);
}

cDynamicsMultiBCompBand::cDynamicsMultiBCompBand(cDynamicsMultiBCompWidget* graph, const UBYTE* fourBandSections,
                                                 UBYTE fourBandCount, const UBYTE* threeBandSections,
                                                 UBYTE threeBandCount, ePelmoMBCBandSubType band)
    : mGraph(graph)
    , mFourBandSections(fourBandSections)
    , mFourBandCount(fourBandCount)
    , mThreeBandSections(threeBandSections)
    , mThreeBandCount(threeBandCount)
    , mBand(band)
{
}

cDynamicsMultiBCompBand::~cDynamicsMultiBCompBand()
{
    FreeArrays();
}

void cDynamicsMultiBCompBand::FreeArrays()
{
    delete[] mCrossOverResponse;
    delete[] mCrossOverCurve;
    delete[] mStaticFunction;
    delete[] mPotentialFunction;
    mCrossOverResponse = nullptr;
    mCrossOverCurve = nullptr;
    mStaticFunction = nullptr;
    mPotentialFunction = nullptr;
}

void cDynamicsMultiBCompBand::SetPixelWidth(UWORD width)
{
    FreeArrays();
    mPixelWidth = width;
    if (width > 0) {
        mCrossOverResponse = new std::complex<double>[width]();
        mCrossOverCurve = new double[width]();
        mStaticFunction = new std::complex<double>[width]();
        mPotentialFunction = new std::complex<double>[width]();
    }
    mCrossOverFunctionDirty = true;
    SetRangeCoords();
    CalculateDragPointY();
}

void cDynamicsMultiBCompBand::SetRange(SWORD minimum, SWORD maximum)
{
    mDragMinDb = minimum / 256.0;
    mDragMaxDb = maximum / 256.0;
    SetRangeCoords();
}

void cDynamicsMultiBCompBand::SetRangeCoords()
{
    mTopY = int(mGraph->GetOverallGainCurveGraphPosFromGain(mDragMaxDb));
    mBottomY = int(mGraph->GetOverallGainCurveGraphPosFromGain(mDragMinDb));
    SanitiseCoords();
}

double cDynamicsMultiBCompBand::ClampY(double y) const
{
    if (y > mBottomY)
        return mBottomY;
    if (y < mTopY)
        return mTopY;
    return y;
}

void cDynamicsMultiBCompBand::SanitiseCoords()
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointY = ClampY(mDragPointY);
}

void cDynamicsMultiBCompBand::CalculateDragPointY()
{
    SetDragPointY(mGraph->GetOverallGainCurveGraphPosFromGain(mGainDb));
}

void cDynamicsMultiBCompBand::SetColours(QColor band, QColor curveLine, QColor fillTop, QColor fillBottom)
{
    mBandColour = band;
    mCurveLineColour = curveLine;
    mFillTopColour = fillTop;
    mFillBottomColour = fillBottom;
}

void cDynamicsMultiBCompBand::SetDragPointX(double x)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointX = x;
}

void cDynamicsMultiBCompBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointY = ClampY(y);
}

bool cDynamicsMultiBCompBand::SetGain(UWORD gain)
{
    if (gain == mGain)
        return false;
    mGain = gain;
    mGainDb = (int(gain) - 32768) / 10.0;
    mGainLinear = std::pow(10.0, mGainDb / 20.0);
    {
        QMutexLocker lock(&mStaticMutex);
        mStaticFunctionDirty = true;
    }
    CalculateDragPointY();
    return true;
}

bool cDynamicsMultiBCompBand::SetThreshold(double dB)
{
    // No number would carry NaN into every curve point of the band.
    if (std::isnan(dB)) {
        DebugErrTrace(TRACE_HERE, "Threshold is no number! MBCBand: %d", int(mBand));
        return false;
    }
    if (dB == mThresholdDb)
        return false;
    mThresholdDb = dB;
    QMutexLocker lock(&mCurveMutex);
    mPotentialGainDirty = true;
    return true;
}

bool cDynamicsMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    QMutexLocker lock(&mCurveMutex);
    mPotentialGainDirty = true;
    return true;
}
