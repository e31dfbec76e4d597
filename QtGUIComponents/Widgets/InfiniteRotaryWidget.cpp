#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

cInfiniteRotaryWidget::cInfiniteRotaryWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : QWidget(parent)
    , mExternalControlEnabled(flags.testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    UpdateRadius();
}

cInfiniteRotaryWidget::cInfiniteRotaryWidget(const sAffinePotImages* images, QFlags<cControlData::ControlFlags> flags,
                                             bool fixSize, QWidget* parent)
    : cInfiniteRotaryWidget(flags, parent)
{
    Init(images, fixSize);
}

cInfiniteRotaryWidget::~cInfiniteRotaryWidget() = default;

void cInfiniteRotaryWidget::Init(const sAffinePotImages* images, bool fixSize)
{
    mImages = images;
    if (images != nullptr && fixSize) {
        setFixedSize(images->mBaseImage.width(), images->mBaseImage.height());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    connect(this, SIGNAL(RequestPixmapUpdate()), this, SLOT(CreateRotary()), Qt::UniqueConnection);
    Q_EMIT RequestPixmapUpdate();
}

void cInfiniteRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
        CreateRotaryFromImages();
}

void cInfiniteRotaryWidget::UpdateRadius()
{
    mRadius = std::floor(0.45f * std::min(width(), height()));
    mDiameter = 2 * mRadius;
    mVerticalOffset = height() / 2 - mRadius;
    mHorizontalOffset = width() / 2 - mRadius;
}

void cInfiniteRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cInfiniteRotaryWidget::ApplyDelta(short delta)
{
    const sAffinePotImages* images = mImages;
    if (images == nullptr) {
        DebugErrTrace(TRACE_HERE, "Delta %d for %s, which has no images to step by", delta,
                      objectName().toLocal8Bit().constData());
        return;
    }
    const int previous = mAngle.load();
    int angle = (previous + static_cast<int>(delta) * static_cast<int>(images->mDegreesPerStep)) % 360;
    if (angle < 0)
        angle += 360;
    if (angle != previous) {
        mAngle = angle;
        mRotatedPixmapValid = false;
        cDrawingUtility::Update(this);
        Q_EMIT PositionChanged(static_cast<float>(angle));
    }
    std::lock_guard<std::recursive_mutex> locker(mListenerMutex);
    // The list as it stood when the delta came; one taken off it meanwhile, from inside a call,
    // is passed over.
    const QList<cDeltaChangeListener*> listeners = mListeners;
    for (cDeltaChangeListener* listener : listeners) {
        if (mListeners.contains(listener))
            listener->DeltaChanged(this, delta);
    }
}

SWORD cInfiniteRotaryWidget::GetDeltaValue()
{
    const SWORD delta = mLastMouseDelta;
    mLastMouseDelta = 0;
    return delta;
}

void cInfiniteRotaryWidget::ListenToDeltaChanges(cDeltaChangeListener* listener)
{
    if (listener == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> locker(mListenerMutex);
    if (!mListeners.contains(listener))
        mListeners.append(listener);
}

void cInfiniteRotaryWidget::StopListeningToDeltaChanges(cDeltaChangeListener* listener)
{
    if (listener == nullptr)
        return;
    std::lock_guard<std::recursive_mutex> locker(mListenerMutex);
    mListeners.removeOne(listener);
}

int cInfiniteRotaryWidget::ListenerCount() const
{
    std::lock_guard<std::recursive_mutex> locker(mListenerMutex);
    return mListeners.size();
}

void cInfiniteRotaryWidget::PublicToggleConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended)
        Q_EMIT ToggleConnection();
}

void cInfiniteRotaryWidget::PublicRequestConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended)
        Q_EMIT ConnectionRequested();
}

void cInfiniteRotaryWidget::PublicRequestDisconnection()
{
    Q_EMIT DisconnectionRequested();
}

void cInfiniteRotaryWidget::ConnectedToExternalControl()
{
    if (mConnected)
        return;
    mConnected = true;
    cDrawingUtility::Update(this);
    Q_EMIT ConnectionChanged(true);
}

void cInfiniteRotaryWidget::DisconnectedFromExternalControl()
{
    if (!mConnected)
        return;
    mConnected = false;
    cDrawingUtility::Update(this);
    Q_EMIT ConnectionChanged(false);
}

void cInfiniteRotaryWidget::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    if (suspended && mConnected)
        Q_EMIT DisconnectionRequested();
}

void cInfiniteRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDrag.HidePointer(*this);
    mDrag.Start(event->localPos().toPoint());
    mDragging = !mMouseControlSuspended;
    if (mExternalControlEnabled && !mExternalControlSuspended)
        Q_EMIT ToggleConnection();
}

void cInfiniteRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mDragging)
        return;
    const int delta = mDrag.Steps(event->localPos().toPoint());
    mLastMouseDelta = static_cast<SWORD>(delta);
    ApplyDelta(static_cast<short>(delta));
}

void cInfiniteRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDrag.RestorePointer(*this);
    mDragging = false;
}

void cInfiniteRotaryWidget::CreateRotaryFromImages()
{
    if (mImages == nullptr)
        return;
    if (width() > 0 && height() > 0) {
        const QImage* sources[3] = {&mImages->mBaseImage, &mImages->mConnectedImage, &mImages->mDisabledOverlayImage};
        for (int i = 0; i < 3; ++i) {
            QPixmap base(size());
            base.fill(QColor(0, 0, 0, 0));
            QPainter painter(&base);
            cDrawingUtility::SetHighQuality(painter);
            const int x = std::max(0, (width() - sources[i]->width()) / 2);
            const int y = std::max(0, (height() - sources[i]->height()) / 2);
            painter.drawImage(x, y, *sources[i]);
            mBasePixmaps[i] = base;
        }
        mHasBasePixmaps = true;
    }
    mRadius = std::floor(0.5f * mImages->mPointerImage.width());
    mDiameter = 2 * mRadius;
    mHorizontalOffset = mImages->mXOffset;
    mVerticalOffset = mImages->mYOffset;
    const int diameter = static_cast<int>(mDiameter);
    if (diameter <= 0) {
        mKnobPixmap = QPixmap();
    } else {
        mKnobPixmap = QPixmap(diameter, diameter);
        mKnobPixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&mKnobPixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.translate(mRadius, mRadius);
        painter.rotate(mImages->mPointerStartAngle - 45);
        painter.translate(-mRadius, -mRadius);
        painter.drawImage(0, 0, mImages->mPointerImage);
    }
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cInfiniteRotaryWidget::CalculateRotatedRotary()
{
    const int diameter = std::max(1, static_cast<int>(mDiameter));
    mRotatedPixmap = QPixmap(diameter, diameter);
    mRotatedPixmap.fill(QColor(0, 0, 0, 0));
    if (mKnobPixmap.isNull())
        return;
    mRotatedPixmapValid = true;
    QPainter painter(&mRotatedPixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.translate(mRadius, mRadius);
    painter.rotate(mAngle.load());
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(0, 0, mKnobPixmap);
}

void cInfiniteRotaryWidget::paintEvent(QPaintEvent*)
{
    if (!mRotatedPixmapValid)
        CalculateRotatedRotary();
    if (mImages == nullptr)
        return;
    if (!mHasBasePixmaps)
        CreateRotaryFromImages();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QPoint knobAt(static_cast<int>(mHorizontalOffset), static_cast<int>(mVerticalOffset));
    if (!isEnabled()) {
        painter.drawPixmap(0, 0, mBasePixmaps[0]);
        painter.drawPixmap(0, 0, mBasePixmaps[2]);
    } else {
        painter.drawPixmap(0, 0, mConnected ? mBasePixmaps[1] : mBasePixmaps[0]);
        painter.drawPixmap(knobAt, mRotatedPixmap);
    }
}

void cInfiniteRotaryWidget::resizeEvent(QResizeEvent*)
{
    if (mImages != nullptr)
        CreateRotaryFromImages();
    else
        UpdateRadius();
}

#include "moc_InfiniteRotaryWidget.cpp"
