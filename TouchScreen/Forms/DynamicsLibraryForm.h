#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/Common/PopupMenuBase.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class QFrame;
class cFormBase;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;

// The library popup of the Tessa unit a Tessa insert shows: it lists the factory, user and USB
// Tessa libraries, recalls one into the unit, stores the unit as a new user library named on the
// keyboard, and overwrites or deletes user and USB libraries after a confirmation. It follows the
// unit its insert form points it at, not the selected channel; without a unit its buttons and the
// console's Library key are disabled. It slides up from its owner's bottom edge. GUI thread; the
// library client's changes arrive queued.
class cDynamicsLibraryForm : public cPopupMenuBase
{
    Q_OBJECT

public:
    static constexpr int kMaximumNameLength = 18;
    static constexpr int kNoUnit = -1;

    cDynamicsLibraryForm(const cControlData& controlData, cFormBase* owner, const char* name);
    ~cDynamicsLibraryForm() override;

    // 0-based unit number, kNoUnit for none.
    void SetDynamicsUnit(int unit);
    int GetDynamicsUnit() const { return mUnit; }
    // The rack object the libraries are recalled into and stored from; empty without a unit.
    const QString& GetUnitObjectName() const { return mUnitObjectName; }

    cStyledPanel* GetPanel() const { return mPanel; }
    cQRVListboxWidget* GetList() const { return mList; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cSwitchWidget* GetButton(int index) const;
    bool IsLibrarySwitchDisabled() const { return mLibrarySwitchDisabled; }
    sLibraryKey SelectedKey() const;
    cPopupMessage* DisplayedPopup() const;

    void DisableLibrarySwitchAction(bool disabled);

public Q_SLOTS:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();

Q_SIGNALS:
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    void CreateUI(const char* name);
    cSwitchWidget* CreateButton(const char* name, const QString& style, const QString& label, QWidget* parent);
    void CreateMessagePopups();
    void ConnectSignals();
    void RefreshLibraryLists();
    cPopupMessage* CreateConfirmOverwriteMessage(const sLibraryKey& key);
    cPopupMessage* CreateConfirmDeleteMessage(const sLibraryKey& key);
    void SelectLibraryByNameAndLocation(const sLibraryKey& key);
    void PerformAdd(const QString& name);
    QList<QString> GetAllLibraryObjectTargetNamesForStore() const;
    void ActionAdd(const QString& name, const QList<QString>& storeNames);
    void PerformOverwrite();
    void PerformRecall();
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const;
    void PerformDelete();
    void KeyboardApplyButtonPressed(const QString& text);
    void KeyboardCancelButtonPressed();
    void ShowPopup(cPopupMessage* popup);
    bool ShownState() const { return IsOpen() || IsOpening(); }
    void EmitSwitchDisabled();

    const eLibraryType mType = LIBRARY_TYPE_TESSA;
    int mUnit = kNoUnit;
    QString mUnitObjectName;
    QPointer<cFormBase> mOwner;
    bool mOwnerShown = false;
    QPoint mHolderOffset;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cLibraryListWidgetPainter*> mItems;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cPermissionBlockingWidget* mRecallBlock = nullptr;
    cPopupMessage* mRecallError = nullptr;
    cPopupMessage* mOverwriteError = nullptr;
    cPopupMessage* mDeleteError = nullptr;
    cPopupMessage* mEmptyName = nullptr;
    cPopupMessage* mOutOfMemory = nullptr;
    QPointer<cPopupMessage> mConfirmOverwrite;
    QPointer<cPopupMessage> mConfirmDelete;
    QPointer<cPopupMessage> mDisplayedPopup;
    bool mLibrarySwitchDisabled = false;

    cStyledPanel* mPanel = nullptr;
    QFrame* mFrame = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mDeleteButton = nullptr;
    cQRVListboxWidget* mList = nullptr;
};
