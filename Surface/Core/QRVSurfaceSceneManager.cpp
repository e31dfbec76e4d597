#include "Surface/Core/QRVSurfaceSceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"
#include "Surface/Core/SurfaceSceneHost.h"
#include "Surface/Core/SurfaceSceneObjectList.h"

#include <memory>
#include <vector>

cQRVSurfaceSceneManager::cQRVSurfaceSceneManager(const char* name, cSceneStorageManagerBase& storage,
                                                 cSurfaceSceneHost& host)
    : cSceneManagerOf(name, storage, kHandleCacheSize, "Surface Scene")
    , mHost(host)
{
}

cQRVSurfaceSceneManager::~cQRVSurfaceSceneManager() = default;

// ---------------------------------------------------------------------------------------------
// Messages

void cQRVSurfaceSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kRoleSceneRecallParameter && method < kRoleSceneRecallParameter + kNumberOfRoles) {
        SceneRecall(message, UBYTE(method - kRoleSceneRecallParameter), false);
        return;
    }
    cSceneManagerOf::EntrypointMessage(message);
}

void cQRVSurfaceSceneManager::SceneSetName(UWORD, const char*)
{
    DebugErrTrace(TRACE_HERE, "Scene names are not set on surface");
}

void cQRVSurfaceSceneManager::SceneSetDescription(UWORD, const char*)
{
    DebugErrTrace(TRACE_HERE, "Scene descriptions are not set on surface");
}

void cQRVSurfaceSceneManager::SceneSetLocked(UWORD, bool)
{
    DebugErrTrace(TRACE_HERE, "Scene locks are not set on surface");
}

void cQRVSurfaceSceneManager::SceneSetCrossFadeTime(UWORD, UWORD)
{
    DebugErrTrace(TRACE_HERE, "Scene crossfades are not set on surface");
}

void cQRVSurfaceSceneManager::EditorSceneRecallInformOthers(UWORD scene, UBYTE role)
{
    InformOthersSceneNumberAndRoleID(kOtherSideRecalledParameter, scene, role);
}

// ---------------------------------------------------------------------------------------------
// The object list, recall and what was recalled

void cQRVSurfaceSceneManager::AddAllObjectsToSceneQueue(const sSceneObjectInfo& item)
{
    AppendObjectsToActionQueue(item, cSurfaceSceneObjectList::AllObjects(mHost, item.mAbsolute, item.mRelative));
}

void cQRVSurfaceSceneManager::SetRecallFilters(UBYTE role)
{
    mHost.SetRecallFiltersAndRoleID(mScene.mRecallFilter, role);
}

// Only the role the surface's user works in, or the unrestricted role, recalls on the surface.
bool cQRVSurfaceSceneManager::RoleCanRecallScene(UBYTE role) const
{
    return role == 0 || role == mHost.GetCurrentRoleID();
}

void cQRVSurfaceSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (!RoleCanRecallScene(role))
        return;
    mUndoSceneNumber = mLastSceneRecalled;
    mLastSceneRecalled = scene;
    InformLastSceneRecalled(scene, role);
}

void cQRVSurfaceSceneManager::StoreLastSceneNumberRecalled(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Last scene recalled without its scene number");
        return;
    }
    mLastSceneRecalled = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQRVSurfaceSceneManager::UndoSceneRecall(const cKVNetMessage& message)
{
    const UBYTE role = message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : 0;
    SceneRecall(kSceneUndo, 0);
    mLastSceneRecalled = mUndoSceneNumber;
    InformLastSceneRecalled(mLastSceneRecalled, role);
}

void cQRVSurfaceSceneManager::ResetUndoSceneNumber(const cKVNetMessage&)
{
    mUndoSceneNumber = kSceneNone;
}

// ---------------------------------------------------------------------------------------------
// Recall filters and preview

void cQRVSurfaceSceneManager::WriteRecallFilterMessage(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE)
{
    int offset = 0;
    mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
}

bool cQRVSurfaceSceneManager::ReadRecallFilterMessage(cSurfaceSceneSafesOrRecallFilter& filter, UBYTE,
                                                      const cKVNetMessage& message) const
{
    int offset = 0;
    return filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
}

void cQRVSurfaceSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, UWORD scene)
{
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    LoadSceneInto(scene, *stored);
    SendRecallFilterMessages(stored->mRecallFilter, connectionId, handle, method);
}

void cQRVSurfaceSceneManager::SceneSetRecallFilters(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2 + cSurfaceSceneSafesOrRecallFilter::GetMessageLength())) {
        DebugErrTrace(TRACE_HERE, "Recall filter of a scene without its scene and filter");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!IsUserScene(scene)) {
        DebugErrTrace(TRACE_HERE, "Recall filter of scene %d refused", int(scene));
        return;
    }
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    LoadSceneInto(scene, *stored);
    int offset = 2;
    if (!stored->mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset))
        return;
    SaveSceneRecallFilter(scene, *stored);
}

void cQRVSurfaceSceneManager::SetHardwarePreviewMode(bool on)
{
    mHost.SetScenePreviewMode(on);
}

// ---------------------------------------------------------------------------------------------
// Updates

void cQRVSurfaceSceneManager::ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position)
{
    const std::deque<UWORD> scenes = TakeUpdateScenes();
    if (!mUpdateFilters.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position)) {
        CancelSceneUpdate(nullptr);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const bool queued = ManualScopeSceneUpdate(scenes);
    mHost.SetUpdateFilters(mUpdateFilters);
    if (!queued) {
        CancelSceneUpdate(nullptr);
        SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
        return;
    }
    ProcessEvent(SME_CONTINUE, nullptr);
}

bool cQRVSurfaceSceneManager::ManualScopeSceneUpdate(const std::deque<UWORD>& scenes)
{
    const std::vector<sSurfaceSceneObject> objects = cSurfaceSceneObjectList::ManualScopeObjects(mUpdateFilters, mHost);
    return AppendManualUpdateItems(scenes, objects);
}
