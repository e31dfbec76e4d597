#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QObject>

#include <functional>
#include <memory>

// The menus of one touch screen, one menu handler each. The window builds the set its screen type
// needs and asks for each through the installed maker, so that the handlers (and their forms,
// which live in higher folders) can be made without the window depending on them.
enum eMenuHandlerKind : int
{
    MENU_PROCESSING,
    MENU_HOME,
    MENU_METERING,
    MENU_FX,
    MENU_OUTPUTS,
    MENU_SCENES,
    MENU_GANGING,
    MENU_KORVO_SETUP,
    MENU_SURFACE_SETUP,
    MENU_UTILITY_SETUP,
    MENU_ROUTING,
    MENU_WEST,
    MENU_SOUTH,
    MENU_EAST,
    MENU_SURFACE_LOCK,
    MENU_LOGIN,
    MENU_HANDLER_COUNT
};

// "Processing", "Home", ... "Login": the menu's name, as its placeholder form shows it.
const char* MenuHandlerName(eMenuHandlerKind kind);

// A handler whose form has pages: the window routes screen states to it; the surface set-up
// handler also connects the screen brightness control.
class cScreenStateMenuHandler
{
public:
    virtual ~cScreenStateMenuHandler();

    virtual void SetScreenState(eScreenState state) = 0;
    virtual void ConnectTFTBrightnessControl() {}
};

// The processing menu's handler: the window hands it the tab requests of the surface's processing
// keys and of other screens' blocks, which reach the processing form only while it is visible.
class cProcessingTabMenuHandler
{
public:
    virtual ~cProcessingTabMenuHandler();

    virtual void ChangeProccessingTab(eProcessingState state) = 0;
    virtual void TryToTFTConnectFilter(bool lpf) = 0;
};

// The effects menu's handler: the window tells its form the effects unit of a selected FX send
// or return, so the menu opens on that unit.
class cFXUnitMenuHandler
{
public:
    virtual ~cFXUnitMenuHandler();

    // Puts the menu's form, built with its holder when there is none yet, on the unit; the
    // screen's rotary lets go of its control when the menu is the one shown.
    virtual void FXUnitSelected(UBYTE unit, bool shown) = 0;
};

// The screen-select keys of a settings or unified screen: they apply their own toggle rules to a
// requested state and answer with TFTSwitchStateChanged, which the window shows.
class cScreenKeyManagerBase : public QObject
{
    Q_OBJECT

public:
    virtual void SetTFTState(eTFTSwitchStates state) = 0;
    virtual eTFTSwitchStates GetTFTState() const = 0;
    // Takes the surface's channel selection away (the unified screen's home key).
    virtual void DeselectChannel() = 0;

Q_SIGNALS:
    void TFTSwitchStateChanged(eTFTSwitchStates State);
};

// The keys' least form, for a window with no surface keys installed: every request is answered as
// it is, and there is no selection to take away.
class cPlainScreenKeyManager : public cScreenKeyManagerBase
{
    Q_OBJECT

public:
    explicit cPlainScreenKeyManager(eTFTSwitchStates initial);

    void SetTFTState(eTFTSwitchStates state) override;
    eTFTSwitchStates GetTFTState() const override { return mState; }
    void DeselectChannel() override {}

private:
    eTFTSwitchStates mState;
};

class cUserInterfaceDialog;

namespace TouchScreenMenus {

// Makes the handler of a menu for the window (its parent); null for a menu the maker has not.
using tMenuHandlerMaker = std::function<cMenuHandlerBase*(eMenuHandlerKind kind, cMenuHandlerParent* parent)>;
// Makes the screen-key manager of a settings or unified window.
using tScreenKeyManagerMaker = std::function<cScreenKeyManagerBase*(cUserInterfaceDialog* window)>;
// Makes the screen's other shell net objects (soft rotaries, screen state object), once per
// window; the window deletes them with itself.
using tCommonNetObjectsMaker = std::function<std::vector<std::unique_ptr<QObject>>(cUserInterfaceDialog* window)>;

// Installed by the layer that owns the handlers; without one the window makes placeholders.
void SetMenuHandlerMaker(tMenuHandlerMaker maker);
cMenuHandlerBase* MakeMenuHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent);
// Without one the window makes a cPlainScreenKeyManager.
void SetScreenKeyManagerMaker(tScreenKeyManagerMaker maker);
cScreenKeyManagerBase* MakeScreenKeyManager(cUserInterfaceDialog* window, eTFTSwitchStates initial);
void SetCommonNetObjectsMaker(tCommonNetObjectsMaker maker);
std::vector<std::unique_ptr<QObject>> MakeCommonNetObjects(cUserInterfaceDialog* window);

} // namespace TouchScreenMenus
