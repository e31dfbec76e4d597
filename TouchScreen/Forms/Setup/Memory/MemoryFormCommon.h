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
// The copy buttons would cut their labels as designed: in the style's own Arial 12 labels
// "<< Copy To Orvex" and "Copy To USB >>" are wider than the 136 pixels a 140 wide button leaves
// its label, wrap onto a second line and lose their tops and bottoms. So their labels take the
// Arial 10 cut of the momentary labels (UseSmallLabels), and the buttons are 150 wide at 5
// rather than 140 at 10 (design pixels), since even in the small cut "<< Copy To Orvex" fills
// all of 140 and runs into the ring.
constexpr QRect kCopyToSBCButtonRect{5, 190, 150, 30};
constexpr QRect kCopyToUSBButtonRect{5, 250, 150, 30};
// A long label on one line in the Arial 10 cut of the momentary labels.
void UseSmallLabels(cSwitchWidget* button);
// A name of blanks only, which nobody could pick out of a list, counts as blank.
bool IsBlankName(const QString& name);

} // namespace MemoryFormCommon
