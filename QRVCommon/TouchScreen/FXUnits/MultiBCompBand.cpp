#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"

#include <QMutexLocker>

cMultiBCompBand::cMultiBCompBand(UBYTE bandIndex, const UBYTE* sectionList, UBYTE sectionCount)
    : mSectionList(sectionList)
    , mSectionCount(sectionCount)
    , mBandIndex(bandIndex)
{
}

cMultiBCompBand::~cMultiBCompBand() = default;

void cMultiBCompBand::SetPixelWidth(UWORD points)
{
    mPointCount = points;
    mFunctionStash.assign(points, std::complex<double>());
    mCrossOverY.assign(points, 0.0);
    mStaticGainStash.assign(points, std::complex<double>());
    mPotentialGainStash.assign(points, std::complex<double>());
    mFunctionStashDirty = true;
    mCrossOverYDirty = true;
    mStaticGainStashDirty = true;
    mPotentialGainStashDirty = true;
}

void cMultiBCompBand::SetLineColour(const QColor& colour)
{
    mLineColour = colour;
    mFillColour = QColor(colour.red(), colour.green(), colour.blue(), 120);
}

bool cMultiBCompBand::SetThreshold(double dB)
{
    QMutexLocker locker(&mPotentialLock);
    if (dB == mThreshold)
        return false;
    mThreshold = dB;
    mPotentialGainDirty = true;
    return true;
}

bool cMultiBCompBand::SetGain(double linear)
{
    QMutexLocker locker(&mGainLock);
    if (linear == mGain)
        return false;
    mGain = linear;
    mStaticGainStashDirty = true;
    return true;
}

bool cMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    QMutexLocker locker(&mPotentialLock);
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    mPotentialGainDirty = true;
    return true;
}

bool cMultiBCompBand::SetIn(bool in)
{
    QMutexLocker locker(&mGainLock);
    if (in == mIn)
        return false;
    mIn = in;
    mStaticGainStashDirty = true;
    return true;
}
