#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphCurves.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphGridLines.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

#include <cmath>
#include <complex>

cMultiBCompOverallGainCurveWidget::cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* owner,
                                                                     const sGraphStyleData* style,
                                                                     const sGainFreqGraphLineData* lines,
                                                                     const char* name, UBYTE bandCount)
    : cMultiBCompView(owner)
    , mOwner(owner)
    , mStyle(*style)
    , mLines(*lines)
{
    SyscallMessagesPollLock();
    mMeterNetObject = new cMultiBCompMeterNetObject(name, bandCount, this);
    SyscallMessagesPollUnLock();
}

cMultiBCompOverallGainCurveWidget::~cMultiBCompOverallGainCurveWidget()
{
    // No meter may be delivered while, or after, the object goes.
    SyscallMessagesPollLock();
    delete mMeterNetObject;
    mMeterNetObject = nullptr;
    SyscallMessagesPollUnLock();
}

void cMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD points)
{
    mPointCount = points;
    mStaticY.assign(points, 0.0);
    mDynamicY.assign(points, 0.0);
    mPotentialY.assign(points, 0.0);
    mXIndex.clear();
    mXIndex.reserve(2 * points + 1);
    for (UWORD i = 0; i < points; ++i)
        mXIndex.push_back(i);
    for (int i = points - 1; i >= 0; --i)
        mXIndex.push_back(UWORD(i));
    mXIndex.push_back(0);
    mStaticCurveDirty = true;
    mDynamicCurveDirty = true;
    mPotentialCurveDirty = true;
}

void cMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    mDynamicCurveDirty = true;
    cDrawingUtility::Update(this);
}

void cMultiBCompOverallGainCurveWidget::SetStaticCurvesDirty()
{
    mStaticCurveDirty = true;
    mDynamicCurveDirty = true;
}

void cMultiBCompOverallGainCurveWidget::SetPotentialCurveDirty()
{
    mPotentialCurveDirty = true;
}

void cMultiBCompOverallGainCurveWidget::CreateScale()
{
    mScaleDirty = false;
    mScale = QPixmap(size());
    mScale.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScale);
    const int n = mPointCount;
    const double bottom = height() - 1;
    const auto column = [this, n](UWORD frequency) { return mOwner->GetGraphPosFromFreq(frequency, n); };
    const auto row = [this](int gain) { return mOwner->GetOverallGainCurveGraphPosFromGain(gain); };
    // The ordinary lines in the first colour, then the emphasised ones (decades, 0 dB) over them in
    // the second, as every graph of the system draws its grid.
    sGraphGridLines{mLines.mFrequencyLines, mLines.mNumFrequencyLines, mLines.mGainLines, mLines.mNumGainLines}.Paint(
        painter, QPen(mStyle.mGridColour, 0), column, row, 0.0, n - 1, bottom);
    sGraphGridLines{mLines.mMajorFrequencyLines, mLines.mNumMajorFrequencyLines, mLines.mMajorGainLines,
                    mLines.mNumMajorGainLines}
        .Paint(painter, QPen(mStyle.mMajorGridColour, 0), column, row, 0.0, n - 1, bottom);
}

double cMultiBCompOverallGainCurveWidget::LevelRow(double real, double imaginary) const
{
    const double m = cMultiBCompWidget::ComplexAbs(real, imaginary);
    const double level = m == 0.0 ? -140.0 : 20.0 * std::log10(m);
    return mOwner->GetOverallGainCurveGraphPosFromGain(level);
}

bool cMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    if (!mStaticCurveDirty)
        return false;
    mStaticCurveDirty = false;
    const int bands = mOwner->GetBandCount();
    for (UWORD i = 0; i < mPointCount; ++i) {
        std::complex<double> sum;
        for (int b = 0; b < bands; ++b)
            sum += mOwner->GetBand(b)->GetStaticGainStash()[i];
        mStaticY[i] = LevelRow(sum.real(), sum.imag());
    }
    return true;
}

bool cMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    if (!mPotentialCurveDirty)
        return false;
    mPotentialCurveDirty = false;
    const int bands = mOwner->GetBandCount();
    for (UWORD i = 0; i < mPointCount; ++i) {
        std::complex<double> sum;
        for (int b = 0; b < bands; ++b)
            sum += mOwner->GetBand(b)->GetPotentialGainStash()[i];
        mPotentialY[i] = LevelRow(sum.real(), sum.imag());
    }
    return true;
}

bool cMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    if (!mDynamicCurveDirty.exchange(false))
        return false;
    const int bands = mOwner->GetBandCount();
    double gains[cMultiBCompWidget::kMaximumBands] = {};
    const std::complex<double>* stashes[cMultiBCompWidget::kMaximumBands] = {};
    for (int b = 0; b < bands; ++b) {
        // Read once per round: every point of one curve sees the same meter values.
        gains[b] = mMeterNetObject->GetMeterGain(UBYTE(b));
        stashes[b] = mOwner->GetBand(b)->GetStaticGainStash();
    }
    for (UWORD i = 0; i < mPointCount; ++i) {
        std::complex<double> sum;
        for (int b = 0; b < bands; ++b)
            sum += stashes[b][i] * gains[b];
        mDynamicY[i] = LevelRow(sum.real(), sum.imag());
    }
    return true;
}

void cMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter& painter)
{
    if (mPointCount == 0)
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(mXIndex[0], mStaticY[0]);
    for (UWORD i = 1; i < mPointCount; ++i)
        path.lineTo(mXIndex[i], mStaticY[mXIndex[i]]);
    for (int i = mPointCount; i < 2 * mPointCount; ++i)
        path.lineTo(mXIndex[i], mDynamicY[mXIndex[i]]);
    path.closeSubpath();
    FillAndOutlinePath(painter, path, mBypass ? QColor(173, 173, 173, 120) : QColor(255, 0, 0, 180),
                       mBypass ? QColor(173, 173, 173) : QColor(255, 0, 0));
}

void cMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    mOwner->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    UpdateMBCOverallDynamicGainCurvePixelY();
    auto drawCurve = [&](const std::vector<double>& y, const QColor& colour) {
        QPen pen(colour, 0);
        pen.setCosmetic(true);
        PaintColumnCurve(painter, pen, y.data(), mPointCount);
    };
    drawCurve(mPotentialY, mBypass ? QColor(80, 80, 80) : QColor(150, 150, 150));
    PaintGRPolygon(painter);
    drawCurve(mStaticY, mBypass ? QColor(173, 173, 173) : QColor(200, 200, 0));
}

#include "moc_MultiBCompOverallGainCurveWidget.cpp"
