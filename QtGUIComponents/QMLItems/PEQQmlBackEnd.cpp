#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <QThread>

#include <cmath>

cPEQQmlBackEnd::cPEQQmlBackEnd(QQuickItem* parent)
    : QQuickItem(parent)
    , mMinFrequency(FreqToUWORD(20.0))
    , mMaxFrequency(FreqToUWORD(20000.0))
{
    setFlag(ItemHasContents, true);
    connect(this, &QQuickItem::widthChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
    connect(this, &QQuickItem::heightChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
}

cPEQQmlBackEnd::~cPEQQmlBackEnd()
{
    const QList<cPEQScaleText*> texts = mScaleTexts;
    mScaleTexts.clear();
    qDeleteAll(texts);
}

QQmlListProperty<cPEQScaleText> cPEQQmlBackEnd::scaleTextList()
{
    return QQmlListProperty<cPEQScaleText>(this, this, &cPEQQmlBackEnd::ScaleTextListCount,
                                           &cPEQQmlBackEnd::ScaleTextListAt);
}

QQmlListProperty<cPEQQmlBandBase> cPEQQmlBackEnd::bandList()
{
    return QQmlListProperty<cPEQQmlBandBase>(this, this, &cPEQQmlBackEnd::BandListAppend,
                                             &cPEQQmlBackEnd::BandListCount, &cPEQQmlBackEnd::BandListAt,
                                             &cPEQQmlBackEnd::BandListClear);
}

void cPEQQmlBackEnd::BandListAppend(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band)
{
    auto* self = static_cast<cPEQQmlBackEnd*>(list->data);
    if (band == nullptr) {
        DebugErrTrace(TRACE_HERE, "No band to add to the EQ graph");
        return;
    }
    band->SetBackEnd(self);
    self->mBandList.append(band);
    self->mBands.push_back(band);
}

int cPEQQmlBackEnd::BandListCount(QQmlListProperty<cPEQQmlBandBase>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->data)->mBandList.size();
}

cPEQQmlBandBase* cPEQQmlBackEnd::BandListAt(QQmlListProperty<cPEQQmlBandBase>* list, int index)
{
    const auto* self = static_cast<cPEQQmlBackEnd*>(list->data);
    return index >= 0 && index < self->mBandList.size() ? self->mBandList.at(index) : nullptr;
}

void cPEQQmlBackEnd::BandListClear(QQmlListProperty<cPEQQmlBandBase>* list)
{
    auto* self = static_cast<cPEQQmlBackEnd*>(list->data);
    self->mBandList.clear();
    self->mBands.clear();
}

int cPEQQmlBackEnd::ScaleTextListCount(QQmlListProperty<cPEQScaleText>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->data)->mScaleTexts.size();
}

cPEQScaleText* cPEQQmlBackEnd::ScaleTextListAt(QQmlListProperty<cPEQScaleText>* list, int index)
{
    const auto* self = static_cast<cPEQQmlBackEnd*>(list->data);
    return index >= 0 && index < self->mScaleTexts.size() ? self->mScaleTexts.at(index) : nullptr;
}

double cPEQQmlBackEnd::zeroYPos() const
{
    return std::floor(double(GetGraphPosFromGain(0.0))) + 0.5;
}

void cPEQQmlBackEnd::setCombinedColor(const QColor& color)
{
    combinedColor = color;
    Q_EMIT combinedColorChanged();
}

void cPEQQmlBackEnd::setCombinedFillColor(const QColor& color)
{
    combinedFillColor = color;
    Q_EMIT combinedFillColorChanged();
}

void cPEQQmlBackEnd::setFillCurves(bool fill)
{
    fillCurves = fill;
    Q_EMIT fillCurvesChanged();
}

void cPEQQmlBackEnd::setAllowSizeChanges(bool allow)
{
    allowSizeChanges = allow;
    if (allow)
        qmlSizeChanged();
}

void cPEQQmlBackEnd::setXScaleMargin(float margin)
{
    if (margin == xScaleMargin && !std::isnan(margin))
        return;
    xScaleMargin = margin;
    Q_EMIT xScaleMarginChanged();
    UpdateScale();
}

void cPEQQmlBackEnd::setYScaleMargin(float margin)
{
    if (margin == yScaleMargin && !std::isnan(margin))
        return;
    yScaleMargin = margin;
    Q_EMIT yScaleMarginChanged();
    UpdateScale();
}

void cPEQQmlBackEnd::setShowDragHandles(bool show)
{
    if (show == showDragHandles)
        return;
    showDragHandles = show;
    Q_EMIT showDragHandlesChanged();
}

void cPEQQmlBackEnd::setDrawCombinedCurve(bool draw)
{
    if (draw == drawCombinedCurve)
        return;
    drawCombinedCurve = draw;
    Q_EMIT drawCombinedCurveChanged();
}

float cPEQQmlBackEnd::GetGraphPosFromGain(double gainDb) const
{
    return float((gainRangeMax_ - gainDb) * mPixelsPerDb + 0.5);
}

double cPEQQmlBackEnd::GetGainFromGraphPos(UWORD y) const
{
    const int row = std::min<int>(y, mGraphHeight);
    return (gainRangeMax_ - row / mPixelsPerDb) * 256.0;
}

UWORD cPEQQmlBackEnd::GetFreqFromGraphPos(UWORD x) const
{
    if (mGraphWidth <= 0)
        return mMinFrequency;
    const long column = std::min<long>(x, mGraphWidth);
    return UWORD(mMinFrequency + (long(mMaxFrequency) - long(mMinFrequency)) * column / mGraphWidth);
}

float cPEQQmlBackEnd::GetGraphPosFromFreq(UWORD frequency) const
{
    const long span = long(mMaxFrequency) - long(mMinFrequency);
    if (span == 0)
        return 0.0f;
    return float((long(frequency) - long(mMinFrequency)) * mGraphWidth) / float(span);
}

void cPEQQmlBackEnd::InitBasedOnSize()
{
    if (gainRangeMax_ == gainRangeMin_) {
        DebugErrTrace(TRACE_HERE, "EQ graph gain range %d to %d is empty; %g pixels per dB kept", int(gainRangeMin_),
                      int(gainRangeMax_), mPixelsPerDb);
    } else {
        mPixelsPerDb = double(mGraphHeight) / double(gainRangeMax_ - gainRangeMin_);
    }
    for (cPEQQmlBandBase* band : mBandList)
        band->SetPixelWidth(mGraphWidth);
    UpdateScale();
}

void cPEQQmlBackEnd::qmlSizeChanged()
{
    if (!allowSizeChanges)
        return;
    const int newHeight = int(height());
    const int newWidth = int(width());
    if (newHeight == mGraphHeight && newWidth == mGraphWidth)
        return;
    // Pixel positions travel as 16-bit words.
    if (newHeight <= 0 || newWidth <= 0 || newHeight > 0xFFFF || newWidth > 0xFFFF)
        return;
    mGraphHeight = newHeight;
    mGraphWidth = newWidth;
    InitBasedOnSize();
    for (cPEQQmlBandBase* band : mBandList)
        band->MarkDirty();
}

void cPEQQmlBackEnd::setQMLPEQObjectAndStart(QQuickItem* root)
{
    mQmlPEQObject = root;
    InitBasedOnSize();
    if (root != nullptr)
        overviewMode = root->property("overviewMode").toBool();
    for (int index = 0; index < mBandList.size(); ++index) {
        cPEQQmlBandBase* band = mBandList.at(index);
        connect(band, &cPEQQmlBandBase::bypassedChanged, this, [this] { update(); });
        connect(band, &cPEQQmlBandBase::FreqChanged, this, [this, index] { BandFreqChanged(index); });
        connect(band, &cPEQQmlBandBase::GainChanged, this, [this, index] { BandGainChanged(index); });
        connect(band, &cPEQQmlBandBase::WidthChanged, this, [this, index] { BandWidthChanged(index); });
    }
    if (mTickTimer == nullptr) {
        mTickTimer = new QTimer(this);
        mTickTimer->setInterval(kTickIntervalMs);
        connect(mTickTimer, &QTimer::timeout, this, &cPEQQmlBackEnd::InternalActionTick);
        connect(mTickTimer, &QTimer::timeout, this, &cPEQQmlBackEnd::RestIfIdle);
    }
    mTickTimer->start();
}

void cPEQQmlBackEnd::WorkArrived()
{
    // The timer is the GUI thread's: made there at the start, read there only.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { WorkArrived(); }, Qt::QueuedConnection);
        return;
    }
    // Before its start the graph only keeps what it is told; the start draws it all.
    if (mTickTimer != nullptr && !mTickTimer->isActive())
        mTickTimer->start();
}

// A tick with nothing dirty would change nothing anyone could see, yet wake the GUI thread fifty
// times a second: the timer stops until the next change.
void cPEQQmlBackEnd::RestIfIdle()
{
    if (!HasWork())
        mTickTimer->stop();
}

bool cPEQQmlBackEnd::HasWork() const
{
    if (mCombinedDirty || mScaleDirty)
        return true;
    for (const cPEQQmlBandBase* band : mBandList) {
        if (band->IsDirty())
            return true;
    }
    return false;
}

void cPEQQmlBackEnd::ConnectDriver(bool connectIt)
{
    using tDriver = cPEQDriverInterface;
    if (connectIt) {
        connect(mDriver, &tDriver::GainChanged, this, &cPEQQmlBackEnd::SetBandGain);
        connect(mDriver, &tDriver::FreqChanged, this, &cPEQQmlBackEnd::SetBandFreq);
        connect(mDriver, &tDriver::WidthChanged, this, &cPEQQmlBackEnd::SetBandWidth);
        connect(mDriver, &tDriver::TypeChanged, this, &cPEQQmlBackEnd::SetBandType);
        connect(mDriver, &tDriver::FreqRangeChanged, this, &cPEQQmlBackEnd::SetBandFreqRange);
        connect(mDriver, &tDriver::BypassChanged, this, &cPEQQmlBackEnd::SetBypass);
        connect(mDriver, &tDriver::FullyBypassedChanged, this, &cPEQQmlBackEnd::SetFullyBypassed);
    } else {
        disconnect(mDriver, nullptr, this, nullptr);
    }
}

void cPEQQmlBackEnd::setDriver(cPEQDriverInterface* driver)
{
    if (driver == mDriver)
        return;
    if (mDriver != nullptr)
        ConnectDriver(false);
    mDriver = driver;
    if (mDriver != nullptr) {
        ConnectDriver(true);
        for (int index = 0; index < mBandList.size(); ++index) {
            cPEQQmlBandBase* band = mBandList.at(index);
            const uint i = uint(index);
            band->SetGain(UWORD(mDriver->GetGain(i)));
            band->SetFrequency(mDriver->GetFreq(i));
            band->SetWidth(mDriver->GetWidth(i));
            band->SetType(mDriver->GetType(i));
            band->SetFrequencyRangeMinMax(mDriver->GetFreqMin(i), mDriver->GetFreqMax(i));
            band->SetBypassed(mDriver->IsBypassed(i));
        }
        if (mDriver->IsFullyBypassed() != mFullyBypassed) {
            mFullyBypassed = !mFullyBypassed;
            mCombinedDirty = true;
            WorkArrived();
        }
    }
    Q_EMIT driverChanged();
}

cPEQQmlBandBase* cPEQQmlBackEnd::BandAt(uint band, bool tellIndex) const
{
    if (band < uint(mBandList.size()))
        return mBandList.at(int(band));
    if (tellIndex)
        DebugErrTrace(TRACE_HERE, "Band index out of range %d", int(band));
    else
        DebugErrTrace(TRACE_HERE, "Band index out of range");
    return nullptr;
}

void cPEQQmlBackEnd::SetBandGain(uint band, GAIN gain)
{
    if (cPEQQmlBandBase* target = BandAt(band, true))
        target->SetGain(UWORD(gain));
}

void cPEQQmlBackEnd::SetBandFreq(uint band, UWORD freq)
{
    if (cPEQQmlBandBase* target = BandAt(band, true))
        target->SetFrequency(freq);
}

void cPEQQmlBackEnd::SetBandWidth(uint band, UWORD width)
{
    if (cPEQQmlBandBase* target = BandAt(band, false))
        target->SetWidth(width);
}

void cPEQQmlBackEnd::SetBandFreqRange(uint band, UWORD minimum, UWORD maximum)
{
    if (cPEQQmlBandBase* target = BandAt(band, false))
        target->SetFrequencyRangeMinMax(minimum, maximum);
}

void cPEQQmlBackEnd::SetBandType(uint band, UBYTE type)
{
    if (cPEQQmlBandBase* target = BandAt(band, true))
        target->SetType(type);
}

void cPEQQmlBackEnd::SetBypass(uint band, bool bypass)
{
    if (cPEQQmlBandBase* target = BandAt(band, false))
        target->SetBypassed(bypass);
}

void cPEQQmlBackEnd::SetFullyBypassed(bool bypass)
{
    if (bypass == mFullyBypassed)
        return;
    mFullyBypassed = bypass;
    mCombinedDirty = true;
    WorkArrived();
}

template <typename T>
T cPEQQmlBackEnd::BandValue(uint band, T (cPEQQmlBandBase::*read)() const) const
{
    const cPEQQmlBandBase* target = BandAt(band, false);
    return target != nullptr ? (target->*read)() : T(0);
}

UWORD cPEQQmlBackEnd::GetBandFreq(uint band) const
{
    return BandValue(band, &cPEQQmlBandBase::Frequency);
}

GAIN cPEQQmlBackEnd::GetBandGain(uint band) const
{
    return BandValue(band, &cPEQQmlBandBase::Gain);
}

UWORD cPEQQmlBackEnd::GetBandWidth(uint band) const
{
    return BandValue(band, &cPEQQmlBandBase::Width);
}

UBYTE cPEQQmlBackEnd::GetBandType(uint band) const
{
    return BandValue(band, &cPEQQmlBandBase::GetType);
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMin(uint band) const
{
    return BandValue(band, &cPEQQmlBandBase::FrequencyRangeMin);
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMax(uint band) const
{
    return BandValue(band, &cPEQQmlBandBase::FrequencyRangeMax);
}

void cPEQQmlBackEnd::BandFreqChanged(int band)
{
    if (mDriver != nullptr)
        mDriver->SetBandFreq(uint(band), GetBandFreq(uint(band)));
}

void cPEQQmlBackEnd::BandGainChanged(int band)
{
    if (mDriver != nullptr)
        mDriver->SetBandGain(uint(band), GetBandGain(uint(band)));
}

void cPEQQmlBackEnd::BandWidthChanged(int band)
{
    if (mDriver != nullptr)
        mDriver->SetBandWidth(uint(band), GetBandWidth(uint(band)));
}

void cPEQQmlBackEnd::BandFreqRangeChanged(int band)
{
    if (mDriver != nullptr)
        mDriver->SetBandFreqRange(uint(band), GetBandFreqRangeMin(uint(band)), GetBandFreqRangeMax(uint(band)));
}

void cPEQQmlBackEnd::BandTypeChanged(int band)
{
    if (mDriver != nullptr)
        mDriver->SetBandType(uint(band), GetBandType(uint(band)));
}

void cPEQQmlBackEnd::setPinchDelta(double delta)
{
    const QList<cPEQQmlBandBase*> bands = mBandList;
    for (cPEQQmlBandBase* band : bands) {
        if (band->IsSelected())
            band->setPinchDelta(delta);
    }
}

void cPEQQmlBackEnd::InternalActionTick()
{
    for (cPEQQmlBandBase* band : mBandList) {
        if (!band->IsDirty())
            continue;
        band->UpdateSPlaneCalculation();
        mCombinedDirty = true;
        band->ClearDirty();
        band->UpdateQML();
    }
    if (mCombinedDirty) {
        UpdateCombinedCalculation();
        mCombinedDirty = false;
        update();
    }
    if (mScaleDirty) {
        Q_EMIT svgPathDataScaleMajorChanged();
        Q_EMIT svgPathDataScaleMinorChanged();
        Q_EMIT svgPathDataScaleZeroChanged();
        Q_EMIT scaleTextListChanged();
        Q_EMIT zeroYPosChanged();
        mScaleDirty = false;
    }
}

void cPEQQmlBackEnd::UpdateCombinedCalculation()
{
    const size_t columns = size_t(mGraphWidth) + 1;
    mCombinedSum.assign(columns, 0.0);
    for (const cPEQQmlBandBase* band : mBands) {
        if (!band->AddsToCombined() || band->IsBypassed())
            continue;
        // A band not yet computed for this width adds what it has.
        const std::vector<double>& response = band->ResponseDb();
        const size_t count = std::min(columns, response.size());
        for (size_t x = 0; x < count; ++x)
            mCombinedSum[x] += response[x];
    }
    // Both simplification buffers hold a whole curve, whichever of them a pass leaves where.
    mCombinedRaw.reserve(columns);
    mCombinedCurve.reserve(columns);
    mSimplifyScratch.reserve(columns);
    mCombinedRaw.clear();
    for (size_t x = 0; x < columns; ++x)
        mCombinedRaw.emplace_back(double(x), double(float((gainRangeMax_ - mCombinedSum[x]) * mPixelsPerDb + 0.5)));
    cPEQQmlBandBase::SimplifyCurveInto(mCombinedRaw, mCombinedCurve, mSimplifyScratch);
}

void cPEQQmlBackEnd::ClearScaleTextList()
{
    const QList<cPEQScaleText*> texts = mScaleTexts;
    mScaleTexts.clear();
    Q_EMIT scaleTextListChanged();
    qDeleteAll(texts);
}

void cPEQQmlBackEnd::UpdateScale()
{
    static const QString kLine = QStringLiteral("M %1,%2 L %3,%4 ");
    svgPathDataScaleMajor_.clear();
    svgPathDataScaleMinor_.clear();

    const int bottom = int(mGraphHeight - xScaleMargin);
    const int leftEdge = int(yScaleMargin);
    float frequency = float(mMinFrequencyHz);
    int counter = 1;
    while (mMaxFrequencyHz > double(frequency)) {
        const float step = std::pow(10.0f, std::floor(std::log10(frequency)));
        const UWORD x = UWORD(int(GetGraphPosFromFreq(FreqToUWORD(frequency))));
        ++counter;
        if (x >= leftEdge) {
            const QString line = kLine.arg(x + 0.5).arg(0).arg(x + 0.5).arg(bottom);
            if (counter == 10) {
                svgPathDataScaleMajor_ += line;
                counter = 1;
            } else {
                svgPathDataScaleMinor_ += line;
            }
        }
        frequency += step;
    }

    ClearScaleTextList();
    static const struct
    {
        const char* text;
        double hz;
    } kFrequencyLabels[] = {{"50", 50},   {"100", 100}, {"200", 200}, {"500", 500},
                            {"1k", 1000}, {"2k", 2000}, {"5k", 5000}, {"10k", 10000}};
    const double labelRow = mGraphHeight - 0.5 * xScaleMargin;
    for (const auto& label : kFrequencyLabels) {
        const double x = GetGraphPosFromFreq(FreqToUWORD(label.hz));
        mScaleTexts.append(new cPEQScaleText(QString::fromLatin1(label.text), QPointF(x, labelRow)));
    }

    static const int kGains[] = {20, 12, 6, 0, -6, -12, -20};
    for (int i = 0; i < int(sizeof(kGains) / sizeof(kGains[0])); ++i) {
        const int gain = kGains[i];
        const float g = GetGraphPosFromGain(gain);
        if (std::floor(g) <= 0.0f || std::ceil(g) >= float(mGraphHeight - 1))
            continue;
        if (gain == 0) {
            const double row = std::floor(double(g)) + 0.5;
            svgPathDataScaleZero_ = kLine.arg(0).arg(row).arg(mGraphWidth).arg(row);
        } else {
            svgPathDataScaleMinor_ += kLine.arg(leftEdge).arg(double(g) + 0.5).arg(mGraphWidth).arg(double(g) + 0.5);
        }
        // Gains below 0 dB are labelled without their sign.
        const int shown = i < 4 ? gain : -gain;
        mScaleTexts.append(new cPEQScaleText(QString::number(shown), QPointF(0.5 * yScaleMargin, double(g))));
    }
    mScaleDirty = true;
    WorkArrived();
}

#include "moc_PEQQmlBackEnd.cpp"
