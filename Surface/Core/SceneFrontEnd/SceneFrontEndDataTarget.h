#pragma once

#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndTarget.h"

#include <memory>
#include <type_traits>
#include <utility>

// One side's scene-data object as the scene front end's target. Owns the object; every
// operation is the object's own.
template <class tData>
class cSceneFrontEndDataTarget final : public cSceneFrontEndTarget
{
    static_assert(std::is_same<tData, cStageBoxSceneManagerIntermediateData>::value ||
                      std::is_same<tData, cSurfaceSceneManagerIntermediateData>::value,
                  "a target is the rack's or the surface's data object");

public:
    explicit cSceneFrontEndDataTarget(std::unique_ptr<tData> data) : mData(std::move(data)) {}

    tData& Data() const { return *mData; }

    bool GetSceneExistsWithData(UWORD scene) const override { return mData->GetSceneExistsWithData(scene); }
    bool GetSceneLocked(UWORD scene) const override { return mData->GetSceneLocked(scene); }
    QString GetSceneName(UWORD scene) const override { return mData->GetSceneName(scene); }
    bool IsIdle() const override { return mData->GetState() == cSceneManagerIntermediateData::STATE_IDLE; }
    UWORD GetLastSceneRecalled() const override { return mData->GetLastSceneRecalled(); }
    void SetRoleNumber(UBYTE role) override { mData->SetRoleNumber(role); }

    void Recall(UWORD scene) override { mData->Recall(scene); }
    void SceneStoreAll(UWORD scene) override { mData->SceneStoreAll(scene); }
    void DeleteScene(UWORD scene) override { mData->DeleteScene(scene); }
    bool EmptyScene(UWORD scene) override { return mData->EmptyScene(scene); }
    void UndoRecall() override { mData->UndoRecall(); }
    void Copy(UWORD scene) override { mData->Copy(scene); }
    void Paste(UWORD scene) override { mData->Paste(scene); }
    void ResetLastSceneRecalled() override { mData->ResetLastSceneRecalled(); }
    void ResetUndoSceneNumber() override { mData->ResetUndoSceneNumber(); }
    void UpdateCrossfadeTime(UWORD scene) override { mData->UpdateCrossfadeTime(scene); }

    bool PostGetScene(UWORD scene) override { return mData->PostGetScene(scene); }
    const cScene& GetWorkingScene() const override { return mData->GetWorkingScene(); }
    bool SetScene(UWORD scene, const cStageBoxScene& rackHalf, const cSurfaceScene& surfaceHalf) override
    {
        return SetHalf(*mData, scene, rackHalf, surfaceHalf);
    }

private:
    static bool SetHalf(cStageBoxSceneManagerIntermediateData& data, UWORD scene, const cStageBoxScene& rackHalf,
                        const cSurfaceScene&)
    {
        return data.SetStageBoxScene(scene, rackHalf);
    }
    static bool SetHalf(cSurfaceSceneManagerIntermediateData& data, UWORD scene, const cStageBoxScene&,
                        const cSurfaceScene& surfaceHalf)
    {
        return data.SetSurfaceScene(scene, surfaceHalf);
    }

    std::unique_ptr<tData> mData;
};
