#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPointer>
#include <QRect>
#include <QString>

class cFormBase;
class cIPCtlrUnitNameNetObject;
class cKeyboardForm;
class cStyledPanel;
class cSwitchWidget;

// The popup in which a connected remote controller or GPIO unit is renamed: its name on a text
// edit, typed on the keyboard, refused when blank or when any unit of either side already uses it,
// and sent to the unit through its side's unit name client only on Apply.
class cIPCtlrUnitNameForm : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumNameLength = 16;

    cIPCtlrUnitNameForm(cFormBase* parentForm, cIPCtlrUnitNameNetObject* client, QWidget* parent);
    ~cIPCtlrUnitNameForm() override;

    // On the parent form's local layer 2, centred on the setup area.
    void Display();
    bool IsDisplayed() const { return mDisplayed; }
    bool IsDirty() const;
    QString GetEditedName() const;

    cSwitchWidget* GetUnitNameEdit() const { return mUnitNameEdit; }
    cSwitchWidget* GetApplySwitch() const { return mApplySwitch; }
    cSwitchWidget* GetCancelSwitch() const { return mCancelSwitch; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetBlankNamePopup() const { return mBlankNamePopup; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetNotUniquePopup() const { return mNotUniquePopup; }

public Q_SLOTS:
    void SelectedManagerSlotChanged(eIPControllerManagerType IPControllerManagerType, UBYTE Slot);
    void UpdateUnitNameSlot(QString UnitName);
    void UnitNamePressed();
    void UnitNameKeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ApplyPressed();
    void CancelPressed();
    void ClosePressed();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Pos);

private:
    void CreateUI();
    void CreatePopups();
    void ConnectSignals();
    void SetUnitName(const QString& name);
    void UpdateFormDirtyState();
    void CloseForm();
    QString CurrentName() const;

    cFormBase* mParentForm;
    QPointer<cIPCtlrUnitNameNetObject> mClient;
    // The client's name as last received on the GUI thread.
    QString mCurrentName;
    QRect mDisplayRect;
    QRect mKeyboardRect;
    bool mDisplayed = false;
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mUnitNameEdit = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCancelSwitch = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cKeyboardForm* mKeyboard = nullptr;
    QPointer<cPopupMessage> mBlankNamePopup;
    QPointer<cPopupMessage> mUnsavedChangesPopup;
    QPointer<cPopupMessage> mNotUniquePopup;
};
