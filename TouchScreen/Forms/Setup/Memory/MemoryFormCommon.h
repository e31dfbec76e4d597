#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QString>

class cStyledPanel;
class cSwitchWidget;

// What the show and library managers share.
namespace MemoryFormCommon {

// A label translated with the buttons every form shares.
QString CommonButtonLabel(const char* text);
// "Apply" and "Cancel", for the name keyboards.
const sButtonDetail* KeyboardButtons();
// The panels' title bar: 36 design pixels high, centred. The panel keeps its object name.
void TitlePanel(cStyledPanel* panel, const QString& title);
// The copy buttons' long labels in the 10 point cut of the momentary switch labels, so that
// they fit their buttons on one line.
void UseSmallLabels(cSwitchWidget* button);
// A name of blanks only, which nobody could pick out of a list, counts as blank.
bool IsBlankName(const QString& name);

} // namespace MemoryFormCommon
