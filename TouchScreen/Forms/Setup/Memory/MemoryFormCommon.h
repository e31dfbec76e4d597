#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QRect>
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
// The copy buttons in the middle panel, in design pixels: 150 wide at 5 rather than the design's
// 140 at 10, since "<< Copy To Orvex" in our fonts fills all of 140 and runs into the ring.
constexpr QRect kCopyToSBCButtonRect{5, 190, 150, 30};
constexpr QRect kCopyToUSBButtonRect{5, 250, 150, 30};
// The copy buttons' long labels in the 10 point cut of the momentary switch labels, so that
// they fit their buttons on one line.
void UseSmallLabels(cSwitchWidget* button);
// A name of blanks only, which nobody could pick out of a list, counts as blank.
bool IsBlankName(const QString& name);

} // namespace MemoryFormCommon
