#pragma once

#include "Common/Qt/SceneFolders.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneManager.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"
#include "tests/StageBox/Scenes/RackSceneObjects.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QTemporaryDir>

#include <memory>

// The rack's scene manager over the audio core the rack root builds, its scenes in a scratch
// folder, and a client that is told of every recall's completion.
class cRackSceneAudioCoreBench
{
public:
    cRackSceneAudioCoreBench()
    {
        mBench.Build(StandardTestConfiguration());
        cSceneFolders::SetRoots(mRoot.path(), QString());
        mStorage = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
        mManager = std::make_unique<cQRVStageBoxSceneManager>("StageBox Scene Manager", mHost, *mStorage);
        mClient = std::make_unique<cRecordingNetObject>("Rack Scene Client", 0x20);
        mBench.DeliverAll();
        AddListener(mBench.System(), *mManager, cSceneManager::kSceneRecallCompleteParameter, *mClient,
                    cSceneManager::kSceneRecallCompleteParameter, false);
    }
    ~cRackSceneAudioCoreBench()
    {
        mClient.reset();
        mManager.reset();
        mStorage.reset();
        cSceneFolders::SetRoots(QString(), QString());
    }

    cAudioCoreTestBench mBench;
    QTemporaryDir mRoot;
    std::unique_ptr<cQRVSceneStorageManager> mStorage;
    cRecordingSceneHost mHost;
    std::unique_ptr<cQRVStageBoxSceneManager> mManager;
    std::unique_ptr<cRecordingNetObject> mClient;
};
