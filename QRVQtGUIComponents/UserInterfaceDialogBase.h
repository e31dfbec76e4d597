#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QMetaType>
#include <QString>

class QWidget;
class cTalkbackAssignmentForm;

// The menu the screen-select keys choose, one menu each; the values travel in net messages and
// never change.
enum eTFTSwitchStates : int
{
    TFT_STATE_PROCESSING = 0,
    TFT_STATE_METERING = 1,
    TFT_STATE_FX = 2,
    TFT_STATE_OUTPUTS = 3,
    TFT_STATE_SCENES = 4,
    TFT_STATE_GANGING = 5,
    TFT_STATE_KORVO_SETUP = 6,
    TFT_STATE_SURFACE_SETUP = 7,
    TFT_STATE_UTILITY_SETUP = 8,
    TFT_STATE_ROUTING = 9,
    // No key: the home form.
    TFT_STATE_HOME = 10,
    TFT_STATE_LAST = TFT_STATE_HOME,
};

// A page of one menu that a form, a popup or another screen can ask for, 0 to 16 (1 = the dimmer
// page of the surface set-up, 15 = the virtual soundcheck page of the I/O screen, through the
// outputs menu).
enum eScreenState : int
{
    SCREEN_STATE_DIMMER = 1,
    SCREEN_STATE_VIRTUAL_SOUNDCHECK = 15,
    SCREEN_STATE_LAST = 16,
};

// The processing block a surface key or another screen's touch asks the processing screen to
// show; 8 shows nothing. The values travel in net messages and never change.
enum eProcessingState : int
{
    PROCESSING_STATE_PREAMP = 0,
    PROCESSING_STATE_INSERT_A = 1,
    PROCESSING_STATE_GATE = 2,
    PROCESSING_STATE_PEQ = 3,
    PROCESSING_STATE_GEQ = 4,
    PROCESSING_STATE_COMP = 5,
    PROCESSING_STATE_INSERT_B = 6,
    PROCESSING_STATE_DELAY = 7,
    PROCESSING_STATE_NONE = 8,
    PROCESSING_STATE_FX_UNIT = 9,
    PROCESSING_STATE_FILTERS = 10,
};

Q_DECLARE_METATYPE(eTFTSwitchStates)
Q_DECLARE_METATYPE(eScreenState)
Q_DECLARE_METATYPE(eProcessingState)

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
    // Selects a menu as if its screen key were pressed; the state the screen keys show now.
    virtual void SetTFTState(eTFTSwitchStates state) = 0;
    virtual eTFTSwitchStates GetTFTState() const = 0;
    // Routes a screen state to the menu handler that shows it.
    virtual void SetScreenState(eScreenState state) = 0;
    // Holds screen-key changes while a form's question is open; turned back on, the last change
    // asked for meanwhile is shown. True as second argument also frees the screen's rotary. A
    // dialog without screen changes of its own ignores it.
    virtual void DisableScreenTransition(bool disable, bool disconnectController)
    {
        Q_UNUSED(disable) Q_UNUSED(disconnectController)
    }
    // A popup covering the whole screen opened (true) or closed (false); a dialog with nothing to
    // move out of its way ignores it.
    virtual void FullScreenPopupDisplayed(bool displayed) { Q_UNUSED(displayed) }
    // Shows the screen's home menu, with no channel selected on a unified screen; a dialog
    // without one does nothing.
    virtual void ShowHomeScreen() {}
    // The touch screen is shown in a window of its own (the "Windowed Touchscreen" setting), not
    // full screen.
    virtual bool IsWindowed() const { return false; }
    // Shuts the touch screen down; a dialog that cannot does nothing.
    virtual void ShutDown() {}
    // Restarts the application, or the touch screen's computer; a dialog that cannot does nothing.
    virtual void RestartApplication() {}
    virtual void RestartSBC() {}
    // The help tag an open popup shows in place of the forms' while it is open, kept as a stack.
    virtual void PushOverrideHelpTag(const QString& tag) { Q_UNUSED(tag) }
    virtual void PopOverrideHelpTag() {}
    // Shows a menu's form full screen or in the centre area now, or only records the choice for
    // its next showing; a dialog without a full-screen position ignores both.
    virtual void ShowFullscreen(eTFTSwitchStates state, bool fullScreen) { Q_UNUSED(state) Q_UNUSED(fullScreen) }
    virtual void SetFullscreen(eTFTSwitchStates state, bool fullScreen) { Q_UNUSED(state) Q_UNUSED(fullScreen) }
    // The same pair for the settings screen, asked from a processing screen; a dialog that shows
    // both screens takes them itself.
    virtual void SetSettingsScreenState(eTFTSwitchStates tftState, eScreenState screenState);
    // Asks the processing screen for a block's tab, and then for a filter's frequency on the
    // rotary; a dialog without a visible processing screen does nothing.
    virtual void ChangeProccessingTab(eProcessingState state) { Q_UNUSED(state) }
    virtual void TryToTFTConnectFilter(bool lpf) { Q_UNUSED(lpf) }
    // The talkback assignment form the dialog built for its global layer; none by default.
    virtual cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const { return nullptr; }

    // The dialog that serves a screen type: the touch-screen dialog for the processing and unified
    // screens, the settings dialog for the settings screen, none for the external screen or any
    // other type.
    static cUserInterfaceDialogBase* ForScreen(eTouchScreenType type);

protected:
    // A unified dialog serves both the touch-screen and the settings accessors, as one dialog
    // shows both in the editor. A dialog that goes is forgotten by its destructor.
    void RegisterForScreen(eTouchScreenType type);
};
