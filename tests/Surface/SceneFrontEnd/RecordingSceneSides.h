#pragma once

#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QRVCommon/SurfaceScene.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndAccess.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndTarget.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A side that keeps its scenes in sets and records every request, for the scene front end's
// tests; the test reports back through Parent(), the front end, as the side's data object would.
class cRecordingSceneTarget : public cSceneFrontEndTarget
{
public:
    bool GetSceneExistsWithData(UWORD scene) const override { return IsUserScene(scene) && mStored.count(scene) != 0; }
    bool GetSceneLocked(UWORD scene) const override { return IsUserScene(scene) && mLocked.count(scene) != 0; }
    QString GetSceneName(UWORD scene) const override
    {
        if (!IsUserScene(scene))
            return QString();
        const auto named = mNames.find(scene);
        return named != mNames.end() ? named->second : QString("Scene %1").arg(scene);
    }
    bool IsIdle() const override { return mIdle; }
    UWORD GetLastSceneRecalled() const override { return mLastRecalled; }
    void SetRoleNumber(UBYTE role) override { mRole = role; }

    void Recall(UWORD scene) override { Record("Recall", scene); }
    void SceneStoreAll(UWORD scene) override
    {
        if (scene != kSceneCurrentSettings)
            mLastRecalled = scene;
        Record("Store", scene);
    }
    void DeleteScene(UWORD scene) override { Record("Delete", scene); }
    void UndoRecall() override { Record("Undo", 0); }
    void Copy(UWORD scene) override { Record("Copy", scene); }
    void Paste(UWORD scene) override { Record("Paste", scene); }
    void ResetLastSceneRecalled() override { mLastRecalled = kSceneNone; }
    void ResetUndoSceneNumber() override { Record("ResetUndo", 0); }
    void UpdateCrossfadeTime(UWORD scene) override {}
    bool PostGetScene(UWORD scene) override
    {
        Record("GetScene", scene);
        return true;
    }
    // The scene a fetch brings: the rack's or the surface's kind, named "Fetched".
    const cScene& GetWorkingScene() const override
    {
        return mSurfaceKind ? static_cast<const cScene&>(mSurfaceScene) : mRackScene;
    }
    bool SetScene(UWORD scene, const cStageBoxScene&, const cSurfaceScene&) override
    {
        Record("SetScene", scene);
        return true;
    }
    bool EmptyScene(UWORD scene) override
    {
        Record("EmptyScene", scene);
        return true;
    }

    // Names given to scenes; the others are "Scene n".
    std::map<UWORD, QString> mNames;

    std::vector<UWORD> Requests(const std::string& what) const
    {
        std::vector<UWORD> scenes;
        for (const auto& request : mRequests) {
            if (request.first == what)
                scenes.push_back(request.second);
        }
        return scenes;
    }

    cSceneManagerIntermediateDataParent& Parent() const { return *mParent; }

    std::set<UWORD> mStored;
    std::set<UWORD> mLocked;
    bool mIdle = true;
    UWORD mLastRecalled = kSceneNone;
    UBYTE mRole = 0;
    std::vector<std::pair<std::string, UWORD>> mRequests;
    cSceneManagerIntermediateDataParent* mParent = nullptr;
    bool mSurfaceKind = false;
    cStageBoxScene mRackScene;
    cSurfaceScene mSurfaceScene;

private:
    void Record(const char* what, UWORD scene) { mRequests.emplace_back(what, scene); }
};

// The surface's user and role as the front end sees them, counting the refusals it shows.
class cRecordingSceneAccess : public cSceneFrontEndAccess
{
public:
    bool GetCurrentUserPermission(UBYTE permission) const override { return mDenied.count(permission) == 0; }
    void GetCurrentRoleRange(UWORD& first, UWORD& last) const override
    {
        first = mFirst;
        last = mLast;
    }
    void ControlBlocked() override { ++mControlBlocked; }
    void PermissionBlocked() override { ++mPermissionBlocked; }

    std::set<UBYTE> mDenied;
    UWORD mFirst = 0;
    UWORD mLast = kNumberOfUserScenes - 1;
    int mControlBlocked = 0;
    int mPermissionBlocked = 0;
};
