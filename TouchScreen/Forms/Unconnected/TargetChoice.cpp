#include "TouchScreen/Forms/Unconnected/TargetChoice.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"
#include "TouchScreen/Forms/Unconnected/TargetHostName.h"

cTargetChoice::~cTargetChoice()
{
    ConnectionScreenWidgets::DeletePopup(mApplyPopup);
    if (!mKeyboard.isNull() && mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    delete mKeyboard.data();
}

void cTargetChoice::FillUnitList(const char* findString, QObject* owner,
                                 const std::function<bool(const sUnit&)>& isSelected)
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    mUnits = finder != nullptr ? finder->GetFoundUnitsOfFindString(QLatin1String(findString)) : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selected = 0;
    for (int i = 0; i < mUnits.size(); ++i) {
        items << new cUnitListItem(mUnits.at(i), owner);
        if (isSelected(mUnits.at(i)))
            selected = i;
    }
    mUnitList->RemoveAndDeleteAllItems();
    mUnitList->AddItems(items);
    mUnitList->SetIndex(selected, true);
}

const sUnit* cTargetChoice::ClickedUnit() const
{
    auto* item = qobject_cast<cUnitListItem*>(mUnitList->GetSelectedItem());
    return item != nullptr ? &item->Unit() : nullptr;
}

void cTargetChoice::AnswerKeyboard(cIPKeyboardForm* source, eMessageResult result,
                                   const std::function<void(const QHostAddress&)>& take)
{
    if (source != mKeyboard)
        return;
    if (result == POPUP_RESULT_POSITIVE) {
        take(mKeyboard->GetAddress());
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    } else if (result == POPUP_RESULT_NEGATIVE || result == POPUP_RESULT_NO_ACTION) {
        mParentForm->RemoveFromLocalLayer(mKeyboard);
    }
}

void cTargetChoice::OfferApply()
{
    mApplyPopup->Display(UI_LAYER_13);
}

QByteArray cTargetChoice::NameToStore() const
{
    return TargetHostName::Cut(mAddressButton->GetLabelText());
}

void cTargetChoice::LockChoice()
{
    mAddressButton->setEnabled(false);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}
