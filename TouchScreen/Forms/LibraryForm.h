#pragma once

#include "TouchScreen/Forms/LibraryPopupBase.h"

#include <QPointer>

class cChannel;
class cKeyboardForm;
class cPopupMessage;
class cFormBase;
class cSwitchWidget;

// The processing library popup of one library type, owned by the form whose library button (or
// the console's Library key) opens it. It recalls the selected library into the selected
// channel's processing objects and stores the channel's settings as a new user library; while the
// selected channel is one the type does not apply to, its buttons and the Library key are
// disabled. GUI thread; the library client's changes arrive queued.
class cLibraryForm : public cLibraryPopupBase
{
    Q_OBJECT

public:
    cLibraryForm(cFormBase* owner, eLibraryType type);

    cChannel* GetCurrentChannel() const;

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
    void ChangeChannel(cChannel* Channel);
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
    bool CanUseLibraries() const override;
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const override;
    void ResetOtherButtons(bool usable) override;

private:
    bool IsChannelValidForLibraryType(const cChannel* channel) const;
    void SetRecallPermission();

    cSwitchWidget* mPreampButton = nullptr;
    // Null while the selected channel is not one the type applies to.
    QPointer<cChannel> mCurrentChannel;
};
