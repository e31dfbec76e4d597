#include "QtGUIComponents/Widgets/MeterWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/PageStyledOpaqueMeters.h"

#include <QPainter>

#include <cmath>

namespace {

const int kLastStyle = METER_STYLE_SQUARE_GREY;

bool IsHanging(int style)
{
    switch (style)
    {
    case METER_STYLE_GR:
    case METER_STYLE_GR_NO_BORDER:
    case METER_STYLE_SQUARE_GREEN_HANGING:
    case METER_STYLE_SQUARE_RED_HANGING:
    case METER_STYLE_TINY_GR:
        return true;
    default:
        return false;
    }
}

} // namespace

cMeterWidget::cMeterWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    resize(5, 125);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mBasicMeter = new cBasicMeterWidget(this);
    mMaxPixels = mBasicMeter->GetMaxPixels();
    connect(this, &cMeterWidget::RequestPixmapUpdate, this, &cMeterWidget::UpdatePixmaps);
}

cMeterWidget::~cMeterWidget()
{
    SignalDeletion();
}

void cMeterWidget::Init(SWORD minimum, SWORD maximum, eMeterStyle style, sMeterWidgetImages* images,
                        SWORD scaleOffset)
{
    mStyle = style;
    if (style >= 0 && style <= kLastStyle)
    {
        mBasicMeter->SetRisesFromBase(!IsHanging(style));
        if ((style >= 4 && style <= 8) || style >= 10)
            mOverlayEnabled = false;
    }
    mImages = images;
    mMinimum = minimum;
    mMaximum = maximum;
    mScaleOffset = scaleOffset;
    mSetUp = true;

    const bool opaque = images == nullptr || (!images->mActiveImage.hasAlphaChannel() &&
                                              !images->mInactiveImage.hasAlphaChannel());
    if (opaque)
        mBasicMeter->MakeOpaque();

    if (images != nullptr)
        mBorder = 0;
    else if (style >= 3 && style <= 9)
        mBorder = 0;
    else if ((style >= 0 && style <= 2) || (style >= 10 && style <= kLastStyle))
        mBorder = 1;

    if (opaque && mBorder == 0)
    {
        cPageStyledOpaqueMeters::StyleOpaque(*this);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    SetScale();
    UpdateMeter();
}

void cMeterWidget::NewMeterValueLog(SWORD level, SWORD peak)
{
    mMeterLevel = level;
    mPeakLevel = peak;
    UpdateMeter();
}

void cMeterWidget::SetDisplayStateToggle(bool state)
{
    if (mDisplayStateToggle.exchange(state) == state)
        return;
    Q_EMIT RequestPixmapUpdate();
}

bool cMeterWidget::UseDisplayValueNoBallistics()
{
    return mStyle == METER_STYLE_DEFAULT || mStyle == METER_STYLE_SQUARE_THREE_COLOUR_RAW ||
           mStyle == METER_STYLE_TINY || mStyle < 1 || mStyle > kLastStyle;
}

void cMeterWidget::SetName(const char* name)
{
    cMeterWidgetBase::SetName(name);
    mBasicMeter->setObjectName(QString("BasicMeterWidget:%1").arg(QString::fromLatin1(name != nullptr ? name : "")));
}

void cMeterWidget::SetConnected(bool connected)
{
    mBasicMeter->SetDisconnected(!connected);
    cDrawingUtility::Update(mBasicMeter);
}

void cMeterWidget::IgnoreMeterSuppression(bool ignore)
{
    mBasicMeter->IgnoreMeterSuppression(ignore);
}

void cMeterWidget::SetStereoChannel(eStereoChannel channel)
{
    mStereoChannel = channel;
    SetScale();
}

void cMeterWidget::SetStepped(UBYTE count, SWORD* thresholds, cBasicMeterWidget::eAlignment alignment)
{
    // The thresholds are read for every step; a meter of no steps reads none and is always full.
    if (count != 0 && thresholds == nullptr)
    {
        DebugErrTrace(TRACE_HERE, "Stepped meter %s needs the thresholds of its %d steps",
                      objectName().toLocal8Bit().constData(), count);
        return;
    }
    mNumberOfSteps = count;
    mStepThresholds = thresholds;
    mStepped = true;
    mBasicMeter->SetAlignment(alignment);
    mStepHeight = count != 0 ? static_cast<float>(mMaxPixels) / count : 0.0f;
    UpdateMeter();
}

void cMeterWidget::SetAlignment(cBasicMeterWidget::eAlignment alignment)
{
    if (mBasicMeter->Alignment() == alignment)
        return;
    if (mStepped)
        mStepHeight = mNumberOfSteps != 0 ? static_cast<float>(mMaxPixels) / mNumberOfSteps : 0.0f;
    mBasicMeter->SetAlignment(alignment);
    UpdateMeter();
}

void cMeterWidget::DisableOverlay(bool disable)
{
    if (mOverlayEnabled != disable)
        return;
    mOverlayEnabled = !disable;
    if (mSetUp)
        Q_EMIT RequestPixmapUpdate();
}

void cMeterWidget::ShowScaleNumbers(bool show)
{
    if (mLineScale != show)
        return;
    mLineScale = !show;
    if (mSetUp)
        Q_EMIT RequestPixmapUpdate();
}

QSize cMeterWidget::minimumSizeHint() const
{
    return mStereoChannel == STEREO_CHANNEL_MONO ? QSize(5, 3) : QSize(2, 3);
}

QSize cMeterWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cMeterWidget::SetScale()
{
    if (!mSetUp)
    {
        DebugErrTrace(TRACE_HERE, "SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)");
        return;
    }
    mBasicMeter->setGeometry(mBorder, mBorder, width() - 2 * mBorder, height() - 2 * mBorder);
    const float range = std::fabs(static_cast<float>(mMaximum) - static_cast<float>(mMinimum));
    mMaxPixels = mBasicMeter->GetMaxPixels();
    mPixelsPerUnit = range > 0.0f ? mMaxPixels / range : 0.0f;
    if (mStepped)
        mStepHeight = mNumberOfSteps != 0 ? static_cast<float>(mMaxPixels) / mNumberOfSteps : 0.0f;
    UpdatePixmaps();
}

int cMeterWidget::LevelToPixels(int level) const
{
    const int maxPixels = mMaxPixels;
    if (level <= mMinimum)
        return 0;
    if (level >= mMaximum)
        return maxPixels;
    const int pixels = static_cast<int>((level - mMinimum) * mPixelsPerUnit);
    return std::clamp(pixels, 0, maxPixels);
}

void cMeterWidget::UpdateMeter()
{
    if (mStepped)
    {
        const int count = mNumberOfSteps;
        const SWORD* thresholds = mStepThresholds;
        const GAIN level = mMeterLevel;
        int index = 0;
        while (thresholds != nullptr && index < count && level >= thresholds[index])
            ++index;
        const int maxPixels = mMaxPixels;
        const int pixels = index == count ? maxPixels
                                          : std::clamp(static_cast<int>(index * mStepHeight), 0, maxPixels);
        mBasicMeter->SetLevelInPixels(pixels);
        return;
    }
    mBasicMeter->SetLevelAndPeakInPixels(LevelToPixels(mMeterLevel), LevelToPixels(mPeakLevel));
}

void cMeterWidget::UpdatePixmaps()
{
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else
        GetPixmapsFromGraphicsFactory();
    cDrawingUtility::Update(mBasicMeter);
    cDrawingUtility::Update(this);
}

void cMeterWidget::GetPixmapsFromGraphicsFactory()
{
    const bool grey = !mDisplayStateToggle;
    QString key;
    switch (mStyle)
    {
    case METER_STYLE_DEFAULT:
    case METER_STYLE_DEFAULT_BALLISTICS:
        key = "METER_STYLE_DEFAULT";
        break;
    case METER_STYLE_GR:
    case METER_STYLE_GR_NO_BORDER:
        key = grey ? "GREY_GR_METER" : "GR_METER";
        break;
    case METER_STYLE_SQUARE_THREE_COLOUR_RAW:
    case METER_STYLE_SQUARE_THREE_COLOUR:
        key = "SQUARE_THREE_COLOUR_METER";
        break;
    case METER_STYLE_SQUARE_GREEN:
    case METER_STYLE_SQUARE_GREEN_HANGING:
        key = "SQUARE_GREEN_METER";
        break;
    case METER_STYLE_SQUARE_RED:
    case METER_STYLE_SQUARE_RED_HANGING:
        key = "SQUARE_RED_METER";
        break;
    case METER_STYLE_TINY:
        key = "DEFAULT_TINY_METER";
        break;
    case METER_STYLE_TINY_GR:
        key = grey ? "TINY_GREY_GR_METER" : "TINY_GR_METER";
        break;
    case METER_STYLE_SQUARE_ORANGE:
        key = "SQUARE_ORANGE_METER";
        break;
    case METER_STYLE_SQUARE_GREY:
        key = "SQUARE_GREY_METER";
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Meter graphics NYI");
        key = "METER_STYLE_DEFAULT";
        break;
    }
    const bool stereoStyle = mStyle == METER_STYLE_DEFAULT || mStyle == METER_STYLE_DEFAULT_BALLISTICS ||
                             mStyle == METER_STYLE_TINY;
    const bool stereo = stereoStyle && mStereoChannel != STEREO_CHANNEL_MONO;
    if (stereo)
        key = mStyle == METER_STYLE_TINY ? "DEFAULT_TINY_STEREO_METER" : "METER_STEREO_STYLE_DEFAULT";

    const bool shifted = mStyle != METER_STYLE_GR && mStyle != METER_STYLE_SQUARE_RED_HANGING &&
                         mStyle != METER_STYLE_TINY_GR;
    const SWORD low = static_cast<SWORD>(mMinimum + (shifted ? mScaleOffset : 0));
    const SWORD high = static_cast<SWORD>(mMaximum + (shifted ? mScaleOffset : 0));

    QSize barSize = mBasicMeter->size();
    const bool horizontal = mBasicMeter->Alignment() == cBasicMeterWidget::HORIZONTAL;
    if (horizontal)
        barSize.transpose();

    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = stereo ? factory->GetStereoMeterBorderedBackground(size(), key)
                         : factory->GetMeterBorderedBackground(size(), key);

    // The side follows the channel, whichever operation draws the style.
    const char* side = mStereoChannel == STEREO_CHANNEL_LEFT    ? " LEFT"
                       : mStereoChannel == STEREO_CHANNEL_RIGHT ? " RIGHT"
                                                                : " Mono";
    key += QString("%1 Min:**%2** Max:**%3** ").arg(side).arg(low).arg(high);

    QPixmap active;
    QPixmap inactive;
    if (mOverlayEnabled)
    {
        const QString lit = key + (mLineScale ? "ACTIVE_LINE_SCALE" : "ACTIVE_NUMERICAL_SCALE");
        const QString unlit = key + (mLineScale ? "INACTIVE_LINE_SCALE" : "INACTIVE_NUMERICAL_SCALE");
        if (stereo)
        {
            active = factory->GetScaledStereoMeter(barSize, lit);
            inactive = factory->GetScaledStereoMeter(barSize, unlit);
        }
        else
        {
            active = factory->GetScaledMeter(barSize, lit);
            inactive = factory->GetScaledMeter(barSize, unlit);
        }
    }
    else if (stereo)
    {
        active = factory->GetStereoMeterGradient(barSize, key + "ACTIVE");
        inactive = factory->GetStereoMeterGradient(barSize, key + "INACTIVE");
    }
    else
    {
        active = factory->GetMeterGradient(barSize, key + "ACTIVE");
        inactive = factory->GetMeterGradient(barSize, key + "INACTIVE");
    }
    if (horizontal)
    {
        cDrawingUtility::RotateByDegrees(active, 90.0);
        cDrawingUtility::RotateByDegrees(inactive, 90.0);
    }
    mBasicMeter->SetPixmaps(active, inactive);
}

void cMeterWidget::CreatePixmapsFromImages()
{
    const QSize barSize = mBasicMeter->size();
    QPixmap inactive(barSize);
    QPixmap active(barSize);
    inactive.fill(QColor(0, 0, 0, 0));
    active.fill(QColor(0, 0, 0, 0));
    const QRect target(0, 0, width(), height());
    {
        QPainter painter(&inactive);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(target, mImages->mInactiveImage, mImages->mInactiveImage.rect());
    }
    {
        QPainter painter(&active);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(target, mImages->mActiveImage, mImages->mActiveImage.rect());
    }
    mBasicMeter->SetPixmaps(active, inactive);
    mBackground = QPixmap();
}

void cMeterWidget::paintEvent(QPaintEvent*)
{
    if (!mSetUp || mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mBackground);
}

void cMeterWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    if (!mSetUp)
        return;
    SetScale();
    UpdateMeter();
}

#include "moc_MeterWidget.cpp"
