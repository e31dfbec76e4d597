#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Corners/CornerScenePanel.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QString>
#include <QTimer>

class cChannelIndicationToolbarWidget;
class cPopupMessage;
class cSceneManagerIntermediateClient;

// The touch screen's north-west corner. A processing screen shows the selected channel's toolbar;
// a settings or external screen the current or the last recalled scene, as the surface's
// preference chooses; a unified screen the toolbar, with the chosen scene sliding down over it
// whenever the scenes change and back up 2500 ms after the last change. A Go flashes the current
// scene's name red. The north-east corner follows this one through the three signals.
class cNorthWestCornerForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kSlideMs = 400;
    static constexpr int kIndicationMs = 2500;
    static constexpr int kGoFlashMs = 500;
    static constexpr int kRepaintMs = 20;

    cNorthWestCornerForm(const cControlData& controlData, QWidget* parent);
    ~cNorthWestCornerForm() override;

    // Asks for a slide of the scene panel, down over the toolbar or back up. A downward one on the
    // current scene runs only when a scene changed since the last.
    void AnimateSceneIndication(bool AnimateDown);
    // On a touch screen shown full screen, not in a window of its own, the corner repaints itself
    // every 20 ms for the rest of its life (what its children leave uncovered: they repaint
    // themselves as they change); null on a windowed one. The timer rests while a shown child
    // covers the whole corner, when such a repaint would draw nothing, and runs again as soon as
    // a child's hiding, move or resize uncovers any of it.
    QTimer* GetRepaintTimer() const { return mRepaintTimer; }
    // True when a shown child covers the whole corner.
    bool IsCoveredByAChild() const;

    // Null where the screen type has none.
    cChannelIndicationToolbarWidget* GetToolbar() const { return mToolbar; }
    const sCornerScenePanel& GetCurrentScenePanel() const { return mCurrent; }
    const sCornerScenePanel& GetLastScenePanel() const { return mLast; }
    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup.data(); }
    // The slide in progress, null when none.
    QPropertyAnimation* GetRunningSlide() const { return mRunningSlide.data(); }
    QTimer& GetHideTimer() { return mHideTimer; }
    QTimer& GetGoTimer() { return mGoTimer; }
    bool IsGoPending() const { return mGoPending; }
    bool IsDisplayingLastRecalled() const { return mDisplayLastRecalled; }
    UWORD GetCurrentSceneNumber() const { return mCurrentSceneNumber; }

    // Set by the scenes form of a unified screen while it is shown: the scenes are on show there,
    // so the corner slides nothing down.
    bool mScenesScreenShown = false;

Q_SIGNALS:
    void StartAnimateSceneIndication(bool AnimateDown);
    void GoTimerStarted();
    void GoTimerComplete();

public Q_SLOTS:
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void GoTimeout();
    void SceneGoButtonPressed();
    void HideSceneIndication();
    void ShowSceneIndication();
    void FinishedAnimating();
    void AnimationDeleted();
    void PermissionBlocked() override;
    void SceneDisplayLastRecalledChange(bool State);
    void SetLastSceneName();
    void RepaintOwnArea();

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rests the repaint timer while the corner is covered, runs it otherwise.
    void FollowCoverage();
    void CreateToolbar();
    void CreateCurrentSceneWidgets(cSceneManagerIntermediateClient* scenes);
    void CreateLastSceneWidgets(cSceneManagerIntermediateClient* scenes);
    void FollowPreference();
    void ShowChosenPanel();
    void CreatePermissionPopup();
    // The name fitted to the current scene's two lines.
    void SetCurrentSceneName(const QString& name) { mCurrent.SetName(name); }
    // The Go flash on the current scene, once the panel is down.
    void StartGoFlash();
    // A downward slide and the indication's 2500 ms, unless the scenes form is on show.
    void IndicateDown();

    cChannelIndicationToolbarWidget* mToolbar = nullptr;
    QTimer* mRepaintTimer = nullptr;
    QPointer<cPopupMessage> mPermissionPopup;
    sCornerScenePanel mCurrent;
    sCornerScenePanel mLast;
    UWORD mCurrentSceneNumber = 0;
    UWORD mGoSceneNumber = 0;
    QPointer<QWidget> mAnimatedPanel;
    QPointer<QPropertyAnimation> mRunningSlide;
    QTimer mHideTimer;
    bool mIndicationDue = false;
    bool mDisplayLastRecalled = false;
    QTimer mGoTimer;
    bool mGoPending = false;
};
