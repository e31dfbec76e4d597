#pragma once

#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/UnitFinder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>

#include <functional>

class cFormBase;
class QObject;

// What the Korvo and the surface target choices hold and do alike: the controls, the found units
// and the selected address, and the steps on them. Where a form keeps its selection, what it
// stores and what it enables stays with the form: those rules differ between the two. The form
// builds the controls; this part releases the popups and the keypad with the form.
class cTargetChoice
{
public:
    cSwitchWidget* GetAddressButton() const { return mAddressButton; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cQRVListboxWidget* GetUnitList() const { return mUnitList; }
    cIPKeyboardForm* GetKeyboard() const { return mKeyboard.data(); }
    cPopupMessage* GetApplyPopup() const { return mApplyPopup.data(); }
    const QList<sUnit>& GetUnits() const { return mUnits; }

    // A confirmed apply popup hides the form and has it store the choice.
    template <class Form>
    static void ConfirmApply(Form* form, cPopupMessage* source, eMessageResult result)
    {
        if (source != form->GetApplyPopup() || result != POPUP_RESULT_POSITIVE)
            return;
        form->hide();
        Q_EMIT form->CallSetHostName();
    }

protected:
    explicit cTargetChoice(cFormBase* parentForm) : mParentForm(parentForm) {}
    // Takes the popups and the keypad off the parent form's layers and deletes them, before the
    // form's widgets go.
    ~cTargetChoice();
    cTargetChoice(const cTargetChoice&) = delete;
    cTargetChoice& operator=(const cTargetChoice&) = delete;

    // Fills the list with the found units of the find string, each item owned by the owner, and
    // selects the last unit that isSelected takes (asked of every unit in the finder's order),
    // else the first row.
    void FillUnitList(const char* findString, QObject* owner, const std::function<bool(const sUnit&)>& isSelected);
    // The unit of the list's selected row; null without one.
    const sUnit* ClickedUnit() const;
    // An answer of the own keypad: Apply hands its address to take, and Apply or Cancel takes the
    // keypad off the parent form's layer. Answers of other keypads are ignored.
    void AnswerKeyboard(cIPKeyboardForm* source, eMessageResult result,
                        const std::function<void(const QHostAddress&)>& take);
    // Asks to apply the shown choice.
    void OfferApply();
    // The shown choice as it is stored: cut to the stored length.
    QByteArray NameToStore() const;
    // After a stored choice nothing more is taken until the restart.
    void LockChoice();

    // Every unit found or lost reaches the form, which keeps to its own kind.
    template <class Form>
    static void FollowFinder(Form* form)
    {
        if (cMultiUnitFinder* finder = gMultiUnitFinder) {
            QObject::connect(finder, &cMultiUnitFinder::UnitFound, form,
                             QOverload<const sUnit&>::of(&Form::PopulateUnitsList));
            QObject::connect(finder, &cMultiUnitFinder::UnitLost, form,
                             QOverload<const sUnit&>::of(&Form::PopulateUnitsList));
        }
    }

    // The keypad, the address button, the list, Apply and Cancel to their handlers; the stored
    // choice is written queued, once the confirmation has closed.
    template <class Form>
    static void ConnectControls(Form* form, void (Form::*listItemClicked)())
    {
        QObject::connect(form->GetKeyboard(), &cIPKeyboardForm::KeyboardResult, form, &Form::KeyboardResult);
        QObject::connect(form->GetAddressButton(), &cSwitchWidget::Released, form, &Form::ShowIPAddressKeyboard);
        QObject::connect(form->GetUnitList(), &cListboxWidget::ItemClicked, form, listItemClicked);
        QObject::connect(form->GetApplyButton(), &cSwitchWidget::Released, form, &Form::ApplyPressed);
        QObject::connect(form->GetCancelButton(), &cSwitchWidget::Released, form, &Form::CancelPressed);
        QObject::connect(form, &Form::CallSetHostName, form, &Form::SetHostName, Qt::QueuedConnection);
    }

    cFormBase* mParentForm;
    QList<sUnit> mUnits;
    QHostAddress mSelectedAddress;
    cSwitchWidget* mAddressButton = nullptr;
    cQRVListboxWidget* mUnitList = nullptr;
    QPointer<cIPKeyboardForm> mKeyboard;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    QPointer<cPopupMessage> mApplyPopup;
};
