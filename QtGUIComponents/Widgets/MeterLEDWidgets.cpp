#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

sMultiLEDImages::sMultiLEDImages(UBYTE numberOfStates)
    : mLastIndex(numberOfStates == 0 ? 0 : static_cast<UBYTE>(numberOfStates - 1))
{
    if (numberOfStates == 0)
        DebugErrTrace(TRACE_HERE, "A multi-state lamp needs at least one state; one kept");
    mImages.resize(mLastIndex + 1u);
    mThresholds.assign(mLastIndex + 1u, 0);
}

void sMultiLEDImages::AddTransition(QImage image, SWORD threshold, UBYTE index)
{
    if (index > mLastIndex)
    {
        DebugErrTrace(TRACE_HERE, "State %u is beyond the last state %u", index, mLastIndex);
        return;
    }
    mImages[index] = QPixmap::fromImage(image);
    mThresholds[index] = threshold;
}

UBYTE sMultiLEDImages::GetLEDImageIndex(SWORD level) const
{
    UBYTE index = 0;
    while (index < mLastIndex && level >= mThresholds[index + 1u])
        ++index;
    return index;
}

cMultiLEDWidget::cMultiLEDWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cMultiLEDWidget::~cMultiLEDWidget()
{
    SignalDeletion();
}

void cMultiLEDWidget::Init(sMultiLEDImages* images, bool fixSize)
{
    mImages = images;
    mSetUp = true;
    mImageIndex = 0;
    mMeterLevel = images != nullptr ? images->mThresholds[0] : SWORD(0);
    if (fixSize && images != nullptr)
        MakeRigid(images->mImages[0].width(), images->mImages[0].height());
    cDrawingUtility::Update(this);
}

void cMultiLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cMultiLEDWidget::NewMeterValueLog(SWORD level, SWORD)
{
    mMeterLevel = level;
    UpdateMeter(false);
}

void cMultiLEDWidget::UpdateMeter(bool force)
{
    const sMultiLEDImages* images = mImages;
    if (images == nullptr)
        return;
    const UBYTE index = images->GetLEDImageIndex(mMeterLevel);
    if (mImageIndex.exchange(index) != index || force)
        cDrawingUtility::Update(this);
}

void cMultiLEDWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

void cMultiLEDWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    UpdateMeter(true);
}

void cMultiLEDWidget::paintEvent(QPaintEvent*)
{
    const sMultiLEDImages* images = mImages;
    if (images == nullptr)
        return;
    const QPixmap& pixmap = images->mImages[mDisconnected ? 0 : std::min<int>(mImageIndex, images->mLastIndex)];
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap, pixmap.rect());
}

sPulsingLEDImages::sPulsingLEDImages(QImage offImage, QImage onImage, UWORD frameCount) : mFrameCount(frameCount)
{
    if (frameCount == 0)
    {
        DebugErrTrace(TRACE_HERE, "A pulsing lamp needs at least one frame");
        return;
    }
    const int last = frameCount - 1;
    mFrames.resize(frameCount);
    auto over = [&offImage](const QImage& top) {
        QImage frame = offImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(0, 0, top);
        painter.end();
        return QPixmap::fromImage(frame);
    };
    mFrames[0] = QPixmap::fromImage(offImage);
    if (last == 0)
        return;
    mFrames[last] = over(onImage);
    for (int i = 1; i < last; ++i)
    {
        const double ratio = static_cast<double>(i) / frameCount;
        const int alpha = std::min(255, static_cast<int>(ratio * ratio * 255.0));
        QImage faded = onImage.convertToFormat(QImage::Format_ARGB32);
        cDrawingUtility::ApplyAlpha(faded, static_cast<unsigned char>(alpha));
        mFrames[i] = over(faded);
    }
}

cPulsingLEDWidget::cPulsingLEDWidget(QWidget* parent) : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cPulsingLEDWidget::~cPulsingLEDWidget()
{
    SignalDeletion();
}

void cPulsingLEDWidget::Init(SWORD minimum, SWORD maximum, sPulsingLEDImages* images, bool fixSize)
{
    if (images != nullptr && images->mFrameCount == 0)
    {
        DebugErrTrace(TRACE_HERE, "Pulsing lamp %s given no frames", objectName().toLocal8Bit().constData());
        images = nullptr;
    }
    mMinimum = minimum;
    mMaximum = maximum;
    mMeterLevel = minimum;
    mFrameIndex = 0;
    mSetUp = true;
    mLevelStep = images != nullptr ? (static_cast<double>(maximum) - minimum) / images->mFrameCount : 0.0;
    if (fixSize && images != nullptr)
        MakeRigid(images->mFrames[0].width(), images->mFrames[0].height());
    mImages = images;
    cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

UWORD cPulsingLEDWidget::FrameFor(SWORD level) const
{
    const sPulsingLEDImages* images = mImages;
    if (level <= mMinimum)
        return 0;
    const int last = images->mFrameCount - 1;
    if (level >= mMaximum || mLevelStep <= 0.0)
        return static_cast<UWORD>(last);
    const int frame = static_cast<int>((level - mMinimum) / mLevelStep);
    return static_cast<UWORD>(std::clamp(frame, 0, last));
}

void cPulsingLEDWidget::NewMeterValueLog(SWORD level, SWORD)
{
    mMeterLevel = level;
    if (mImages.load() == nullptr)
        return;
    if (level > mMaximum)
        mMeterLevel = mMaximum;
    else if (level < mMinimum)
        mMeterLevel = mMinimum;
    UpdateMeter(false);
}

void cPulsingLEDWidget::UpdateMeter(bool force)
{
    if (mImages.load() == nullptr)
        return;
    const UWORD frame = FrameFor(mMeterLevel);
    if (mFrameIndex.exchange(frame) != frame || force)
        cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

void cPulsingLEDWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    UpdateMeter(true);
}

void cPulsingLEDWidget::paintEvent(QPaintEvent*)
{
    const sPulsingLEDImages* images = mImages;
    if (images == nullptr)
        return;
    const QPixmap& pixmap = images->mFrames[mDisconnected ? 0 : std::min<int>(mFrameIndex, images->mFrameCount - 1)];
    QPainter painter(this);
    painter.drawPixmap(rect(), pixmap, pixmap.rect());
}

#include "moc_MeterLEDWidgets.cpp"
