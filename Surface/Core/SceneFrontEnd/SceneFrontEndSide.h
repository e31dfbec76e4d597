#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndTarget.h"

#include <array>
#include <string>

// One side's scene manager as the scene front end sees it, over messages: it finds the scene
// manager by path, has its reports linked to itself, fetches the 500 scene headers one at a time
// and keeps them, and sends the front end's requests. Only one request that waits for an answer
// (a header or a store) is out at a time.
class cSceneFrontEndSide : public cSeekObject, public cSceneFrontEndTarget
{
public:
    static constexpr int kNumberOfParameters = 11;

    enum eParameter : UWORD {
        P_HEADER_CHANGED = 0x1000,
        P_RECALL_COMPLETE = 0x1001,
        P_LAST_RECALLED = 0x1003,
        P_LAST_EMBEDDED_RECALLED = 0x1004,
        P_ADDING_OBJECT_COUNT = 0x1005,
        P_PREVIEW_MODE = 0x1006,
        P_UPDATE_SCOPE = 0x1007,
    };
    enum eState : UBYTE { STATE_IDLE = 0, STATE_GETTING_SCENE_HEADER = 2, STATE_STORING_SCENE = 4 };

    // name is this object's; sceneManagerPath the scene manager's, a host prefix included.
    cSceneFrontEndSide(const char* name, const char* sceneManagerPath, UBYTE side);
    ~cSceneFrontEndSide() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    void SetListener(cSceneFrontEndTargetListener* listener) override { mListener = listener; }
    bool GetSceneExistsWithData(UWORD scene) const override;
    bool GetSceneLocked(UWORD scene) const override;
    std::string GetSceneName(UWORD scene) const override;
    bool IsIdle() const override { return mState == STATE_IDLE; }
    UWORD GetLastRecalledSceneNumber() const override { return mLastRecalled; }
    void SetRole(UBYTE role) override { mRole = role; }

    void Recall(UWORD scene) override;
    void SceneStoreAll(UWORD scene) override;
    void DeleteScene(UWORD scene) override;
    void UndoRecall() override;
    void Copy(UWORD scene) override;
    void Paste(UWORD scene) override;
    void ResetLastSceneRecalled() override;
    void ResetUndoSceneNumber() override;
    // Starts or ends preview mode on the scene manager; on leaving it, keep says whether the
    // previewed state stays (1) or the state from before preview comes back (0).
    void SetPreviewMode(bool on, bool keep);

    bool IsSceneManagerFound() const { return mFound; }
    bool HasAllHeaders() const;

private:
    void Send(UWORD method, UWORD length);
    void FetchNextHeader();
    void HeaderAnswered(const cKVNetMessage& message, bool ok);
    void StoreAnswered(bool ok);
    void LastRecalledReport(const cKVNetMessage& message, bool embedded);
    void InformLastRecalled();

    const UBYTE mSide;
    std::string mSceneManagerPath;
    cSceneFrontEndTargetListener* mListener = nullptr;
    eState mState = STATE_IDLE;
    bool mFound = false;
    UWORD mConnectionId = 0xFFFF;
    UWORD mHandle = 0xFFFF;
    UWORD mHeaderScene = kSceneNone;
    UWORD mStoredScene = kSceneNone;
    UWORD mLastRecalled = kSceneNone;
    UBYTE mRole = 0;
    std::array<cSceneHeader, kNumberOfUserScenes> mHeaders;
    std::array<bool, kNumberOfUserScenes> mHeaderNeeded;
};
