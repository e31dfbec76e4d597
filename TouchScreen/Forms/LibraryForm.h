#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/PopupMenuBase.h"
#include "TouchScreen/Forms/LibraryListing.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class cChannel;
class cFormBase;
class cKeyboardForm;
class cLibraryPopupHelper;
class cPopupMessage;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
struct Ui_cLibraryForm;

// The processing library popup of one library type, owned by the form whose library button (or
// the console's Library key) opens it. It slides up from the owner's bottom edge and lists the
// type's factory, user and USB libraries; it recalls the selected library into the selected
// channel's processing objects, stores the channel's settings as a new user library named on the
// keyboard, and overwrites or deletes user and USB libraries after a confirmation. While the
// selected channel is one the type does not apply to, its buttons and the Library key are
// disabled. The work it shares with the Tessa unit's popup is its helper's. GUI thread; the
// library client's changes arrive queued.
class cLibraryForm : public cPopupMenuBase
{
    Q_OBJECT

public:
    // How long a library name may be on the keyboard.
    static constexpr int kMaximumNameLength = LibraryListing::kMaximumNameLength;

    cLibraryForm(cFormBase* owner, eLibraryType type);
    ~cLibraryForm() override;

    cChannel* GetCurrentChannel() const;
    eLibraryType GetLibraryType() const;
    cStyledPanel* GetPanel() const;
    cQRVListboxWidget* GetList() const;
    cKeyboardForm* GetKeyboard() const;
    bool IsLibrarySwitchDisabled() const;
    // The key of the selected row; the invalid key when none is selected.
    sLibraryKey SelectedKey() const;
    // The popup showing now on the owner's layer, null when none.
    cPopupMessage* DisplayedPopup() const;
    void DisableLibrarySwitchAction(bool disabled);

Q_SIGNALS:
    void LibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

public Q_SLOTS:
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void DeleteButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ChangeChannel(cChannel* Channel);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);
    void AboutToHideForm();
    void AboutToShowForm();
    void ResetEnabledStatus();

protected:
    void AddToLayer() override;
    void RemoveFromLayer() override;

private:
    bool IsChannelValidForLibraryType(const cChannel* channel) const;
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const;
    void ResetPreampButton(bool usable);
    void SetRecallPermission();

    const std::unique_ptr<Ui_cLibraryForm> mUi;
    // Null while the selected channel is not one the type applies to.
    QPointer<cChannel> mCurrentChannel;
    std::unique_ptr<cLibraryPopupHelper> mLibrary;
};
