#pragma once

#include "QRVCommon/SurfaceScene.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

// The front end's proxy for the surface's scene manager; the surface filter travels whole in
// one message.
class cSurfaceSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* name,
                                         const char* pathPrefix, const char* sceneManagerName);
    ~cSurfaceSceneManagerIntermediateData() override;

    // Scene 0 to 499, or the current settings; false when refused.
    bool SetSurfaceScene(UWORD scene, const cSurfaceScene& sceneRecord);
    void SetSurfaceRecallFilter(UWORD scene, const cSurfaceSceneSafesOrRecallFilter& filter);
    // The filter, when given, sets the scope of the update.
    void UpdateScenes(const QList<int>& scenes, const cSurfaceSceneSafesOrRecallFilter* filter);

    // Read by the owner after SceneReceived and SceneRecallFilterReceived.
    const cSurfaceScene& GetWorkingScene() const { return mWorkingScene; }
    const cSurfaceSceneSafesOrRecallFilter& GetReceivedRecallFilter() const { return mReceivedRecallFilter; }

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

private:
    void SendRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);

    cSurfaceScene mWorkingScene;
    cSurfaceSceneSafesOrRecallFilter mReceivedRecallFilter;
};
