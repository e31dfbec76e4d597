#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"

class QWidget;

// What the forms and holders of a screen need of the screen's top-level dialog: its global layer,
// which covers the whole screen above every form, and its help viewer. The touch-screen shell's
// dialog implements it and registers itself for its screen type, so that a holder finds the dialog
// of its own screen.
class cUserInterfaceDialogBase
{
public:
    virtual ~cUserInterfaceDialogBase();

    virtual void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) = 0;
    virtual void PublicRemoveFromGlobalLayer(QWidget* widget) = 0;
    // Hides the help viewer if the dialog has one.
    virtual void HideHelp() = 0;

    // The dialog that serves a screen type: the touch-screen dialog for the processing and unified
    // screens, the settings dialog for the settings screen, none for the external screen or any
    // other type.
    static cUserInterfaceDialogBase* ForScreen(eTouchScreenType type);

protected:
    // A unified dialog serves both the touch-screen and the settings accessors, as one dialog
    // shows both in the editor. A dialog that goes is forgotten by its destructor.
    void RegisterForScreen(eTouchScreenType type);
};
