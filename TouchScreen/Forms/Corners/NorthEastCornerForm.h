#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Corners/CornerScenePanel.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QString>

class cMixChannelIndicationToolbarWidget;

// The touch screen's north-east corner. A processing screen shows the current mix channel's
// toolbar; a settings or external screen the next scene, the one a Go recalls; a unified screen
// the toolbar, with the next scene sliding down over it and flashing red together with the
// north-west corner, whose signals the window connects to the slots here.
class cNorthEastCornerForm : public cFormBase
{
    Q_OBJECT

public:
    cNorthEastCornerForm(const cControlData& controlData, QWidget* parent);
    ~cNorthEastCornerForm() override;

    // Shows a name in the Next panel, fitted to its two lines.
    void SetSceneName(const QString& name);

    // Null where the screen type has none.
    cMixChannelIndicationToolbarWidget* GetToolbar() const { return mToolbar; }
    const sCornerScenePanel& GetNextScenePanel() const { return mNext; }
    QPropertyAnimation* GetRunningSlide() const { return mRunningSlide.data(); }
    UWORD GetGoSceneNumber() const { return mGoSceneNumber; }

public Q_SLOTS:
    void GoTimerStarted();
    void GoTimerComplete();
    void AnimateSceneIndication(bool AnimateDown);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void FinishedAnimating();
    void AnimationDeleted();

private:
    void CreateToolbar();
    void CreateNextSceneWidgets();

    cMixChannelIndicationToolbarWidget* mToolbar = nullptr;
    sCornerScenePanel mNext;
    UWORD mGoSceneNumber = 0;
    QPointer<QPropertyAnimation> mRunningSlide;
};
