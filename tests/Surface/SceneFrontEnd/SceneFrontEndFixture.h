#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/SceneFolders.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

// A front end over two recording sides, on fresh storage and an empty scenes folder, with one
// object linked to every parameter it informs. No system builder runs, so the front end's own
// links stay unmade and the tests send the preferences and switches themselves.
class SceneFrontEndFixture : public ::testing::Test
{
protected:
    SceneFrontEndFixture()
    {
        cSceneFolders::SetRoots(mDataFolder.path(), QString());
        mStorage.reset(new cNonVolatileStorageManager(mStorageFile.Path(), 4096, false, false));
        Build();
    }
    ~SceneFrontEndFixture() override
    {
        mFrontEnd.reset();
        cSceneFolders::SetRoots(QString(), QString());
    }

    void Build()
    {
        auto rack = std::make_unique<cRecordingSceneTarget>();
        auto surface = std::make_unique<cRecordingSceneTarget>();
        surface->mSurfaceKind = true;
        mRack = rack.get();
        mSurface = surface.get();
        mFrontEnd.reset(new cSceneManagerIntermediate(*mStorage, std::move(rack), std::move(surface), mAccess));
        mRack->mParent = mFrontEnd.get();
        mSurface->mParent = mFrontEnd.get();
        mSystem.DeliverAll();
        for (UWORD parameter = 0x1000; parameter < 0x1000 + cSceneManagerIntermediate::kNumberOfParameters; ++parameter)
            AddListener(mSystem, *mFrontEnd, parameter, mListener, parameter, false);
        mListener.ClearReceived();
    }

    // The storage and the scenes folder stay; the front end and its sides are made anew.
    void Restart()
    {
        mFrontEnd.reset();
        mStorage.reset(new cNonVolatileStorageManager(mStorageFile.Path(), 4096, false, false));
        Build();
    }

    void Send(UWORD method, const std::vector<UBYTE>& payload = {}, UWORD source = INVALID_HANDLE)
    {
        PostToObject(mSystem, *mFrontEnd, method, payload, source);
    }
    void Press(UWORD switchParameter) { Send(switchParameter, {1}); }
    static std::vector<UBYTE> Scene(UWORD scene) { return {UBYTE(scene >> 8), UBYTE(scene)}; }
    void StoreOnBothSides(std::initializer_list<UWORD> scenes)
    {
        for (UWORD scene : scenes) {
            mRack->mStored.insert(scene);
            mSurface->mStored.insert(scene);
        }
    }
    int Informed(UWORD parameter) const { return int(mListener.ReceivedWithMethod(parameter).size()); }

    cKVNetTestSystem mSystem{false};
    QTemporaryDir mDataFolder;
    cTemporaryStorageFile mStorageFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingSceneAccess mAccess;
    cRecordingNetObject mListener{"Scene Client", cSceneManagerIntermediate::kNumberOfParameters};
    cRecordingSceneTarget* mRack = nullptr;
    cRecordingSceneTarget* mSurface = nullptr;
    std::unique_ptr<cSceneManagerIntermediate> mFrontEnd;
};
