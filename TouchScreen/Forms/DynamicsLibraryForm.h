#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/PopupMenuBase.h"
#include "TouchScreen/Forms/LibraryPopupHelper.h"

#include <QString>

#include <memory>

class cFormBase;
class cKeyboardForm;
class cPopupMessage;
class cSwitchWidget;

// The library popup of the Tessa unit a Tessa insert shows: Tessa libraries recalled into the
// unit and stored from it. It follows the unit its insert form points it at, not the selected
// channel; without a unit its buttons and the console's Library key are disabled, and clearing
// the unit closes it at once. The work it shares with the processing library popup is its
// helper's. GUI thread.
class cDynamicsLibraryForm : public cPopupMenuBase
{
    Q_OBJECT

public:
    static constexpr int kNoUnit = -1;

    // name: the insert form's name prefix, in the popup's and its list driver's names.
    cDynamicsLibraryForm(const cControlData& controlData, cFormBase* owner, const char* name);
    ~cDynamicsLibraryForm() override;

    // 0-based unit number, kNoUnit for none.
    void SetDynamicsUnit(int unit);
    int GetDynamicsUnit() const { return mUnit; }
    // The rack object the libraries are recalled into and stored from; empty without a unit.
    const QString& GetUnitObjectName() const { return mUnitObjectName; }
    // Recall, Store New, Overwrite and Delete by index; null for another.
    cSwitchWidget* GetButton(int index) const;
    eLibraryType GetLibraryType() const { return mLibrary->GetLibraryType(); }
    cStyledPanel* GetPanel() const { return mWidgets.mLibraryPanel; }
    cQRVListboxWidget* GetList() const { return mWidgets.mLibraryList; }
    cKeyboardForm* GetKeyboard() const { return mLibrary->GetKeyboard(); }
    bool IsLibrarySwitchDisabled() const { return mLibrary->IsLibrarySwitchDisabled(); }
    // The key of the selected row; the invalid key when none is selected.
    sLibraryKey SelectedKey() const { return mLibrary->SelectedKey(); }
    // The popup showing now on the owner's layer, null when none.
    cPopupMessage* DisplayedPopup() const { return mLibrary->DisplayedPopup(); }
    void DisableLibrarySwitchAction(bool disabled) { mLibrary->DisableLibrarySwitchAction(disabled); }

Q_SIGNALS:
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

public Q_SLOTS:
    void RecallButtonClicked() { mLibrary->RecallButtonClicked(); }
    void StoreNewButtonClicked() { mLibrary->StoreNewButtonClicked(); }
    void OverwriteButtonClicked() { mLibrary->OverwriteButtonClicked(); }
    void DeleteButtonClicked() { mLibrary->DeleteButtonClicked(); }
    void LibrariesChanged() { mLibrary->LibrariesChanged(); }
    void SelectedLibraryChanged() { mLibrary->SelectedLibraryChanged(); }
    void PopupResult(cPopupMessage* Source, eMessageResult Result) { mLibrary->PopupResult(Source, Result); }
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result) { mLibrary->KeyboardResult(Source, Result); }
    void UserChanged() { mLibrary->UserChanged(); }
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed) { mLibrary->LibrarySwitchStatusChanged(LibrarySwitchPressed); }
    void AboutToHideForm() { mLibrary->AboutToHideForm(); }
    void AboutToShowForm() { mLibrary->AboutToShowForm(); }
    void ResetEnabledStatus() { mLibrary->ResetEnabledStatus(); }

protected:
    void AddToLayer() override { mLibrary->AddToLayer(); }
    void RemoveFromLayer() override { mLibrary->RemoveFromLayer(); }

private:
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const;
    // Only for an owner shown in a form holder, whose layer the popup goes on.
    bool LibraryKeyMayAct() const;

    sLibraryPopupWidgets mWidgets;
    int mUnit = kNoUnit;
    QString mUnitObjectName;
    std::unique_ptr<cLibraryPopupHelper> mLibrary;
};
