#include "QtGUIComponents/Widgets/FlickablePagerTransition.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// A whole page turn takes this long.
constexpr float kTurnMilliseconds = 400.0f;
constexpr int kAnimationTickMilliseconds = 20;

QPixmap Turned(const QPixmap& pixmap, double radians)
{
    QTransform turn;
    turn.rotateRadians(radians, Qt::YAxis);
    return pixmap.transformed(turn, Qt::SmoothTransformation);
}
} // namespace

cFlickablePagerTransition::cFlickablePagerTransition(QWidget* parent)
    : QWidget(parent)
    , mAnimationTimer(new QTimer(this))
    , mAnimationClock(MonotonicMillisecondClock())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mAnimationTimer->setInterval(kAnimationTickMilliseconds);
    connect(mAnimationTimer, &QTimer::timeout, this, &cFlickablePagerTransition::UpdateAnimation);
    mLastTick = mAnimationClock();
}

void cFlickablePagerTransition::SetClock(tMillisecondClock clock)
{
    if (!clock)
        return;
    mAnimationClock = std::move(clock);
    mLastTick = mAnimationClock();
}

void cFlickablePagerTransition::CreatePixmaps(QWidget* previous, QWidget* current, QWidget* next)
{
    mPreviousPixmap = previous != nullptr ? previous->grab() : QPixmap();
    mCurrentPixmap = current != nullptr ? current->grab() : QPixmap();
    mNextPixmap = next != nullptr ? next->grab() : QPixmap();
}

void cFlickablePagerTransition::Animate(float from, float to)
{
    mValue = from;
    mTargetValue = to;
    mLastTick = mAnimationClock();
    mAnimationTimer->start();
}

void cFlickablePagerTransition::StopAnimation()
{
    mAnimationTimer->stop();
}

bool cFlickablePagerTransition::IsAnimating() const
{
    return mAnimationTimer->isActive();
}

void cFlickablePagerTransition::SetValue(float value)
{
    mValue = value;
    cDrawingUtility::Update(this);
}

void cFlickablePagerTransition::UpdateAnimation()
{
    const qint64 now = mAnimationClock();
    const float step = float(now - mLastTick) / kTurnMilliseconds;
    mLastTick = now;
    if (std::fabs(mValue - mTargetValue) < step) {
        mAnimationTimer->stop();
        mValue = 0.0f;
        Q_EMIT AnimationComplete();
        return;
    }
    mValue += mValue < mTargetValue ? step : -step;
    cDrawingUtility::Update(this);
}

void cFlickablePagerTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    RotationTransition(painter);
}

void cFlickablePagerTransition::RotationTransition(QPainter& painter)
{
    cDrawingUtility::SetHighQuality(painter);
    const double w = mCurrentPixmap.width();
    const double v = mValue;
    if (v > 0.0) {
        const double theta = std::acos(1.0 - std::min(v, 2.0));
        painter.drawPixmap(int(w / 2 * (1 - std::cos(theta) - std::sin(theta))), 0, Turned(mCurrentPixmap, theta));
        painter.drawPixmap(int(w / 2 * (1 - std::sin(theta) + std::cos(theta))), 0,
                           Turned(mNextPixmap, theta - cDrawingUtility::PI / 2));
    } else {
        const double theta = std::acos(std::max(v, -2.0) + 1.0);
        painter.drawPixmap(int(w / 2 * (1 + std::sin(theta) - std::cos(theta))), 0, Turned(mCurrentPixmap, -theta));
        painter.drawPixmap(int(w / 2 * (1 - std::sin(theta) - std::cos(theta))), 0,
                           Turned(mPreviousPixmap, cDrawingUtility::PI / 2 - theta));
    }
}

void cFlickablePagerTransition::TranslateAndShrinkTransition(QPainter& painter)
{
    cDrawingUtility::SetHighQuality(painter);
    const double w = width();
    const double travelled = std::fabs(mValue);
    // Full size at either end, 90 % from a quarter to three quarters of the way.
    double scale = 1.0;
    if (travelled < 0.25)
        scale = 1.0 - 0.4 * travelled;
    else if (travelled > 0.75)
        scale = 0.9 + 0.4 * (travelled - 0.75);
    else
        scale = 0.9;
    const QPixmap* pages[3] = {&mPreviousPixmap, &mCurrentPixmap, &mNextPixmap};
    for (int i = 0; i < 3; ++i) {
        const double left = (i - 1) * w - mValue * w;
        QRectF target(left, 0, pages[i]->width(), pages[i]->height());
        const QPointF centre = target.center();
        target.setSize(target.size() * scale);
        target.moveCenter(centre);
        painter.drawPixmap(target, *pages[i], QRectF(pages[i]->rect()));
    }
}

QPointF cFlickablePagerTransition::RotateClockwise(QPointF point, float angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QPointF(point.x() * c - point.y() * s, point.x() * s + point.y() * c);
}

#include "moc_FlickablePagerTransition.cpp"
