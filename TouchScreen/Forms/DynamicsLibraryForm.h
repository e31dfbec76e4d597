#pragma once

#include "TouchScreen/Forms/LibraryPopupBase.h"

#include <QString>

class cFormBase;
class cKeyboardForm;
class cPopupMessage;
class cSwitchWidget;

// The library popup of the Tessa unit a Tessa insert shows: Tessa libraries recalled into the
// unit and stored from it. It follows the unit its insert form points it at, not the selected
// channel; without a unit its buttons and the console's Library key are disabled, and clearing
// the unit closes it at once. GUI thread.
class cDynamicsLibraryForm : public cLibraryPopupBase
{
    Q_OBJECT

public:
    static constexpr int kNoUnit = -1;

    // name: the insert form's name prefix, in the popup's and its list driver's names.
    cDynamicsLibraryForm(const cControlData& controlData, cFormBase* owner, const char* name);

    // 0-based unit number, kNoUnit for none.
    void SetDynamicsUnit(int unit);
    int GetDynamicsUnit() const { return mUnit; }
    // The rack object the libraries are recalled into and stored from; empty without a unit.
    const QString& GetUnitObjectName() const { return mUnitObjectName; }
    // Recall, Store New, Overwrite and Delete by index; null for another.
    cSwitchWidget* GetButton(int index) const;

Q_SIGNALS:
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

public Q_SLOTS:
    void RecallButtonClicked() { cLibraryPopupBase::RecallButtonClicked(); }
    void StoreNewButtonClicked() { cLibraryPopupBase::StoreNewButtonClicked(); }
    void OverwriteButtonClicked() { cLibraryPopupBase::OverwriteButtonClicked(); }
    void DeleteButtonClicked() { cLibraryPopupBase::DeleteButtonClicked(); }
    void LibrariesChanged() { cLibraryPopupBase::LibrariesChanged(); }
    void SelectedLibraryChanged() { cLibraryPopupBase::SelectedLibraryChanged(); }
    void PopupResult(cPopupMessage* Source, eMessageResult Result) { cLibraryPopupBase::PopupResult(Source, Result); }
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result) { cLibraryPopupBase::KeyboardResult(Source, Result); }
    void UserChanged() { cLibraryPopupBase::UserChanged(); }
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed) { cLibraryPopupBase::LibrarySwitchStatusChanged(LibrarySwitchPressed); }
    void AboutToHideForm() { cLibraryPopupBase::AboutToHideForm(); }
    void AboutToShowForm() { cLibraryPopupBase::AboutToShowForm(); }
    void ResetEnabledStatus() { cLibraryPopupBase::ResetEnabledStatus(); }

protected:
    void EmitLibrarySwitchDisabled(eTouchScreenType touchScreenType, bool disabled, bool shown) override
    {
        Q_EMIT LibrarySwitchDisabled(touchScreenType, disabled, shown);
    }
    bool CanUseLibraries() const override { return mUnit != kNoUnit; }
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const override;
    // Only for an owner shown in a form holder, whose layer the popup goes on.
    bool LibraryKeyMayAct() const override;

private:
    int mUnit = kNoUnit;
    QString mUnitObjectName;
};
