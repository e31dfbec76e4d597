#include "TouchScreen/Core/TouchScreenMenus.h"

#include "TouchScreen/Core/PlaceholderMenuHandler.h"

namespace {

TouchScreenMenus::tMenuHandlerMaker sMenuHandlerMaker;
TouchScreenMenus::tScreenKeyManagerMaker sScreenKeyManagerMaker;
TouchScreenMenus::tCommonNetObjectsMaker sCommonNetObjectsMaker;

} // namespace

const char* MenuHandlerName(eMenuHandlerKind kind)
{
    static const char* const kNames[MENU_HANDLER_COUNT] = {
        "Processing", "Home",    "Metering", "FX",   "Outputs", "Scenes",       "Ganging", "Korvo Setup",
        "Surface Setup", "Utility Setup", "Routing", "West", "South", "East", "Surface Lock", "Login"};
    return kind >= 0 && kind < MENU_HANDLER_COUNT ? kNames[kind] : "";
}

cScreenStateMenuHandler::~cScreenStateMenuHandler() = default;

cProcessingTabMenuHandler::~cProcessingTabMenuHandler() = default;
cFXUnitMenuHandler::~cFXUnitMenuHandler() = default;

cPlainScreenKeyManager::cPlainScreenKeyManager(eTFTSwitchStates initial)
    : mState(initial)
{
}

void cPlainScreenKeyManager::SetTFTState(eTFTSwitchStates state)
{
    mState = state;
    Q_EMIT TFTSwitchStateChanged(state);
}

namespace TouchScreenMenus {

void SetMenuHandlerMaker(tMenuHandlerMaker maker)
{
    sMenuHandlerMaker = std::move(maker);
}

cMenuHandlerBase* MakeMenuHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent)
{
    if (sMenuHandlerMaker)
        return sMenuHandlerMaker(kind, parent);
    return new cPlaceholderMenuHandler(kind, parent);
}

void SetScreenKeyManagerMaker(tScreenKeyManagerMaker maker)
{
    sScreenKeyManagerMaker = std::move(maker);
}

cScreenKeyManagerBase* MakeScreenKeyManager(cUserInterfaceDialog* window, eTFTSwitchStates initial)
{
    if (sScreenKeyManagerMaker)
        return sScreenKeyManagerMaker(window);
    return new cPlainScreenKeyManager(initial);
}

void SetCommonNetObjectsMaker(tCommonNetObjectsMaker maker)
{
    sCommonNetObjectsMaker = std::move(maker);
}

std::vector<std::unique_ptr<QObject>> MakeCommonNetObjects(cUserInterfaceDialog* window)
{
    if (sCommonNetObjectsMaker)
        return sCommonNetObjectsMaker(window);
    return {};
}

} // namespace TouchScreenMenus

#include "moc_TouchScreenMenus.cpp"
