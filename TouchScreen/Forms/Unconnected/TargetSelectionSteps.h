#pragma once

#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/UnitFinder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/IPKeyboardForm.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>

#include <functional>

class cFormBase;
class QObject;
class QWidget;

// What the Korvo and the surface target choices do alike. Where they keep their selection, what
// they store and what they enable stays with each form: those rules differ between the two.
namespace TargetSelectionSteps {

// Fills the list with the found units of the find string, each item owned by the owner, and
// selects the last unit that isSelected takes (asked of every unit in the finder's order), else
// the first row. The units shown are left in units.
void FillUnitList(cQRVListboxWidget* list, QList<sUnit>& units, const char* findString, QObject* owner,
                  const std::function<bool(const sUnit&)>& isSelected);
// The unit of the list's selected row; null without one.
const sUnit* ClickedUnit(const cQRVListboxWidget* list);
// An answer of the form's own keypad: Apply hands its address to take, and Apply or Cancel takes
// the keypad off the form's layer. Answers of other keypads are ignored.
void AnswerKeyboard(cIPKeyboardForm* keyboard, cFormBase* form, cIPKeyboardForm* source, eMessageResult result,
                    const std::function<void(const QHostAddress&)>& take);
// Asks to apply the shown choice, or tells that it cannot be a target. unitKind names the unit in
// the trace ("Korvo", "surface").
void OfferApply(const cSwitchWidget* addressButton, cPopupMessage* applyPopup, cPopupMessage* refusedPopup,
                const char* unitKind);
// The shown choice as it is stored; empty when refused, after telling so and showing the form
// (hidden by the confirmation) again.
QByteArray NameToStore(const cSwitchWidget* addressButton, cPopupMessage* refusedPopup, QWidget* choiceForm,
                       const char* unitKind);
// After a stored choice nothing more is taken until the restart.
void LockChoice(cSwitchWidget* addressButton, cSwitchWidget* applyButton, cSwitchWidget* cancelButton);
// Takes the popups and the keypad off the form's layers and deletes them.
void ReleaseChoice(QPointer<cPopupMessage>& applyPopup, QPointer<cPopupMessage>& refusedPopup,
                   QPointer<cIPKeyboardForm>& keyboard, cFormBase* form);

// Every unit found or lost reaches the form, which keeps to its own kind.
template <class Form>
void FollowFinder(Form* form)
{
    if (cMultiUnitFinder* finder = gMultiUnitFinder) {
        QObject::connect(finder, &cMultiUnitFinder::UnitFound, form, QOverload<const sUnit&>::of(&Form::PopulateUnitsList));
        QObject::connect(finder, &cMultiUnitFinder::UnitLost, form, QOverload<const sUnit&>::of(&Form::PopulateUnitsList));
    }
}

// The keypad, the address button, the list, Apply and Cancel to their handlers; the stored choice
// is written queued, once the confirmation has closed.
template <class Form>
void ConnectControls(Form* form, void (Form::*listItemClicked)())
{
    QObject::connect(form->GetKeyboard(), &cIPKeyboardForm::KeyboardResult, form, &Form::KeyboardResult);
    QObject::connect(form->GetAddressButton(), &cSwitchWidget::Released, form, &Form::ShowIPAddressKeyboard);
    QObject::connect(form->GetUnitList(), &cListboxWidget::ItemClicked, form, listItemClicked);
    QObject::connect(form->GetApplyButton(), &cSwitchWidget::Released, form, &Form::ApplyPressed);
    QObject::connect(form->GetCancelButton(), &cSwitchWidget::Released, form, &Form::CancelPressed);
    QObject::connect(form, &Form::CallSetHostName, form, &Form::SetHostName, Qt::QueuedConnection);
}

// A confirmed apply popup hides the form and has it store the choice.
template <class Form>
void ConfirmApply(Form* form, cPopupMessage* source, eMessageResult result)
{
    if (source != form->GetApplyPopup() || result != POPUP_RESULT_POSITIVE)
        return;
    form->hide();
    Q_EMIT form->CallSetHostName();
}

} // namespace TargetSelectionSteps
