#include "QRVQtGUIComponents/ProcessingGraphs/QRVCompQmlBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorCurve.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorModels.h"

#include <cmath>

namespace {

// A property's write: the value stored, then QML told.
template <typename T>
void Store(cQRVCompQmlBackEnd* item, T& member, T value, void (cQRVCompQmlBackEnd::*changed)())
{
    member = value;
    Q_EMIT (item->*changed)();
}

} // namespace

cQRVCompQmlBackEnd::cQRVCompQmlBackEnd(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The range properties are UWORDs: unregistered, QML and property reads would get nothing.
    qRegisterMetaType<UWORD>("UWORD");
}

int cQRVCompQmlBackEnd::numberOfRatios() const
{
    return kLastRatioIndex;
}

UWORD cQRVCompQmlBackEnd::minBRKOffsetDB() const
{
    return mBriskLookup.GetTable()[0];
}

UWORD cQRVCompQmlBackEnd::maxBRKOffsetDB() const
{
    return mBriskLookup.GetTable()[mBriskLookup.GetLastIndex()];
}

void cQRVCompQmlBackEnd::setWidthInPixels(double width)
{
    Store(this, mWidthInPixels, width, &cQRVCompQmlBackEnd::widthInPixelsChanged);
    updateLineCalculation();
}

void cQRVCompQmlBackEnd::setHeightInPixels(double height)
{
    Store(this, mHeightInPixels, height, &cQRVCompQmlBackEnd::heightInPixelsChanged);
    updateLineCalculation();
}

void cQRVCompQmlBackEnd::setMakeUpGain(float gain)
{
    Store(this, mMakeUpGain, gain, &cQRVCompQmlBackEnd::makeUpGainChanged);
    if (mType != COMPRESS_BRISK_LIMITER)
        setYPixelMakeupGain();
}

void cQRVCompQmlBackEnd::setThreshold(float threshold)
{
    Store(this, mThreshold, threshold, &cQRVCompQmlBackEnd::thresholdChanged);
}

void cQRVCompQmlBackEnd::setRatio(int ratio)
{
    Store(this, mRatio, ratio, &cQRVCompQmlBackEnd::ratioChanged);
}

void cQRVCompQmlBackEnd::setSoftKnee(bool softKnee)
{
    Store(this, mSoftKnee, softKnee, &cQRVCompQmlBackEnd::softKneeChanged);
}

void cQRVCompQmlBackEnd::setBypassed(bool bypassed)
{
    Store(this, mBypassed, bypassed, &cQRVCompQmlBackEnd::bypassedChanged);
}

void cQRVCompQmlBackEnd::setType(int type)
{
    const int previous = mType;
    Store(this, mType, type, &cQRVCompQmlBackEnd::typeChanged);
    if (type == COMPRESS_BRISK_LIMITER || previous == COMPRESS_BRISK_LIMITER)
        setYPixelMakeupGain();
}

void cQRVCompQmlBackEnd::setDepth(float depth)
{
    Store(this, mDepth, depth, &cQRVCompQmlBackEnd::depthChanged);
}

void cQRVCompQmlBackEnd::setBriskAmpRatio(int button)
{
    Store(this, mBriskAmpRatio, button, &cQRVCompQmlBackEnd::briskAmpRatioChanged);
}

void cQRVCompQmlBackEnd::setBriskAmpABState(bool abState)
{
    Store(this, mBriskAmpABState, abState, &cQRVCompQmlBackEnd::briskAmpABStateChanged);
}

void cQRVCompQmlBackEnd::setBriskAmpInGain(float gain)
{
    Store(this, mBriskAmpInGain, gain, &cQRVCompQmlBackEnd::briskAmpInGainChanged);
}

void cQRVCompQmlBackEnd::setBriskAmpOutGain(float gain)
{
    Store(this, mBriskAmpOutGain, gain, &cQRVCompQmlBackEnd::briskAmpOutGainChanged);
    if (mType == COMPRESS_BRISK_LIMITER)
        setYPixelMakeupGain();
}

void cQRVCompQmlBackEnd::setYPixelMakeupGain()
{
    UpdateMakeupOffset();
    Q_EMIT yPixelMakeupGainChanged();
}

void cQRVCompQmlBackEnd::UpdateMakeupOffset()
{
    const float gain = mType == COMPRESS_BRISK_LIMITER ? mBriskAmpOutGain : mMakeUpGain;
    mYPixelMakeupGain = int(std::trunc(float(mHeightInPixels) / -92.0f * gain));
}

void cQRVCompQmlBackEnd::updateLineCalculation()
{
    if (mType < 0 || mType > kLastCompressType) {
        DebugErrTrace(TRACE_HERE, "Unhandled Comp Type: %d", mType);
        return;
    }
    if (mType == COMPRESS_DUCKER)
        DuckerLine();
    else
        CompressorLine();
    Q_EMIT yPixelCoordsChanged();
    Q_EMIT thresholdDragPointChanged();
}

void cQRVCompQmlBackEnd::CompressorLine()
{
    sCompressorCurveSettings settings;
    settings.mCompressType = mType;
    settings.mRatioIndex = mRatio;
    settings.mThreshold = mThreshold;
    settings.mSoftKnee = mSoftKnee;
    settings.mBriskAmpRatio = mBriskAmpRatio;
    settings.mBriskAmpABState = mBriskAmpABState;
    settings.mBriskAmpInGain = mBriskAmpInGain;
    const cCompressorCurve curve(settings);
    const double width = mWidthInPixels;
    const float pixelsPerDB = float(mHeightInPixels) / -92.0f;
    mYPixelCoords.clear();
    bool kneeFound = false;
    // A width that is not a positive number gives no columns.
    for (int i = 0; double(i) < width; ++i) {
        const float input = (1.0f - float(i) / float(width)) * -92.0f;
        const cCompressorCurve::sLevel level = curve.At(input);
        const float y = level.mOutput * pixelsPerDB;
        mYPixelCoords.append(qreal(y));
        if (!kneeFound && level.mKnee >= 0.0f) {
            kneeFound = true;
            mThresholdDragPoint = QPointF(i - 0.5, y);
        }
    }
}

void cQRVCompQmlBackEnd::DuckerLine()
{
    const double h = mHeightInPixels;
    const int n = int((double(mThreshold) + 72.0) / 92.0 * h);
    const int step = n - int((double(mThreshold) - double(mDepth) + 72.0) / 92.0 * h);
    mYPixelCoords.clear();
    for (int i = 0; double(i) < mWidthInPixels; ++i)
        mYPixelCoords.append(i < n ? h - i : h + step - i);
}

#include "moc_QRVCompQmlBackEnd.cpp"
