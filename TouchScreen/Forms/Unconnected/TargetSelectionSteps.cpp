#include "TouchScreen/Forms/Unconnected/TargetSelectionSteps.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/TargetHostName.h"

#include <QWidget>

namespace TargetSelectionSteps {

void FillUnitList(cQRVListboxWidget* list, QList<sUnit>& units, const char* findString, QObject* owner,
                  const std::function<bool(const sUnit&)>& isSelected)
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    units = finder != nullptr ? finder->GetFoundUnitsOfFindString(QLatin1String(findString)) : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selected = 0;
    for (int i = 0; i < units.size(); ++i) {
        items << new cUnitListItem(units.at(i), owner);
        if (isSelected(units.at(i)))
            selected = i;
    }
    list->RemoveAndDeleteAllItems();
    list->AddItems(items);
    list->SetIndex(selected, true);
}

const sUnit* ClickedUnit(const cQRVListboxWidget* list)
{
    auto* item = qobject_cast<cUnitListItem*>(list->GetSelectedItem());
    return item != nullptr ? &item->Unit() : nullptr;
}

void AnswerKeyboard(cIPKeyboardForm* keyboard, cFormBase* form, cIPKeyboardForm* source, eMessageResult result,
                    const std::function<void(const QHostAddress&)>& take)
{
    if (source != keyboard)
        return;
    if (result == POPUP_RESULT_POSITIVE) {
        take(keyboard->GetAddress());
        form->RemoveFromLocalLayer(keyboard);
    } else if (result == POPUP_RESULT_NEGATIVE || result == POPUP_RESULT_NO_ACTION) {
        form->RemoveFromLocalLayer(keyboard);
    }
}

void OfferApply(const cSwitchWidget* addressButton, cPopupMessage* applyPopup, cPopupMessage* refusedPopup,
                const char* unitKind)
{
    if (!TargetHostName::IsValid(TargetHostName::Cut(addressButton->GetLabelText()))) {
        DebugErrTrace(TRACE_HERE, "Target %s refused: not an address or a host name", unitKind);
        refusedPopup->Display(UI_LAYER_13);
        return;
    }
    applyPopup->Display(UI_LAYER_13);
}

QByteArray NameToStore(const cSwitchWidget* addressButton, cPopupMessage* refusedPopup, QWidget* choiceForm,
                       const char* unitKind)
{
    const QByteArray name = TargetHostName::Cut(addressButton->GetLabelText());
    if (TargetHostName::IsValid(name))
        return name;
    DebugErrTrace(TRACE_HERE, "Target %s refused: not an address or a host name", unitKind);
    refusedPopup->Display(UI_LAYER_13);
    choiceForm->show();
    return QByteArray();
}

void LockChoice(cSwitchWidget* addressButton, cSwitchWidget* applyButton, cSwitchWidget* cancelButton)
{
    addressButton->setEnabled(false);
    applyButton->setEnabled(false);
    cancelButton->setEnabled(false);
}

void ReleaseChoice(QPointer<cPopupMessage>& applyPopup, QPointer<cPopupMessage>& refusedPopup,
                   QPointer<cIPKeyboardForm>& keyboard, cFormBase* form)
{
    ConnectionScreenWidgets::DeletePopup(applyPopup);
    ConnectionScreenWidgets::DeletePopup(refusedPopup);
    if (!keyboard.isNull() && form != nullptr)
        form->RemoveFromLocalLayer(keyboard);
    delete keyboard.data();
}

} // namespace TargetSelectionSteps
