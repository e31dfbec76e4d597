#include "QRVEditor/RemoteConnectionProgramSides.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "StageBox/Root/RKBox.h"
#include "Surface/Core/QRVSurfaceSceneManager.h"
#include "Surface/Core/Surface.h"

namespace {

cRemoteParameterLinkManager::sEditorLocalSides LocalSides()
{
    cRemoteParameterLinkManager::sEditorLocalSides sides;
    if (cApplication* application = cApplication::Get()) {
        if (cRKBox* rack = application->GetRKBox())
            sides.mRackAudioCore = rack->GetAudioCore();
        sides.mSurface = application->GetSurfaceModel();
    }
    return sides;
}

cRemoteConnectionServicesAdapter::sSceneManagers SceneManagers()
{
    cRemoteConnectionServicesAdapter::sSceneManagers managers;
    if (cApplication* application = cApplication::Get()) {
        if (cRKBox* rack = application->GetRKBox())
            managers.mRack = rack->GetSceneManager();
        if (cSurface* surface = application->GetSurfaceModel())
            managers.mSurface = surface->GetSceneManager();
    }
    return managers;
}

void ReadOfflineSetup(eUnitType& rack, eUnitType& surface, QList<UBYTE>& cardIds)
{
    const cOfflineSystemManager offline;
    rack = eUnitType(offline.mKorvoUnitType);
    surface = eUnitType(offline.mSurfaceUnitType);
    cardIds = offline.GetIOPortCardIdents();
}

// The live set-up is outside input: it is written only when the offline page would offer it.
bool WriteOfflineSetupAndRestart(eUnitType rack, eUnitType surface, const QList<UBYTE>& cardIds)
{
    cOfflineSystemManager offline;
    if (!offline.IsOfferedSetup(rack, surface, cardIds)) {
        DebugErrTrace(TRACE_HERE, "Live set-up of rack %d and surface %d refused: not one the editor offers",
                      int(rack), int(surface));
        return false;
    }
    offline.setOfflineSetup(rack, surface, cardIds);
    return true;
}

// The pass's client, made when both sides have answered their initial enquiry.
cShowManagerClient* ShowManagerClient()
{
    return cUIManagerHolder::Instance()->GetShowManagerClient();
}

cSystemBusyStatusManager* BusyStatusManager()
{
    cRegistryRouter* registry = gRegistryRouter.Load();
    if (registry == nullptr)
        return nullptr;
    return dynamic_cast<cSystemBusyStatusManager*>(
        registry->FindObjectByName(cSystemBuilderOrvex::kBusyStatusManagerName));
}

bool IsSystemBusy()
{
    cMessagesPollLocker lock;
    const cSystemBusyStatusManager* busy = BusyStatusManager();
    return busy != nullptr && busy->IsSystemBusy();
}

} // namespace

cRemoteConnectionServicesAdapter::sProgramSides EditorRemoteConnectionSides()
{
    cRemoteConnectionServicesAdapter::sProgramSides sides;
    sides.mLocalSides = LocalSides;
    sides.mSceneManagers = SceneManagers;
    sides.mReadOfflineSetup = ReadOfflineSetup;
    sides.mWriteOfflineSetupAndRestart = WriteOfflineSetupAndRestart;
    sides.mShowManagerClient = ShowManagerClient;
    sides.mIsSystemBusy = IsSystemBusy;
    return sides;
}
