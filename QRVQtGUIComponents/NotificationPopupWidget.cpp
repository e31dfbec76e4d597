#include "QRVQtGUIComponents/NotificationPopupWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace {

const QColor kFace(82, 87, 92);
const int kPopupWidth = 220;
const int kPopupHeight = 66;
const int kScreenHeight = 768;
const int kFirstLeft = 182;
const double kEdge = 1.5;
const double kRadius = 5.0;

double NotificationScale()
{
    return cScreenScaling::GetScalingFactor();
}

int NotificationScaled(double length)
{
    return static_cast<int>(length * NotificationScale());
}

// A rectangle with its two top corners rounded and its bottom corners square.
QPainterPath TopRoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + radius);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(rect.right() - radius, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * radius, rect.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

cNotificationPopupWidget::cNotificationPopupWidget(eNotificationPosition position, int popupId)
    : QWidget(nullptr)
    , mPopupId(popupId)
    , mFaceColour(kFace)
{
    setObjectName(QStringLiteral("NotificationPopupWidget"));
    int left = kFirstLeft + kPopupWidth * position;
    if (position < POSITION_LEFT || position > POSITION_RIGHT) {
        DebugErrTrace(TRACE_HERE, "Unahndled Position: %d", static_cast<int>(position));
        left = 0;
    }
    setGeometry(NotificationScaled(left), NotificationScaled(kScreenHeight), NotificationScaled(kPopupWidth),
                NotificationScaled(kPopupHeight));

    mText = new cTextDisplay(QString(), cFontManager::Instance()->mWhite12, this);
    mText->setObjectName(QStringLiteral("NotificationText"));
    mText->SetAlignment(Qt::AlignCenter);
    mText->show();

    mSlide = new QPropertyAnimation(this, "pos", this);
    mSlide->setDuration(250);
    mSlide->setEasingCurve(QEasingCurve::OutCubic);
    connect(mSlide, &QPropertyAnimation::finished, this, &cNotificationPopupWidget::TransitionComplete);

    mIndicator = new cImageWidget(this);
    mIndicator->setObjectName(QStringLiteral("NotificationIndicator"));
    QGraphicsOpacityEffect* opacity = new QGraphicsOpacityEffect(mIndicator);
    opacity->setOpacity(1.0);
    mIndicator->setGraphicsEffect(opacity);
    mIconAnimation = new QPropertyAnimation(opacity, "opacity", this);
    mIconAnimation->setDuration(750);
    mIconAnimation->setStartValue(1.0);
    mIconAnimation->setEndValue(0.0);
    connect(mIconAnimation, &QPropertyAnimation::finished, this,
            &cNotificationPopupWidget::ChangeIconAnimationDirection);

    mShownPosition = QPoint(x(), NotificationScaled(kScreenHeight - kPopupHeight));
    mHiddenPosition = QPoint(x(), NotificationScaled(kScreenHeight));
    SetText(QString());
    MarkDirty();
}

void cNotificationPopupWidget::SetText(QString Message)
{
    mText->SetText(Message);
    const double top = mLook.TaskType == NOTIFICATION_TASK_ICON_ROW ? kEdge + 18 : kEdge;
    const int textTop = NotificationScaled(top);
    mText->setGeometry(NotificationScaled(kEdge), textTop, NotificationScaled(kPopupWidth - 2 * kEdge),
                       NotificationScaled(kPopupHeight) - textTop);
}

void cNotificationPopupWidget::SetLookAndFeel(const sNotificationLookAndFeel& lookAndFeel)
{
    mLook = lookAndFeel;
    const QSize iconSize(qRound(90 * NotificationScale()), qRound(15 * NotificationScale()));
    QPixmap icon = mLook.IconName.isEmpty() ? QPixmap()
                                            : cGraphicsFactory::Instance()->GetIcon(iconSize, mLook.IconName);
    SetIndicatorIcon(icon, mLook.AnimateIcon);
    MarkDirty();
}

void cNotificationPopupWidget::SetIndicatorIcon(QPixmap& icon, bool animate)
{
    mIndicator->SetPixmap(icon);
    mIndicator->setGeometry((width() - icon.width()) / 2, 5, icon.width(), icon.height());
    mIndicator->setVisible(!icon.isNull());
    if (animate)
        mIconAnimation->start();
}

void cNotificationPopupWidget::SlideTo(QPoint target)
{
    mSlide->stop();
    mSlide->setStartValue(pos());
    mSlide->setEndValue(target);
    mSlide->start();
}

void cNotificationPopupWidget::StartTransitionToVisible()
{
    SlideTo(mShownPosition);
}

void cNotificationPopupWidget::StartTransitionToHidden()
{
    Q_EMIT TransitioningToHidden(mPopupId);
    SlideTo(mHiddenPosition);
    StopIconAnimation();
}

void cNotificationPopupWidget::ChangeIconAnimationDirection()
{
    mIconAnimation->setDirection(mIconAnimation->direction() == QAbstractAnimation::Forward
                                     ? QAbstractAnimation::Backward
                                     : QAbstractAnimation::Forward);
    mIconAnimation->start();
}

void cNotificationPopupWidget::StopIconAnimation()
{
    mIconAnimation->stop();
}

void cNotificationPopupWidget::MarkDirty()
{
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cNotificationPopupWidget::CreatePixmap()
{
    mPixmapDirty = false;
    mPixmap = QPixmap(size());
    mPixmap.fill(Qt::transparent);
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    const double s = NotificationScale();
    painter.fillPath(TopRoundedRect(QRectF(rect()), kRadius * s), mLook.BorderColour);
    const QRectF inner(kEdge * s, kEdge * s, width() - 2 * kEdge * s, height() - kEdge * s);
    painter.fillPath(TopRoundedRect(inner, (kRadius - kEdge) * s), mFaceColour);
}

void cNotificationPopupWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty)
        CreatePixmap();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mPixmap);
}

void cNotificationPopupWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mLook.Clickable)
        return;
    mFaceColour = kFace.darker(200);
    MarkDirty();
}

void cNotificationPopupWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mLook.Clickable)
        return;
    if (cUIUtility::IsNearBounds(this, event))
        Q_EMIT MouseReleased(mLook.TaskType);
    mFaceColour = kFace;
    MarkDirty();
}

#include "moc_NotificationPopupWidget.cpp"
