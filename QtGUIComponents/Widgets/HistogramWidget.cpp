#include "QtGUIComponents/Widgets/HistogramWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/GuiThread.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

cInnerHistogramWidget::cInnerHistogramWidget(QWidget* parent)
    : cBasicMeterWidget(parent)
    , mCache(std::make_unique<circular_buffer<double>>(1))
{
    resize(228, 43);
}

bool cInnerHistogramWidget::SetCacheSize(UWORD capacity)
{
    if (capacity == 0)
    {
        DebugErrTrace(TRACE_HERE, "A histogram needs room for at least one value");
        return false;
    }
    mCache = std::make_unique<circular_buffer<double>>(capacity);
    mXStep = static_cast<double>(width()) / capacity;
    return true;
}

void cInnerHistogramWidget::SetXAdjuster()
{
    mXStep = static_cast<double>(width()) / mCache->capacity();
}

void cInnerHistogramWidget::Update()
{
    cDrawingUtility::Update(this);
}

void cInnerHistogramWidget::resizeEvent(QResizeEvent* event)
{
    cBasicMeterWidget::resizeEvent(event);
    SetXAdjuster();
}

void cInnerHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, InactivePixmap());
    if (IsDisconnected())
        return;
    const double w = width();
    QPainterPath path(QPointF(0.0, 0.0));
    path.lineTo(w, 0.0);
    const circular_buffer<double>& cache = *mCache;
    std::size_t remaining = cache.size();
    // A step of at least a pixel's thousandth keeps a huge capacity on a narrow bar finite.
    const double step = std::max(mXStep, 0.001);
    for (double x = w; x >= 0.0; x -= step)
    {
        if (remaining > 0)
            path.lineTo(x, cache[--remaining]);
        else
            path.lineTo(x, 0.0);
    }
    path.lineTo(0.0, 0.0);
    path.closeSubpath();
    painter.setClipPath(path);
    painter.drawPixmap(0, 0, ActivePixmap());
}

cHistogramWidget::cHistogramWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    resize(100, 30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mInnerHistogram = new cInnerHistogramWidget(this);
    mMaxPixels = mInnerHistogram->GetMaxPixels();
    connect(this, &cHistogramWidget::RequestPixmapUpdate, this, &cHistogramWidget::UpdatePixmaps);
}

cHistogramWidget::~cHistogramWidget()
{
    SignalDeletion();
}

void cHistogramWidget::Init(SWORD minimum, SWORD maximum, UWORD historyLength)
{
    if (!mInnerHistogram->SetCacheSize(historyLength))
        return;
    mMinimum = minimum;
    mMaximum = maximum;
    mSetUp = true;
    mInnerHistogram->MakeOpaque();
    SetScale();
}

void cHistogramWidget::SetScale()
{
    mInnerHistogram->setGeometry(mBorder, mBorder, width() - 2 * mBorder, height() - 2 * mBorder);
    mMaxPixels = mInnerHistogram->GetMaxPixels();
    const double range = std::abs(static_cast<int>(mMaximum) - static_cast<int>(mMinimum));
    mPixelsPerUnit = range > 0.0 ? mMaxPixels / range : 0.0;
    UpdatePixmaps();
}

double cHistogramWidget::CurveY(SWORD level) const
{
    double pixels;
    if (level <= mMinimum)
        pixels = 0.0;
    else if (level >= mMaximum)
        pixels = mMaxPixels;
    else
        pixels = std::clamp((level - mMinimum) * mPixelsPerUnit, 0.0, mMaxPixels);
    return mMaxPixels - pixels;
}

void cHistogramWidget::NewMeterValueLog(SWORD level, SWORD)
{
    if (!IsGuiThread())
    {
        QueueToGuiThread(this, [this, level] { NewMeterValueLog(level, GAIN_OFF); });
        return;
    }
    mInnerHistogram->Append(CurveY(level));
    mInnerHistogram->Update();
}

void cHistogramWidget::CacheUpdated(GAIN NewMeterValue)
{
    NewMeterValueLog(NewMeterValue, GAIN_OFF);
}

void cHistogramWidget::EnabledChanged(bool Enabled)
{
    SetDisplayStateToggle(Enabled);
}

void cHistogramWidget::SetHistory(const circular_buffer<SWORD>* history)
{
    mInnerHistogram->ClearCache();
    if (history == nullptr)
        return;
    for (std::size_t k = 0; k < history->size(); ++k)
        mInnerHistogram->Append(CurveY((*history)[k]));
}

void cHistogramWidget::SetDisplayStateToggle(bool state)
{
    mDisplayStateToggle = state;
    Q_EMIT RequestPixmapUpdate();
}

void cHistogramWidget::SetConnected(bool connected)
{
    mInnerHistogram->SetDisconnected(!connected);
    mInnerHistogram->Update();
}

void cHistogramWidget::IgnoreMeterSuppression(bool ignore)
{
    mInnerHistogram->IgnoreMeterSuppression(ignore);
}

void cHistogramWidget::UpdatePixmaps()
{
    if (!mSetUp)
        return;
    QString key = mDisplayStateToggle ? "HISTOGRAM" : "GREY_HISTOGRAM";
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetMeterBorderedBackground(size(), key);
    key += QString(": Min:**%1** Max:**%2** ").arg(static_cast<int>(mMinimum)).arg(static_cast<int>(mMaximum));
    const QSize innerSize = mInnerHistogram->size();
    mInnerHistogram->SetPixmaps(factory->GetScaledMeter(innerSize, key + "ACTIVE_NUMERICAL_SCALE"),
                                factory->GetScaledMeter(innerSize, key + "INACTIVE_NUMERICAL_SCALE"));
    mInnerHistogram->Update();
    cDrawingUtility::Update(this);
}

void cHistogramWidget::paintEvent(QPaintEvent*)
{
    if (!mSetUp)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cHistogramWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    if (mSetUp)
        SetScale();
}

#include "moc_HistogramWidget.cpp"
