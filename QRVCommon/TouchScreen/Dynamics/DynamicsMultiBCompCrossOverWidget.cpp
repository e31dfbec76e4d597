#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompCrossOverWidget.h"

#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompBand.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompWidget.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphGridLines.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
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

// A crossover's value limited to the range of its parameter type.
static UWORD LimitCrossOverFreq(int crossover, UWORD value)
{
    const sPelmoParameterType& type =
        cDynamicsProgramDefines::GetParameterType(ePelmoParamType(PPT_MBC_FREQ_1 + crossover));
    return cDynamicsProgramDefines::RangeLimitValue(value, type.mMin, type.mMax);
}

cDynamicsMultiBCompCrossOverWidget::cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver* driver,
                                                                       cDynamicsMultiBCompWidget* graph,
                                                                       const sGraphStyleData* style,
                                                                       const sGainFreqGraphLineDataWithLegend* lineData)
    : cDynamicsMultiBCompView(graph), mDriver(driver), mGraph(graph), mStyle(*style), mLineData(*lineData)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    CreateLabels();
}

cDynamicsMultiBCompCrossOverWidget::~cDynamicsMultiBCompCrossOverWidget() = default;

void cDynamicsMultiBCompCrossOverWidget::CreateLabels()
{
    cFontManager* fonts = cFontManager::Instance();
    for (cKVCCTextHover*& hover : mHovers)
        hover = new cKVCCTextHover(fonts->mWhite12, fonts->mWhite8DemiBold, &FORMAT_FREQ_HZ, this);
}

void cDynamicsMultiBCompCrossOverWidget::SelectFreq(int crossover)
{
    mSelectedFreq = crossover >= 0 && crossover < NUMBER_OF_DMBCFP ? crossover : -1;
    if (mSelectedFreq >= 0 && mDriver)
        mDriver->MultiBCompFrequencyDragpointActive(eDynMBCFreqParam(mSelectedFreq));
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqDragPoints(double lower, double middle, double upper)
{
    mDragX[DMBCFP_LOWER] = lower;
    mDragX[DMBCFP_MIDDLE] = middle;
    mDragX[DMBCFP_UPPER] = upper;
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqValues(UWORD lower, UWORD middle, UWORD upper, bool animate)
{
    const UWORD values[NUMBER_OF_DMBCFP] = {lower, middle, upper};
    for (int c = 0; c < NUMBER_OF_DMBCFP; ++c)
        mHovers[c]->SetCCValue(values[c], int(mDragX[c]), 0, false, animate);
}

void cDynamicsMultiBCompCrossOverWidget::SetFreqsTFTActive(bool lower, bool middle, bool upper)
{
    if (lower == mTFTActive[0] && middle == mTFTActive[1] && upper == mTFTActive[2])
        return;
    mTFTActive[0] = lower;
    mTFTActive[1] = middle;
    mTFTActive[2] = upper;
    cDrawingUtility::Update(this);
}

void cDynamicsMultiBCompCrossOverWidget::HideFreq2TextHover(bool hide)
{
    HideHover(mHovers[DMBCFP_MIDDLE], hide);
}

void cDynamicsMultiBCompCrossOverWidget::CreateScale()
{
    mScaleDirty = false;
    const int Hc = height();
    const UWORD N = mGraph->GetPixelWidth();
    for (double& y : mDragY)
        y = Hc / 2;
    mScalePixmap = QPixmap(qMax(1, width()), qMax(1, Hc));
    mScalePixmap.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScalePixmap);
    const sFont& font = mStyle.mFont;
    const int bottom = Hc - font.LineHeight() - mStyle.mFrequencyLegendGap - mStyle.mFrequencyLegendBottomMargin;
    const sGainFreqGraphLineData* lines = mLineData.mLineData;
    if (lines) {
        const auto column = [N](UWORD freq) { return cDynamicsMultiBCompWidget::GetGraphPosFromFreq(freq, N); };
        const auto row = [this](int gain) { return mGraph->GetCrossOverGraphPosFromGain(gain); };
        sGraphGridLines{lines->mFrequencyLines, lines->mNumFrequencyLines, lines->mGainLines, lines->mNumGainLines}.Paint(
            painter, QPen(mStyle.mGridColour), column, row, 0, N - 1, bottom, true);
        sGraphGridLines{lines->mMajorFrequencyLines, lines->mNumMajorFrequencyLines, lines->mMajorGainLines,
                        lines->mNumMajorGainLines}
            .Paint(painter, QPen(mStyle.mMajorGridColour), column, row, 0, N - 1, bottom, true);
    }
    painter.setFont(font.mFont);
    painter.setPen(mStyle.mLegendColour);
    const QFontMetrics metrics(font.mFont);
    for (int i = 0; i < mLineData.mNumFrequencyLegends; ++i) {
        const sGraphLegend& legend = mLineData.mFrequencyLegends[i];
        const int x = int(cDynamicsMultiBCompWidget::GetGraphPosFromFreq(UWORD(legend.mValue), N));
        painter.drawText(x - metrics.horizontalAdvance(legend.mText) / 2,
                         Hc - font.Descent() - mStyle.mFrequencyLegendBottomMargin, legend.mText);
    }
}

void cDynamicsMultiBCompCrossOverWidget::PaintBandCurve(QPainter& painter, const cDynamicsMultiBCompBand* band)
{
    const int N = band->mPixelWidth;
    if (N <= 0 || !band->mCrossOverCurve)
        return;
    const int Hc = height();
    QPainterPath path;
    path.moveTo(0, band->mCrossOverCurve[0]);
    for (int i = 1; i < N; ++i)
        path.lineTo(i, band->mCrossOverCurve[i]);
    path.lineTo(N - 1, Hc + 1);
    path.lineTo(0, Hc + 1);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    if (mBypass || !band->mIn) {
        painter.setPen(QColor(140, 140, 140));
        painter.setBrush(QColor(140, 140, 140, 120));
    } else {
        QLinearGradient gradient(0, 0, 0, Hc);
        gradient.setColorAt(0, band->mFillTopColour);
        gradient.setColorAt(1, band->mFillBottomColour);
        painter.setPen(band->mCurveLineColour);
        painter.setBrush(gradient);
    }
    painter.drawPath(path);
}

void cDynamicsMultiBCompCrossOverWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
    mGraph->UpdatePEQBBands();
    mGraph->UpdateMBCBandsForCrossOver();
    for (int b = 0; b < NUMBER_OF_PMBCBST; ++b) {
        if (mGraph->IsBandActive(b))
            PaintBandCurve(painter, mGraph->GetBand(ePelmoMBCBandSubType(b)));
    }
    if (mDrawDragPoints) {
        const double s = cScreenScaling::GetScalingFactor();
        for (int c = 0; c < NUMBER_OF_DMBCFP; ++c) {
            if (c == DMBCFP_MIDDLE && mGraph->IsThreeBand())
                continue;
            const int x = int(mDragX[c]);
            const int y = int(mDragY[c]);
            if (mTFTActive[c]) {
                const int r = int(9 * s);
                painter.setBrush(QColor(247, 173, 52, 220));
                painter.setPen(QPen(QColor(230, 230, 25), 3));
                painter.drawEllipse(QRect(QPoint(x - r, y - r), QPoint(x + r - 1, y + r - 1)));
                if (cDynamicsImages* images = cDynamicsImages::Instance()) {
                    const QImage centre = images->GetPelmoTFTHollowCentre16();
                    const QRect scaled = cQRVScreenScaling::GetScaledGeometry(centre.rect());
                    painter.drawImage(QRect(x - scaled.width() / 2, y - scaled.height() / 2, scaled.width(),
                                            scaled.height()),
                                      centre);
                }
            } else {
                const int r = int(8 * s);
                painter.setBrush(QColor(0, 0, 0, 0));
                painter.setPen(QPen(QColor(230, 230, 25), 2));
                painter.drawEllipse(QPoint(x, y), r, r);
            }
        }
    }
    const int W = width();
    const int Hc = height();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(mStyle.mMajorGridColour);
    painter.drawLine(W, 0, W, Hc - 1);
    painter.drawLine(W - 1, 0, W - 1, Hc - 1);
    painter.drawLine(W - 1, Hc, 0, Hc);
    painter.drawLine(W - 1, Hc - 1, 0, Hc - 1);
    painter.drawLine(0, Hc - 1, 0, 0);
    painter.drawLine(1, Hc - 1, 1, 0);
}

void cDynamicsMultiBCompCrossOverWidget::BeginGesture(QPoint point)
{
    const double s = cScreenScaling::GetScalingFactor();
    unsigned int best = unsigned(int(32 * s));
    int candidate = -1;
    for (int c : {int(DMBCFP_UPPER), int(DMBCFP_MIDDLE), int(DMBCFP_LOWER)}) {
        if (c == DMBCFP_MIDDLE && mGraph->IsThreeBand())
            continue;
        const QRect square(int(mDragX[c] - 8 * s), int(mDragY[c] - 8 * s), int(16 * s), int(16 * s));
        const unsigned int d = cUIUtility::GetLocationDelta(point, square).Delta;
        if (d < best) {
            best = d;
            candidate = c;
        }
    }
    if (candidate < 0) {
        if (mSelectedFreq >= 0) {
            mSelectedFreq = -1;
            cDrawingUtility::Update(this);
        }
        return;
    }
    mDragOffsetX = mDragX[candidate] - point.x();
    mSelectedFreq = candidate;
    if (mDriver)
        mDriver->MultiBCompFrequencyDragpointActive(eDynMBCFreqParam(candidate));
    cDrawingUtility::Update(this);
    for (cKVCCTextHover* hover : mHovers)
        hover->AnimateValueText();
}

void cDynamicsMultiBCompCrossOverWidget::UpdateGesture(QPoint point)
{
    const UWORD N = mGraph->GetPixelWidth();
    double x = point.x() < 0 ? 0 : qMin(point.x(), width());
    if (mSelectedFreq < 0)
        return;
    x += mDragOffsetX;
    const UWORD value = LimitCrossOverFreq(mSelectedFreq, cDynamicsMultiBCompWidget::GetFreqFromGraphPos(int(x), N));
    if (mDriver)
        mDriver->MultiBCompFrequencyDragged(eDynMBCFreqParam(mSelectedFreq), value);
}

void cDynamicsMultiBCompCrossOverWidget::ClearSelection()
{
    mSelectedFreq = -1;
}

void cDynamicsMultiBCompCrossOverWidget::EnableHoverVisuals(bool show)
{
    for (cKVCCTextHover* hover : mHovers)
        hover->EnableVisuals(show);
}

#include "moc_DynamicsMultiBCompCrossOverWidget.cpp"
