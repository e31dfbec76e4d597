#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/DynamicsProgramDefines.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphCurves.h"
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

#include <cmath>

namespace {
struct sDynEQBandLook
{
    QColor mCurve;
    QColor mFillPeak;
    QColor mFillBase;
};
const sDynEQBandLook kDynEQBandLooks[NUMBER_OF_PDEQBST] = {
    {{194, 0, 149, 255}, {255, 82, 189, 120}, {195, 0, 149, 120}},
    {{0, 206, 189, 255}, {159, 221, 189, 120}, {0, 206, 189, 120}},
    {{0, 60, 255, 255}, {54, 101, 255, 120}, {0, 60, 255, 120}},
    {{255, 57, 0, 255}, {255, 131, 52, 120}, {255, 57, 0, 120}},
};
const QColor kGreyCurve(80, 80, 80, 255);
const QColor kGreyFill(140, 140, 140, 120);

constexpr const char* kSourceFile = "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget";
} // namespace

cDynamicsDynEQWidget::cDynamicsDynEQWidget(iDynamicsDynEQGraphDriver* driver, const char* meterName,
                                           const sGraphStyleData* style,
                                           const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent)
    : QWidget(parent), mDriver(driver), mStyle(*style), mLineData(*lineData)
{
    cFontManager* fonts = cFontManager::Instance();
    for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
        mBands[b] = new cDynamicsDynEQBand(this, ePelmoDynEQBandSubType(b));
        mHovers[b] = new cKVCCTextHover(fonts->mWhite12, fonts->mWhite8DemiBold, &FORMAT_FREQ_HZ, this);
    }
    mFreqMinRaw = FreqToUWORD(mFreqMinHz);
    mFreqMaxRaw = FreqToUWORD(mFreqMaxHz);
    for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
        mBands[b]->SetRange(cDynamicsDynEQBand::kFreqMin, cDynamicsDynEQBand::kFreqMax, -3840, 3840);
        const sDynEQBandLook& look = kDynEQBandLooks[b];
        mBands[b]->SetColours(look.mCurve, look.mCurve, look.mFillPeak, look.mFillBase);
    }
    InitBasedOnSize();
    mMeter = new cDynamicsDynEQMeterNetObject(meterName, this);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cDynamicsDynEQWidget::~cDynamicsDynEQWidget()
{
    {
        // No meter message may be half-way through the object while it goes.
        cMessagesPollLocker lock;
        delete mMeter;
        mMeter = nullptr;
    }
    for (cDynamicsDynEQBand*& band : mBands) {
        delete band;
        band = nullptr;
    }
    delete[] mOmega;
    delete[] mOmegaSquared;
    delete[] mPolygonIndex;
}

cDynamicsDynEQBand* cDynamicsDynEQWidget::GetBand(ePelmoDynEQBandSubType band) const
{
    return band < NUMBER_OF_PDEQBST ? mBands[band] : nullptr;
}

cKVCCTextHover* cDynamicsDynEQWidget::GetTextHover(ePelmoDynEQBandSubType band) const
{
    return band < NUMBER_OF_PDEQBST ? mHovers[band] : nullptr;
}

double cDynamicsDynEQWidget::GetGraphPosFromFreq(UWORD freq) const
{
    return double((int(freq) - int(mFreqMinRaw)) * mWidth) / double(int(mFreqMaxRaw) - int(mFreqMinRaw));
}

double cDynamicsDynEQWidget::GetGraphPosFromGain(double dB) const
{
    return (mGainMaxDb - dB + mGainOffset) * mScaleY;
}

UWORD cDynamicsDynEQWidget::GetFreqFromGraphPos(double x) const
{
    if (mWidth <= 0)
        return mFreqMinRaw;
    return UWORD(mFreqMinRaw + (int(mFreqMaxRaw) - int(mFreqMinRaw)) * x / mWidth);
}

UWORD cDynamicsDynEQWidget::GetFreqFromGraphPos(const cDynamicsDynEQBand* band) const
{
    if (band->mDragPointX <= band->mXMin)
        return band->mFreqMin;
    if (band->mDragPointX >= band->mXMax)
        return band->mFreqMax;
    return GetFreqFromGraphPos(band->mDragPointX);
}

double cDynamicsDynEQWidget::GetGainFromGraphPos(double y) const
{
    return (mGainMaxDb - y / mScaleY) * 256.0;
}

void cDynamicsDynEQWidget::Repaint()
{
    cDrawingUtility::Update(this);
}

bool cDynamicsDynEQWidget::CheckBand(ePelmoDynEQBandSubType band, const char* function, const char* message) const
{
    if (band < NUMBER_OF_PDEQBST)
        return true;
    DebugErrTrace(kSourceFile, __LINE__, function, message, int(band));
    return false;
}

void cDynamicsDynEQWidget::PlaceTextHover(cDynamicsDynEQBand* band, UWORD freq, bool animate)
{
    const double s = cScreenScaling::GetScalingFactor();
    const double y = GetGraphPosFromGain(band->mStaticGain);
    const bool above = y <= mZeroLineY;
    mHovers[band->mSubType]->SetCCValue(freq, int(GetGraphPosFromFreq(freq)), int(above ? y - 13 * s : y + 13 * s),
                                        above, animate);
}

void cDynamicsDynEQWidget::SetFreq(ePelmoDynEQBandSubType band, UWORD freq)
{
    if (!CheckBand(band, "void cDynamicsDynEQWidget::SetFreq(ePelmoDynEQBandSubType, UWORD)",
                   "Band out of range! Band: %d"))
        return;
    cDynamicsDynEQBand* b = mBands[band];
    b->SetFreq(freq);
    b->SetDragPointX(GetGraphPosFromFreq(freq), false);
    PlaceTextHover(b, freq, true);
    b->mSPlaneDirty = true;
    Repaint();
}

void cDynamicsDynEQWidget::SetEQTypeAndQ(ePelmoDynEQBandSubType band, cDynamicsDynEQBand::ePelmoDynEQBandType type,
                                         int q)
{
    if (!CheckBand(band,
                   "void cDynamicsDynEQWidget::SetEQTypeAndQ(ePelmoDynEQBandSubType, "
                   "cDynamicsDynEQBand::ePelmoDynEQBandType, int)",
                   "Band out of range! Band: %d"))
        return;
    cDynamicsDynEQBand* b = mBands[band];
    b->SetEQType(type);
    // A Q of 0 or below would divide by zero in the bell; the narrowest table entry is the floor.
    b->mQ = q > 0 ? q : 1;
    b->mSPlaneDirty = true;
    Repaint();
}

void cDynamicsDynEQWidget::SetThreshdBFS(ePelmoDynEQBandSubType band, double dBFS)
{
    if (!CheckBand(band, "void cDynamicsDynEQWidget::SetThreshdBFS(ePelmoDynEQBandSubType, double)",
                   "Band out of range! ThreshdBFS Band: %d"))
        return;
    cDynamicsDynEQBand* b = mBands[band];
    if (!(dBFS != b->mThreshdBFS))
        return;
    b->mThreshdBFS = dBFS;
    b->SetStaticGainCalculationDirty();
    Repaint();
}

void cDynamicsDynEQWidget::SetRatioG(ePelmoDynEQBandSubType band, double slope, UBYTE index)
{
    if (!CheckBand(band, "void cDynamicsDynEQWidget::SetRatioG(ePelmoDynEQBandSubType, double, UBYTE)",
                   "Band out of range! RatioG Band: %d"))
        return;
    cDynamicsDynEQBand* b = mBands[band];
    if (slope == b->mRatioG)
        return;
    b->mRatioG = slope;
    b->mRatioIndex = index;
    b->SetStaticGainCalculationDirty();
    Repaint();
}

void cDynamicsDynEQWidget::SetAboveBelow(ePelmoDynEQBandSubType band, bool above)
{
    if (!CheckBand(band, "void cDynamicsDynEQWidget::SetAboveBelow(ePelmoDynEQBandSubType, bool)",
                   "Band out of range! AboveBelow Band: %d"))
        return;
    cDynamicsDynEQBand* b = mBands[band];
    if (above == b->mAbove)
        return;
    b->mAbove = above;
    b->SetStaticGainCalculationDirty();
    Repaint();
}

void cDynamicsDynEQWidget::SetEQBandIn(ePelmoDynEQBandSubType band, bool in)
{
    // Checked as the setters above are, though the editor passes bands 1 to 4 only: a band past
    // the fourth would index beyond the bands.
    if (!CheckBand(band, "void cDynamicsDynEQWidget::SetEQBandIn(ePelmoDynEQBandSubType, bool)",
                   "Band out of range! Band: %d"))
        return;
    if (mBands[band]->mIn == in)
        return;
    mBands[band]->mIn = in;
    Repaint();
}

void cDynamicsDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    Repaint();
}

void cDynamicsDynEQWidget::SetDrawDragPoints(bool show)
{
    mDrawDragPoints = show;
    if (!show) {
        mSelectedBand = nullptr;
        Repaint();
    }
    for (cKVCCTextHover* hover : mHovers)
        hover->EnableVisuals(show);
    Repaint();
}

void cDynamicsDynEQWidget::SetDragModeIsGain(bool gain)
{
    mDragModeIsGain = gain;
}

void cDynamicsDynEQWidget::SelectBand(cDynamicsDynEQBand* band)
{
    mSelectedBand = band;
    if (band) {
        mLastSelectedSubType = band->mSubType;
        if (mDriver) {
            if (mDragModeIsGain)
                mDriver->DynEQCutBoostDragpointActive(band->mSubType);
            else
                mDriver->DynEQFrequencyDragpointActive(band->mSubType);
        }
    }
    Repaint();
}

void cDynamicsDynEQWidget::SelectTFTBand(ePelmoDynEQBandSubType band)
{
    // Checked as SetEQBandIn is.
    if (!CheckBand(band, "void cDynamicsDynEQWidget::SelectTFTBand(ePelmoDynEQBandSubType)",
                   "Band out of range! Band: %d"))
        return;
    SetTFTBand(mBands[band]);
}

void cDynamicsDynEQWidget::SetTFTBand(cDynamicsDynEQBand* band)
{
    if (band == mTFTBand)
        return;
    mTFTBand = band;
    Repaint();
}

void cDynamicsDynEQWidget::DeSelectTFTBand()
{
    if (!mTFTBand)
        return;
    mTFTBand = nullptr;
    Repaint();
}

void cDynamicsDynEQWidget::HoverLastSelectedBand()
{
    if (!mDragModeIsGain)
        mHovers[mLastSelectedSubType]->AnimateValueText();
}

void cDynamicsDynEQWidget::RequestSPlaneCalculation(cDynamicsDynEQBand* band, bool repaint)
{
    if (band)
        band->mSPlaneDirty = true;
    if (repaint)
        Repaint();
}

void cDynamicsDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    Repaint();
}

void cDynamicsDynEQWidget::BuildColumnTables()
{
    // The per-column tables of the responses.
    delete[] mOmega;
    delete[] mOmegaSquared;
    delete[] mPolygonIndex;
    mOmega = nullptr;
    mOmegaSquared = nullptr;
    mPolygonIndexCount = UWORD(mWidth + 2);
    mPolygonIndex = new int[mPolygonIndexCount];
    for (int i = 0; i < mWidth; ++i)
        mPolygonIndex[i] = i;
    mPolygonIndex[mWidth] = mWidth - 1;
    mPolygonIndex[mWidth + 1] = 0;
    if (mWidth > 0) {
        mOmega = new double[mWidth];
        mOmegaSquared = new double[mWidth];
        for (int i = 0; i < mWidth; ++i) {
            const UWORD v = UWORD(mFreqMinRaw + (long(mFreqMaxRaw) - long(mFreqMinRaw)) * i / mWidth);
            const double f = UWORDToFreq(v);
            const double w = (f + f) * 3.141592654;
            mOmega[i] = w;
            mOmegaSquared[i] = w * w;
        }
    }
}

void cDynamicsDynEQWidget::InitBasedOnSize()
{
    mWidth = width();
    mHeight = height();
    mScaleY = mHeight / (mGainMaxDb - mGainMinDb);
    mGainOffset = 0.0;
    mZeroLineY = (mGainOffset + mGainMaxDb) * mScaleY;
    // The column tables follow the size, so a band's response can be evaluated before the first
    // paint.
    BuildColumnTables();
    for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
        cDynamicsDynEQBand* band = mBands[b];
        band->SetPixelWidth(mWidth);
        mHovers[b]->StopAnimation(true);
        PlaceTextHover(band, band->mFreq, false);
    }
}

void cDynamicsDynEQWidget::resizeEvent(QResizeEvent*)
{
    InitBasedOnSize();
    mScaleDirty = true;
    Repaint();
}

void cDynamicsDynEQWidget::CreateScale()
{
    mScaleDirty = false;
    mScalePixmap = QPixmap(qMax(1, width()), qMax(1, height()));
    mScalePixmap.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScalePixmap);
    const sFont& font = mStyle.mFont;
    const QFontMetrics metrics(font.mFont);
    int widest = 0;
    for (int i = 0; i < mLineData.mNumGainLegends; ++i)
        widest = qMax(widest, metrics.horizontalAdvance(mLineData.mGainLegends[i].mText));
    mPlotLeft = mStyle.mGainLegendLeftMargin + widest + mStyle.mGainLegendGap;
    const int bottom = mHeight - font.LineHeight() - mStyle.mFrequencyLegendGap - mStyle.mFrequencyLegendBottomMargin;
    if (const sGainFreqGraphLineData* lines = mLineData.mLineData) {
        const auto column = [this](UWORD freq) { return GetGraphPosFromFreq(freq); };
        const auto row = [this](int gain) { return GetGraphPosFromGain(gain); };
        sGraphGridLines{lines->mFrequencyLines, lines->mNumFrequencyLines, lines->mGainLines, lines->mNumGainLines}.Paint(
            painter, QPen(mStyle.mGridColour), column, row, mPlotLeft, mWidth - 1, bottom);
        sGraphGridLines{lines->mMajorFrequencyLines, lines->mNumMajorFrequencyLines, lines->mMajorGainLines,
                        lines->mNumMajorGainLines}
            .Paint(painter, QPen(mStyle.mMajorGridColour), column, row, mPlotLeft, mWidth - 1, bottom);
    }
    painter.setFont(font.mFont);
    painter.setPen(mStyle.mLegendColour);
    for (int i = 0; i < mLineData.mNumFrequencyLegends; ++i) {
        const sGraphLegend& legend = mLineData.mFrequencyLegends[i];
        painter.drawText(int(GetGraphPosFromFreq(UWORD(legend.mValue))) - metrics.horizontalAdvance(legend.mText) / 2,
                         mHeight - font.Descent() - mStyle.mFrequencyLegendBottomMargin, legend.mText);
    }
    for (int i = 0; i < mLineData.mNumGainLegends; ++i) {
        const sGraphLegend& legend = mLineData.mGainLegends[i];
        painter.drawText(mStyle.mGainLegendLeftMargin + widest - metrics.horizontalAdvance(legend.mText),
                         int(GetGraphPosFromGain(legend.mValue) + font.Ascent() / 2), legend.mText);
    }
}

void cDynamicsDynEQWidget::PaintBandCurve(QPainter& painter, const cDynamicsDynEQBand* band)
{
    if (!band->mStaticCurve)
        return;
    PaintColumnCurve(painter, QPen(mBypass || !band->mIn ? kGreyCurve : band->mCurveColour, 1), band->mStaticCurve,
                     band->mPixelWidth);
}

void cDynamicsDynEQWidget::PaintBandDynamicCurve(QPainter& painter, const cDynamicsDynEQBand* band)
{
    const double* curve = band->mDynamicCurve;
    if (!curve || !mPolygonIndex || mPolygonIndexCount < 3 || band->mPixelWidth < mPolygonIndexCount - 2)
        return;
    QPainterPath path;
    path.moveTo(mPolygonIndex[0], curve[0]);
    double smallest = qMin(curve[0], double(mHeight));
    double largest = qMax(curve[0], 0.0);
    for (int i = 1; i <= mPolygonIndexCount - 3; ++i) {
        const double y = curve[i];
        path.lineTo(mPolygonIndex[i], y);
        if (y < smallest)
            smallest = y;
        else if (y > largest)
            largest = y;
    }
    path.lineTo(mPolygonIndex[mPolygonIndexCount - 2], mZeroLineY);
    path.lineTo(mPolygonIndex[mPolygonIndexCount - 1], mZeroLineY);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    if (mBypass || !band->mIn) {
        painter.setBrush(kGreyFill);
    } else if (mZeroLineY - 0.1 > smallest) {
        QLinearGradient gradient(0, smallest, 0, mZeroLineY);
        gradient.setColorAt(0, band->mFillPeakColour);
        gradient.setColorAt(1, band->mFillBaseColour);
        painter.setBrush(gradient);
    } else {
        QLinearGradient gradient(0, mZeroLineY, 0, largest);
        gradient.setColorAt(0, band->mFillBaseColour);
        gradient.setColorAt(1, band->mFillPeakColour);
        painter.setBrush(gradient);
    }
    painter.drawPath(path);
    painter.setBrush(Qt::NoBrush);
}

void cDynamicsDynEQWidget::PaintDragPoint(QPainter& painter, const cDynamicsDynEQBand* band)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int x = int(band->mDragPointX);
    const int y = int(band->mDragPointY);
    QPen pen(band->mDragPointColour, band == mTFTBand ? 3 : 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    if (band == mTFTBand) {
        const int r = int(9 * s);
        painter.setBrush(QColor(247, 173, 52, 220));
        painter.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
        if (cDynamicsImages* images = cDynamicsImages::Instance()) {
            const QImage centre = images->GetPelmoTFTHollowCentre16();
            const QRect scaled = cQRVScreenScaling::GetScaledGeometry(centre.rect());
            painter.drawImage(QRect(x - scaled.width() / 2, y - scaled.height() / 2, scaled.width(), scaled.height()),
                              centre);
        }
    } else {
        const int r = int(8 * s);
        painter.setBrush(QColor(0, 0, 0, 0));
        painter.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
    }
    painter.setBrush(Qt::NoBrush);
}

void cDynamicsDynEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScalePixmap);
    for (int b = 0; b < NUMBER_OF_PDEQBST; ++b)
        mBands[b]->Refresh(mMeter ? mMeter->GetMeterValue(UBYTE(b)) : SWORD(0));
    // Inactive bands first, so the active ones lie over them.
    for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
        if (mBypass || !mBands[b]->mIn)
            PaintBandCurve(painter, mBands[b]);
    }
    for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
        if (mBypass || !mBands[b]->mIn)
            PaintBandDynamicCurve(painter, mBands[b]);
    }
    if (!mBypass) {
        for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
            if (mBands[b]->mIn)
                PaintBandCurve(painter, mBands[b]);
        }
        for (int b = 0; b < NUMBER_OF_PDEQBST; ++b) {
            if (mBands[b]->mIn)
                PaintBandDynamicCurve(painter, mBands[b]);
        }
    }
    painter.setPen(mStyle.mMajorGridColour);
    painter.drawLine(QPointF(mPlotLeft, mZeroLineY), QPointF(mWidth - 1, mZeroLineY));
    if (mDrawDragPoints) {
        for (cDynamicsDynEQBand* band : mBands)
            PaintDragPoint(painter, band);
    }
    const int W = width();
    const int H = height();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(mStyle.mMajorGridColour);
    painter.drawLine(0, 0, W - 1, 0);
    painter.drawLine(0, 1, W - 1, 1);
    painter.drawLine(0, 0, 0, H - 1);
    painter.drawLine(1, 0, 1, H - 1);
    painter.drawLine(W - 1, 0, W - 1, H - 1);
    painter.drawLine(0, H - 1, W - 1, H - 1);
}

void cDynamicsDynEQWidget::BeginGesture(QPoint point)
{
    const double s = cScreenScaling::GetScalingFactor();
    unsigned int best = unsigned(int(32 * s));
    cDynamicsDynEQBand* candidate = nullptr;
    for (int b = NUMBER_OF_PDEQBST - 1; b >= 0; --b) {
        const cDynamicsDynEQBand* band = mBands[b];
        const QRect square(int(band->mDragPointX - 8 * s), int(band->mDragPointY - 8 * s), int(16 * s), int(16 * s));
        const unsigned int d = cUIUtility::GetLocationDelta(point, square).Delta;
        if (d < best) {
            best = d;
            candidate = mBands[b];
        }
    }
    if (!candidate) {
        if (mSelectedBand) {
            mSelectedBand = nullptr;
            Repaint();
        }
        return;
    }
    mDragOffsetX = candidate->mDragPointX - point.x();
    mDragOffsetY = candidate->mDragPointY - point.y();
    mSelectedBand = candidate;
    mLastSelectedSubType = candidate->mSubType;
    if (mDriver) {
        if (mDragModeIsGain)
            mDriver->DynEQCutBoostDragpointActive(candidate->mSubType);
        else
            mDriver->DynEQFrequencyDragpointActive(candidate->mSubType);
    }
    Repaint();
    if (!mDragModeIsGain) {
        for (cKVCCTextHover* hover : mHovers)
            hover->AnimateValueText();
    }
}

void cDynamicsDynEQWidget::UpdateGesture(QPoint point)
{
    cDynamicsDynEQBand* band = mSelectedBand;
    if (!band)
        return;
    if (mDragModeIsGain) {
        UpdateGainGesture(band, point);
    } else {
        band->SetDragPointX(point.x() + mDragOffsetX, true);
        const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(PPT_DYNEQ_FREQUENCY);
        const UWORD f = cDynamicsProgramDefines::RangeLimitValue(GetFreqFromGraphPos(band), type.mMin, type.mMax);
        band->SetFreq(f);
        if (mDriver)
            mDriver->DynEQFrequencyDragged(band->mSubType, band->mFreq);
    }
    band->mSPlaneDirty = true;
    Repaint();
}

// Picks the Cut/Boost index whose static gain point comes nearest the finger, stepping from the
// band's index towards it and skipping indexes that leave the point at a limit.
void cDynamicsDynEQWidget::UpdateGainGesture(cDynamicsDynEQBand* band, QPoint point)
{
    if (!mDriver)
        return;
    const double limit = cDynamicsDynEQBand::kStaticGainLimit;
    auto slope = [this](int index) { return mDriver->DynEQGetRatioForCutBoost(static_cast<signed char>(qBound(-128, index, 127))); };
    auto unlimited = [&](int index) { return band->UnlimitedGainForSlope(slope(index)); };
    auto gain = [&](int index) { return band->StaticGainForSlope(slope(index)); };
    auto row = [&](int index) { return GetGraphPosFromGain(gain(index)); };

    const double yT = band->SanitiseYCoord(point.y() + mDragOffsetY);
    const int i0 = band->mRatioIndex;
    const double yCur = GetGraphPosFromGain(band->mStaticGain);
    // Bounded walks: the table has 109 entries, so no walk takes more steps than that.
    constexpr int kMaxSteps = cDynamicsDynEQBand::kRatioIndexMax + 2;
    int result;
    if (yT > yCur) {
        int c = i0 - 1;
        for (int steps = 0; unlimited(c) > limit && steps < kMaxSteps; ++steps) {
            if (slope(c - 1) == slope(c)) {
                --c;
                break;
            }
            --c;
        }
        int p = i0;
        double yP = yCur;
        for (int steps = 0; gain(c) > -limit && yT > row(c) && steps < kMaxSteps; ++steps) {
            p = c;
            yP = row(c);
            --c;
            if (slope(c) == slope(p)) {
                c = p;
                break;
            }
        }
        if (gain(c) == band->mStaticGain)
            result = p;
        else
            result = yT > (yP + row(c)) / 2 ? c : p;
    } else {
        int c = i0 + 1;
        for (int steps = 0; unlimited(c) < -limit && steps < kMaxSteps; ++steps) {
            if (slope(c + 1) == slope(c)) {
                ++c;
                break;
            }
            ++c;
        }
        int p = i0;
        double yP = yCur;
        for (int steps = 0; gain(c) < limit && row(c) > yT && steps < kMaxSteps; ++steps) {
            p = c;
            yP = row(c);
            ++c;
            if (slope(c) == slope(p)) {
                c = p;
                break;
            }
        }
        if (gain(c) == band->mStaticGain)
            result = p;
        else
            result = (yP + row(c)) / 2 > yT ? c : p;
    }
    if (result != band->mRatioIndex) {
        const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(PPT_DYNEQ_RATIO);
        const int limited = qBound(int(type.mMin), result, int(type.mMax));
        if (limited != band->mRatioIndex)
            mDriver->DynEQCutBoostDragged(band->mSubType, UWORD(limited));
    }
}

void cDynamicsDynEQWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(cGraphTouchFollower::Rounded(event->localPos()));
}

void cDynamicsDynEQWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mSelectedBand = nullptr;
        Repaint();
    }
}

void cDynamicsDynEQWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(cGraphTouchFollower::Rounded(event->localPos()));
}

bool cDynamicsDynEQWidget::event(QEvent* event)
{
    if (cGraphTouchFollower::IsTouchEvent(event->type()))
        return touchEvent(static_cast<QTouchEvent*>(event));
    return QWidget::event(event);
}

bool cDynamicsDynEQWidget::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* current = mTouch.Take(*event);
    if (!current) {
        event->accept();
        return true;
    }
    const QPoint at = cGraphTouchFollower::Rounded(current->pos());
    switch (event->type()) {
    case QEvent::TouchBegin:
        if (mDrawDragPoints)
            BeginGesture(at);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        if (mDrawDragPoints)
            UpdateGesture(at);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        mTouch.Release();
        return true;
    default:
        return true;
    }
}

#include "moc_DynamicsDynEQWidget.cpp"
