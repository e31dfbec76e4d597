#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"
#include "QRVCommon/SurfaceScene.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A scene manager's side for tests and the fuzzer: named objects that answer the store protocol,
// and a manager of a side made of them, with the surface's scenes and recall filter.

// A named object of the side: answers a get-current-store with its status (or refuses it) and
// keeps every store-protocol message it is sent.
class cStoredObject : public cNetObject
{
public:
    cStoredObject(const char* name, std::vector<UBYTE> status)
        : cNetObject(name, 4, false, false)
        , mStatus(std::move(status))
    {
    }
    ~cStoredObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod) {
        case M_ALL_GET_CURRENT_STORE:
            mReceived.push_back(message);
            if (mSilent)
                return;
            if (mRefuse) {
                ReplyFail(message);
                return;
            }
            mMessage.SetLength(UWORD(mStatus.size()));
            if (!mStatus.empty())
                mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
            ReplyOK(message);
            return;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
            // An updated object answers with its new status.
            mReceived.push_back(message);
            mMessage.SetLength(UWORD(mStatus.size()));
            if (!mStatus.empty())
                mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
            ReplyOK(message);
            return;
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        case M_CURRENT_STORE_TRACKING_CHANGES:
            mReceived.push_back(message);
            return;
        default:
            cNetObject::EntrypointMessage(message);
            return;
        }
    }

    std::vector<UWORD> Methods() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    std::vector<UBYTE> mStatus;
    bool mRefuse = false;
    // Never answers a store, keeping the manager busy.
    bool mSilent = false;
    std::vector<cKVNetMessage> mReceived;
};

// The copies of scenes the side keeps, made before the manager that refers to them.
struct sTestSceneManagerScenes
{
    cSurfaceScene mScene;
    cSurfaceScene mUpload;
    cSurfaceScene mUndo;
    cSurfaceScene mUpdateBase;
    cSurfaceScene mPreviewScene;
};

// A side of the listed objects, with the surface's scenes and filter.
class cTestSceneManager : private sTestSceneManagerScenes, public cSceneManager
{
public:
    cTestSceneManager(cSceneStorageManagerBase& storage, std::vector<std::string> objects,
                      const char* name = "Test Scene Manager")
        : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUpload.mHeader, mUpload.mData, 16)
        , mObjects(std::move(objects))
    {
    }

    using cSceneManager::SendSceneData;
    const cSurfaceScene& WorkingScene() const { return mScene; }
    const cSurfaceScene& UndoScene() const { return mUndo; }

    std::vector<std::string> mObjects;
    std::vector<UWORD> mCrossFadeFramesHandedOn;
    // Whether every object takes an absolute update of its record in auto scope.
    bool mAutoAbsolute = false;
    std::vector<UBYTE> mRecallFilterRoles;

protected:
    void AddAllObjectsToSceneQueue(const sSceneObjectInfo& item) override
    {
        for (const std::string& name : mObjects) {
            sSceneObjectInfo copy = item;
            copy.SetObjectName(name.c_str());
            copy.mAbsolute = mAutoAbsolute;
            copy.mRelative = true;
            AppendToActionQueue(copy);
        }
    }
    void SetCrossFadeTimeInFrames(UWORD frames) override { mCrossFadeFramesHandedOn.push_back(frames); }
    void SetRecallFilters(UBYTE role) override { mRecallFilterRoles.push_back(role); }
    bool SavemScene(QString* = nullptr) override { return mStorage.SaveScene(GetWorkingSceneNumber(), mScene); }
    void ResetmScene() override { mScene.Reset(); }
    void LoadmScene(UWORD scene) override
    {
        switch (scene) {
        case kScenePreview:
            mScene = mPreviewScene;
            break;
        case kSceneUpdateBase:
            mScene = mUpdateBase;
            break;
        case kSceneUndo:
            mScene = mUndo;
            break;
        default:
            mStorage.LoadScene(scene, mScene);
            break;
        }
    }
    void CopymSceneToUndoScene() override { mUndo = mScene; }
    void CopymSceneToUpdateScene() override { mUpdateBase = mScene; }
    void CopymSceneToPreviewScene() override { mPreviewScene = mScene; }
    void SavemUploadScene(UWORD scene) override { mStorage.SaveScene(scene, mUpload); }
    void SendCurrentSettings() override {}
    void SceneDownload(const cKVNetMessage& message) override
    {
        SendScene(message.GetDataBufferUWORD(0), message.mConnectionId, message.mSource, M_REPLY_OK);
    }
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override
    {
        SendScene(scene, connectionId, handle, kSceneUpload);
    }
    void StoreUpdateSceneBase(UBYTE role) override { mStorage.LoadScene(GetLastSceneNumberRecalled(role), mUpdateBase); }
    // The update filter is one byte after the scene list: bit n selects the n-th object.
    void ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position) override
    {
        const UBYTE selected = message.IsInPayload(position, 1) ? message.GetDataBufferUBYTE(position) : 0;
        for (UWORD scene : TakeUpdateScenes()) {
            for (size_t n = 0; n < mObjects.size() && n < 8; ++n) {
                if ((selected & (1u << n)) == 0)
                    continue;
                sSceneObjectInfo item;
                item.mRequesterConnectionId = message.mConnectionId;
                item.mRequesterHandle = message.mSource;
                item.mSceneNumber = scene;
                item.SetObjectName(mObjects[n].c_str());
                item.mAbsolute = true;
                item.mRelative = true;
                item.mAction = MANUAL_UPDATE_ACTION;
                AppendToActionQueue(item);
            }
        }
        ProcessEvent(SME_CONTINUE, nullptr);
    }
    // The clipboard is scene 0xFFFC on file.
    void CopyScene(const cKVNetMessage& message) override
    {
        const std::unique_ptr<cSurfaceScene> scene(new cSurfaceScene);
        mStorage.LoadScene(message.GetDataBufferUWORD(0), *scene);
        mStorage.SaveScene(kSceneClipboard, *scene);
    }
    void PasteScene(const cKVNetMessage& message) override
    {
        const UWORD target = message.GetDataBufferUWORD(0);
        const std::unique_ptr<cSurfaceScene> scene(new cSurfaceScene);
        mStorage.LoadScene(kSceneClipboard, *scene);
        mStorage.SaveScene(target, *scene);
        if (target == GetWorkingSceneNumber())
            mScene = *scene;
        InformOthersSceneHeaderChanged(target);
    }
    void SceneGetRecallFilters(const cKVNetMessage& message) override
    {
        const std::unique_ptr<cSurfaceScene> scene(new cSurfaceScene);
        mStorage.LoadScene(message.GetDataBufferUWORD(0), *scene);
        mMessage.SetLength(576);
        int offset = 0;
        scene->mRecallFilter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
        ReplyOK(message);
    }
    void SceneSetRecallFilters(const cKVNetMessage&) override {}
    void UndoSceneRecall(const cKVNetMessage& message) override
    {
        SceneRecall(kSceneUndo, message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : 0);
    }
    void ResetUndoSceneNumber(const cKVNetMessage&) override {}
    void SetPreviewModeStatus(const cKVNetMessage* message) override
    {
        const bool on = message != nullptr && message->IsInPayload(0, 1) && message->GetDataBufferUBYTE(0) != 0;
        if (on == mPreview)
            return;
        mPreview = on;
        mPreviewOwner = on ? message->mConnectionId : INVALID_CONNECTION_ID;
        InformOtherObjectsOfScenePreviewModeStatusChanged();
    }
    // Each target takes the source's filter and tells the others; progress goes out as 0x1016.
    void CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets) override
    {
        const std::unique_ptr<cSurfaceScene> from(new cSurfaceScene);
        mStorage.LoadScene(source, *from);
        const std::unique_ptr<cSurfaceScene> to(new cSurfaceScene);
        UWORD done = 0;
        for (UWORD target : targets) {
            mStorage.LoadScene(target, *to);
            to->mRecallFilter = from->mRecallFilter;
            to->mHeader.mHasFilters = to->mRecallFilter.AreAnyFiltersSet();
            mStorage.SaveScene(target, *to);
            ++done;
            PrepareOwnParameterMessage(0x1016, 1);
            mMessage.SetDataBufferUBYTE(UBYTE(done * 255 / targets.size()), 0);
            InformOtherObjects(mMessage);
            InformOthersSceneHeaderChanged(target);
        }
    }
    void SceneSetName(UWORD scene, const char* name) override
    {
        ChangeSceneHeader(scene, [name](cSceneHeader& header) { header.SetName(name); });
    }
    void SceneSetDescription(UWORD scene, const char* description) override
    {
        ChangeSceneHeader(scene, [description](cSceneHeader& header) { header.SetDescription(description); });
    }
    void SceneSetLocked(UWORD scene, bool locked) override
    {
        ChangeSceneHeader(scene, [locked](cSceneHeader& header) { header.mLocked = locked; });
    }
    void SceneSetCrossFadeTime(UWORD scene, UWORD time) override
    {
        ChangeSceneHeader(scene, [time](cSceneHeader& header) { header.mCrossFadeTime = time; });
    }
    void SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header) override
    {
        const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
        mStorage.LoadScene(scene, *stored);
        stored->mHeader = header;
        mStorage.SaveScene(scene, *stored);
    }
    // Header, filter, data length and chunks, all with method.
    void SendScene(UWORD number, UWORD connectionId, UWORD handle, UWORD method)
    {
        const std::unique_ptr<cSurfaceScene> scene(new cSurfaceScene);
        if (number == GetWorkingSceneNumber())
            *scene = mScene;
        else
            mStorage.LoadScene(number, *scene);
        SendSceneHeader(connectionId, handle, method, scene->mHeader);
        mMessage.SetLength(576);
        int offset = 0;
        scene->mRecallFilter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
        AddressMessageTo(connectionId, handle, method);
        SyscallSendMessage(mMessage);
        SendSceneData(connectionId, handle, method, scene->mData);
    }
    UBYTE GetNumberOfRecallFilterMessages() const override { return 1; }
    bool ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE) override
    {
        int offset = 0;
        cSurfaceScene& target = mUploadSceneNumber == kSceneCurrentSettings ? mScene : mUpload;
        return target.mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
    }
    void DownloadSceneData(UWORD scene, cSceneData& data) override
    {
        if (scene == GetWorkingSceneNumber()) {
            data = mScene.mData;
            return;
        }
        const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
        mStorage.LoadScene(scene, *stored);
        data = stored->mData;
    }
    const cSceneData& GetSceneUpdateBaseData() const override { return mUpdateBase.mData; }
    void StoreLastSceneNumberRecalled(const cKVNetMessage& message) override
    {
        if (message.IsInPayload(0, 3))
            SetLastSceneNumberRecalled(message.GetDataBufferUBYTE(2), message.GetDataBufferUWORD(0));
    }
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override
    {
        mLastRecalled[role % kNumberOfRoles] = scene;
        mLastRole = UBYTE(role % kNumberOfRoles);
    }
    UWORD GetLastSceneNumberRecalled(UBYTE role) const override { return mLastRecalled[role % kNumberOfRoles]; }
    UWORD GetLastSceneNumberRecalled() const override { return mLastRecalled[mLastRole]; }
    UBYTE GetLastRecalledRoleID() const override { return mLastRole; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override
    {
        mLastEmbedded[role % kNumberOfRoles] = scene;
        mLastEmbeddedRole = UBYTE(role % kNumberOfRoles);
    }
    UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE role) const override { return mLastEmbedded[role % kNumberOfRoles]; }
    UWORD GetLastEmbeddedSceneNumberRecalled() const override { return mLastEmbedded[mLastEmbeddedRole]; }
    UBYTE GetLastEmbeddedRecalledRoleID() const override { return mLastEmbeddedRole; }

private:
    UWORD mLastRecalled[kNumberOfRoles] = {0, 0, 0, 0, 0};
    UBYTE mLastRole = 0;
    UWORD mLastEmbedded[kNumberOfRoles] = {0, 0, 0, 0, 0};
    UBYTE mLastEmbeddedRole = 0;
};
