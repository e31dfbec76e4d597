#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
const QColor kArcKnobFill(70, 70, 70, 190);
const int kStandardSides[] = {80, 40, 35, 20};
} // namespace

const QPen& cRotaryWidget::ConnectedRingPen()
{
    static const QPen pen(QBrush(QColor(255, 165, 0, 255)), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

cRotaryWidget::cRotaryWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
{
    cUserControl::SetMousePressRedirect(true);
    cUserControl::SetMouseReleaseRedirect(true);
    cDrawingUtility::Update(this);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    UpdateRadius();
    connect(this, SIGNAL(RequestPixmapUpdate()), this, SLOT(CreateRotary()));
    Q_EMIT RequestPixmapUpdate();
}

cRotaryWidget::~cRotaryWidget()
{
    SignalDeletion();
}

void cRotaryWidget::SetAffinePotImages(const sAffinePotImages* images, bool fixSize)
{
    if (images == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rotary images for %s", objectName().toLocal8Bit().constData());
        return;
    }
    // A travel of no degrees would divide every drag by zero.
    const int degreesPerStep = images->mDegreesPerStep & 0xFF;
    if (degreesPerStep == 0 || images->mNumberOfSteps == 0) {
        DebugErrTrace(TRACE_HERE, "Rotary images of %d steps of %d degrees for %s have no travel",
                      images->mNumberOfSteps, degreesPerStep, objectName().toLocal8Bit().constData());
        return;
    }
    mImages = images;
    mDegreesPerStep = static_cast<UBYTE>(degreesPerStep);
    mNumberOfSteps = images->mNumberOfSteps;
    mHorizontalOffset = images->mXOffset;
    mVerticalOffset = images->mYOffset;
    mStartAngle = 0;
    mEndAngle = degreesPerStep * mNumberOfSteps;
    mSweep = mEndAngle - mStartAngle;
    if (fixSize) {
        setFixedSize(2 * images->mXOffset + images->mBaseImage.width(),
                     2 * images->mYOffset + images->mBaseImage.height());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    Q_EMIT RequestPixmapUpdate();
    UpdateToPos(mCurrentPos);
}

void cRotaryWidget::SetStandardSize(eStandardRotarySizes size)
{
    if (size < ROTARY_SIZE_LARGE || size > ROTARY_SIZE_TINY) {
        DebugErrTrace(TRACE_HERE, "SetStandardSize unhandled Size: %d", static_cast<int>(size));
        return;
    }
    setFixedSize(kStandardSides[size], kStandardSides[size]);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cRotaryWidget::SetIndicatorStyle(eRotaryStyle style)
{
    mIndicatorStyle = style;
    switch (style) {
    case ROTARY_STYLE_ARC_FROM_CENTRE:
        mArcShown = true;
        mArcStart = 90;
        mArcBase = mSweep / 2;
        break;
    case ROTARY_STYLE_ARC_FROM_START:
        mArcShown = true;
        mArcStart = 225;
        mArcBase = 0;
        break;
    case ROTARY_STYLE_NO_ARC:
        mArcShown = false;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled rotary style %d", static_cast<int>(style));
        mArcShown = false;
        break;
    }
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetColour(QColor colour)
{
    mColour = colour;
    Q_EMIT RequestPixmapUpdate();
}

void cRotaryWidget::SetZeroPointColour(QColor colour)
{
    mZeroPointColour = colour;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetRadialInset(float inset)
{
    if (inset == mRadialInset)
        return;
    mRadialInset = inset;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    mBackgroundSet = true;
    if (colour.alpha() == 255)
        SetOpaque();
    else
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    cDrawingUtility::Update(this);
}

int cRotaryWidget::AngleOf(float position) const
{
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    const int step = std::clamp(static_cast<int>(mNumberOfSteps * clamped), 0, static_cast<int>(mNumberOfSteps));
    return std::clamp(mStartAngle + mDegreesPerStep * step, mStartAngle, mEndAngle);
}

void cRotaryWidget::SetZeroPoint(float position)
{
    if (std::isnan(position)) {
        DebugErrTrace(TRACE_HERE, "Zero point of %s is not a number", objectName().toLocal8Bit().constData());
        return;
    }
    // The direction the pointer points in at that position.
    mZeroAngle = AngleOf(position) + (mImages != nullptr ? 135 : 90);
    UpdateZeroLocation();
}

void cRotaryWidget::UpdateZeroLocation()
{
    const double theta = mZeroAngle * 2 * cDrawingUtility::PI / 360;
    const double cx = width() * 0.5;
    const double cy = height() * 0.5;
    mZeroX1 = cx + mRadius * std::cos(theta);
    mZeroY1 = cy + mRadius * std::sin(theta);
    mZeroX2 = cx + width() * 0.5 * std::cos(theta);
    mZeroY2 = cy + height() * 0.5 * std::sin(theta);
    cDrawingUtility::Update(this);
}

void cRotaryWidget::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    mCurrentPos = std::clamp(position, 0.0f, 1.0f);
    mCurrentAngle = AngleOf(mCurrentPos);
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
        CreateRotaryFromImages();
    else
        CreateRotaryFromColour();
}

void cRotaryWidget::UpdateRadius()
{
    mRadius = std::floor(std::min(width(), height()) * 0.4f);
    mDiameter = 2 * mRadius;
    mVerticalOffset = height() / 2 - mRadius;
    mHorizontalOffset = width() / 2 - mRadius;
    if (mZeroAngle != 0)
        UpdateZeroLocation();
}

void cRotaryWidget::CreateRotaryFromColour()
{
    const int diameter = static_cast<int>(mDiameter);
    mDialRect = QRect(static_cast<int>(mHorizontalOffset), static_cast<int>(mVerticalOffset),
                      static_cast<int>(width() - 2 * mHorizontalOffset), static_cast<int>(height() - 2 * mVerticalOffset));
    mSheen.reset();
    mKnobPath.reset();
    mRingPath.reset();
    if (diameter <= 0) {
        mKnobPixmap = QPixmap();
        mRotatedPixmapValid = false;
        return;
    }
    mKnobPixmap = QPixmap(diameter, diameter);
    mKnobPixmap.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&mKnobPixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.setBrush(mArcShown ? kArcKnobFill : mColour);
        painter.drawEllipse(QRectF(0.5, 0.5, mDiameter - 1, mDiameter - 1));
        const int lineWidth = std::min(width(), height()) / 10;
        const QPointF from(mRadius, mRadius);
        const QPointF to(mRadius, mArcShown ? static_cast<int>(mDiameter * 0.75) : mDiameter);
        painter.setPen(QPen(QBrush(QColor(0, 0, 0, 128)), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.drawLine(from, to);
        painter.setPen(QPen(QBrush(QColor(255, 255, 255, 255)), lineWidth / 2.0, Qt::SolidLine, Qt::SquareCap,
                            Qt::RoundJoin));
        painter.drawLine(from, to);
    }
    // Given in knob coordinates and used on the widget: the bright spot sits above and left.
    const QPointF sheenCentre(static_cast<int>(mRadius - 5), static_cast<int>(mRadius - 5));
    mSheen = std::make_unique<QRadialGradient>(sheenCentre, mRadius);
    mSheen->setColorAt(0.0, QColor(255, 255, 255, 150));
    mSheen->setColorAt(0.1, QColor(255, 255, 255, 140));
    mSheen->setColorAt(0.5, QColor(255, 255, 255, 100));
    mSheen->setColorAt(0.75, QColor(255, 255, 255, 20));
    mSheen->setColorAt(0.95, QColor(32, 32, 32, 90));
    mSheen->setColorAt(1.0, QColor(32, 32, 32, 80));
    mKnobPath = std::make_unique<QPainterPath>();
    mKnobPath->addEllipse(QRectF(0, 0, mDiameter, mDiameter));
    mKnobPath->translate(static_cast<int>(mHorizontalOffset), static_cast<int>(mVerticalOffset));
    mRingPath = std::make_unique<QPainterPath>();
    mRingPath->addEllipse(QRectF(mHorizontalOffset + 2, mVerticalOffset + 2, mDiameter - 4, mDiameter - 4));
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::CreateRotaryFromImages()
{
    if (mImages == nullptr)
        return;
    mDialRect = QRect(static_cast<int>(mHorizontalOffset), static_cast<int>(mVerticalOffset),
                      static_cast<int>(width() - 2 * mHorizontalOffset), static_cast<int>(height() - 2 * mVerticalOffset));
    if (width() > 0 && height() > 0) {
        const QImage* sources[3] = {&mImages->mBaseImage, &mImages->mConnectedImage, &mImages->mDisabledOverlayImage};
        for (int i = 0; i < 3; ++i) {
            QPixmap base(size());
            base.fill(QColor(0, 0, 0, 0));
            QPainter painter(&base);
            cDrawingUtility::SetHighQuality(painter);
            painter.drawImage(mDialRect, *sources[i]);
            mBasePixmaps[i] = base;
        }
        mHasBasePixmaps = true;
    }
    mRadius = std::floor(mImages->mPointerImage.width() * 0.5f);
    mDiameter = 2 * mRadius;
    const int diameter = static_cast<int>(mDiameter);
    if (diameter <= 0) {
        mKnobPixmap = QPixmap();
    } else {
        mKnobPixmap = QPixmap(diameter, diameter);
        mKnobPixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&mKnobPixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.translate(mRadius, mRadius);
        painter.rotate(mImages->mPointerStartAngle);
        painter.translate(-mRadius, -mRadius);
        painter.drawImage(0, 0, mImages->mPointerImage);
    }
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::CalculateRotatedRotary()
{
    const int diameter = static_cast<int>(mDiameter);
    mRotatedPixmap = QPixmap(std::max(diameter, 1), std::max(diameter, 1));
    mRotatedPixmap.fill(QColor(0, 0, 0, 0));
    if (mKnobPixmap.isNull())
        return;
    mRotatedPixmapValid = true;
    QPainter painter(&mRotatedPixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.translate(mRadius, mRadius);
    painter.rotate(mCurrentAngle.load());
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(0, 0, mKnobPixmap);
}

void cRotaryWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mBackgroundSet)
        painter.fillRect(rect(), mBackgroundColour);
    if (!mRotatedPixmapValid)
        CalculateRotatedRotary();
    cDrawingUtility::SetHighQuality(painter);
    if (mImages != nullptr)
        PaintImagedRotary(painter);
    else
        PaintColouredRotary(painter);
}

void cRotaryWidget::PaintZeroLine(QPainter& painter)
{
    if (mZeroAngle == 0)
        return;
    painter.setPen(QPen(mZeroPointColour, 1.0));
    painter.drawLine(QLineF(mZeroX1, mZeroY1, mZeroX2, mZeroY2));
}

void cRotaryWidget::PaintColouredRotary(QPainter& painter)
{
    PaintZeroLine(painter);
    painter.drawPixmap(static_cast<int>(mHorizontalOffset), static_cast<int>(mVerticalOffset), mRotatedPixmap);
    if (mDisplayAsConnected && mRingPath != nullptr) {
        painter.setPen(ConnectedRingPen());
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(*mRingPath);
    }
    if (isEnabled() && mKnobPath != nullptr && mSheen != nullptr)
        painter.fillPath(*mKnobPath, QBrush(*mSheen));
    if (mArcShown)
        PaintArc(painter);
}

void cRotaryWidget::PaintImagedRotary(QPainter& painter)
{
    if (!mHasBasePixmaps)
        CreateRotaryFromImages();
    PaintZeroLine(painter);
    if (!isEnabled()) {
        painter.drawPixmap(0, 0, mBasePixmaps[0]);
        painter.drawPixmap(0, 0, mBasePixmaps[2]);
    } else {
        painter.drawPixmap(0, 0, mDisplayAsConnected ? mBasePixmaps[1] : mBasePixmaps[0]);
        if (!mRotatedPixmap.isNull())
            painter.drawPixmap(mDialRect, mRotatedPixmap);
    }
    if (mArcShown)
        PaintArc(painter);
}

void cRotaryWidget::PaintArc(QPainter& painter)
{
    painter.setPen(QPen(QBrush(mColour), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(mColour);
    QRectF arc(mHorizontalOffset, mVerticalOffset, mDiameter, mDiameter);
    cDrawingUtility::ShrinkRectF(arc, mImages != nullptr ? mRadialInset : 0.5);
    arc.setLeft(arc.left() + 0.3);
    painter.drawArc(arc, mArcStart * 16, ArcSpan() * 16);
}

void cRotaryWidget::resizeEvent(QResizeEvent*)
{
    if (mImages == nullptr) {
        UpdateRadius();
        CreateRotaryFromColour();
    } else {
        CreateRotaryFromImages();
    }
}

void cRotaryWidget::BeginGesture(QPoint point)
{
    HidePointerForDrag();
    mDrag.Start(point);
    if (mMouseControlForced || !mMouseControlSuspended)
        StartDragging();
    PublicToggleConnection();
    if (mDisplayConnectedWhileTouched)
        DisplayAsConnectedToExternalControl();
}

void cRotaryWidget::UpdateGesture(QPoint point)
{
    if (mDragging)
        DragTo(point, mSweep);
}

void cRotaryWidget::EndGesture(QPoint)
{
    RestorePointerAfterDrag();
    StopDragging();
    if (mDisplayConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
}

cRotaryWidgetWithMask::cRotaryWidgetWithMask(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cRotaryWidget(flags, parent)
{
}

cRotaryWidgetWithMask::~cRotaryWidgetWithMask()
{
    SignalDeletion();
}

void cRotaryWidgetWithMask::SetMaskingLayerPixmap(QPixmap layer)
{
    if (mImages == nullptr) {
        DebugErrTrace(TRACE_HERE, "Masking layer given to %s before its images",
                      objectName().toLocal8Bit().constData());
        return;
    }
    const int diameter = static_cast<int>(mDiameter);
    if (diameter <= 0)
        return;
    mMaskPixmap = QPixmap(diameter, diameter);
    mMaskPixmap.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&mMaskPixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.translate(mRadius, mRadius);
        painter.rotate(mImages->mPointerStartAngle);
        painter.translate(-mRadius, -mRadius);
        painter.drawPixmap(0, 0, layer);
    }
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cRotaryWidgetWithMask::CreateRotaryFromImages()
{
    cRotaryWidget::CreateRotaryFromImages();
    mUnmaskedBasePixmaps = mBasePixmaps;
}

void cRotaryWidgetWithMask::CalculateRotatedRotary()
{
    cRotaryWidget::CalculateRotatedRotary();
    if (mMaskPixmap.isNull())
        return;
    const int diameter = static_cast<int>(mDiameter);
    QPixmap turned(diameter, diameter);
    turned.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&turned);
        cDrawingUtility::SetHighQuality(painter);
        painter.translate(mRadius, mRadius);
        painter.rotate(mCurrentAngle.load());
        painter.translate(-mRadius, -mRadius);
        painter.drawPixmap(0, 0, mMaskPixmap);
    }
    for (size_t i = 0; i < mBasePixmaps.size(); ++i) {
        QPixmap masked = mUnmaskedBasePixmaps[i];
        if (masked.isNull())
            continue;
        QPainter painter(&masked);
        painter.drawPixmap(0, 0, turned);
        painter.end();
        mBasePixmaps[i] = masked;
    }
}

#include "moc_RotaryWidget.cpp"
