#include "QRVCommon/TouchScreen/FXUnits/DynEQBand.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QMutexLocker>

cDynEQBand::cDynEQBand(cDynEQWidget* owner, int index)
    : mOwner(owner)
    , mIndex(index)
{
}

cDynEQBand::~cDynEQBand() = default;

void cDynEQBand::SetRange(UWORD frequencyMinimum, UWORD frequencyMaximum, SWORD gainMinimum, SWORD gainMaximum)
{
    mFrequencyMinimum = frequencyMinimum;
    mFrequencyMaximum = frequencyMaximum;
    mGainMinimum = gainMinimum / 256.0;
    mGainMaximum = gainMaximum / 256.0;
    SetRangeCoords();
}

void cDynEQBand::SetRangeCoords()
{
    mXMinimum = int(mOwner->GetGraphPosFromFreq(mFrequencyMinimum));
    mXMaximum = int(mOwner->GetGraphPosFromFreq(mFrequencyMaximum));
    mYTop = int(mOwner->GetGraphPosFromGain(mGainMaximum));
    mYBottom = int(mOwner->GetGraphPosFromGain(mGainMinimum));
}

void cDynEQBand::SanitiseCoords()
{
    if (mHandleX > mXMaximum)
        mHandleX = mXMaximum;
    else if (mHandleX < mXMinimum)
        mHandleX = mXMinimum;
    if (mHandleY > mYBottom)
        mHandleY = mYBottom;
    else if (mHandleY < mYTop)
        mHandleY = mYTop;
}

void cDynEQBand::SetPixelWidth(int width)
{
    mPixelWidth = width;
    const double y0 = int(mOwner->GetGraphPosFromGain(0.0));
    mResponse.assign(size_t(width), std::complex<double>());
    mDynamicCurve.assign(size_t(width), y0);
    mStaticCurve.assign(size_t(width), y0);
    SetRangeCoords();
    {
        QMutexLocker locker(&mDragPointLock);
        mHandleX = mOwner->GetGraphPosFromFreq(GetFreq());
        mHandleY = mOwner->GetGraphPosFromGain(mStaticGain);
        SanitiseCoords();
    }
    mArraysReady = true;
    mOwner->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetEQType(eDynEQBandType type)
{
    mType = type;
    if (mArraysReady)
        mOwner->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetColours(const QColor& handle, const QColor& curve, const QColor& fill)
{
    mHandleColour = handle;
    mCurveColour = curve;
    mFillColour = fill;
    cDrawingUtility::Update(mOwner);
}

QRect cDynEQBand::GetRect() const
{
    const double s = cScreenScaling::GetScalingFactor();
    QMutexLocker locker(&mDragPointLock);
    const int side = int(12.0 * s);
    return QRect(int(mHandleX - 6.0 * s), int(mHandleY - 6.0 * s), side, side);
}

void cDynEQBand::SetFreq(UWORD frequency)
{
    QMutexLocker locker(&mFrequencyLock);
    mFrequency = cFXProgramDefine::RangeLimitValue(frequency, mFrequencyMinimum, mFrequencyMaximum);
}

UWORD cDynEQBand::GetFreq() const
{
    QMutexLocker locker(&mFrequencyLock);
    return mFrequency;
}

void cDynEQBand::SetDragPointX(double x, bool clamp)
{
    QMutexLocker locker(&mDragPointLock);
    mHandleX = x;
    if (clamp)
        SanitiseCoords();
}

void cDynEQBand::SetDragPointY(double y)
{
    QMutexLocker locker(&mDragPointLock);
    mHandleY = y;
}

void cDynEQBand::SetStaticGainCalculationDirty()
{
    QMutexLocker locker(&mStaticGainLock);
    mStaticGainDirty = true;
}

double cDynEQBand::GetHandleX() const
{
    QMutexLocker locker(&mDragPointLock);
    return mHandleX;
}

double cDynEQBand::GetHandleY() const
{
    QMutexLocker locker(&mDragPointLock);
    return mHandleY;
}
