#pragma once

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/QRVCommon/SceneManagement/ScriptedSceneManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <map>
#include <memory>

// A scene manager that answers every header request with the header the test gave the scene
// (an empty one otherwise).
class cHeaderServingSceneManager : public cScriptedSceneManager
{
public:
    using cScriptedSceneManager::cScriptedSceneManager;

    void EntrypointMessage(cKVNetMessage& message) override
    {
        const bool headerRequest = message.mMethod == cSceneManager::kSceneHeaderDownload;
        const UWORD scene = headerRequest ? message.GetDataBufferUWORD(0) : 0;
        cScriptedSceneManager::EntrypointMessage(message);
        if (!headerRequest)
            return;
        cKVNetMessage payload;
        const auto found = mHeaders.find(scene);
        (found != mHeaders.end() ? found->second : cSceneHeader()).CreateKVNetMessage(payload);
        ReplyWith(payload);
    }

    std::map<UWORD, cSceneHeader> mHeaders;
};

// Both sides' scene header mirrors behind the UI's scene client, installed in the UI manager
// holder with a preferences client. Headers are set before Start, or changed with SetHeader.
class cSceneRowsFixture
{
public:
    ~cSceneRowsFixture()
    {
        mSystem.StopThreads();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetSceneManagerIntermediateClient(nullptr);
        holder->SetPreferencesManagerClient(nullptr);
    }

    static cSceneHeader Header(const char* name, bool data = true)
    {
        cSceneHeader header;
        header.SetName(name);
        header.mExistsWithData = data;
        return header;
    }

    void Start()
    {
        mRack = std::make_unique<cStageBoxSceneManagerIntermediateData>(
            &mParent, "StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
        mSurface = std::make_unique<cSurfaceSceneManagerIntermediateData>(
            &mParent, "Surface Scene Manager Intermediate Data", "", "Surface Scene Manager");
        mSystem.DeliverAll();
        mClient.SetSceneData(mRack.get(), mSurface.get());
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        holder->SetSceneManagerIntermediateClient(&mClient);
        holder->SetPreferencesManagerClient(&mPreferences);
    }

    // The manager's header changes and the mirror fetches it; delivered here unless the syscall
    // thread runs.
    void SetHeader(cHeaderServingSceneManager& manager, UWORD scene, const cSceneHeader& header, bool deliver = true)
    {
        {
            cMessagesPollLocker locker;
            manager.mHeaders[scene] = header;
            manager.InformHeaderChanged(scene);
        }
        if (deliver)
            mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cHeaderServingSceneManager mRackManager{"StageBox Scene Manager"};
    cHeaderServingSceneManager mSurfaceManager{"Surface Scene Manager"};
    cRecordingSceneDataParent mParent;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mRack;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurface;
    cSceneManagerIntermediateClient mClient;
    cPreferencesManagerClient mPreferences;
};
