#pragma once

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QPointer>

class cUISceneSafeManager;

// The recall filter of one scene, edited over the scene manager: both sides' filter records, the
// scene they belong to and whether the scene is locked. The scene manager gives it the scene
// (its number, slot + 1), shows it once the filters have arrived and stores what it returns.
// While it holds unapplied changes a tab change asks first, and goes on after the answer.
class cRecallSceneSafesForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cRecallSceneSafesForm(cUISceneSafeManager* safes, const cControlData& controlData, QWidget* parent);
    ~cRecallSceneSafesForm() override;

    // Scene numbers are slot + 1; 0 and numbers past 500 are traced and ignored.
    void SetScene(UWORD sceneNumber);
    UWORD GetSceneNumber() const { return mSceneNumber; }
    const QString& GetTitle() const { return mTitle; }
    void SetLocked(bool locked) { mLocked = locked; }
    bool IsLocked() const { return mLocked; }

    const cStageBoxSceneSafesOrRecallFilter* GetStageBoxSceneSafesOrRecallFilter() const { return &mStageBoxFilter; }
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const { return &mSurfaceFilter; }
    // The grid's edits: the filters as they stand, and whether they differ from the scene's.
    void SetFilters(const cStageBoxSceneSafesOrRecallFilter& stageBox, const cSurfaceSceneSafesOrRecallFilter& surface,
                    bool changed);
    bool HasUnappliedChanges() const { return mChanged; }

    // True without unapplied changes; otherwise asks "Unsaved Changes" and answers false: the
    // answer closes the editor (applying or not) and resumes the tab change.
    bool TabCanClose() override;
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChanges; }

Q_SIGNALS:
    void RequestToClose(bool ApplyChanges);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    cUISceneSafeManager* mSafes;
    UWORD mSceneNumber = 0;
    QString mTitle;
    bool mLocked = false;
    bool mChanged = false;
    cStageBoxSceneSafesOrRecallFilter mStageBoxFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    QPointer<cPopupMessage> mUnsavedChanges;
};
