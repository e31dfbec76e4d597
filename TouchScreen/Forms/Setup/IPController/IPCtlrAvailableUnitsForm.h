#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/QT/UnitFinder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cIPCtlrStatusManager;
class cIPKeyboardForm;
class cLayeredParent;
class cListboxControlDriverWrapper;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
struct Ui_cIPCtlrAvailableUnitsForm;

// The popup that puts a found unit of one controller model, or a typed IPv4 address, into one
// slot of its side. A name already in a slot of either side is moved only once the user agrees.
class cIPCtlrAvailableUnitsForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cIPCtlrAvailableUnitsForm(const QString& name, eIPControllerManagerType type, cIPCtlrStatusManager* statusManager,
                              cLayeredParent* layeredParent, const cControlData& controlData, QWidget* parent);
    ~cIPCtlrAvailableUnitsForm() override;

    // Refills the list in the given order; afterwards no unit is selected.
    void UpdateItems(const QList<sUnit>& units);
    void SetNameEditText(const QString& text);
    // Clears the selection, disables Apply and shows the form for the slot.
    void SetTargetSlotAndDisplay(unsigned char slot);
    void Display();
    void Close();

    bool IsDisplayed() const { return mDisplayed; }
    bool IsKeyboardOpen() const { return mKeyboardOpen; }
    eIPControllerManagerType GetTargetType() const { return mTargetIPControllerManagerType; }
    UBYTE GetTargetSlot() const { return mTargetSlot; }
    QString GetNameEditText() const;
    cSwitchWidget* GetNameEdit() const;
    cSwitchWidget* GetApplySwitch() const;
    cSwitchWidget* GetCloseSwitch() const;
    cQRVListboxWidget* GetUnitsListbox() const;
    cIPKeyboardForm* GetIPKeyboard() const { return mIPKeyboard; }
    cPopupMessage* GetAlreadyAssignedPopup() const { return mAlreadyAssignedPopup; }
    cPopupMessage* GetNameTooLongPopup() const { return mNameTooLongPopup; }

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Pos);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void SelectedItemChanged();
    void ApplySwitchPressed();
    void CloseSwitchPressed();
    void ShowIPAddressKeyboard();
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);

private:
    bool IsUnitAlreadyAssigned();
    void CreateAndDisplayAlreadyAssignedMessage(bool onKorvo, UBYTE slot, eIPControllerManagerType type);
    void CloseKeyboard();

    std::unique_ptr<Ui_cIPCtlrAvailableUnitsForm> mUi;
    eIPControllerManagerType mTargetIPControllerManagerType;
    QPointer<cIPCtlrStatusManager> mStatusManager;
    cLayeredParent* mLayeredParent;
    cListboxControlDriverWrapper* mListboxDriver = nullptr;
    QRect mDisplayRect;
    bool mDisplayed = false;
    bool mKeyboardOpen = false;
    cIPKeyboardForm* mIPKeyboard = nullptr;
    QPointer<cPopupMessage> mAlreadyAssignedPopup;
    QPointer<cPopupMessage> mNameTooLongPopup;
    UBYTE mTargetSlot = 0;
    QString mTargetName;
    bool mAssignedOnKorvo = false;
    UBYTE mAssignedSlot = 0;
    eIPControllerManagerType mAssignedType = eIPControllerManagerType(5);
};
