#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ScenesUpdateFormBase.h"

#include <QList>
#include <QPointer>

#include <array>
#include <memory>

class cListboxControlDriverWrapper;
class cManualUpdateSafesPopup;
class cRadioButtonContainer;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cSceneUpdateBlockingWidget;
class cSceneUpdateSelectRangeForm;
class cSwitchWidget;
struct Ui_cScenesUpdateForm;

// The Scenes page's "Update" tab: writes the console's present settings into many stored scenes
// at once. The user chooses the scenes from all 500 or from the cue list (one by one, all, none
// or a range), the scope ("Manual", through the "Update Scope" grid, or "Auto Tracking" from a
// snapshot the scene managers take) and the mode ("Absolute" or "Relative"); "Apply" sends the
// update through the scene client and "Updating Scenes" covers the tab until both scene managers
// report. Locked, empty and, for taps and "All", role-forbidden scenes are never chosen. The
// update, the snapshot and the relative arithmetic are the scene managers'. GUI thread.
class cScenesUpdateForm : public cScenesUpdateFormBase
{
    Q_OBJECT

public:
    cScenesUpdateForm(const cControlData& controlData, cSceneManagerIntermediateClient* client, QWidget* parent);
    ~cScenesUpdateForm() override;

    void AboutToShowForm() override;

    // The scope as the overlay reads it: none until this form starts an update.
    Q_INVOKABLE cSceneManager::eSceneUpdateScope GetSceneUpdateScope() const { return mScope; }
    eSceneUpdateMode GetSceneUpdateMode() const override { return eSceneUpdateMode(int(mScope)); }

    const Ui_cScenesUpdateForm& Widgets() const { return *mUi; }
    cSceneUpdateSelectRangeForm* GetRangePopup() const { return mRangePopup; }
    cManualUpdateSafesPopup* GetUpdateScopePopup() const { return mScopePopup; }
    cPopupMessage* GetAutoScopeQuestion() const { return mAutoScopeQuestion; }
    cPopupMessage* GetUpdatingPopup() const { return mUpdating; }
    cPopupMessage* GetRelativeRefusedPopup() const { return mRelativeRefused; }
    bool IsCueListShown() const { return mCueListShown; }
    bool IsApplyAllowed() const { return mApplyAllowed; }

public Q_SLOTS:
    void SceneListItemClicked(int Index);
    void SelectScenesAllButtonPressed();
    void SelectScenesNoneButtonPressed();
    void SelectScenesRangeModePressed();
    void RelativeModeButtonPressed();
    void AbsoluteModeButtonPressed();
    void ManualScopeButtonPressed();
    void AutoScopeButtonPressed();
    void ApplyButtonPressed();
    void CancelButtonPressed();
    void SwitchToCueListEditor();
    void SelectedListChanged(cSwitchWidget* Button);
    void SceneHeaderChanged(UWORD SceneNumber);
    void CuelistChanged();
    void SceneUpdateCompleteSlot();
    void SelectedSceneListChangedSlot(bool UseCueList);
    void LastSceneRecalledChanged(UWORD SceneNumber);
    void AutoUpdateStatusChangedSlot(bool AutoUpdateActive);
    void SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges);
    void ManualScopeSafesPopupClosed();
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);
    // The answers of this form's popups; only the auto-tracking question acts on one.
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

private:
    void InitSceneListWidgets();
    void CreateUI();
    void CreatePopups();
    void ConnectSignalSlots();
    void SetAllScenesMode();
    void CurrentPlaylistButtonPressed();
    void UpdateCueListWidgetsToPlaylist();
    void UpdateButtonStates();
    void SetButtonsEnabled(bool selection, bool mode, bool apply, bool cancel);
    void StartAutoScopeTracking();
    void CancelAutoScopeTracking();
    void ApplyAllowedRange();
    void ChooseAbsolute();
    void RefuseRelative();
    bool RelativeRefused() const;
    void EndScope();

    // The scene of a row of the list shown; kNoScene past its end.
    UWORD SceneOfRow(int row) const;
    bool Locked(UWORD scene) const;
    bool HoldsData(UWORD scene) const;
    bool Selectable(UWORD scene) const;
    QList<UWORD> Selection() const;
    void StoreSelection(const QList<UWORD>& selection);
    void ShowHelpTag(const QString& tag);

    std::unique_ptr<Ui_cScenesUpdateForm> mUi;
    QPointer<cSceneManagerIntermediateClient> mClient;
    std::array<std::unique_ptr<cSceneListWidgetPainter>, kNumberOfUserScenes> mAllScenesPainters;
    std::array<std::unique_ptr<cSceneListWidgetPainter>, kNumberOfUserScenes> mCueListPainters;
    cRadioButtonContainer* mListMode = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cSceneUpdateSelectRangeForm* mRangePopup = nullptr;
    cManualUpdateSafesPopup* mScopePopup = nullptr;
    cSceneUpdateBlockingWidget* mUpdateBlock = nullptr;
    QPointer<cPopupMessage> mAutoScopeQuestion;
    QPointer<cPopupMessage> mUpdating;
    QPointer<cPopupMessage> mRelativeRefused;
    cSceneManager::eSceneUpdateScope mScope = cSceneManager::SCENE_UPDATE_SCOPE_NONE;
    bool mRecalled = false;
    bool mCueListShown = false;
    bool mApplyAllowed = false;
};
