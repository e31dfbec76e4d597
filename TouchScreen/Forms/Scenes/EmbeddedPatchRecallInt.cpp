#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kRackSceneManager = "StageBox Scene Manager";
// Scene number, the object name in a field of 22 bytes, two flag bytes.
constexpr UWORD kAddObjectLength = 26;
constexpr int kAddObjectNameOffset = 2;

} // namespace

cEmbeddedPatchRecallInt::cEmbeddedPatchRecallInt(const char* name, cEmbeddedPatchRecallOwner* owner)
    : cSeekObject(name, 0, true, 0)
    , mOwner(owner)
{
    FindEmbeddedPatchRecall();
}

cEmbeddedPatchRecallInt::~cEmbeddedPatchRecallInt()
{
    Unregister();
}

void cEmbeddedPatchRecallInt::FindEmbeddedPatchRecall()
{
    char path[128];
    std::snprintf(path, sizeof(path), "%s%s", cEmbeddedRecallUnits::RackPrefix().constData(),
                  cEmbeddedRecallRecords::kObjectName);
    SeekObject(path);
}

void cEmbeddedPatchRecallInt::FindPatchManager()
{
    char path[128];
    std::snprintf(path, sizeof(path), "%s%s", cEmbeddedRecallUnits::RackPrefix().constData(), kRackSceneManager);
    SeekObject(path);
}

void cEmbeddedPatchRecallInt::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        DebugErrTrace(TRACE_HERE, "Failed To Find %s", path);
        return;
    }
    if (!mRecallObjectFound) {
        mRecallConnectionId = connectionId;
        mRecallHandle = handle;
        mRecallObjectFound = true;
        FindPatchManager();
        return;
    }
    mSceneManagerConnectionId = connectionId;
    mSceneManagerHandle = handle;
    mSceneManagerFound = true;
}

// With nothing to fetch it rests until a message, a change of the popup's scene or a cleared
// patch gives it work again.
void cEmbeddedPatchRecallInt::ActionTick()
{
    if (!mSceneManagerFound || mWaitingForScene || mOwner == nullptr) {
        RestFromTicks();
        return;
    }
    const int scene = mOwner->GetEditedScene();
    // Numbers past the last scene are never asked for: a scene manager answers none of them.
    if (scene < 0 || scene >= kNumberOfUserScenes || UWORD(scene) == mLastSceneRequested) {
        RestFromTicks();
        return;
    }
    GetScene(UWORD(scene));
}

void cEmbeddedPatchRecallInt::GetScene(UWORD scene)
{
    if (!mSceneManagerFound || scene >= kNumberOfUserScenes)
        return;
    mReceiver.Start();
    mWaitingForScene = true;
    mLastSceneRequested = scene;
    AddressMessageTo(mSceneManagerConnectionId, mSceneManagerHandle, kGetScene);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SyscallSendMessage(mMessage);
}

void cEmbeddedPatchRecallInt::ClearCurrentPatch()
{
    mScene.Reset();
    mLastSceneRequested = kNoScene;
    WakeForTicks();
}

void cEmbeddedPatchRecallInt::HandOverScene()
{
    mWaitingForScene = false;
    if (mOwner != nullptr)
        mOwner->GotNewPatch(mScene);
}

void cEmbeddedPatchRecallInt::StoreEmbeddedRecall()
{
    if (mOwner == nullptr)
        return;
    const int edited = mOwner->GetEditedScene();
    if (!mRecallObjectFound || !mSceneManagerFound || edited < 0 || edited >= kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "Embedded recall not stored: rack objects not found");
        mOwner->EnableAddButton(true);
        return;
    }
    const QByteArray unit = cEmbeddedRecallUnits::UnitNameBytes(mOwner->GetUnitName());
    const UWORD delay = UWORD(int(mOwner->GetDelayTime() * 256));
    AddressMessageTo(mRecallConnectionId, mRecallHandle, kSetEntry);
    mMessage.SetLength(UWORD(unit.size() + 5));
    mMessage.SetDataBufferUWORD(mOwner->GetAddSceneNumber(), 0);
    mMessage.SetDataBufferUWORD(delay, 2);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(unit.constData()), unit.size(), 4);
    mMessage.SetDataBufferUBYTE(0, 4 + unit.size());
    SyscallSendMessage(mMessage);

    AddressMessageTo(mSceneManagerConnectionId, mSceneManagerHandle, kAddObjectToScene);
    mMessage.SetLength(kAddObjectLength);
    const UBYTE zeros[kAddObjectLength] = {};
    mMessage.SetDataBufferBytes(zeros, kAddObjectLength, 0);
    mMessage.SetDataBufferUWORD(UWORD(edited), 0);
    mMessage.SetDataBufferString(cEmbeddedRecallRecords::kObjectName, kAddObjectNameOffset);
    SyscallSendMessage(mMessage);
    mWaitingForAddObjectToPatch = true;
}

void cEmbeddedPatchRecallInt::DeleteEmbeddedPatchRecall(int index)
{
    if (mOwner == nullptr || !mSceneManagerFound || index < 0 || index > 0xFFFF)
        return;
    const int edited = mOwner->GetEditedScene();
    if (edited < 0 || edited >= kNumberOfUserScenes)
        return;
    AddressMessageTo(mSceneManagerConnectionId, mSceneManagerHandle, kRemoveEntry);
    mMessage.SetLength(4);
    mMessage.SetDataBufferUWORD(UWORD(edited), 0);
    mMessage.SetDataBufferUWORD(UWORD(index), 2);
    SyscallSendMessage(mMessage);
    // The removal and the next fetch go to the same manager in this order.
    mLastSceneRequested = kNoScene;
    WakeForTicks();
}

void cEmbeddedPatchRecallInt::EntrypointMessage(cKVNetMessage& message)
{
    // A found partner or an answer can give the next tick a fetch.
    WakeForTicks();
    if (IsSeekPending()) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    const bool reply = message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
    if (!reply) {
        if (mWaitingForAddObjectToPatch && !mWaitingForScene)
            DebugErrTrace(TRACE_HERE, "Unexpected reply in mWaitingForAddObjectToPatch: %d", int(message.mMethod));
        else
            cSeekObject::EntrypointMessage(message);
        return;
    }
    if (mWaitingForScene) {
        if (message.mMethod == M_REPLY_FAIL) {
            mScene.Reset();
            HandOverScene();
            return;
        }
        switch (mReceiver.Take(message, mScene)) {
        case cSceneDownloadReceiver::STEP_MORE:
            return;
        case cSceneDownloadReceiver::STEP_DONE:
        case cSceneDownloadReceiver::STEP_REFUSED:
            // A refused answer reaches the popup as an empty scene.
            HandOverScene();
            return;
        }
        return;
    }
    if (mWaitingForAddObjectToPatch) {
        if (message.mMethod == M_REPLY_OK) {
            mWaitingForAddObjectToPatch = false;
            mLastSceneRequested = kNoScene;
            return;
        }
        // A locked scene: Add stays off until the scene is fetched again.
        DebugErrTrace(TRACE_HERE, "Failed to add object to scene");
        return;
    }
    cSeekObject::EntrypointMessage(message);
}
