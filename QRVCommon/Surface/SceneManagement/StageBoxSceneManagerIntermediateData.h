#pragma once

#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include <map>
#include <utility>

// The front end's proxy for the rack's scene manager. Rack filters travel as eight area messages,
// and the current scene's cross-fade time reaches the manager only once the user has stopped
// turning it.
class cStageBoxSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    // An edit waits this many ticks of 20 ms unchanged before it is sent.
    static constexpr ULONG kCrossfadeQuietTicks = 10;
    // The pending edits are looked at every so many ticks.
    static constexpr ULONG kCrossfadeScanTicks = 10;

    cStageBoxSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* name,
                                          const char* pathPrefix, const char* sceneManagerName);
    ~cStageBoxSceneManagerIntermediateData() override;

    void ActionTick() override;

    // Scene 0 to 499, or the current settings; false when refused.
    bool SetStageBoxScene(UWORD scene, const cStageBoxScene& sceneRecord);
    void SetStageBoxRecallFilter(UWORD scene, const cStageBoxSceneSafesOrRecallFilter& filter);
    // The filter, when given, sets the scope of the update.
    void UpdateScenes(const QList<int>& scenes, const cStageBoxSceneSafesOrRecallFilter* filter);
    void SendPendingCrossfadeTimesToSceneManager();
    void UpdateCrossfadeTime(UWORD scene) override;

    // Read by the owner after SceneReceived and SceneRecallFilterReceived.
    const cStageBoxScene& GetWorkingScene() const { return mWorkingScene; }
    const cStageBoxSceneSafesOrRecallFilter& GetReceivedRecallFilter() const { return mReceivedRecallFilter; }
    size_t GetPendingCrossfadeCount() const { return mPendingCrossfadeTimes.size(); }

protected:
    void GotSceneRecallFilter(const cKVNetMessage& message) override;
    void SceneGotInfo(const cKVNetMessage& message) override;
    void ExtractSceneHeader(const cKVNetMessage& message) override;
    void ExtractSceneFilter(const cKVNetMessage& message) override;
    void ExtractSceneDataLength(const cKVNetMessage& message) override;
    void ExtractSceneData(const cKVNetMessage& message) override;
    void CopyFilterStarted() override;
    void CopyFilterProgressUpdated(UBYTE progress) override;
    void CopyFilterComplete() override;
    void QueueCurrentSceneCrossfadeTime(const cKVNetMessage& message) override;

private:
    void SendRecallFilters(UWORD method, const cStageBoxSceneSafesOrRecallFilter& filter);

    cStageBoxScene mWorkingScene;
    cStageBoxSceneSafesOrRecallFilter mReceivedRecallFilter;
    ULONG mTickCounter;
    // By scene: the time and the tick it was queued at.
    std::map<UWORD, std::pair<UWORD, ULONG>> mPendingCrossfadeTimes;
};
