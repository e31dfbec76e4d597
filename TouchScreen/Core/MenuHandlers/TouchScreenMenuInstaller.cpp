#include "TouchScreen/Core/MenuHandlers/TouchScreenMenuInstaller.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/MenuHandlers/EastMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/FXMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/GangingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/KorvoSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/LoginMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ProcessingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/RoutingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ScenesMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SouthMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SurfaceLockMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SurfaceSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/WestMenuHandler.h"
#include "TouchScreen/Core/ScreenKeys/ScreenStateNetObject.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QByteArray>

#include <memory>

namespace {

// The window keeps its shell objects as QObjects; the screen state object is a plain net object.
class cScreenStateObjectOwner : public QObject
{
public:
    cScreenStateObjectOwner(eTouchScreenType type, const QByteArray& surfaceHostPrefix)
        : mObject(std::make_unique<cScreenStateNetObject>(type, surfaceHostPrefix.constData()))
    {
    }

private:
    std::unique_ptr<cScreenStateNetObject> mObject;
};

cMenuHandlerBase* MakeMenuHandler(eMenuHandlerKind kind, cMenuHandlerParent* parent)
{
    switch (kind) {
    case MENU_PROCESSING:
        return new cProcessingMenuHandler(parent);
    case MENU_HOME:
        return new cHomeMenuHandler(parent);
    case MENU_METERING:
        return new cMeteringMenuHandler(parent);
    case MENU_FX:
        return new cFXMenuHandler(parent);
    case MENU_OUTPUTS:
        return new cOutputsMenuHandler(parent);
    case MENU_SCENES:
        return new cScenesMenuHandler(parent);
    case MENU_GANGING:
        return new cGangingMenuHandler(parent);
    case MENU_KORVO_SETUP:
        return new cKorvoSetupMenuHandler(parent);
    case MENU_SURFACE_SETUP:
        return new cSurfaceSetupMenuHandler(parent);
    case MENU_UTILITY_SETUP: {
        // The window's event log form, kept across rebuilds; none on an external screen.
        auto* window = dynamic_cast<cUserInterfaceDialog*>(parent);
        return new cUtilitySetupMenuHandler(parent, window != nullptr ? window->GetEventLogForm() : nullptr);
    }
    case MENU_ROUTING:
        return new cRoutingMenuHandler(parent);
    case MENU_WEST:
        return new cWestMenuHandler(parent);
    case MENU_SOUTH:
        return new cSouthMenuHandler(parent);
    case MENU_EAST:
        return new cEastMenuHandler(parent);
    case MENU_SURFACE_LOCK:
        return new cSurfaceLockMenuHandler(parent);
    case MENU_LOGIN:
        return new cLoginMenuHandler(parent);
    case MENU_HANDLER_COUNT:
        break;
    }
    return nullptr;
}

} // namespace

void InstallTouchScreenMenus()
{
    TouchScreenMenus::SetMenuHandlerMaker(&MakeMenuHandler);
    // The keys and the screen state echo are the surface's: named by the host name of the surface
    // the window's clients address, as its help key is.
    TouchScreenMenus::SetScreenKeyManagerMaker([](cUserInterfaceDialog* window) -> cScreenKeyManagerBase* {
        const QByteArray surface = cUIManagerHolder::GetSurfaceHostName().toLatin1();
        return new cTFTSwitchRotaryManager(*window, window, surface.constData());
    });
    TouchScreenMenus::SetCommonNetObjectsMaker([](cUserInterfaceDialog* window) {
        std::vector<std::unique_ptr<QObject>> objects;
        const eTouchScreenType type = window->GetTouchScreenType();
        objects.push_back(
            std::make_unique<cScreenStateObjectOwner>(type, cUIManagerHolder::GetSurfaceHostName().toLatin1()));
        // The soft rotaries beside the screen; the window asks for none on an external screen.
        objects.push_back(
            std::make_unique<cTFTSoftRotaryManager>(type, QString::fromLocal8Bit(SurfaceUnitPrefix())));
        return objects;
    });
}
