#pragma once

#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <vector>

class QTimer;
class QWidget;

// Makes the forms of a window's menus before their first visit, in the event loop's idle time:
// one menu's form per idle turn, so that a press, a key or a close waiting in the loop is
// answered before the next form is begun. A menu shown meanwhile (a press) leaves the queue, and
// nothing further is begun until its form is whole and a moment has passed, so the press's form
// is finished next. While QML objects still incubate (a form's strips made asynchronously) no
// other form is begun either. GUI thread only.
class cFormsMadeAhead : public QObject
{
    Q_OBJECT

public:
    // What the window answers for the work; each is asked on every idle turn.
    struct sWindow
    {
        // Whether forms may be made now: the user interface built and mapped, no recall, no build
        // and no teardown under way.
        std::function<bool()> mayMake;
        // Whether the menu has its form already (or has no handler).
        std::function<bool(eMenuHandlerKind kind)> isMade;
        // Makes the menu's form without showing it.
        std::function<void(eMenuHandlerKind kind)> make;
        // How many QML objects are still being made asynchronously.
        std::function<int()> incubatingCount;
    };

    // After a press (any person's input, or a menu shown outside this work), how long what it
    // asked for has the loop to itself before the next form is begun.
    static constexpr int kPauseAfterShownMs = 250;

    cFormsMadeAhead(sWindow window, QObject* parent = nullptr);
    ~cFormsMadeAhead() override;

    // Queues the menus in the order given (heaviest and likeliest first) and works through them
    // in idle time; a menu already made is left out. A second start queues again.
    void Start(const std::vector<eMenuHandlerKind>& order);
    // Nothing more is begun (a close, a teardown, a recall tearing the menus down).
    void Stop();
    // The top-level window the menus show in (the editor's main window): the work begins once it
    // has drawn its first frame since the start, and its close stops the work before the close
    // is handled, so that the close waits for no form.
    void SetTopLevel(QWidget* window);
    // A menu was shown or asked for outside this work: it is not made again, and the next form
    // waits until the shown one is whole.
    void MenuShown(eMenuHandlerKind kind);

    bool IsWorking() const { return !mQueue.empty(); }
    // The menus still to make, in the order they will be made.
    std::vector<eMenuHandlerKind> Queued() const { return {mQueue.begin(), mQueue.end()}; }
    // A menu made here and how long its turn held the loop: the longest a press waits.
    struct sMadeForm
    {
        eMenuHandlerKind mKind;
        qint64 mNanoseconds;
    };
    // In the order they were made.
    const std::vector<sMadeForm>& Made() const { return mMade; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void LoopIdle();

private:
    void MakeNext();
    void Connect(bool idleWatched);

    sWindow mWindow;
    std::deque<eMenuHandlerKind> mQueue;
    std::vector<sMadeForm> mMade;
    bool mIdleWatched = false;
    bool mStepQueued = false;
    // Since the last input or menu shown outside this work; not started before any.
    QElapsedTimer mSinceShown;
    // Wakes the loop when a pause ends, in a loop with nothing else to do.
    QTimer* mPauseEnd = nullptr;
    QPointer<QWidget> mTopLevel;
    bool mTopLevelDrawn = false;
};
