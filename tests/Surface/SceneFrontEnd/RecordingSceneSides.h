#pragma once

#include "QRVCommon/SceneNumbers.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndAccess.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndTarget.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// A side that keeps its scenes in sets and records every request, for the scene front end's
// tests and benchmark; the test reports back through Listener() as the side's scene manager
// would.
class cRecordingSceneTarget : public cSceneFrontEndTarget
{
public:
    explicit cRecordingSceneTarget(UBYTE side) : mSide(side) {}

    void SetListener(cSceneFrontEndTargetListener* listener) override { mListener = listener; }
    bool GetSceneExistsWithData(UWORD scene) const override { return IsUserScene(scene) && mStored.count(scene) != 0; }
    bool GetSceneLocked(UWORD scene) const override { return IsUserScene(scene) && mLocked.count(scene) != 0; }
    std::string GetSceneName(UWORD scene) const override
    {
        return IsUserScene(scene) ? "Scene " + std::to_string(scene) : std::string();
    }
    bool IsIdle() const override { return mIdle; }
    UWORD GetLastRecalledSceneNumber() const override { return mLastRecalled; }
    void SetRole(UBYTE role) override { mRole = role; }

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

    std::vector<UWORD> Requests(const std::string& what) const
    {
        std::vector<UWORD> scenes;
        for (const auto& request : mRequests) {
            if (request.first == what)
                scenes.push_back(request.second);
        }
        return scenes;
    }

    cSceneFrontEndTargetListener& Listener() const { return *mListener; }
    UBYTE Side() const { return mSide; }

    std::set<UWORD> mStored;
    std::set<UWORD> mLocked;
    bool mIdle = true;
    UWORD mLastRecalled = kSceneNone;
    UBYTE mRole = 0;
    std::vector<std::pair<std::string, UWORD>> mRequests;

private:
    void Record(const char* what, UWORD scene) { mRequests.emplace_back(what, scene); }

    UBYTE mSide;
    cSceneFrontEndTargetListener* mListener = nullptr;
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
