#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class cBindingTable;
class cCopyFilterForm;
class cKeyboardForm;
class cPermissionBlockingWidget;
class cPreferencesManagerClient;
class cRadioButtonContainer;
class cRecallSceneSafesForm;
class cSceneListWidgetPainter;
class cSceneManagerIntermediateClient;
class cEmbeddedPatchRecallForm;
class cFormContextMenu;
class cSceneRecallCustomMIDIForm;
class cSwitchWidget;
class cUISceneCustomMIDI;
struct Ui_cScenesForm;

// The Scenes page's "Scene Manager" tab: the 500 scenes of the show, or the current cue list,
// with the current and go rows, the name, description and lock of the current scene, and the
// scene commands (Go, Undo Go, Store, Delete, Copy, Paste, Lock, the recall filter and the
// custom MIDI string). Every command goes through the scene client to the surface's scene front
// end, and the form shows only what the client reports back. Commands that overwrite or recall
// ask first, as the scene preferences say. GUI thread.
class cScenesForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kNoSceneSelected = 0xFFFE;
    static constexpr eUserPermissions kSceneEditPermission = eUserPermissions(33);
    // The switches of the Scene Options menu: the top row left to right, then the bottom row.
    enum eSceneOption
    {
        kSceneOverwriteConfirmation,
        kSceneRecallConfirmation,
        kDisplayLastRecalled,
        kDisableSurfaceControls,
        kAutoStore,
        kTrackEmbedded,
        kAutoIncrement,
        kGoOnTouch,
        kSceneOptionCount
    };
    static constexpr eUserPermissions kSceneStorePermission = eUserPermissions(34);
    static constexpr eUserPermissions kSceneRecallPermission = eUserPermissions(35);
    static constexpr int kNameLength = 20;
    static constexpr int kDescriptionLength = 300;
    static constexpr int kDescriptionLines = 6;

    enum eKeyboardMode : int { KEYBOARD_NONE = 0, KEYBOARD_NAME = 1, KEYBOARD_DESCRIPTION = 2 };
    // The question a confirmation asks, and what its "Yes" does.
    enum eConfirmation : int {
        CONFIRM_NONE,
        CONFIRM_DELETE,
        CONFIRM_RECALL,
        CONFIRM_UNDO,
        CONFIRM_OVERWRITE,
        CONFIRM_PASTE,
        CONFIRM_UNLOCK,
    };

    cScenesForm(const cControlData& controlData, cSceneManagerIntermediateClient* client, QWidget* parent);
    ~cScenesForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    bool TabCanClose() override;

    // The widgets, for the page and the tests.
    const Ui_cScenesForm& Widgets() const { return *mUi; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    eKeyboardMode GetKeyboardMode() const { return mKeyboardMode; }
    cPopupMessage* GetConfirmation() const { return mConfirmation; }
    // Shown while the rack and the surface copy a recall filter to other scenes; null otherwise.
    cPopupMessage* GetCopyFilterProgress() const { return mCopyFilterProgress; }
    eConfirmation GetConfirmationKind() const { return mConfirmationKind; }
    // The "Scene Options" menu, the form's context menu, and its switches in menu order.
    cFormContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cSwitchWidget* GetOptionSwitch(int index) const;
    cPermissionBlockingWidget* GetOptionBlock(int index) const;
    cRecallSceneSafesForm* GetRecallSafesForm() const { return mRecallSafes; }
    // Made with the form, hidden until Copy Filter is pressed.
    cCopyFilterForm* GetCopyFilterForm() const { return mCopyFilter; }
    cSceneRecallCustomMIDIForm* GetCustomMIDIPopup() const { return mCustomMIDIPopup; }
    cEmbeddedPatchRecallForm* GetEmbeddedRecallPopup() const { return mEmbeddedRecallPopup; }
    bool IsCueListShown() const { return mCueListShown; }
    bool AreButtonsEnabled() const { return mButtonsEnabled; }
    UWORD GetCurrentSceneSlot() const { return mCurrentSceneSlot; }
    // The slot of the selected row: kNoSceneSelected, traced, when no row is selected.
    UWORD SelectedSlot() const;
    // The name as the name field shows it: shortened with "..." to the room beside its icon.
    QString FittedName(const QString& name) const;

public Q_SLOTS:
    void SelectedListChanged(cSwitchWidget* Button);
    void SelectedSceneListChangedExternally(bool UseCueList);
    void CuelistChanged();
    void SelectedSceneChanged(bool IndexChanged);
    void SceneListItemClicked(int Index);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void SceneRecalled(QString SceneName, UWORD SceneNumber);
    void LastSceneRecalledChanged(UWORD SceneNumber);
    void StageBoxSceneRecallCrossFadeUpdated();
    void SceneRecallActiveUpdated();
    void CopyFilterStarted();
    void CopyFilterProgressUpdated(UBYTE Progress);
    void CopyFilterComplete();
    void SceneUpdateAutoScopeActiveStatusChangedSlot(bool AutoUpdateActive);
    void StageBoxSceneRecallFilterReceived();
    void RecallSafesClosing(bool ApplyChanges);
    void CopyFilterFormClosing(bool ApplyChanges);
    void InputOrMixerConfigurationChanged();
    void PermissionChanged(bool Granted, eUserPermissions Permission, bool Initial);
    void CurrentRoleChanged(UBYTE RoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

    void RecallButtonPressed();
    void UndoRecallButtonPressed();
    void StoreButtonPressed();
    void DeleteButtonPressed();
    void CopyButtonPressed();
    void PasteButtonPressed();
    void LockButtonPressed();
    void RecallSafesPressed();
    void CopyFilterButtonPressed();
    void EmbeddedPatchRecallButtonPressed();
    void CustomMidiStringButtonPressed();
    void CustomMidiStringApply(std::vector<UBYTE> MIDIString);
    void EditCueListPressed();
    void EmbeddedPatchRecallFormState(bool Displaying);

    // The scene preferences as the surface holds them, shown on the Scene Options menu.
    void SceneStoreConifmrationChange(bool State);
    void SceneRecallConifmrationChange(bool State);
    void SceneDisplayLastRecalledChange(bool State);
    void SceneAutoUpdateChange(bool State);
    void SceneAutoIncrementChange(bool State);
    void SceneMoveCurrentWithEmbedded(bool State);
    void SceneGoOnTouchChange(bool State);
    void SceneDisableSurfaceControlsChange(bool State);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    // Building (ScenesForm.cpp).
    void CreateUI();
    void CreatePermissionBlocks();
    void BindControls();
    void ConnectSignalSlots();
    // The Scene Options menu and its eight switches, each setting its scene preference
    // (ScenesFormOptions.cpp).
    void CreateOptionsMenu();
    // Each scene preference's change to the slot that moves its switch on the options menu.
    void ConnectOptionsMenu();
    void ShowOptionState(int index, bool state);
    void ShowAllScenes();
    void ShowCueList();
    void RebuildCueListPainters();
    void SetButtonsEnabled(bool enabled);
    void ApplyLockState(UWORD slot);
    void ShowLockState(bool locked);
    void ShowSceneText(UWORD slot);
    void ApplyAllowedRange();
    // On a unified screen the north-west corner slides no scene down while the list is shown.
    void TellNorthWestCorner(bool shown) const;
    void OpenKeyboard(eKeyboardMode mode);
    void CloseKeyboard();

    // Commands and their questions (ScenesFormCommands.cpp).
    void Confirm(eConfirmation kind, UWORD slot);
    void CarryOut(eConfirmation kind, UWORD slot);
    void ToggleLock(UWORD slot);
    bool SlotHoldsData(UWORD slot) const;
    bool SlotLocked(UWORD slot) const;
    QString SceneText(UWORD slot) const;
    cPreferencesManagerClient* Preferences() const;
    void ReleaseList();
    // Lets the screen's rotary go from whatever control it drives: an editor covers them all.
    void ReleaseExternalControl();
    void TakeBackList();
    // The list goes back to the screen's controller only while no editor or popup shows over it.
    bool OverlayShown() const;
    // The help viewer would describe the page that was under it: it closes when the page changes.
    void ShowHelpSubTag(const QString& tag);
    // While a question is open the screen keys' changes wait, on the screens that change pages.
    void HoldScreenChanges(bool hold);
    // Puts up the "Copying recall filter" popup anew, drawn at once.
    void ShowCopyFilterProgress();

    QPointer<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<Ui_cScenesForm> mUi;
    std::vector<std::unique_ptr<cSceneListWidgetPainter>> mAllScenesPainters;
    std::array<std::unique_ptr<cSceneListWidgetPainter>, kNumberOfUserScenes> mCueListPainters;
    cRadioButtonContainer* mListMode = nullptr;
    std::vector<cPermissionBlockingWidget*> mBlocks;
    cKeyboardForm* mKeyboard = nullptr;
    eKeyboardMode mKeyboardMode = KEYBOARD_NONE;
    QPointer<cPopupMessage> mConfirmation;
    QPointer<cPopupMessage> mCopyFilterProgress;
    // The progress popup was put up at Apply, before the copy's start came.
    bool mCopyFilterProgressAwaitsStart = false;
    eConfirmation mConfirmationKind = CONFIRM_NONE;
    UWORD mConfirmationSlot = kNoSceneSelected;
    bool mHoldingScreenChanges = false;
    cFormContextMenu* mOptionsMenu = nullptr;
    std::array<cSwitchWidget*, kSceneOptionCount> mOptionSwitches{};
    std::array<cPermissionBlockingWidget*, kSceneOptionCount> mOptionBlocks{};
    cRecallSceneSafesForm* mRecallSafes = nullptr;
    cCopyFilterForm* mCopyFilter = nullptr;
    cSceneRecallCustomMIDIForm* mCustomMIDIPopup = nullptr;
    cEmbeddedPatchRecallForm* mEmbeddedRecallPopup = nullptr;
    cUISceneCustomMIDI* mCustomMIDIClient = nullptr;
    // The cross-fade time field's link to the current scene's time, and the list's rotary.
    std::unique_ptr<cBindingTable> mBindings;
    bool mButtonsEnabled = true;
    bool mRecallSafesShown = false;
    bool mCopyFilterShown = false;
    bool mEmbeddedRecallDisplaying = false;
    bool mCueListShown = false;
    const bool mExternalScreen;
    const bool mUnifiedScreen;
    UWORD mCurrentSceneSlot = 0;
};
