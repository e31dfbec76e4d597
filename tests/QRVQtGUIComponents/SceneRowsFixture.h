#pragma once

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/QRVCommon/SceneManagement/ScriptedSceneManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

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

    // The client's own mirrors fetch the headers from the two managers.
    void Start()
    {
        mSystem.DeliverAll();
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
    // The other objects the client links to: a link waits for its object.
    cRecordingNetObject mIntermediate{cSceneManagerIntermediateClient::kIntermediateName,
                                      cSceneManagerIntermediateClient::kNumberOfParameters};
    cRecordingNetObject mEmbeddedRecall{cSceneManagerIntermediateClient::kEmbeddedRecallName, 1};
    cRecordingNetObject mSurfacePreferences{cPreferencesManagerClient::kSurfaceObjectName,
                                            cPreferencesManagerClient::kNumberOfParameters};
    cSceneManagerIntermediateClient mClient;
    cPreferencesManagerClient mPreferences;
};
