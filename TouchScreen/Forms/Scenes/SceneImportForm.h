#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Shows/ShowKey.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidgetListener.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class cDragAndDropScenesListboxWidget;
class cFormContextMenu;
class cListboxControlDriverWrapper;
class cSceneHeaderListWidgetPainter;
class cSceneImportManagerClient;
class cSceneListWidgetPainter;
class cShowSelectForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUSBHotPlugFileManager;

// The Scenes page's "Import" tab: the 500 local scenes on the left, the 500 slots of another show
// chosen with "Select Show" (on a USB drive or the user area) on the right. Dragging a slot of
// the other show onto a local row imports that scene into the row's slot through the scene
// import client: empty slots, locked targets and targets outside the role's scenes are refused,
// and a target holding a scene asks first when the preference says so. GUI thread.
class cSceneImportForm : public cFormBase, public cDragAndDropScenesListboxWidgetListener
{
    Q_OBJECT

public:
    static constexpr UWORD kNoScene = 0xFFFF;

    // The drive watch is the application's unless one is given.
    cSceneImportForm(const cControlData& controlData, cSceneImportManagerClient* client, QWidget* parent,
                     const cUSBHotPlugFileManager* usb = nullptr);
    ~cSceneImportForm() override;

    cSceneImportManagerClient* GetClient() const;
    void ItemDropped(cDragAndDropScenesListboxWidget* list, QDropEvent* event) override;

    cDragAndDropScenesListboxWidget* GetLocalList() const { return mLocalList; }
    cDragAndDropScenesListboxWidget* GetShowList() const { return mShowList; }
    cSwitchWidget* GetLoadShowButton() const { return mLoadShowButton; }
    cTextDisplay* GetShowTitle() const { return mShowTitle; }
    cTextDisplay* GetShowNotice() const { return mShowNotice; }
    cShowSelectForm* GetShowSelectForm() const { return mShowSelect; }
    cSwitchWidget* GetConfirmationSwitch() const { return mConfirmationSwitch; }
    // The popup last shown, for the tests; null before any.
    cPopupMessage* GetLastPopup() const { return mLastPopup; }
    UWORD GetPendingSource() const { return mPendingSource; }
    UWORD GetPendingTarget() const { return mPendingTarget; }
    // The local slot a drop at that height of the local list lands on: 500 past the last row.
    int DropTarget(double y) const;
    // The checks a drop runs, then the import or a popup.
    void ImportScene(UWORD source, UWORD target);

public Q_SLOTS:
    void CurrentRoleChanged(UBYTE CurrentRoleID);
    void RoleProfileChanged(UBYTE RoleID);
    void LoadShowButtonPressed();
    void ShowSelected(sShowKey ShowKey);
    void LoadShowResponse(UBYTE Result);
    void ImportSceneResponse(UBYTE Result);
    void SceneImportConfirmationChange(bool State);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void CreatePopups();
    void CreateSetupMenu();
    void ConnectSignalSlots();
    void ApplyAllowedRange();
    void EmptyShowList();
    void FillShowList();
    void Show(cPopupMessage* popup);
    cPopupMessage* MakePopup(const char* name, const QString& title, const QString& text, const sButtonDetail* buttons);
    void ClearPending();
    QString LocalSceneName(UWORD scene) const;

    QPointer<cSceneImportManagerClient> mClient;
    std::array<std::unique_ptr<cSceneListWidgetPainter>, kNumberOfUserScenes> mLocalRows;
    std::vector<std::unique_ptr<cSceneHeaderListWidgetPainter>> mShowRows;
    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mLocalTitle = nullptr;
    cDragAndDropScenesListboxWidget* mLocalList = nullptr;
    cSwitchWidget* mLoadShowButton = nullptr;
    cTextDisplay* mShowTitle = nullptr;
    cDragAndDropScenesListboxWidget* mShowList = nullptr;
    cTextDisplay* mShowNotice = nullptr;
    cShowSelectForm* mShowSelect = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    cSwitchWidget* mConfirmationSwitch = nullptr;
    cListboxControlDriverWrapper* mLocalListDriver = nullptr;
    cListboxControlDriverWrapper* mShowListDriver = nullptr;
    QPointer<cPopupMessage> mPermissionPopup;
    QPointer<cPopupMessage> mLoadDiskErrorPopup;
    QPointer<cPopupMessage> mLoadInvalidVersionPopup;
    QPointer<cPopupMessage> mImportDiskErrorPopup;
    QPointer<cPopupMessage> mEmptyScenePopup;
    QPointer<cPopupMessage> mLockedPopup;
    QPointer<cPopupMessage> mOverwritePopup;
    QPointer<cPopupMessage> mLastPopup;
    UWORD mPendingSource = kNoScene;
    UWORD mPendingTarget = kNoScene;
};
