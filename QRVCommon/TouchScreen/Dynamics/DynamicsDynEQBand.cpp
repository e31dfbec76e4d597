#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQBand.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ValueTextHover.h"

#include <QMutexLocker>

#include <cmath>

// The ratios R of the Cut/Boost indexes 0 to 53; index 54 is 1:1 and 55 to 108 mirror 53 to 0.
static const double kCutRatios[54] = {25,   23,   21,   19,   18,   17,   16,   15,   14,   13,   12,   11,   10,   9,
                                      8,    7,    6,    5,    4.5,  4,    3.75, 3.5,  3.25, 3,    2.75, 2.6,  2.45, 2.3,
                                      2.15, 2,    1.85, 1.8,  1.75, 1.7,  1.65, 1.6,  1.55, 1.5,  1.45, 1.4,  1.36, 1.32,
                                      1.29, 1.26, 1.23, 1.2,  1.18, 1.16, 1.14, 1.12, 1.1,  1.08, 1.06, 1.04};

// Q x 256 of the width indexes 0 to 32.
static const int kWidthQs[33] = {148, 161, 179, 204, 230,  256,  281,  307,  320,  332,  345,
                                 358, 371, 384, 396, 409,  422,  455,  473,  493,  512,  549,
                                 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

// The level below the threshold a below-mode band acts on.
static constexpr double kBelowReference = -80.0;
static constexpr double kBandTwoPi = 6.283185308;

double cDynamicsDynEQBand::RatioSlopeForIndex(int index)
{
    index = qBound(0, index, int(kRatioIndexMax));
    if (index < kRatioIndexUnity)
        return 1.0 / kCutRatios[index] - 1.0;
    if (index == kRatioIndexUnity)
        return 0.0;
    return -(1.0 / kCutRatios[2 * kRatioIndexUnity - index] - 1.0);
}

int cDynamicsDynEQBand::QForWidthIndex(int index)
{
    return kWidthQs[qBound(0, index, int(kWidthIndexMax))];
}

cDynamicsDynEQBand::cDynamicsDynEQBand(cDynamicsDynEQWidget* widget, ePelmoDynEQBandSubType subType)
    : mWidget(widget), mSubType(subType)
{
}

cDynamicsDynEQBand::~cDynamicsDynEQBand()
{
    delete[] mResponse;
    delete[] mDynamicCurve;
    delete[] mStaticCurve;
}

void cDynamicsDynEQBand::SetRange(UWORD freqMin, UWORD freqMax, SWORD gainMin, SWORD gainMax)
{
    mFreqMin = freqMin;
    mFreqMax = freqMax;
    mGainMin = gainMin / 256.0;
    mGainMax = gainMax / 256.0;
    SetRangeCoords();
}

void cDynamicsDynEQBand::SetRangeCoords()
{
    mXMin = int(mWidget->GetGraphPosFromFreq(mFreqMin));
    mXMax = int(mWidget->GetGraphPosFromFreq(mFreqMax));
    mYTop = int(mWidget->GetGraphPosFromGain(mGainMax));
    mYBottom = int(mWidget->GetGraphPosFromGain(mGainMin));
}

void cDynamicsDynEQBand::SetPixelWidth(int width)
{
    delete[] mResponse;
    delete[] mDynamicCurve;
    delete[] mStaticCurve;
    mResponse = nullptr;
    mDynamicCurve = nullptr;
    mStaticCurve = nullptr;
    mPixelWidth = qMax(0, width);
    const double y0 = int(mWidget->GetGraphPosFromGain(0.0));
    if (mPixelWidth > 0) {
        mResponse = new std::complex<double>[mPixelWidth]();
        mDynamicCurve = new double[mPixelWidth];
        mStaticCurve = new double[mPixelWidth];
        for (int i = 0; i < mPixelWidth; ++i) {
            mDynamicCurve[i] = y0;
            mStaticCurve[i] = y0;
        }
    }
    SetRangeCoords();
    {
        QMutexLocker lock(&mDragPointMutex);
        mDragPointX = mWidget->GetGraphPosFromFreq(mFreq);
        mDragPointY = mWidget->GetGraphPosFromGain(mStaticGain);
        SanitiseCoords();
    }
    mPixelWidthSet = true;
    mWidget->RequestSPlaneCalculation(this, true);
}

void cDynamicsDynEQBand::SanitiseCoords()
{
    if (mDragPointX > mXMax)
        mDragPointX = mXMax;
    else if (mDragPointX < mXMin)
        mDragPointX = mXMin;
    mDragPointY = SanitiseYCoord(mDragPointY);
}

double cDynamicsDynEQBand::SanitiseYCoord(double y) const
{
    if (y > mYBottom)
        return mYBottom;
    if (y < mYTop)
        return mYTop;
    return y;
}

void cDynamicsDynEQBand::SetDragPointX(double x, bool sanitise)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointX = x;
    if (sanitise)
        SanitiseCoords();
}

void cDynamicsDynEQBand::SetDragPointY(double y)
{
    QMutexLocker lock(&mDragPointMutex);
    mDragPointY = y;
}

void cDynamicsDynEQBand::SetFreq(UWORD freq)
{
    const UWORD limited = cDynamicsProgramDefines::RangeLimitValue(freq, mFreqMin, mFreqMax);
    QMutexLocker lock(&mFreqMutex);
    mFreq = limited;
}

void cDynamicsDynEQBand::SetEQType(ePelmoDynEQBandType type)
{
    mEQType = type;
    if (mPixelWidthSet)
        mWidget->RequestSPlaneCalculation(this, true);
}

void cDynamicsDynEQBand::SetColours(QColor dragPoint, QColor curve, QColor fillPeak, QColor fillBase)
{
    mDragPointColour = dragPoint;
    mCurveColour = curve;
    mFillPeakColour = fillPeak;
    mFillBaseColour = fillBase;
    cDrawingUtility::Update(mWidget);
}

void cDynamicsDynEQBand::SetStaticGainCalculationDirty()
{
    QMutexLocker lock(&mStaticGainMutex);
    mStaticGainDirty = true;
}

double cDynamicsDynEQBand::UnlimitedGainForSlope(double slope) const
{
    const double level = mAbove ? mThreshdBFS : kBelowReference - mThreshdBFS;
    return -(level * slope);
}

double cDynamicsDynEQBand::StaticGainForSlope(double slope) const
{
    const double x = -UnlimitedGainForSlope(slope);
    // A threshold that is no number (the editor hands any double over) would carry NaN into the
    // drag point's pixel row; the band then shows no gain.
    if (std::isnan(x))
        return 0.0;
    if (x < -kStaticGainLimit)
        return kStaticGainLimit;
    if (x > kStaticGainLimit)
        return -kStaticGainLimit;
    return -x;
}

void cDynamicsDynEQBand::UpdateStaticGainCalculation()
{
    {
        QMutexLocker lock(&mStaticGainMutex);
        if (!mStaticGainDirty)
            return;
        mStaticGainDirty = false;
        mStaticGain = StaticGainForSlope(mRatioG);
        mCurveDirty = true;
    }
    const double y = mWidget->GetGraphPosFromGain(mStaticGain);
    SetDragPointY(y);
    if (cKVCCTextHover* hover = mWidget->GetTextHover(mSubType)) {
        const double s = cScreenScaling::GetScalingFactor();
        const bool above = y <= mWidget->GetZeroLineY();
        const int textY = int(above ? y - 13.0 * s : y + 13.0 * s);
        hover->SetCCValue(mFreq, int(mWidget->GetGraphPosFromFreq(mFreq)), textY, above, false);
    }
}

void cDynamicsDynEQBand::UpdateSPlaneCalculation()
{
    mSPlaneDirty = false;
    const double* omega = mWidget->GetOmega();
    const double* omegaSquared = mWidget->GetOmegaSquared();
    const int columns = qMin(mPixelWidth, mWidget->GetColumnCount());
    if (!mResponse || !omega || !omegaSquared)
        return;
    const double w0 = UWORDToFreq(mFreq) * kBandTwoPi;
    const double q = mQ / 256.0;
    const double b = w0 / q;
    for (int i = 0; i < columns; ++i) {
        const double w = omega[i];
        std::complex<double> numerator;
        std::complex<double> denominator;
        switch (mEQType) {
        case PDEQBT_HIGH_SHELF:
            numerator = {w0, -w};
            denominator = {w0, w};
            break;
        case PDEQBT_LOW_SHELF:
            numerator = {-w0, w};
            denominator = {w0, w};
            break;
        default: {
            const double real = w0 * w0 - omegaSquared[i];
            numerator = {real, -b * w};
            denominator = {real, b * w};
            break;
        }
        }
        mResponse[i] = numerator / denominator;
    }
}

double cDynamicsDynEQBand::MagnitudeY(const std::complex<double>& h, double gain) const
{
    const double re = (1.0 + h.real()) / 2.0 + (gain / 2.0) * (1.0 - h.real());
    const double im = h.imag() / 2.0 - (gain / 2.0) * h.imag();
    const double magnitude = std::hypot(re, im);
    const double level = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
    return mWidget->GetGraphPosFromGain(level);
}

void cDynamicsDynEQBand::CalculateBand()
{
    mCurveDirty = false;
    if (!mResponse)
        return;
    const double gain = std::pow(10.0, mStaticGain / 20.0);
    for (int i = 0; i < mPixelWidth; ++i)
        mStaticCurve[i] = MagnitudeY(mResponse[i], gain);
}

void cDynamicsDynEQBand::CalculateDynamics()
{
    if (!mResponse)
        return;
    const double dB = qBound(-kStaticGainLimit, mMeterGain / 256.0, kStaticGainLimit);
    const double gain = std::pow(10.0, dB / 20.0);
    for (int i = 0; i < mPixelWidth; ++i)
        mDynamicCurve[i] = MagnitudeY(mResponse[i], gain);
}

void cDynamicsDynEQBand::Refresh(SWORD meterGain)
{
    if (mStaticGainDirty)
        UpdateStaticGainCalculation();
    const bool sPlaneDirty = mSPlaneDirty;
    if (sPlaneDirty)
        UpdateSPlaneCalculation();
    if (sPlaneDirty || meterGain != mMeterGain) {
        mMeterGain = meterGain;
        CalculateDynamics();
    }
    if (sPlaneDirty || mCurveDirty)
        CalculateBand();
}
