#include "TouchScreen/Core/FormsMadeAhead.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

cFormsMadeAhead::cFormsMadeAhead(sWindow window, QObject* parent)
    : QObject(parent)
    , mWindow(std::move(window))
    , mPauseEnd(new QTimer(this))
{
    mPauseEnd->setSingleShot(true);
    // Its only job is to wake the loop, whose next idle turn goes on.
    connect(mPauseEnd, &QTimer::timeout, this, [] {});
}

cFormsMadeAhead::~cFormsMadeAhead()
{
    if (mIdleWatched && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

void cFormsMadeAhead::SetTopLevel(QWidget* window)
{
    // The application's filter, installed while there is work, sees the window's events first.
    if (window != mTopLevel)
        mTopLevelDrawn = false;
    mTopLevel = window;
}

bool cFormsMadeAhead::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        if (watched == mTopLevel)
            Stop();
        break;
    // The window's frame, painted as its exposure is handled or at its update request: the
    // start's drawing goes before any form.
    case QEvent::Expose:
        if (mTopLevel && watched == mTopLevel->windowHandle())
            mTopLevelDrawn = true;
        break;
    case QEvent::UpdateRequest:
        if (watched == mTopLevel)
            mTopLevelDrawn = true;
        break;
    // A person's input: what it asks for (often through queued calls) goes before the next form.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        mSinceShown.start();
        break;
    default:
        break;
    }
    return false;
}

void cFormsMadeAhead::Start(const std::vector<eMenuHandlerKind>& order)
{
    mQueue.clear();
    mTopLevelDrawn = false;
    for (eMenuHandlerKind kind : order)
        if (std::find(mQueue.begin(), mQueue.end(), kind) == mQueue.end())
            mQueue.push_back(kind);
    Connect(!mQueue.empty());
}

void cFormsMadeAhead::Stop()
{
    mQueue.clear();
    mPauseEnd->stop();
    Connect(false);
}

void cFormsMadeAhead::MenuShown(eMenuHandlerKind kind)
{
    mQueue.erase(std::remove(mQueue.begin(), mQueue.end(), kind), mQueue.end());
    mSinceShown.start();
    if (mQueue.empty())
        Stop();
}

void cFormsMadeAhead::Connect(bool idleWatched)
{
    if (idleWatched == mIdleWatched)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (dispatcher == nullptr)
        return;
    mIdleWatched = idleWatched;
    // Only while there is work: every event of the program passes an application's filter.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (idleWatched)
            application->installEventFilter(this);
        else
            application->removeEventFilter(this);
    }
    if (idleWatched) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &cFormsMadeAhead::LoopIdle);
        // A loop already idle blocks without telling: this turn counts as its first idle one.
        QTimer::singleShot(0, this, &cFormsMadeAhead::LoopIdle);
    } else {
        disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &cFormsMadeAhead::LoopIdle);
    }
}

// The loop has nothing else to do: the next form is begun in a turn of its own, which any input
// that arrives meanwhile still goes before.
void cFormsMadeAhead::LoopIdle()
{
    if (mStepQueued || mQueue.empty() || (mTopLevel && !mTopLevelDrawn))
        return;
    if (mSinceShown.isValid() && mSinceShown.elapsed() < kPauseAfterShownMs) {
        if (!mPauseEnd->isActive())
            mPauseEnd->start(int(kPauseAfterShownMs - mSinceShown.elapsed()) + 1);
        return;
    }
    // The incubation controller's own timer keeps the loop turning until its objects are whole.
    if (mWindow.incubatingCount && mWindow.incubatingCount() > 0)
        return;
    if (!mWindow.mayMake || !mWindow.mayMake())
        return;
    mStepQueued = true;
    QTimer::singleShot(0, this, &cFormsMadeAhead::MakeNext);
}

void cFormsMadeAhead::MakeNext()
{
    mStepQueued = false;
    if (mQueue.empty() || (mSinceShown.isValid() && mSinceShown.elapsed() < kPauseAfterShownMs))
        return;
    if (!mWindow.mayMake || !mWindow.mayMake() || (mWindow.incubatingCount && mWindow.incubatingCount() > 0))
        return;
    while (!mQueue.empty()) {
        const eMenuHandlerKind kind = mQueue.front();
        mQueue.pop_front();
        if (mWindow.isMade && mWindow.isMade(kind))
            continue;
        QElapsedTimer turn;
        turn.start();
        if (mWindow.make)
            mWindow.make(kind);
        mMade.push_back({kind, turn.nsecsElapsed()});
        break;
    }
    if (mQueue.empty())
        Connect(false);
}

#include "moc_FormsMadeAhead.cpp"
