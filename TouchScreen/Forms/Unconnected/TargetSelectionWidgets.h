#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QRect>

class cFormBase;
class cIPKeyboardForm;
class cQRVListboxWidget;
class cSwitchWidget;
class QWidget;

// What the Korvo and the surface target choices build alike.
namespace TargetSelectionWidgets {

// The button that shows the choice and opens the keypad: one state, latching, text-edit look.
cSwitchWidget* MakeAddressButton(QWidget* parent, const QRect& geometry);
// Apply ("MOMENTARY_GREEN") and Cancel ("MOMENTARY_RED") with the shared labels; both start
// disabled, as nothing is chosen yet.
cSwitchWidget* MakeApplyButton(QWidget* parent, const QRect& geometry);
cSwitchWidget* MakeCancelButton(QWidget* parent, const QRect& geometry);
// The IPv4 keypad with Apply and Cancel, hidden until opened.
cIPKeyboardForm* MakeKeyboard(QWidget* parent);
// The list of found units with the touch screen's list looks and its disable overlay on.
cQRVListboxWidget* MakeUnitList(const cControlData& controlData, QWidget* parent, const QRect& geometry);
// "OK" (positive) and "Cancel" (no action).
const sButtonDetail* OkCancelButtons();
// The keypad on the form's local layer 12, blocking, centred on the screen.
void OpenKeyboard(cIPKeyboardForm* keyboard, cFormBase* form);

} // namespace TargetSelectionWidgets
