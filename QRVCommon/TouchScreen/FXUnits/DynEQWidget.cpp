#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphCurves.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphGridLines.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQFreqDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {

struct sBandColours
{
    QColor mHandle;
    QColor mCurve;
    QColor mFill;
};

const sBandColours kBandColours[cDynEQWidget::kNumberOfBands] = {
    {QColor(255, 0, 255), QColor(130, 0, 130), QColor(255, 0, 255, 150)},
    {QColor(16, 176, 177), QColor(13, 100, 100), QColor(16, 176, 177, 150)},
    {QColor(0, 0, 255), QColor(0, 0, 130), QColor(0, 0, 255, 150)},
    {QColor(255, 0, 0), QColor(130, 0, 0), QColor(255, 0, 0, 150)},
};

const QColor kGreyCurve(80, 80, 80);
const QColor kGreyFill(140, 140, 140, 120);

bool BandInRange(int band, const char* function, const char* text)
{
    if (band >= 0 && band < cDynEQWidget::kNumberOfBands)
        return true;
    DebugErrTrace(__FILE__, __LINE__, function, text, band);
    return false;
}

QPoint Rounded(const QPointF& point)
{
    return QPoint(int(std::floor(point.x() + 0.5)), int(std::floor(point.y() + 0.5)));
}

} // namespace

cDynEQWidget::cDynEQWidget(iDynEQFreqDriver* driver, const char* meterObjectName, eDynEQModes mode,
                           const sGraphStyleData* style, const sGainFreqGraphLineDataWithLegend* lines, QWidget* parent)
    : QWidget(parent)
    , mDriver(driver)
    , mMode(mode)
    , mStyle(*style)
    , mLines(*lines)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    InitBasedOnNumberOfBands();
    mFrequencyMinimumCode = FreqToUWORD(mFrequencyMinimumHz);
    mFrequencyMaximumCode = FreqToUWORD(mFrequencyMaximumHz);
    for (int i = 0; i < kNumberOfBands; ++i) {
        mBands[i]->SetRange(kBandFrequencyMinimum, kBandFrequencyMaximum, -3840, 3840);
        mBands[i]->SetColours(kBandColours[i].mHandle, kBandColours[i].mCurve, kBandColours[i].mFill);
    }
    InitBasedOnSize();
    SyscallMessagesPollLock();
    mMeterNetObject = new cDynEQMeterNetObject(meterObjectName, mNumberOfBands, this);
    SyscallMessagesPollUnLock();
    setAttribute(Qt::WA_AcceptTouchEvents);
}

cDynEQWidget::~cDynEQWidget()
{
    // No meter may be delivered while, or after, the object goes.
    SyscallMessagesPollLock();
    delete mMeterNetObject;
    mMeterNetObject = nullptr;
    SyscallMessagesPollUnLock();
}

void cDynEQWidget::InitBasedOnNumberOfBands()
{
    mBands.clear();
    for (int i = 0; i < mNumberOfBands; ++i)
        mBands.push_back(std::make_unique<cDynEQBand>(this, i));
}

void cDynEQWidget::InitBasedOnSize()
{
    // A graph narrower than one column still has one, so that every table has an entry.
    mWidth = std::max(1, width());
    mHeight = std::max(1, height());
    mPixelsPerdB = mHeight / (mGainMaximum - mGainMinimum);
    mZerodBRow = 16.0 * mPixelsPerdB;
    mOmega.resize(size_t(mWidth));
    mOmegaSquared.resize(size_t(mWidth));
    for (int i = 0; i < mWidth; ++i) {
        const UWORD code = UWORD(mFrequencyMinimumCode +
                                 double(mFrequencyMaximumCode - mFrequencyMinimumCode) * i / mWidth);
        mOmega[i] = UWORDToFreq(code) * 2.0 * 3.141592654;
        mOmegaSquared[i] = mOmega[i] * mOmega[i];
    }
    mOutlineColumns.resize(size_t(mWidth + 2));
    for (int i = 0; i < mWidth; ++i)
        mOutlineColumns[i] = i;
    mOutlineColumns[mWidth] = mWidth - 1;
    mOutlineColumns[mWidth + 1] = 0;
    for (auto& band : mBands)
        band->SetPixelWidth(mWidth);
}

cDynEQBand* cDynEQWidget::GetBand(int band) const
{
    return band >= 0 && band < int(mBands.size()) ? mBands[band].get() : nullptr;
}

void cDynEQWidget::SetAboveBelow(int band, bool above)
{
    if (!BandInRange(band, "void cDynEQWidget::SetAboveBelow(int, bool)", "Band out of range! AboveBelow Band: %d"))
        return;
    cDynEQBand* b = mBands[band].get();
    if (b->mAbove == above)
        return;
    b->mAbove = above;
    b->SetStaticGainCalculationDirty();
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SetRatioG(int band, double factor)
{
    if (!BandInRange(band, "void cDynEQWidget::SetRatioG(int, double)", "Band out of range! RatioG Band: %d"))
        return;
    cDynEQBand* b = mBands[band].get();
    if (b->mRatioFactor == factor)
        return;
    b->mRatioFactor = factor;
    b->SetStaticGainCalculationDirty();
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SetThreshdBFS(int band, double dBFS)
{
    if (!BandInRange(band, "void cDynEQWidget::SetThreshdBFS(int, double)", "Band out of range! ThreshdBFS Band: %d"))
        return;
    cDynEQBand* b = mBands[band].get();
    if (b->mThreshold == dBFS)
        return;
    b->mThreshold = dBFS;
    b->SetStaticGainCalculationDirty();
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SetFreq(int band, UWORD frequency)
{
    if (!BandInRange(band, "void cDynEQWidget::SetFreq(int, UWORD)", "Band out of range! Band: %d"))
        return;
    cDynEQBand* b = mBands[band].get();
    b->SetFreq(frequency);
    b->SetDragPointX(GetGraphPosFromFreq(b->GetFreq()), false);
    RequestSPlaneCalculation(b, true);
}

void cDynEQWidget::SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int qTimes256)
{
    if (!BandInRange(band, "void cDynEQWidget::SetEQTypeAndQ(int, cDynEQBand::eDynEQBandType, int)",
                     "Band out of range! Band: %d"))
        return;
    cDynEQBand* b = mBands[band].get();
    b->SetEQType(type);
    // A Q of zero would put the bell's pole on the axis; the narrowest width stands in.
    b->mQTimes256 = qTimes256 > 0 ? qTimes256 : 1;
    RequestSPlaneCalculation(b, true);
}

void cDynEQWidget::SetEQBandIn(int band, bool in)
{
    if (band < 0 || band >= int(mBands.size()))
        return;
    cDynEQBand* b = mBands[band].get();
    if (b->mBandIn == in)
        return;
    b->mBandIn = in;
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SetBypass(bool bypass)
{
    mBypass = bypass;
    cDrawingUtility::Update(this);
}

void cDynEQWidget::SelectBand(cDynEQBand* band)
{
    mSelectedBand = band;
    cDrawingUtility::Update(this);
}

void cDynEQWidget::RequestSPlaneCalculation(cDynEQBand* band, bool repaint)
{
    band->mSPlaneDirty = true;
    if (repaint)
        cDrawingUtility::Update(this);
}

void cDynEQWidget::UpdateScale()
{
    mScaleDirty = true;
    cDrawingUtility::Update(this);
}

double cDynEQWidget::GetGraphPosFromFreq(UWORD frequency) const
{
    const int numerator = (int(frequency) - int(mFrequencyMinimumCode)) * mWidth;
    return double(numerator) / double(mFrequencyMaximumCode - mFrequencyMinimumCode);
}

UWORD cDynEQWidget::GetFreqFromGraphPos(double x) const
{
    return UWORD(mFrequencyMinimumCode + double(mFrequencyMaximumCode - mFrequencyMinimumCode) * x / mWidth);
}

UWORD cDynEQWidget::GetFreqFromGraphPos(const cDynEQBand* band) const
{
    const double x = band->GetHandleX();
    if (x <= band->mXMinimum)
        return band->mFrequencyMinimum;
    if (x >= band->mXMaximum)
        return band->mFrequencyMaximum;
    return UWORD(mFrequencyMinimumCode + x * double(mFrequencyMaximumCode - mFrequencyMinimumCode) / mWidth);
}

double cDynEQWidget::GetGraphPosFromGain(double dB) const
{
    return (16.0 - dB) * mPixelsPerdB;
}

double cDynEQWidget::GetGainFromGraphPos(double y) const
{
    return (16.0 - y / mPixelsPerdB) * 256.0;
}

void cDynEQWidget::UpdateStaticGainCalculation(cDynEQBand* band)
{
    {
        QMutexLocker locker(&band->mStaticGainLock);
        if (!band->mStaticGainDirty)
            return;
        band->mStaticGainDirty = false;
        double x = band->mAbove ? band->mThreshold : -80.0 - band->mThreshold;
        x *= band->mRatioFactor;
        band->mStaticGain = -std::clamp(x, -15.0, 15.0);
        band->mStaticCurveDirty = true;
    }
    band->SetDragPointY(GetGraphPosFromGain(band->mStaticGain));
}

void cDynEQWidget::UpdateSPlaneCalculation(cDynEQBand* band)
{
    band->mSPlaneDirty = false;
    ++mCalculationCount;
    const double w0 = UWORDToFreq(band->GetFreq()) * 6.283185308;
    const int columns = std::min<int>(band->mPixelWidth, int(mOmega.size()));
    for (int i = 0; i < columns; ++i) {
        const double w = mOmega[i];
        std::complex<double> h;
        switch (band->mType) {
        case cDynEQBand::DYNEQ_BAND_HIGH_SHELF:
            h = std::complex<double>(w0, -w) / std::complex<double>(w0, w);
            break;
        case cDynEQBand::DYNEQ_BAND_LOW_SHELF:
            h = std::complex<double>(-w0, w) / std::complex<double>(w0, w);
            break;
        default: {
            const double q = band->mQTimes256 / 256.0;
            const double b = w0 / q;
            const double real = w0 * w0 - mOmegaSquared[i];
            h = std::complex<double>(real, -b * w) / std::complex<double>(real, b * w);
            break;
        }
        }
        band->mResponse[i] = h;
    }
}

void cDynEQWidget::FillCurve(cDynEQBand* band, double linearGain, std::vector<double>& curve) const
{
    const int columns = std::min<int>(band->mPixelWidth, int(curve.size()));
    for (int i = 0; i < columns; ++i) {
        const std::complex<double>& h = band->mResponse[i];
        const std::complex<double> t = linearGain * (1.0 - h) / 2.0 + (1.0 + h) / 2.0;
        const double magnitude = std::hypot(t.real(), t.imag());
        const double level = magnitude == 0.0 ? -80.0 : 20.0 * std::log10(magnitude);
        curve[i] = GetGraphPosFromGain(level);
    }
}

void cDynEQWidget::CalculateDynamics(cDynEQBand* band)
{
    ++mCalculationCount;
    const double g = std::clamp(band->mLastMeterValue / 256.0, -15.0, 15.0);
    FillCurve(band, std::pow(10.0, g / 20.0), band->mDynamicCurve);
}

void cDynEQWidget::CalculateBand(cDynEQBand* band)
{
    ++mCalculationCount;
    band->mStaticCurveDirty = false;
    FillCurve(band, std::pow(10.0, band->mStaticGain / 20.0), band->mStaticCurve);
}

void cDynEQWidget::UpdateBands()
{
    for (int i = 0; i < int(mBands.size()); ++i) {
        cDynEQBand* band = mBands[i].get();
        if (band->IsStaticGainDirty())
            UpdateStaticGainCalculation(band);
        const SWORD m = mMeterNetObject ? mMeterNetObject->GetMeterValue(UBYTE(i)) : SWORD(0);
        if (band->mSPlaneDirty) {
            UpdateSPlaneCalculation(band);
            band->mLastMeterValue = m;
            CalculateDynamics(band);
            CalculateBand(band);
        } else if (m != band->mLastMeterValue) {
            band->mLastMeterValue = m;
            CalculateDynamics(band);
            if (band->mStaticCurveDirty)
                CalculateBand(band);
        } else if (band->mStaticCurveDirty) {
            CalculateBand(band);
        }
    }
}

void cDynEQWidget::CreateScale()
{
    mScaleDirty = false;
    mScale = QPixmap(mWidth, mHeight);
    mScale.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScale);
    const sFont& font = mStyle.mFont;
    const int fontHeight = font.Ascent() + font.Descent() + 1;
    const QFontMetrics metrics(font.mFont);
    int m = 0;
    for (int i = 0; i < mLines.mNumGainLegends; ++i)
        m = std::max(m, metrics.horizontalAdvance(mLines.mGainLegends[i].mText));
    mLeftMargin = mStyle.mGainLegendLeftMargin + m + mStyle.mGainLegendGap;
    const int bottom = mHeight - fontHeight - mStyle.mFrequencyLegendGap - mStyle.mFrequencyLegendBottomMargin;
    const sGainFreqGraphLineData* lines = mLines.mLineData;
    if (lines) {
        const auto column = [this](UWORD frequency) { return GetGraphPosFromFreq(frequency); };
        const auto row = [this](int gain) { return GetGraphPosFromGain(gain); };
        sGraphGridLines{lines->mFrequencyLines, lines->mNumFrequencyLines, lines->mGainLines, lines->mNumGainLines}.Paint(
            painter, QPen(mStyle.mGridColour), column, row, mLeftMargin, mWidth - 1, bottom);
        sGraphGridLines{lines->mMajorFrequencyLines, lines->mNumMajorFrequencyLines, lines->mMajorGainLines,
                        lines->mNumMajorGainLines}
            .Paint(painter, QPen(mStyle.mMajorGridColour), column, row, mLeftMargin, mWidth - 1, bottom);
    }
    painter.setFont(font.mFont);
    painter.setPen(mStyle.mLegendColour);
    for (int i = 0; i < mLines.mNumFrequencyLegends; ++i) {
        const sGraphLegend& legend = mLines.mFrequencyLegends[i];
        const int x = int(GetGraphPosFromFreq(UWORD(legend.mValue)) - metrics.horizontalAdvance(legend.mText) / 2);
        painter.drawText(x, mHeight - font.Descent() - mStyle.mFrequencyLegendBottomMargin, legend.mText);
    }
    for (int i = 0; i < mLines.mNumGainLegends; ++i) {
        const sGraphLegend& legend = mLines.mGainLegends[i];
        const int x = mStyle.mGainLegendLeftMargin + m - metrics.horizontalAdvance(legend.mText);
        painter.drawText(x, int(GetGraphPosFromGain(legend.mValue) + font.Ascent() / 2), legend.mText);
    }
}

bool cDynEQWidget::IsBandActive(const cDynEQBand* band) const
{
    return band->mBandIn && !mBypass;
}

void cDynEQWidget::PaintBandCurve(cDynEQBand* band, QPainter& painter)
{
    const std::vector<double>& y = band->mStaticCurve;
    PaintColumnCurve(painter, QPen(IsBandActive(band) ? band->mCurveColour : kGreyCurve), y.data(), int(y.size()));
}

void cDynEQWidget::PaintBandDynamicCurve(cDynEQBand* band, QPainter& painter)
{
    const std::vector<double>& y = band->mDynamicCurve;
    if (y.empty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0.0, y[0]);
    for (int i = 1; i < int(y.size()); ++i)
        path.lineTo(i, y[i]);
    path.lineTo(int(y.size()) - 1, mZerodBRow);
    path.lineTo(0.0, mZerodBRow);
    path.closeSubpath();
    painter.fillPath(path, IsBandActive(band) ? band->mFillColour : kGreyFill);
}

void cDynEQWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    UpdateBands();
    for (auto& band : mBands)
        if (!IsBandActive(band.get()))
            PaintBandCurve(band.get(), painter);
    for (auto& band : mBands)
        if (!IsBandActive(band.get()))
            PaintBandDynamicCurve(band.get(), painter);
    for (auto& band : mBands)
        if (IsBandActive(band.get()))
            PaintBandCurve(band.get(), painter);
    for (auto& band : mBands)
        if (IsBandActive(band.get()))
            PaintBandDynamicCurve(band.get(), painter);
    painter.setPen(mStyle.mMajorGridColour);
    painter.drawLine(QPointF(mLeftMargin, mZerodBRow), QPointF(mWidth - 1, mZerodBRow));
    painter.setBrush(QColor(0, 0, 0, 0));
    const double r = 8.0 * cScreenScaling::GetScalingFactor();
    for (auto& band : mBands) {
        painter.setPen(QPen(band->mHandleColour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const double x = band->GetHandleX();
        const double y = band->GetHandleY();
        painter.drawEllipse(QRectF(QPointF(x - r, y - r), QPointF(x + r, y + r)));
    }
}

void cDynEQWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InitBasedOnSize();
    UpdateScale();
}

void cDynEQWidget::BeginGesture(const QPoint& point)
{
    if (mBands.size() == 1) {
        mSelectedBand = mBands[0].get();
        mDragOffsetX = mSelectedBand->GetHandleX() - point.x();
        mDragOffsetY = mSelectedBand->GetHandleY() - point.y();
        cDrawingUtility::Update(this);
        return;
    }
    cDynEQBand* best = nullptr;
    unsigned int limit = unsigned(int(32.0 * cScreenScaling::GetScalingFactor()));
    for (int i = int(mBands.size()) - 1; i >= 0; --i) {
        const unsigned int d = cUIUtility::GetLocationDelta(point, mBands[i]->GetRect()).Delta;
        if (d < limit)
            best = mBands[i].get();
        if (d <= limit)
            limit = d;
    }
    if (!best) {
        if (mSelectedBand) {
            mSelectedBand = nullptr;
            cDrawingUtility::Update(this);
        }
        return;
    }
    mDragOffsetX = best->GetHandleX() - point.x();
    mDragOffsetY = best->GetHandleY() - point.y();
    if (best != mSelectedBand) {
        mSelectedBand = best;
        cDrawingUtility::Update(this);
    }
}

void cDynEQWidget::UpdateGesture(const QPoint& point)
{
    cDynEQBand* band = mSelectedBand;
    if (!band)
        return;
    band->SetDragPointX(point.x() + mDragOffsetX, true);
    band->SetFreq(GetFreqFromGraphPos(band));
    if (mDriver)
        mDriver->FrequencyDraged(band->mIndex, band->GetFreq());
    RequestSPlaneCalculation(band, true);
}

void cDynEQWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(Rounded(event->localPos()));
}

void cDynEQWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(Rounded(event->localPos()));
}

void cDynEQWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSelectedBand = nullptr;
    cDrawingUtility::Update(this);
}

bool cDynEQWidget::event(QEvent* event)
{
    if (cGraphTouchFollower::IsTouchEvent(event->type()))
        return touchEvent(static_cast<QTouchEvent*>(event));
    return QWidget::event(event);
}

bool cDynEQWidget::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* taken = mTouch.Take(*event);
    if (!taken) {
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
        BeginGesture(Rounded(taken->pos()));
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(Rounded(taken->pos()));
        event->accept();
        return true;
    case QEvent::TouchEnd:
        mTouch.Release();
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        return QWidget::event(event);
    }
}

#include "moc_DynEQWidget.cpp"
