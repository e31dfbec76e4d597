#pragma once

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/SceneData.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A surface object of a scene: answers a get-current-store and the scene updates with its
// status, and keeps every store-protocol message it is sent.
class cSurfaceSceneObject : public cNetObject
{
public:
    cSurfaceSceneObject(const char* name, std::vector<UBYTE> status)
        : cNetObject(name, 4, false, false)
        , mStatus(std::move(status))
    {
    }
    ~cSurfaceSceneObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod) {
        case M_ALL_GET_CURRENT_STORE:
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
            mReceived.push_back(message);
            mMessage.SetLength(UWORD(mStatus.size()));
            if (!mStatus.empty())
                mMessage.SetDataBufferBytes(mStatus.data(), int(mStatus.size()), 0);
            ReplyOK(message);
            return;
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            mReceived.push_back(message);
            return;
        default:
            cNetObject::EntrypointMessage(message);
            return;
        }
    }

    // The methods of everything received but the questions of a store.
    std::vector<UWORD> Sets() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : mReceived) {
            if (message.mMethod != M_ALL_GET_CURRENT_STORE)
                methods.push_back(message.mMethod);
        }
        return methods;
    }
    // The status carried by the last record set.
    std::vector<UBYTE> LastSetStatus() const
    {
        for (auto message = mReceived.rbegin(); message != mReceived.rend(); ++message) {
            if (message->mMethod == M_ALL_SET_CURRENT_STORE || message->mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) {
                const UBYTE* bytes = message->GetDataBufferPointer();
                return std::vector<UBYTE>(bytes, bytes + message->GetLength());
            }
        }
        return {};
    }

    std::vector<UBYTE> mStatus;
    std::vector<cKVNetMessage> mReceived;
};

// The messaging run time, a surface root on a storage file and a scenes folder of its own, a
// client that records what the scene objects inform, and surface objects of the scene table.
class SurfaceSceneFixture : public ::testing::Test
{
protected:
    SurfaceSceneFixture()
    {
        cSceneFolders::SetRoots(mRoot.path() + "/data", mRoot.path() + "/import");
        StartSurface();
        mClient = std::make_unique<cRecordingNetObject>("Surface Scene Client", 0x400);
        mSystem.DeliverAll();
    }
    ~SurfaceSceneFixture() override
    {
        mObjects.clear();
        mClient.reset();
        mSurface.reset();
        cSceneFolders::SetRoots(QString(), QString());
    }

    // Builds the surface root again on the same files, as a restart does.
    void StartSurface()
    {
        mSurface.reset();
        mApplication.mSettings.mSRAMFilePath = mFile.Path();
        mSurface = mApplication.MakeSurface();
        mSystem.DeliverAll();
        // The tests' own objects stand for the expanders' inputs and outputs.
        mSurface->DestroyExpanderLinks();
        mSystem.DeliverAll();
    }
    cSurfaceSceneObject& AddObject(const std::string& name, std::vector<UBYTE> status)
    {
        mObjects.push_back(std::make_unique<cSurfaceSceneObject>(name.c_str(), std::move(status)));
        mSystem.DeliverAll();
        return *mObjects.back();
    }
    void ClearTraffic()
    {
        for (std::unique_ptr<cSurfaceSceneObject>& object : mObjects)
            object->mReceived.clear();
        mClient->ClearReceived();
    }

    static std::vector<std::string> RecordNames(const cSceneData& data)
    {
        std::vector<std::string> names;
        ULONG offset = 0;
        sSceneObjectStatus record;
        while (data.GetNextObjectStatus(offset, record))
            names.push_back(record.mName);
        return names;
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    QTemporaryDir mRoot;
    cSurfaceTestApplication mApplication;
    cSurfaceTestApplication::tSurface mSurface;
    std::unique_ptr<cRecordingNetObject> mClient;
    std::vector<std::unique_ptr<cSurfaceSceneObject>> mObjects;
};
