#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Scenes/SafesUnsavedChanges.h"

#include <QPointer>

class cQuickScenesWidget;
class cUISceneSafeManager;

// The recall filter of one stored scene: what recalling that scene leaves alone, edited in the
// shared safes grid's recall filter value. The scene manager page gives it the scene (its number,
// the index + 1) and its lock; the form asks the scene client for both sides' filters, writes each
// into the grid as it arrives, and hands the grid back as the two records when the page stores
// them. Apply and Cancel, or the answer to "Unsaved Changes", ask the page to close it.
class cRecallSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 560;

    // A null grid is the holder's safes models' one, asked for when the view is made; without a
    // grid the form has no view.
    cRecallSceneSafesForm(cUISceneSafeManager* safes, const cControlData& controlData, QWidget* parent);
    ~cRecallSceneSafesForm() override;

    // Scene numbers count from 1. One outside the stored scenes (0xFFFF when none is selected) is
    // kept, but nothing is asked for and the grid keeps what it shows.
    void SetScene(UWORD sceneNumber);
    UWORD GetSceneNumber() const { return mScene; }
    QString GetTitle() const;
    void SetLocked(bool locked);
    bool IsLocked() const;

    // The grid's recall filter values over the records last received; flags without a cell keep
    // the received ones. The page stores what they point at.
    cStageBoxSceneSafesOrRecallFilter* GetStageBoxSceneSafesOrRecallFilter();
    cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter();

    // True while the grid equals the records last received; otherwise asks "Unsaved Changes" and
    // answers false: Apply or Discard closes the form and resumes the page's tab change.
    bool TabCanClose() override;
    // Made on first need, by a tab change or by this call.
    cPopupMessage* GetUnsavedChangesPopup();
    // Made, with the safes grids, on the form's first show, first scene, first lock or this call;
    // null without a grid and safes models.
    cQuickScenesWidget* GetView();

Q_SIGNALS:
    void RequestToClose(bool ApplyChanges);

public Q_SLOTS:
    // The scene client's reports; each loads the record the client received last, whatever scene
    // the report names.
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);
    void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeView();
    void PlaceView();

    // The holder's, which a new system replaces.
    QPointer<cUISceneSafeManager> mSceneSafeManager;
    // A child of the form, deleted first with it.
    cQuickScenesWidget* mQuickScenesWidget = nullptr;
    cStageBoxSceneSafesOrRecallFilter mStageBoxFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    cSafesUnsavedChanges mUnsavedChanges;
    UWORD mScene = 0;
};
