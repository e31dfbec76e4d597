#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"

#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompSPlanePEQBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphCurves.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphGridLines.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueTextHover.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <cmath>

// A sum of exactly 0 is drawn below the bottom edge.
static constexpr double kSilentOverallDB = -140.0;

static double SumToDB(const std::complex<double>& sum)
{
    const double magnitude = DynamicsComplexAbs(sum.real(), sum.imag());
    return magnitude == 0.0 ? kSilentOverallDB : 20.0 * std::log10(magnitude);
}

cDynamicsMultiBCompOverallGainCurveWidget::cDynamicsMultiBCompOverallGainCurveWidget(
    iDynamicsMultiBCompGainDriver* driver, cDynamicsMultiBCompWidget* graph, const sGraphStyleData* style,
    const sGainFreqGraphLineDataWithLegend* lineData, const char* meterName)
    : cDynamicsMultiBCompView(graph), mDriver(driver), mGraph(graph), mStyle(*style), mLineData(*lineData)
{
    cFontManager* fonts = cFontManager::Instance();
    const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(IFX_FORMAT_TENTH_DB);
    for (cKVCCTextHover*& hover : mHovers)
        hover = new cKVCCTextHover(fonts->mWhite12, fonts->mWhite8DemiBold, format, this);
    mMeter = new cDynamicsMultiBCompMeterNetObject(meterName, this);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cDynamicsMultiBCompOverallGainCurveWidget::~cDynamicsMultiBCompOverallGainCurveWidget()
{
    {
        // No meter message may be half-way through the object while it goes.
        cMessagesPollLocker lock;
        delete mMeter;
        mMeter = nullptr;
    }
    FreeArrays();
}

void cDynamicsMultiBCompOverallGainCurveWidget::FreeArrays()
{
    delete[] mStaticCurve;
    delete[] mDynamicCurve;
    delete[] mPotentialCurve;
    delete[] mPolygonIndex;
    mStaticCurve = nullptr;
    mDynamicCurve = nullptr;
    mPotentialCurve = nullptr;
    mPolygonIndex = nullptr;
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetPixelWidth(UWORD width)
{
    FreeArrays();
    mPixelWidth = width;
    if (width > 0) {
        mStaticCurve = new double[width]();
        mDynamicCurve = new double[width]();
        mPotentialCurve = new double[width]();
        mPolygonIndexCount = 2 * width + 1;
        mPolygonIndex = new UWORD[size_t(mPolygonIndexCount)];
        for (int i = 0; i < width; ++i) {
            mPolygonIndex[i] = UWORD(i);
            mPolygonIndex[2 * width - 1 - i] = UWORD(i);
        }
        mPolygonIndex[2 * width] = 0;
    } else {
        mPolygonIndexCount = 1;
        mPolygonIndex = new UWORD[1]();
    }
    mStaticCurveDirty = true;
    mDynamicCurveDirty = true;
    mPotentialCurveDirty = true;
    const double s = cScreenScaling::GetScalingFactor();
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        const cDynamicsMultiBCompBand* band = mGraph->GetBand(ePelmoMBCBandSubType(b));
        mHovers[b]->StopAnimation(true);
        mHovers[b]->SetCCValue(band->mGain, int(band->mDragPointX), int(band->mDragPointY - 13 * s), true, true);
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateTextHover(ePelmoMBCBandSubType band, bool withoutAnimation)
{
    if (band >= NUMBER_OF_PMBCBST)
        return;
    const cDynamicsMultiBCompBand* b = mGraph->GetBand(band);
    const double s = cScreenScaling::GetScalingFactor();
    if (withoutAnimation)
        mHovers[band]->SetLocationWithoutAnimation(int(b->mDragPointX), int(b->mDragPointY - 13 * s), true);
    else
        mHovers[band]->SetCCValue(b->mGain, int(b->mDragPointX), int(b->mDragPointY - 13 * s), true, true);
}

void cDynamicsMultiBCompOverallGainCurveWidget::SelectBand(int band)
{
    mSelectedBand = band >= 0 && band < NUMBER_OF_PMBCBST ? band : -1;
    if (mSelectedBand >= 0 && mDriver)
        mDriver->MultiBandCompGainDragpointActive(ePelmoMBCBandSubType(mSelectedBand));
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompOverallGainCurveWidget::SetTFTBand(int band, bool allBands)
{
    if (band == mTFTBand && allBands == mAllTFTBands)
        return;
    mTFTBand = band;
    mAllTFTBands = allBands;
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompOverallGainCurveWidget::HideBand3TextHover(bool hide)
{
    HideHover(mHovers[PMBCBST_HM], hide);
}

void cDynamicsMultiBCompOverallGainCurveWidget::RepaintMeters()
{
    mDynamicCurveDirty = true;
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallStaticGainCurvePixelY()
{
    if (!mStaticCurveDirty)
        return;
    mStaticCurveDirty = false;
    for (int i = 0; i < mPixelWidth; ++i) {
        std::complex<double> sum;
        for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
            const cDynamicsMultiBCompBand* band = mGraph->GetBand(ePelmoMBCBandSubType(b));
            if (mGraph->IsBandActive(b) && band->mStaticFunction && i < band->mPixelWidth)
                sum += band->mStaticFunction[i];
        }
        mStaticCurve[i] = mGraph->GetOverallGainCurveGraphPosFromGain(SumToDB(sum));
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallPotentialGainCurvePixelY()
{
    if (!mPotentialCurveDirty)
        return;
    mPotentialCurveDirty = false;
    for (int i = 0; i < mPixelWidth; ++i) {
        std::complex<double> sum;
        for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
            const cDynamicsMultiBCompBand* band = mGraph->GetBand(ePelmoMBCBandSubType(b));
            if (mGraph->IsBandActive(b) && band->mPotentialFunction && i < band->mPixelWidth)
                sum += band->mPotentialFunction[i];
        }
        mPotentialCurve[i] = mGraph->GetOverallGainCurveGraphPosFromGain(SumToDB(sum));
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateMBCOverallDynamicGainCurvePixelY()
{
    if (!mDynamicCurveDirty.exchange(false))
        return;
    double gains[NUMBER_OF_PMBCBST];
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b)
        gains[b] = mMeter->GetMeterGain(UBYTE(b), mGraph->GetBand(ePelmoMBCBandSubType(b))->mIn);
    for (int i = 0; i < mPixelWidth; ++i) {
        std::complex<double> sum;
        for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
            const cDynamicsMultiBCompBand* band = mGraph->GetBand(ePelmoMBCBandSubType(b));
            if (mGraph->IsBandActive(b) && band->mStaticFunction && i < band->mPixelWidth)
                sum += band->mStaticFunction[i] * gains[b];
        }
        mDynamicCurve[i] = mGraph->GetOverallGainCurveGraphPosFromGain(SumToDB(sum));
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::CreateScale()
{
    mScaleDirty = false;
    mZeroY = mGraph->GetOverallGainCurveGraphPosFromGain(0.0);
    const int H = height();
    const UWORD N = mPixelWidth;
    mScalePixmap = QPixmap(qMax(1, width()), qMax(1, H));
    mScalePixmap.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScalePixmap);
    const sFont& font = mStyle.mFont;
    const QFontMetrics metrics(font.mFont);
    int widest = 0;
    for (int i = 0; i < mLineData.mNumGainLegends; ++i)
        widest = qMax(widest, metrics.horizontalAdvance(mLineData.mGainLegends[i].mText));
    const int labelRight = mStyle.mGainLegendLeftMargin + widest;
    const int plotLeft = labelRight + mStyle.mGainLegendGap;
    if (const sGainFreqGraphLineData* lines = mLineData.mLineData) {
        const auto column = [N](UWORD freq) { return cDynamicsMultiBCompWidget::GetGraphPosFromFreq(freq, N); };
        const auto row = [this](int gain) { return mGraph->GetOverallGainCurveGraphPosFromGain(gain); };
        sGraphGridLines{lines->mFrequencyLines, lines->mNumFrequencyLines, lines->mGainLines, lines->mNumGainLines}.Paint(
            painter, QPen(mStyle.mGridColour), column, row, plotLeft, N - 1, H - 1, true);
        sGraphGridLines{lines->mMajorFrequencyLines, lines->mNumMajorFrequencyLines, lines->mMajorGainLines,
                        lines->mNumMajorGainLines}
            .Paint(painter, QPen(mStyle.mMajorGridColour), column, row, plotLeft, N - 1, H - 1, true);
    }
    painter.setFont(font.mFont);
    painter.setPen(mStyle.mLegendColour);
    for (int i = 0; i < mLineData.mNumGainLegends; ++i) {
        const sGraphLegend& legend = mLineData.mGainLegends[i];
        const int y = int(mGraph->GetOverallGainCurveGraphPosFromGain(legend.mValue) + font.Ascent() / 2);
        painter.drawText(labelRight - metrics.horizontalAdvance(legend.mText), y, legend.mText);
    }
}

void cDynamicsMultiBCompOverallGainCurveWidget::PaintCurve(QPainter& painter, const double* curve,
                                                           const QColor& colour)
{
    PaintColumnCurve(painter, QPen(colour, 1), curve, mPixelWidth);
}

void cDynamicsMultiBCompOverallGainCurveWidget::PaintGRPolygon(QPainter& painter)
{
    const int N = mPixelWidth;
    if (N <= 0)
        return;
    QPainterPath path;
    path.moveTo(0, mStaticCurve[0]);
    double top = height();
    for (int i = 1; i < N; ++i) {
        path.lineTo(mPolygonIndex[i], mStaticCurve[i]);
        top = qMin(top, mStaticCurve[i]);
    }
    double bottom = 0.0;
    for (int i = N; i < 2 * N; ++i) {
        const int x = mPolygonIndex[i];
        path.lineTo(x, mDynamicCurve[x]);
        bottom = qMax(bottom, mDynamicCurve[x]);
    }
    path.lineTo(0, mStaticCurve[0]);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    if (mBypass) {
        painter.setPen(QColor(173, 173, 173));
        painter.setBrush(QColor(173, 173, 173, 120));
    } else {
        QLinearGradient gradient(0, top, 0, bottom);
        gradient.setColorAt(0, QColor(255, 57, 0, 150));
        gradient.setColorAt(1, QColor(255, 131, 52, 150));
        painter.setPen(QColor(255, 131, 52));
        painter.setBrush(gradient);
    }
    painter.drawPath(path);
    painter.setBrush(Qt::NoBrush);
}

bool cDynamicsMultiBCompOverallGainCurveWidget::IsActive(int band) const
{
    return mAllTFTBands || band == mTFTBand;
}

void cDynamicsMultiBCompOverallGainCurveWidget::PaintDragPoints(QPainter& painter)
{
    const double s = cScreenScaling::GetScalingFactor();
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        if (!mGraph->IsBandActive(b))
            continue;
        const cDynamicsMultiBCompBand* band = mGraph->GetBand(ePelmoMBCBandSubType(b));
        const int x = int(band->mDragPointX);
        const int y = int(band->mDragPointY);
        if (IsActive(b)) {
            const int r = int(9 * s);
            painter.setBrush(QColor(247, 173, 52, 220));
            painter.setPen(QPen(band->mBandColour, 3));
            painter.drawEllipse(QRect(QPoint(x - r, y - r), QPoint(x + r - 1, y + r - 1)));
            if (cDynamicsImages* images = cDynamicsImages::Instance()) {
                const QImage centre = images->GetPelmoTFTHollowCentre16();
                const QRect scaled = cQRVScreenScaling::GetScaledGeometry(centre.rect());
                painter.drawImage(
                    QRect(x - scaled.width() / 2, y - scaled.height() / 2, scaled.width(), scaled.height()), centre);
            }
        } else {
            const int r = int(8 * s);
            painter.setBrush(QColor(0, 0, 0, 0));
            painter.setPen(QPen(band->mBandColour, 2));
            painter.drawEllipse(QPoint(x, y), r, r);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void cDynamicsMultiBCompOverallGainCurveWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
    // The crossover widget paints first and has evaluated the sections.
    mGraph->UpdateMBCBandsForOverallGainCurve();
    UpdateMBCOverallStaticGainCurvePixelY();
    UpdateMBCOverallPotentialGainCurvePixelY();
    bool anyIn = false;
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b)
        anyIn = anyIn || (mGraph->IsBandActive(b) && mGraph->GetBand(ePelmoMBCBandSubType(b))->mIn);
    if (mPixelWidth > 0) {
        if (anyIn) {
            PaintCurve(painter, mPotentialCurve, mBypass ? QColor(77, 77, 77) : QColor(0, 89, 89));
            UpdateMBCOverallDynamicGainCurvePixelY();
            PaintGRPolygon(painter);
            PaintCurve(painter, mStaticCurve, mBypass ? QColor(173, 173, 173) : QColor(200, 200, 0));
        } else {
            PaintCurve(painter, mPotentialCurve, QColor(77, 77, 77));
            painter.setPen(QColor(173, 173, 173));
            const double zero = mGraph->GetOverallGainCurveGraphPosFromGain(0.0);
            painter.drawLine(QPointF(0, zero), QPointF(mPixelWidth - 1, zero));
        }
    }
    if (mDrawDragPoints)
        PaintDragPoints(painter);
    const int W = width();
    const int H = height();
    painter.setPen(mStyle.mMajorGridColour);
    painter.drawLine(0, 0, W - 1, 0);
    painter.drawLine(0, 1, W - 1, 1);
    for (int x : {W, W - 1, 0, 1})
        painter.drawLine(x, 0, x, H - 1);
}

void cDynamicsMultiBCompOverallGainCurveWidget::BeginGesture(QPoint point)
{
    const double s = cScreenScaling::GetScalingFactor();
    unsigned int best = unsigned(int(32 * s));
    int candidate = -1;
    for (int b = NUMBER_OF_PMBCBST - 1; b >= 0; --b) {
        if (!mGraph->IsBandActive(b))
            continue;
        const cDynamicsMultiBCompBand* band = mGraph->GetBand(ePelmoMBCBandSubType(b));
        const QRect square(int(band->mDragPointX - 8 * s), int(band->mDragPointY - 8 * s), int(16 * s), int(16 * s));
        const unsigned int d = cUIUtility::GetLocationDelta(point, square).Delta;
        if (d < best) {
            best = d;
            candidate = b;
        }
    }
    if (candidate < 0) {
        if (mSelectedBand >= 0) {
            mSelectedBand = -1;
            cDrawingUtility::Update(this);
        }
        return;
    }
    mDragOffsetY = mGraph->GetBand(ePelmoMBCBandSubType(candidate))->mDragPointY - point.y();
    mSelectedBand = candidate;
    if (mDriver)
        mDriver->MultiBandCompGainDragpointActive(ePelmoMBCBandSubType(candidate));
    cDrawingUtility::Update(this);
    for (cKVCCTextHover* hover : mHovers)
        hover->AnimateValueText();
}

void cDynamicsMultiBCompOverallGainCurveWidget::UpdateGesture(QPoint point)
{
    if (mSelectedBand < 0)
        return;
    const ePelmoMBCBandSubType b = ePelmoMBCBandSubType(mSelectedBand);
    cDynamicsMultiBCompBand* band = mGraph->GetBand(b);
    band->SetDragPointY(point.y() + mDragOffsetY);
    const double dB = mGraph->GetGainFromOverallGainCurveGraphPos(band->mDragPointY);
    const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(PPT_MBC_GAIN);
    const int raw = int(dB * 10 + 32768);
    const UWORD value = UWORD(qBound(int(type.mMin), raw, int(type.mMax)));
    if (!band->SetGain(value))
        return;
    const double s = cScreenScaling::GetScalingFactor();
    mHovers[b]->SetCCValue(value, int(band->mDragPointX), int(band->mDragPointY - 13 * s), true, true);
    if (mDriver)
        mDriver->MultiBandCompGainDragged(b, value);
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompOverallGainCurveWidget::ClearSelection()
{
    mSelectedBand = -1;
}

void cDynamicsMultiBCompOverallGainCurveWidget::EnableHoverVisuals(bool show)
{
    for (cKVCCTextHover* hover : mHovers)
        hover->EnableVisuals(show);
}

#include "moc_DynamicsMultiBCompOverallGainCurveWidget.cpp"
