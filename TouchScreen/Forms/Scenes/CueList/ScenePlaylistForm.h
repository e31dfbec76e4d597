#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidgetListener.h"
#include "TouchScreen/Forms/Scenes/CueList/CueListWidgetManager.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QDropEvent;
class cDragAndDropScenesListboxWidget;
class cKeyboardForm;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cLoadPlaylistForm;
class cManagePlaylistForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneListWidgetPainter;
class cSceneListWidgetPainterWithDelete;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUpdatePlaylistForm;
struct Ui_cScenePlaylistForm;

// The Cue List Editor tab of the Scenes page: all 500 scenes on the left, the current cue list on
// the right. Scenes are dragged from the left into the cue list; an entry is removed with its
// row's delete button and moved with Move Up and Move Down. The list can be cleared, saved under
// a name, and loaded, updated and deleted as named files through three popups.
//
// The surface holds the truth: every change sends the whole list with SetCuelist, and every list
// the surface reports rebuilds the right list from the client's copy, keeping the selected
// position. GUI thread only; the client's reports arrive queued.
class cScenePlaylistForm : public cFormBase, public cDragAndDropScenesListboxWidgetListener
{
    Q_OBJECT

public:
    static constexpr int kMaximumNameLength = 20;

    cScenePlaylistForm(cSceneManagerIntermediateClient* client, const cControlData& controlData,
                       QWidget* parent = nullptr);
    ~cScenePlaylistForm() override;

    // A drop onto the cue list: inserts the dragged scene at the row boundary nearest the drop.
    void ItemDropped(cDragAndDropScenesListboxWidget* list, QDropEvent* event) override;

    // The position the selection of the cue list mirrors, -1 for none.
    int GetSelectedPosition() const { return mSelectedPosition; }
    const cCueListWidgetManager& GetCueListModel() const { return mCueList; }

    cDragAndDropScenesListboxWidget* GetAllScenesList() const;
    cDragAndDropScenesListboxWidget* GetCueListList() const;
    cTextDisplay* GetCueListTitle() const;
    cLabeledComponent* GetDropHint() const;
    cSwitchWidget* GetSaveButton() const;
    cSwitchWidget* GetLoadButton() const;
    cSwitchWidget* GetClearButton() const;
    cSwitchWidget* GetMoveUpButton() const;
    cSwitchWidget* GetMoveDownButton() const;
    cSwitchWidget* GetUpdateButton() const;
    cSwitchWidget* GetManageButton() const;
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cLoadPlaylistForm* GetLoadPopup() const { return mLoadPopup; }
    cUpdatePlaylistForm* GetUpdatePopup() const { return mUpdatePopup; }
    cManagePlaylistForm* GetManagePopup() const { return mManagePopup; }
    // The message popups; the Overwrite? popup is null until a name was typed that exists.
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetClearListPopup() const { return mClearListPopup; }
    cPopupMessage* GetEmptyListPopup() const { return mEmptyListPopup; }
    cPopupMessage* GetPermissionPopup() const { return mPermissionPopup; }
    cPopupMessage* GetOverwritePopup() const { return mOverwritePopup; }

    // A cue list file name: 1 to 20 letters, digits and blanks.
    static bool IsValidCueListName(const QString& name);

public Q_SLOTS:
    void CueFileListChanged();
    void CuelistChanged();
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void PatchNameChanged(UWORD PatchNumber);
    void SaveCueListButtonPressed();
    void LoadCueListButtonPressed();
    void UpdateCueListButtonPressed();
    void ClearCurrentCueListButtonPressed();
    void ManageCueListsButtonPressed();
    void DecrementIndexButtonPressed();
    void IncrementIndexButtonPressed();
    void KeyboardResult(cKeyboardForm* Keyboard, eMessageResult Result);
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item);
    void SelectedPlayListItemChanged(bool Changed);
    void LoadCueListToLocal();
    void LoadedCuelistDirtyChanged(bool NowDirty);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void SetupComponents();
    void CreatePopups();
    void CreateDrivers();
    void CreateAllScenesList();
    void ConnectSignalSlots();
    void CreatePermissionBlockingWidgets();
    void UpdateAllowedScenes();
    void ResetLocalCueList();
    void DeselectCurrentPlaylistWidget();
    void RepopuplateCurrentPlaylistListbox();
    void FlushCueListToManager();
    void ShowDropHintIfEmpty();
    void SelectKeepingOffset(int position);
    void UpdateMoveButtons();
    bool HasSceneEditPermission() const;
    void ShowPopup(cPopupMessage* popup);
    void ReleaseExternalControl() const;

    std::unique_ptr<Ui_cScenePlaylistForm> mUi;
    QPointer<cSceneManagerIntermediateClient> mClient;
    int mSelectedPosition = -1;
    QList<cSceneListWidgetPainter*> mAllScenesPainters;
    cCueListWidgetManager mCueList;
    cKeyboardForm* mKeyboard = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mClearListPopup = nullptr;
    cPopupMessage* mEmptyListPopup = nullptr;
    cPopupMessage* mPermissionPopup = nullptr;
    QPointer<cPopupMessage> mOverwritePopup;
    cListboxControlDriverWrapper* mAllScenesDriver = nullptr;
    cListboxControlDriverWrapper* mCueListDriver = nullptr;
    cLoadPlaylistForm* mLoadPopup = nullptr;
    cUpdatePlaylistForm* mUpdatePopup = nullptr;
    cManagePlaylistForm* mManagePopup = nullptr;
    QList<cPermissionBlockingWidget*> mBlockers;
    QString mPendingName;
};
