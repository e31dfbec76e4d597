#include "TouchScreen/Forms/Setup/IPController/IPCtlrPopupParts.h"

#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace IPCtlrPopupParts {

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

const sButtonDetail* KeyboardButtons()
{
    // Made on first use: the common buttons are themselves made at start-up, in another unit.
    static const sButtonDetail buttons[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

const sButtonDetail* UnsavedChangesButtons()
{
    static const sButtonDetail buttons[4] = {
        {ButtonLabel("Apply"), POPUP_RESULT_POSITIVE, 0, QStringLiteral("MOMENTARY_GREEN")},
        {ButtonLabel("Discard"), POPUP_RESULT_NEGATIVE, 0, QStringLiteral("MOMENTARY_RED")},
        {ButtonLabel("Cancel"), POPUP_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")},
        BUTTON_END_MARKER};
    return buttons;
}

sFontStyle TextEditFont()
{
    // Styles hold pointers to their colours; the font is looked up at each call, since the
    // font tables are made again when the screen's scale changes.
    static const QColor colour(209, 211, 212);
    return sFontStyle(&cFontManager::Instance()->mArial12, &colour);
}

sFontStyle ButtonFont()
{
    static const QColor colour(Qt::white);
    return sFontStyle(&cFontManager::Instance()->mArial10, &colour);
}

sFontStyle DisabledButtonFont()
{
    static const QColor colour(128, 130, 133);
    return sFontStyle(&cFontManager::Instance()->mArial10, &colour);
}

cPopupMessage* MakeUnsavedChangesPopup(cLayeredParent* layeredParent, QWidget* receiver, const QString& formName)
{
    auto* popup = new cPopupMessage(
        layeredParent, QCoreApplication::translate("cUICommonTr", "Unsaved Changes"),
        QCoreApplication::translate("cUICommonTr", "Apply/Discard alterations or press Cancel to return."),
        UnsavedChangesButtons(), POPUP_ICON_WARNING, true, true, receiver);
    popup->setObjectName(formName + QStringLiteral("UnsavedChangesPopup"));
    return popup;
}

cIPCtlrStatusManager* StatusManagerOf(bool rackSide)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cIPCtlrUISetup* setup = holder != nullptr ? holder->GetIPCtlrUISetup() : nullptr;
    return setup != nullptr ? &setup->GetStatusManager(rackSide) : nullptr;
}

UBYTE TitleHeight()
{
    return UBYTE(std::min(cQRVScreenScaling::Scaled(32), 255));
}

} // namespace IPCtlrPopupParts
