#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQFreqResponseGraph.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const double kGEQCentres[cGraphicEQWidgetBase::kBands] = {
    31.25, 39.37, 49.6,    62.5,    78.75, 99.2, 125,  157.49, 198.4, 250,  314.98, 396.85, 500,  629.963,
    793.702, 1000, 1260, 1587, 1999, 2519, 3174, 3999, 5038, 6347, 7997, 10080, 12699, 16000,
};

// The project style "Arial" 9 pt bold, white.
constexpr int kGraphTextStyle = 117;
constexpr double kTwoPi = 6.283185308;
constexpr int kLEDSize = 5;
constexpr int kLabelRowHeight = 16;
// A label is never given more than 24 pixels, however wide the graph.
constexpr int kWidestLabelHalf = 12;

struct sGridLine
{
    int mGain;
    QRgb mColour;
    const char* mLabel;
};

const sGridLine kGridLines[] = {
    {18, 0xFF0E0E0E, nullptr}, {12, 0xFF1D1D1D, "12"}, {6, 0xFF0E0E0E, nullptr},  {0, 0xFF5A5A5A, "0"},
    {-6, 0xFF0E0E0E, nullptr}, {-12, 0xFF1D1D1D, "12"}, {-18, 0xFF0E0E0E, nullptr},
};

const std::vector<double> kNoResponse;

// The gain marks and the analyser's title have fixed places; at the touch screen's size the graph
// font is wider than they are. The font steps down a point at a time until the text fits.
constexpr int kSmallestMarkPoints = 4;
constexpr int kMarkLeft = 3;
constexpr int kMarkRight = 14;

QFont FontToFit(QFont font, const QString& text, int width)
{
    int points = font.pointSize();
    while (points > kSmallestMarkPoints && QFontMetrics(font).horizontalAdvance(text) > width) {
        --points;
        font.setPointSize(points);
    }
    return font;
}

} // namespace

cGraphicEQFreqResponseGraph::cGraphicEQFreqResponseGraph(const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cRTAWidgetBase(controlData)
    , mLEDOff(QPixmap::fromImage(cImageManager::Instance()->mRTALEDOff))
    , mLEDOn(QPixmap::fromImage(cImageManager::Instance()->mRTALEDOn))
    , mTextStyle(cProjectFontManager::Instance()->Style(kGraphTextStyle))
{
}

cGraphicEQFreqResponseGraph::~cGraphicEQFreqResponseGraph()
{
    // No driver calls into the graph once its arrays start to go.
    cGraphicEQWidgetBase::DestroyDriver();
    cRTAWidgetBase::DestroyDriver();
}

double cGraphicEQFreqResponseGraph::BandCentreFrequency(int band)
{
    return band >= 0 && band < kBands ? kGEQCentres[band] : 0.0;
}

void cGraphicEQFreqResponseGraph::Init(QString name, UBYTE bands)
{
    if (mBands != 0) {
        DebugErrTrace(TRACE_HERE, "%s: the GEQ response graph is set up already", qPrintable(name));
        return;
    }
    if (bands == 0 || bands > kBands) {
        DebugErrTrace(TRACE_HERE, "%s: a GEQ response of %u bands is not possible (1 to %d)", qPrintable(name),
                      unsigned(bands), kBands);
        return;
    }
    mBands = bands;
    mRTABandOffset = kRTABandOffset;
    mRTALevels.reset(new std::atomic<SWORD>[bands]);
    mRTABandDirty.reset(new std::atomic<bool>[bands]);
    for (int band = 0; band < bands; ++band) {
        mRTALevels[band].store(GAIN_OFF);
        mRTABandDirty[band].store(true);
    }
    mRTABarRects.assign(bands, QRectF());
    Resize();
    connect(this, &cGraphicEQFreqResponseGraph::RequestBiQuadCalculation, this,
            &cGraphicEQFreqResponseGraph::CalculateBiQuad);
    connect(this, &cGraphicEQFreqResponseGraph::RequestGraphRedraw, this,
            &cGraphicEQFreqResponseGraph::SetGraphIsDirty);
    const QByteArray driverName = (name + QStringLiteral(" GEQ Freq Response Graph")).toLatin1();
    cGraphicEQWidgetBase::CreateDriver(driverName.constData(), bands);
    cRTAWidgetBase::CreateDriver(name, UBYTE(bands + kRTABandOffset));
}

void cGraphicEQFreqResponseGraph::SetName(const char* name)
{
    setObjectName(QString::fromLatin1(name));
}

void cGraphicEQFreqResponseGraph::SetBypassed(bool bypassed)
{
    mBypassed.store(bypassed);
    Q_EMIT RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2)
{
    // 28 fraction bits.
    constexpr double kOne = 268435456.0;
    Q_EMIT RequestBiQuadCalculation(band, a0 / kOne, a1 / kOne, a2 / kOne, b1 / kOne, b2 / kOne);
}

void cGraphicEQFreqResponseGraph::RequestInvalidateGraph()
{
    Q_EMIT RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::SetGraphIsDirty()
{
    mGraphPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetFillSeparateCurves(bool fill)
{
    mFillSeparateCurves = fill;
    Q_EMIT RequestGraphRedraw();
}

void cGraphicEQFreqResponseGraph::UpdateScale()
{
    mScalePixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetGraphMinFreq(float frequency)
{
    if (!(frequency > 0.0f) || !(frequency < mMaxFrequency)) {
        DebugErrTrace(TRACE_HERE, "%s: lowest frequency %g refused above the highest %g", qPrintable(objectName()),
                      double(frequency), double(mMaxFrequency));
        return;
    }
    mMinFrequency = frequency;
    if (mBands != 0)
        Resize();
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetGraphMaxFreq(float frequency)
{
    if (!(frequency > mMinFrequency) || !std::isfinite(frequency)) {
        DebugErrTrace(TRACE_HERE, "%s: highest frequency %g refused below the lowest %g", qPrintable(objectName()),
                      double(frequency), double(mMinFrequency));
        return;
    }
    mMaxFrequency = frequency;
    if (mBands != 0)
        Resize();
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::SetFontStyle(const sFontStyle& style)
{
    mTextStyle = style;
    UpdateScale();
}

float cGraphicEQFreqResponseGraph::GetGraphPosFromGain(double gain) const
{
    return YOfGain(gain);
}

float cGraphicEQFreqResponseGraph::GetGraphPosFromFreq(float frequency) const
{
    const double low = FreqToUWORD(mMinFrequency);
    const double span = double(FreqToUWORD(mMaxFrequency)) - low;
    if (span <= 0.0)
        return 0.0f;
    return float((FreqToUWORD(frequency) - low) * mWidth / span);
}

int cGraphicEQFreqResponseGraph::ColumnOf(double frequency) const
{
    return int(std::floor(GetGraphPosFromFreq(float(frequency)) + 0.5));
}

int cGraphicEQFreqResponseGraph::BandLabelPitch() const
{
    int pitch = 2 * kWidestLabelHalf;
    for (int band = 1; band < mBands; ++band)
        pitch = std::min(pitch, ColumnOf(kGEQCentres[band]) - ColumnOf(kGEQCentres[band - 1]));
    return std::max(pitch, 1);
}

const std::vector<double>& cGraphicEQFreqResponseGraph::GetBandResponse(int band) const
{
    return IsGEQBand(band) && mArraysAllocated ? mBandLevels[band] : kNoResponse;
}

SWORD cGraphicEQFreqResponseGraph::GetRTALevel(int band) const
{
    return IsGEQBand(band) ? mRTALevels[band].load() : GAIN_OFF;
}

QRectF cGraphicEQFreqResponseGraph::GetRTABarRect(int band) const
{
    return IsGEQBand(band) ? mRTABarRects[band] : QRectF();
}

void cGraphicEQFreqResponseGraph::Resize()
{
    mWidth = width();
    mHeight = height();
    mPixelsPerDb = float(mHeight / kGainSpan);
    mRTAPixelsPerStep = float(mHeight / 12288.0);
    mRTABarTemplate = QRectF(-1, 0, 3, mHeight - kLabelRowHeight);

    const size_t columns = size_t(mWidth > 0 ? mWidth : 0);
    mBandLevels.assign(mBands, std::vector<double>(columns, 0.0));
    mBandY.assign(mBands, std::vector<float>(columns, 0.0f));
    mSumLevels.assign(columns, 0.0);
    mSumY.assign(columns, YOfGain(0.0));

    mZInverse.resize(columns);
    const double decades = std::log10(double(mMaxFrequency) / double(mMinFrequency));
    for (size_t column = 0; column < columns; ++column) {
        const double exponent = columns > 1 ? double(column) * decades / double(columns - 1) : 0.0;
        const double frequency = double(mMinFrequency) * std::pow(10.0, exponent);
        const double omega = kTwoPi * frequency / kSampleRate;
        mZInverse[column] = 1.0 / std::complex<double>(std::cos(omega), std::sin(omega));
    }
    mScalePixmapDirty = true;
    RefreshRTAData();
    mGraphPixmapDirty = true;
    mArraysAllocated = true;
}

void cGraphicEQFreqResponseGraph::CalculateBiQuad(int band, double a0, double a1, double a2, double b1, double b2)
{
    if (!IsGEQBand(band) || !mArraysAllocated) {
        DebugErrTrace(TRACE_HERE, "%s: no band %d of %u to calculate", qPrintable(objectName()), band,
                      unsigned(mBands));
        return;
    }
    std::vector<double>& levels = mBandLevels[band];
    std::vector<float>& ys = mBandY[band];
    const size_t columns = mZInverse.size();
    for (size_t column = 0; column < columns; ++column) {
        const std::complex<double> g = mZInverse[column];
        const std::complex<double> g2 = g * g;
        const std::complex<double> numerator = a0 + a1 * g + a2 * g2;
        const std::complex<double> denominator = 1.0 - b1 * g - b2 * g2;
        const double magnitude = std::abs(numerator / denominator);
        const double level = magnitude > 0.0 && std::isfinite(magnitude) ? 20.0 * std::log10(magnitude) : kSilentBand;
        mSumLevels[column] += level - levels[column];
        levels[column] = level;
        ys[column] = YOfGain(level);
        mSumY[column] = YOfGain(mSumLevels[column]);
    }
}

void cGraphicEQFreqResponseGraph::RefreshRTAData()
{
    mRTAPixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mRTAPixmap.fill(Qt::transparent);
    for (int band = 0; band < mBands; ++band) {
        const int position = ColumnOf(kGEQCentres[band]);
        mRTABarRects[band] = QRectF(position - 1, 0, 3, mHeight - kLabelRowHeight);
        mRTABandDirty[band].store(true);
    }
    mRTAPixmapDirty.store(true);
}

void cGraphicEQFreqResponseGraph::NewMeterValue(UBYTE band, GAIN level)
{
    const int geqBand = int(band) - mRTABandOffset;
    if (!IsGEQBand(geqBand))
        return;
    const SWORD clamped = SWORD(qBound<int>(kRTAFloor, level, 0));
    if (mRTALevels[geqBand].exchange(clamped) == clamped)
        return;
    mRTABandDirty[geqBand].store(true);
    mRTAPixmapDirty.store(true);
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::ShowPeakBand(UBYTE band)
{
    const int geqBand = int(band) - mRTABandOffset;
    if (!IsGEQBand(geqBand))
        return;
    mRTABandDirty[geqBand].store(true);
    mRTAPixmapDirty.store(true);
    cDrawingUtility::Update(this);
}

void cGraphicEQFreqResponseGraph::HidePeakBand(UBYTE band)
{
    ShowPeakBand(band);
}

void cGraphicEQFreqResponseGraph::UpdateScalePixmap()
{
    mScalePixmapDirty = false;
    ++mPixmapRebuilds;
    mScalePixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mScalePixmap.fill(QColor(11, 11, 11));
    QPainter painter(&mScalePixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor textColour = mTextStyle.mColour != nullptr ? *mTextStyle.mColour : QColor(Qt::white);
    const QFont textFont = mTextStyle.mFont != nullptr ? mTextStyle.mFont->mFont : painter.font();
    painter.setFont(textFont);

    // Each band's label keeps to its own column: half the way to each neighbour's line.
    const int pitch = BandLabelPitch();
    const int halfColumn = std::min(kWidestLabelHalf, pitch / 2);
    painter.save();
    painter.setFont(BandLabelFont(textFont, 2 * halfColumn - 1));
    for (int band = 0; band < mBands; ++band) {
        const int x = ColumnOf(kGEQCentres[band]);
        painter.setPen(QColor(14, 14, 14));
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, mHeight - kLabelRowHeight));
        painter.setPen(textColour);
        painter.drawText(QRect(x - halfColumn + 1, mHeight - kLabelRowHeight, 2 * halfColumn - 1, kLabelRowHeight),
                         Qt::AlignCenter, QString::fromLatin1(BandLabel(band)));
    }
    painter.restore();
    painter.setFont(FontToFit(textFont, QStringLiteral("12"), kMarkRight - kMarkLeft));
    for (const sGridLine& line : kGridLines) {
        const double y = std::trunc(mPixelsPerDb * (kTopGain - line.mGain) + 0.5) + 0.5;
        painter.setPen(QColor::fromRgba(line.mColour));
        painter.drawLine(QPointF(kFirstCurveColumn, y), QPointF(mWidth, y));
        if (line.mLabel != nullptr) {
            painter.setPen(textColour);
            painter.drawText(QRectF(QPointF(kMarkLeft, y - 5), QPointF(kMarkRight, y + 4)),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromLatin1(line.mLabel));
        }
    }
    const QRect titlePlace(QPoint(mWidth - 70, 10), QPoint(mWidth - 11, 19));
    const QString title = QStringLiteral("PAFL RTA");
    painter.setFont(FontToFit(textFont, title, titlePlace.width()));
    painter.setPen(textColour);
    painter.drawText(titlePlace, Qt::AlignRight | Qt::AlignVCenter, title);
}

void cGraphicEQFreqResponseGraph::UpdateRTAPixmap()
{
    mRTAPixmapDirty.store(false);
    ++mPixmapRebuilds;
    QPainter painter(&mRTAPixmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int peak = GetPeakBand();
    for (int band = 0; band < mBands; ++band) {
        if (!mRTABandDirty[band].exchange(false))
            continue;
        const QRectF& bar = mRTABarRects[band];
        painter.fillRect(bar, Qt::transparent);
        const double height = bar.height();
        const double level = mRTALevels[band].load();
        double top = height - (level + 12288.0) * mHeight / 12288.0;
        top = qBound(0.0, top, height);
        const bool isPeak = peak != kNoPeakBand && band + mRTABandOffset == peak;
        painter.fillRect(QRectF(bar.left(), bar.top() + top, bar.width(), height - top),
                         isPeak ? QColor(180, 0, 0) : QColor(0, 120, 0));
        const QRect led(int(std::floor(bar.left() - 0.5)), 2, kLEDSize, kLEDSize);
        painter.fillRect(led, Qt::transparent);
        painter.fillRect(led, Qt::white);
        painter.drawPixmap(led, isPeak ? mLEDOn : mLEDOff);
    }
}

void cGraphicEQFreqResponseGraph::UpdateGraphPixmap()
{
    mGraphPixmapDirty = false;
    ++mPixmapRebuilds;
    mGraphPixmap = QPixmap(size().expandedTo(QSize(1, 1)));
    mGraphPixmap.fill(Qt::transparent);
    if (mWidth <= kFirstCurveColumn)
        return;
    QPainter painter(&mGraphPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    auto pathThrough = [this](const std::vector<float>& ys) {
        QPainterPath path;
        path.moveTo(kFirstCurveColumn, ys[kFirstCurveColumn]);
        for (int column = kFirstCurveColumn + 1; column < mWidth; ++column)
            path.lineTo(column, ys[column]);
        return path;
    };
    if (mFillSeparateCurves) {
        painter.setPen(QColor(255, 255, 255, 150));
        painter.setBrush(QColor(255, 255, 255, 80));
        for (int band = 0; band < mBands; ++band)
            painter.drawPath(pathThrough(mBandY[band]));
    }
    const QColor sumColour = mBypassed.load() ? QColor(82, 87, 92) : QColor(255, 255, 120, 180);
    painter.setPen(QPen(sumColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pathThrough(mSumY));
}

void cGraphicEQFreqResponseGraph::PaintGraph(QPainter& painter)
{
    if (mScalePixmapDirty)
        UpdateScalePixmap();
    if (mRTAPixmapDirty.load())
        UpdateRTAPixmap();
    if (mGraphPixmapDirty)
        UpdateGraphPixmap();
    painter.drawPixmap(0, 0, mScalePixmap);
    painter.drawPixmap(0, 0, mRTAPixmap);
    painter.drawPixmap(0, 0, mGraphPixmap);
    // The outline last, over the layers' edges: the same picture as clipping the layers to its
    // inside, without the clip's allocation on every repaint. A square-capped stroke of width s
    // around (0.5 s, 0.5 s, W - s, H - s) covers exactly these four bands, which fill far faster
    // than a stroke.
    const double scale = cScreenScaling::GetScalingFactor();
    const QColor outline(167, 169, 172);
    painter.fillRect(QRectF(0, 0, mWidth, scale), outline);
    painter.fillRect(QRectF(0, mHeight - scale, mWidth, scale), outline);
    painter.fillRect(QRectF(0, 0, scale, mHeight), outline);
    painter.fillRect(QRectF(mWidth - scale, 0, scale, mHeight), outline);
}

void cGraphicEQFreqResponseGraph::paintEvent(QPaintEvent*)
{
    if (!mArraysAllocated)
        return;
    QPainter painter(this);
    PaintGraph(painter);
}

void cGraphicEQFreqResponseGraph::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mBands != 0)
        Resize();
}

#include "moc_GraphicEQFreqResponseGraph.cpp"
