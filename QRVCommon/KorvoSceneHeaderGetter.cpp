#include "QRVCommon/KorvoSceneHeaderGetter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/SceneNumbers.h"

#include <cstdio>

cKorvoSceneHeaderGetter::cKorvoSceneHeaderGetter(const char* name, const char* unitPrefix)
    : cSeekObject(name, 1, false, 0)
    , mHeaders(new cSceneHeader[kNumberOfUserScenes])
{
    std::snprintf(mRemoteName, sizeof(mRemoteName), "%s%s", unitPrefix != nullptr ? unitPrefix : "",
                  "StageBox Scene Manager");
    SeekObject(mRemoteName);
}

cKorvoSceneHeaderGetter::~cKorvoSceneHeaderGetter()
{
    Unregister();
}

const cSceneHeader* cKorvoSceneHeaderGetter::GetSceneHeader(UWORD scene) const
{
    return IsUserScene(scene) ? &mHeaders[scene] : nullptr;
}

bool cKorvoSceneHeaderGetter::IsSweepComplete() const
{
    return mNextScene >= kNumberOfUserScenes;
}

void cKorvoSceneHeaderGetter::RequestSceneHeader(UWORD scene)
{
    AddressMessageTo(mRemoteConnectionId, mRemoteHandle, cSceneManager::kSceneHeaderDownload);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SyscallSendMessage(mMessage);
}

void cKorvoSceneHeaderGetter::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mRemoteConnectionId = connectionId;
    mRemoteHandle = handle;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        DebugErrTrace(TRACE_HERE, "%s not found: scene headers stay empty", mRemoteName);
        return;
    }
    RequestSceneHeader(mNextScene);
    mSeeking = false;
}

void cKorvoSceneHeaderGetter::EntrypointMessage(cKVNetMessage& message)
{
    if (mSeeking) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod) {
    case M_REPLY_OK:
        StoreSceneHeader(message);
        return;
    case kSceneHeaderChangedParameter:
        SceneHeaderChanged(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cKorvoSceneHeaderGetter::StoreSceneHeader(const cKVNetMessage& answer)
{
    // Only the rack's scene manager answers, and only while a request is in flight.
    if (answer.mConnectionId != mRemoteConnectionId || answer.mSource != mRemoteHandle ||
        (mChangedScenes.empty() && IsSweepComplete())) {
        DebugErrTrace(TRACE_HERE, "Scene header that was not asked for, from connection %d handle %d",
                      int(answer.mConnectionId), int(answer.mSource));
        return;
    }
    // A header that cannot be read keeps the old one; the fetching goes on all the same.
    if (!IsSweepComplete()) {
        mHeaders[mNextScene].UnpackKVNetMessage(answer);
        ++mNextScene;
        if (!IsSweepComplete()) {
            RequestSceneHeader(mNextScene);
            return;
        }
        FollowHeaderChanges();
    } else {
        mHeaders[mChangedScenes.front()].UnpackKVNetMessage(answer);
        mChangedScenes.pop_front();
    }
    if (!mChangedScenes.empty())
        RequestSceneHeader(mChangedScenes.front());
}

// The link is made only once every header is here, so changes arrive only after the sweep.
void cKorvoSceneHeaderGetter::FollowHeaderChanges()
{
    CreateAssignmentsUtility(mRemoteName, cSceneManager::kSceneHeaderChangedParameter, GetName(),
                             kSceneHeaderChangedParameter, false, 0, 0);
}

void cKorvoSceneHeaderGetter::SceneHeaderChanged(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2) || !IsUserScene(message.GetDataBufferUWORD(0))) {
        DebugErrTrace(TRACE_HERE, "Scene header change without a scene 0 to %d", int(kNumberOfUserScenes) - 1);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    // A scene the sweep has yet to ask for arrives changed anyway.
    if (!IsSweepComplete() && scene > mNextScene)
        return;
    const bool idle = mChangedScenes.empty();
    mChangedScenes.push_back(scene);
    if (idle && IsSweepComplete())
        RequestSceneHeader(scene);
}
