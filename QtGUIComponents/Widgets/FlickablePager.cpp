#include "QtGUIComponents/Widgets/FlickablePager.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FlickablePagerTransition.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>

#include <cmath>

namespace {
constexpr int kDotSize = 10;
constexpr int kDotGap = 30;
constexpr int kDotTapMargin = 15;
} // namespace

cFlickablePager::cFlickablePager(QWidget* parent)
    : QWidget(parent)
    , mStateMachine(new QStateMachine(this))
    , mDragArea(new QWidget(this))
    , mTransition(new cFlickablePagerTransition(this))
{
    mTransition->hide();
    connect(mTransition, &cFlickablePagerTransition::AnimationComplete, this, &cFlickablePager::PageTransitionComplete);
    mDragArea->installEventFilter(this);
    CreatePixmaps();
    BuildStateMachine();
}

void cFlickablePager::BuildStateMachine()
{
    QState* onAPage = new QState(mStateMachine);
    QState* turning = new QState(mStateMachine);
    QState* dragging = new QState(mStateMachine);
    connect(onAPage, &QState::entered, this, &cFlickablePager::OnAPageEntered);
    connect(onAPage, &QState::exited, this, &cFlickablePager::OnAPageExited);
    connect(turning, &QState::entered, this, &cFlickablePager::FinishTransitionToPageEntered);
    connect(turning, &QState::exited, this, &cFlickablePager::FinishTransitionToPageExited);
    onAPage->addTransition(this, &cFlickablePager::PageButtonPressed, turning);
    onAPage->addTransition(this, &cFlickablePager::HorizontalMouseDrag, dragging);
    turning->addTransition(this, &cFlickablePager::PageTransitionComplete, onAPage);
    turning->addTransition(this, &cFlickablePager::DragAreaMouseDown, dragging);
    dragging->addTransition(this, &cFlickablePager::DragAreaMouseUp, turning);
    // A move while dragging stays in the state and moves the cube.
    QSignalTransition* move = new QSignalTransition(this, &cFlickablePager::DragAreaMouseMove);
    dragging->addTransition(move);
    connect(move, &QSignalTransition::triggered, this, &cFlickablePager::PartialTransitionMouseMove);
    mStateMachine->setInitialState(onAPage);
    mStateMachine->start();
}

void cFlickablePager::CreatePixmaps()
{
    const QColor shown(209, 211, 212);
    const QColor others = shown.darker(200);
    QPixmap* pixmaps[2] = {&mCurrentPageButtonPixmap, &mPageButtonPixmap};
    const QColor colours[2] = {shown, others};
    for (int i = 0; i < 2; ++i) {
        QPixmap dot(kDotSize, kDotSize);
        dot.fill(Qt::transparent);
        QPainter painter(&dot);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours[i]);
        painter.drawEllipse(QRectF(0, 0, kDotSize, kDotSize));
        painter.end();
        *pixmaps[i] = dot;
    }
}

QWidget* cFlickablePager::AddPage()
{
    QWidget* page = new QWidget(this);
    page->resize(width(), height() - mPageButtonBarHeight);
    mPages.append(page);
    page->setVisible(mPages.size() == 1);
    mDragArea->raise();
    Q_EMIT PageAdded();
    return page;
}

QRect cFlickablePager::GetPageButtonRect(int page) const
{
    const int n = mPages.size();
    const int w = mCurrentPageButtonPixmap.width();
    const int h = mCurrentPageButtonPixmap.height();
    const int left = width() / 2 - (n * w + n * kDotGap - kDotGap) / 2 + page * (w + kDotGap);
    const int top = height() - (h + mPageButtonBarHeight) / 2;
    return QRect(left, top, w, h);
}

void cFlickablePager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize area(width(), height() - mPageButtonBarHeight);
    mDragArea->resize(area);
    mTransition->resize(area);
    for (QWidget* page : mPages)
        page->resize(area);
}

void cFlickablePager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int page = 0; page < mPages.size(); ++page)
        painter.drawPixmap(GetPageButtonRect(page),
                           page == mCurrentPage ? mCurrentPageButtonPixmap : mPageButtonPixmap);
}

void cFlickablePager::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->localPos();
    if (position.y() <= height() - mPageButtonBarHeight || mPages.isEmpty())
        return;
    for (int page = 0; page < mPages.size(); ++page) {
        const QRect dot = GetPageButtonRect(page);
        if (position.x() > dot.left() - kDotTapMargin && position.x() < dot.right() + kDotTapMargin + 1) {
            mTargetPage = page;
            mTransitionTarget = page > mCurrentPage ? 1.0f : (page < mCurrentPage ? -1.0f : 0.0f);
            Q_EMIT PageButtonPressed();
            return;
        }
    }
}

bool cFlickablePager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mDragArea)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);

    QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
    // Passed on first: a move that starts a page drag still reaches the control it began on, and
    // leaving the page then lets that control go.
    const bool onAPage = mOnAPage;
    if (onAPage)
        PassOn(mouse);

    switch (type) {
    case QEvent::MouseButtonPress:
        if (!mMouseDown) {
            mPressX = std::round(mouse->localPos().x());
            mPressY = std::round(mouse->localPos().y());
        }
        mMouseDown = true;
        Q_EMIT DragAreaMouseDown();
        break;
    case QEvent::MouseButtonRelease:
        mMouseDown = false;
        Q_EMIT DragAreaMouseUp();
        break;
    case QEvent::MouseMove: {
        const double x = mouse->localPos().x();
        mDragDelta = int(std::round(x) - mPressX);
        if (x < 0 || x > width())
            Q_EMIT DragAreaMouseUp();
        else if (std::abs(mDragDelta) > mDragThreshold)
            Q_EMIT HorizontalMouseDrag();
        Q_EMIT DragAreaMouseMove();
        break;
    }
    default:
        break;
    }
    return onAPage;
}

void cFlickablePager::PassOn(QMouseEvent* event)
{
    const QPoint point = event->localPos().toPoint() + mDragArea->pos();
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* child = childAt(point);
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (child == nullptr || child == mDragArea || child == mTransition)
        return;
    const QPointF local = child->mapFromGlobal(event->globalPos());
    QApplication::postEvent(child, new QMouseEvent(event->type(), local, event->screenPos(), event->button(),
                                                   event->buttons(), event->modifiers()));
    if (event->type() == QEvent::MouseButtonPress)
        mPressedChild = child;
    else if (event->type() == QEvent::MouseButtonRelease)
        mPressedChild = nullptr;
}

void cFlickablePager::OnAPageEntered()
{
    mOnAPage = true;
    mCurrentPage = mTargetPage;
    mTransitionValue = 0.0f;
    if (QWidget* page = mPages.value(mCurrentPage))
        page->show();
    mTransition->hide();
    cDrawingUtility::Update(this);
}

void cFlickablePager::OnAPageExited()
{
    mOnAPage = false;
    // A control that got a press lets go without acting.
    if (mPressedChild) {
        const QPointF away(-1000, -1000);
        QApplication::postEvent(mPressedChild, new QMouseEvent(QEvent::MouseMove, away, away, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
        QApplication::postEvent(mPressedChild, new QMouseEvent(QEvent::MouseButtonRelease, away, away, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
        mPressedChild = nullptr;
    }
    const int n = mPages.size();
    if (n == 0)
        return;
    const int previous = mTargetPage < mCurrentPage ? mTargetPage : (mCurrentPage - 1 + n) % n;
    const int next = mTargetPage > mCurrentPage ? mTargetPage : (mCurrentPage + 1) % n;
    mTransition->CreatePixmaps(mPages.value(previous), mPages.value(mCurrentPage), mPages.value(next));
    mTransition->SetValue(mTransitionValue);
    mTransition->show();
    mTransition->raise();
    if (QWidget* page = mPages.value(mCurrentPage))
        page->hide();
}

void cFlickablePager::FinishTransitionToPageEntered()
{
    mTransition->Animate(mTransitionValue, mTransitionTarget);
}

void cFlickablePager::FinishTransitionToPageExited()
{
    mTransition->StopAnimation();
    mTransitionStartValue = mTransition->GetValue();
}

void cFlickablePager::PartialTransitionMouseMove()
{
    const int n = mPages.size();
    if (n == 0 || width() == 0)
        return;
    mTransitionValue = mTransitionStartValue - float(mDragDelta) / float(width());
    if (mTransitionValue > 0.25f && mDragDelta < 0) {
        mTransitionTarget = 1.0f;
        mTargetPage = (mCurrentPage + 1) % n;
    } else if (mTransitionValue < -0.25f && mDragDelta >= 0) {
        mTransitionTarget = -1.0f;
        mTargetPage = (mCurrentPage - 1 + n) % n;
    } else {
        mTransitionTarget = 0.0f;
        mTargetPage = mCurrentPage;
    }
    mTransition->SetValue(mTransitionValue);
}

#include "moc_FlickablePager.cpp"
