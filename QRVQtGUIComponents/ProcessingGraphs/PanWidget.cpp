#include "QRVQtGUIComponents/ProcessingGraphs/PanWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {
// The track spans 60 degrees of its circle; the needle turns from 120 (left) to 60 (right).
constexpr double kPi = 3.141592654;
constexpr double kArcAngle = kPi / 3.0;
constexpr double kTopOffset = 10.0;
// The track band: 8 less 3, and the scaling factor, wide.
constexpr double kTrackWidth = 8.0;
constexpr double kTrackInset = 3.0;
constexpr double kLeftAngle = 120.0;
constexpr double kSweep = 60.0;
} // namespace

cPanWidget::cPanWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    EnableExternalControlEffect(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

cPanWidget::~cPanWidget()
{
    SignalDeletion();
}

void cPanWidget::Init()
{
    connect(this, &cUserControl::ConnectionChanged, this, &cPanWidget::RequestSliderPixmapUpdate);
    connect(this, &cPanWidget::RequestSliderPixmapUpdate, this, &cPanWidget::UpdateSliderPath);
    mCurrentPos = 1.0f;
    mControlConnected = false;
    mDisplayAsConnected = false;
    updateGeometry();
    GetBasePixmaps();
    UpdateSliderClipPath();
    UpdateSliderPath();
}

void cPanWidget::UpdateSizes()
{
    updateGeometry();
    GetBasePixmaps();
    UpdateSliderClipPath();
    UpdateSliderPath();
}

void cPanWidget::resizeEvent(QResizeEvent*)
{
    UpdateSizes();
}

void cPanWidget::SetCurrentPos(float position)
{
    if (!IsPosition(position))
        return;
    const float previous = mCurrentPos;
    UpdateToPos(position);
    if (mCurrentPos != previous)
        Q_EMIT PositionChanged(mCurrentPos);
}

void cPanWidget::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    mCurrentPos = std::clamp(position, 0.0f, 1.0f);
    Q_EMIT RequestSliderPixmapUpdate();
}

void cPanWidget::BeginGesture(QPoint position)
{
    if (mMouseMoveControlEnabled)
        HidePointerForDrag();
    if (mReportMousePressTimes)
        Q_EMIT MousePressTime(long(QDateTime::currentMSecsSinceEpoch()));
    mDrag.Start(position);
    if (!IsDragging() && (IsMouseControlForced() || !IsMouseControlSuspended()))
        StartDragging();
    if (IsDragging()) {
        if (DisplaysConnectedWhileTouched())
            DisplayAsConnectedToExternalControl();
    } else {
        PublicToggleConnection();
    }
    Q_EMIT Pressed();
}

void cPanWidget::UpdateGesture(QPoint position)
{
    if (!IsDragging() || !mMouseMoveControlEnabled)
        return;
    const float moved = DraggedPosition(position, kDragRange);
    if (moved == mCurrentPos)
        return;
    mCurrentPos = moved;
    Q_EMIT PositionChanged(moved);
    Q_EMIT RequestSliderPixmapUpdate();
}

void cPanWidget::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
        RestorePointerAfterDrag();
    StopDragging();
    if (DisplaysConnectedWhileTouched())
        DisplayAsDisconnectedFromExternalControl();
    Q_EMIT Released();
}

void cPanWidget::GetBasePixmaps()
{
    if (width() <= 0 || height() <= 0)
        return;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_INACTIVE"));
    mActivePixmap = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_ACTIVE"));
    mDisabledPixmap = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_DISABLED"));
}

void cPanWidget::UpdateSliderClipPath()
{
    if (width() <= 0 || height() <= 0) {
        mSliderClipRegion = QRegion();
        return;
    }
    // The track: the 60 degree arc across the top, stroked into a mask.
    mSliderClipRegion =
        cDrawingUtility::CreateEyeBrowOutlineRegion(size(), kArcAngle, kTrackWidth, kTrackInset, kTopOffset);
}

void cPanWidget::UpdateSliderPath()
{
    const int c = width() / 2;
    const double sin30 = std::sin(kPi / 6.0);
    const double r = (c - 8) / sin30 + 4;
    const QRectF circle(c - r, kTopOffset, 2 * r, 2 * r);
    const double angle = (kLeftAngle - kSweep * double(mCurrentPos)) * kPi / 180.0;
    const QPointF centre(c, (c - 8) / sin30 + 14);
    auto path = std::make_unique<QPainterPath>();
    path->moveTo(circle.center().x() + r * std::cos(angle), circle.center().y() - r * std::sin(angle));
    path->lineTo(centre);
    mSliderPath = std::move(path);
    cDrawingUtility::Update(this);
}

void cPanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (!isEnabled()) {
        if (!mDisabledPixmap.isNull())
            painter.drawPixmap(0, 0, mDisabledPixmap);
        return;
    }
    const bool connected = IsDisplayedAsConnected();
    const QPixmap& base = connected ? mActivePixmap : mInactivePixmap;
    if (!base.isNull())
        painter.drawPixmap(0, 0, base);
    if (mSliderPath == nullptr)
        return;
    painter.setClipRegion(mSliderClipRegion);
    painter.strokePath(*mSliderPath, QPen(QBrush(connected ? QColor(255, 255, 0) : QColor(255, 0, 0)), 4,
                                          Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cPanWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        cDrawingUtility::Update(this);
    cUserControl::changeEvent(event);
}

#include "moc_PanWidget.cpp"
