#include "TouchScreen/Forms/LibraryListing.h"

#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Made on first use: the common buttons are themselves made at start-up, in another unit.
const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                 BUTTON_END_MARKER};
    return buttons;
}

} // namespace

namespace LibraryListing
{

cLibraryManagerClient* Client()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetLibraryManagerClient() : nullptr;
}

cLibraryFormIntermediate* LibrarySwitch(eTouchScreenType screen)
{
    if (screen != TOUCH_SCREEN_PROCESSING && screen != TOUCH_SCREEN_UNIFIED)
        return nullptr;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? qobject_cast<cLibraryFormIntermediate*>(holder->GetLibraryFormIntermediate()) : nullptr;
}

QString PopupText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QList<cLibraryListWidgetPainter*> MakeSortedItems(const QList<sLibraryKey>& keys)
{
    QList<cLibraryListWidgetPainter*> items;
    items.reserve(keys.size());
    for (const sLibraryKey& key : keys)
        items.append(new cLibraryListWidgetPainter(key, false));
    std::stable_sort(items.begin(), items.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    return items;
}

void ReplaceItems(cQRVListboxWidget* list, QList<cLibraryListWidgetPainter*>& items,
                  const QList<cLibraryListWidgetPainter*>& replacement)
{
    list->RemoveAllItems();
    qDeleteAll(items);
    items = replacement;
    for (cLibraryListWidgetPainter* item : items)
        list->AddItemLater(item);
    list->UpdateList();
}

void SelectByNameAndLocation(cQRVListboxWidget* list, const QList<cLibraryListWidgetPainter*>& items,
                             const sLibraryKey& key)
{
    if (key.IsValid())
        for (cLibraryListWidgetPainter* item : items)
            if (item->Key().mLocation == key.mLocation && item->Key().mName == key.mName) {
                list->SetSelectedItem(item);
                return;
            }
    list->SetSelectedIndex(0);
}

sLibraryKey SelectedKey(const cQRVListboxWidget* list)
{
    auto* item = qobject_cast<cLibraryListWidgetPainter*>(list != nullptr ? list->GetSelectedItem() : nullptr);
    return item != nullptr ? item->Key() : sLibraryKey();
}

cPopupMessage* MakeError(cLayeredParent* layeredParent, const QString& title, const QString& text, QWidget* receiver)
{
    return new cPopupMessage(layeredParent, title, text, POPUP_BUTTONS_OK, POPUP_ICON_WARNING, true, true, receiver);
}

cPopupMessage* MakeConfirmation(cLayeredParent* layeredParent, const QString& title, const QString& text,
                                QWidget* receiver)
{
    return new cPopupMessage(layeredParent, title, text, POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true,
                             receiver);
}

cPopupMessage* MakeOverwriteConfirmation(cLayeredParent* layeredParent, const QString& name, QWidget* receiver)
{
    return MakeConfirmation(
        layeredParent, PopupText("Overwrite Library?"),
        PopupText("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(name), receiver);
}

cKeyboardForm* MakeNameKeyboard(QWidget* parent)
{
    auto* keyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kMaximumNameLength, parent);
    keyboard->setObjectName(QStringLiteral("Library Name Keyboard"));
    cQRVScreenScaling::ScaleWidget(keyboard);
    cQRVScreenScaling::ScaleWidgetUIChildren(keyboard);
    return keyboard;
}

} // namespace LibraryListing
