#include "QRVEditor/RemoteConnectionProgramSides.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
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

// What the user interface's busy client was last told: once linked, the live rack's report, which
// the local manager passes on. The local manager's own state is not it: it keeps the builder's
// last report from before the builder's link to it was taken down for the connection.
bool IsSystemBusy()
{
    const cSystemBusyStatusClient* busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
    return busy != nullptr && busy->GetReportedBusy();
}

} // namespace

cRemoteConnectionServicesAdapter::sProgramSides EditorRemoteConnectionSides()
{
    cRemoteConnectionServicesAdapter::sProgramSides sides;
    sides.mLocalSides = LocalSides;
    sides.mSceneManagers = SceneManagers;
    sides.mReadOfflineSetup = ReadOfflineSetup;
    sides.mWriteOfflineSetupAndRestart = WriteOfflineSetupAndRestart;
    sides.mIsSystemBusy = IsSystemBusy;
    return sides;
}
