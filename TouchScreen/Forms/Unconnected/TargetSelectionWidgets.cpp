#include "TouchScreen/Forms/Unconnected/TargetSelectionWidgets.h"

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"
#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"

namespace TargetSelectionWidgets {

// The button sets copy the shared details on first use, never before those are made.
namespace {

const sButtonDetail* ApplyCancelButtons()
{
    static const sButtonDetail buttons[3] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

} // namespace

cSwitchWidget* MakeAddressButton(QWidget* parent, const QRect& geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    button->SetMomentary(false);
    button->SetNumberOfStates(1);
    const sFontStyle font = ScreenTextStyles::Value();
    button->SetFonts(font, font, font);
    button->setGeometry(geometry);
    return button;
}

cSwitchWidget* MakeApplyButton(QWidget* parent, const QRect& geometry)
{
    cSwitchWidget* button = ConnectionScreenWidgets::MakeButton(
        parent, "MOMENTARY_GREEN", ConnectionScreenWidgets::CommonText("Apply", "Button label"), geometry);
    button->setEnabled(false);
    return button;
}

cSwitchWidget* MakeCancelButton(QWidget* parent, const QRect& geometry)
{
    cSwitchWidget* button = ConnectionScreenWidgets::MakeButton(
        parent, "MOMENTARY_RED", ConnectionScreenWidgets::CommonText("Cancel", "Button label"), geometry);
    button->setEnabled(false);
    return button;
}

cIPKeyboardForm* MakeKeyboard(QWidget* parent)
{
    auto* keyboard = new cIPKeyboardForm(ApplyCancelButtons(), parent);
    keyboard->hide();
    return keyboard;
}

cQRVListboxWidget* MakeUnitList(const cControlData& controlData, QWidget* parent, const QRect& geometry)
{
    auto* list = new cQRVListboxWidget(controlData.GetControlFlags(), parent);
    // The touch-screen list looks, but a touched unit shows in red, in the list's plain font.
    static const QColor touchedColour(255, 0, 0);
    list->SetFontStyles(list->SelectedFontStyle(), list->NormalFontStyle(), sFontStyle(nullptr, &touchedColour),
                        list->InactiveFontStyle());
    list->SetDisableOverlay(true);
    list->setGeometry(geometry);
    return list;
}

const sButtonDetail* OkCancelButtons()
{
    static const sButtonDetail buttons[3] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_END_MARKER};
    return buttons;
}

void OpenKeyboard(cIPKeyboardForm* keyboard, cFormBase* form)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize size = keyboard->size();
    const QRect geometry(int((1024 * scale - size.width()) / 2), int((768 * scale - size.height()) / 2),
                         size.width(), size.height());
    form->AddToLocalLayer(keyboard, geometry, UI_LAYER_12, true);
    keyboard->PrepareForEditing();
}

} // namespace TargetSelectionWidgets
