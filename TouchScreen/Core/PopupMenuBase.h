#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class QAbstractAnimation;
class QParallelAnimationGroup;
class cFormBase;
class cListSelectionWidget;

// The base of the touch screen's slide-out menus: a panel that slides in from one edge of its
// parent over 400 ms and back out again, optionally fading in the blocking overlay behind it. It
// owns the slide and its open/closed state; a concrete menu gives the content (SetMenuContainer),
// the shaded flag and how it goes on and off a display layer. Closed, opening, open and closing
// are exclusive; a close or open half-way through the other slide reverses from where the panel
// stands. GUI thread only.
class cPopupMenuBase : public QWidget, public cHelpLinkedObject, protected cControlData
{
    Q_OBJECT

public:
    enum PulloutSide
    {
        PULLOUT_TOP = 0,
        PULLOUT_BOTTOM = 1,
        PULLOUT_RIGHT = 2,
        PULLOUT_LEFT = 3,
    };

    static constexpr int kSlideMs = 400;
    // The overlay's opacity when fully open, of 255: two thirds.
    static constexpr int kShadedAlpha = 170;

    cPopupMenuBase(const cControlData& controlData, QWidget* parent, PulloutSide side);
    cPopupMenuBase(cFormBase* form, PulloutSide side);
    ~cPopupMenuBase() override;

    // Installs the already sized content and lays out the slide in the parent. Called once.
    void SetMenuContainer(QWidget* container);
    // How far the panel stands from its closed position towards the open one, 0 to 1.
    float GetCurrentOpenFraction() const;

    void AddListSelectionWidget(cListSelectionWidget* widget);
    void RemoveListSelectionWidget(cListSelectionWidget* widget);

    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return mClosed; }
    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsShaded() const { return mShaded; }
    PulloutSide GetSide() const { return mSide; }
    QPoint GetClosedPosition() const { return mClosedPosition; }
    QWidget* GetSlidingPanel() const { return mSlidingPanel; }
    QWidget* GetMenuContainer() const { return mMenuContainer; }
    // The running open or close slide, null when none runs.
    QAbstractAnimation* GetCurrentAnimation() const;

public Q_SLOTS:
    virtual void Open();
    virtual void Close();
    void ForceClose();
    void ToggleDisplayState();
    // A press on the blocking overlay: closes while open or opening.
    void ExternalCloseRequest(QPoint Point);

Q_SIGNALS:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool IsOpen);
    void IsClosedHasChanged(bool IsClosed);

protected:
    // Puts the menu on a display layer and makes it visible.
    virtual void AddToLayer() = 0;
    // Takes it off that layer.
    virtual void RemoveFromLayer() = 0;

    void AbortOpening();
    void AbortClosing();
    void AbortAnimation();
    void DoAddLayer();
    // Consumes presses, moves and touches on the menu itself while it is fully open, so that
    // they do not reach what lies beneath.
    bool event(QEvent* event) override;

    bool mShaded = false;

private Q_SLOTS:
    void FinishedOpening();
    void FinishedClosing();
    void AnimationDeleted();

private:
    void PrivateClose(bool animate);
    void DisconnectExternalController() const;
    // The slide of the panel towards target and, when shaded, of the overlay's opacity.
    void StartAnimation(QPoint target, int targetAlpha, void (cPopupMenuBase::*finished)());

    QWidget* mMenuContainer = nullptr;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    QList<cListSelectionWidget*> mListSelectionWidgets;
    QParallelAnimationGroup* mCurrentAnimation = nullptr;
    PulloutSide mSide;
    QPoint mClosedPosition;
    QPoint mOpenPosition;
    QWidget* mSlidingPanel;
};
