#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/Font.h"

#include <QString>

class cIPCtlrStatusManager;
class cLayeredParent;
class QWidget;

// What the remote controller set-up popups share: button labels, the keyboards' two buttons, the
// text edits' font and the "Unsaved Changes" question every editing popup asks before it closes.
namespace IPCtlrPopupParts {

// A button label of the common context.
QString ButtonLabel(const char* text);
// "Apply" and "Cancel".
const sButtonDetail* KeyboardButtons();
// "Apply" 0, "Discard" 1, "Cancel" 2.
const sButtonDetail* UnsavedChangesButtons();
sFontStyle TextEditFont();
// One label font for both states of a wide-labelled button ("Remove Device"), and its disabled look.
sFontStyle ButtonFont();
sFontStyle DisabledButtonFont();
// The "Unsaved Changes" popup on the layered parent, answering receiver; named after its form.
cPopupMessage* MakeUnsavedChangesPopup(cLayeredParent* layeredParent, QWidget* receiver, const QString& formName);
// The side's slot status manager; null before the UI manager holder has made the set-up.
cIPCtlrStatusManager* StatusManagerOf(bool rackSide);
// The title bar height, 32 pixels scaled.
UBYTE TitleHeight();

} // namespace IPCtlrPopupParts
