#pragma once

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "tests/support/KVNetTestSystem.h"

#include <QTemporaryDir>

#include <memory>

// The whole rack side built through its root, as the program builds it, with every file in a
// temporary folder; torn down under the messages-poll lock as the application does, the
// MIDI-over-TCP thread stopped before.
class cRKBoxTestRack
{
public:
    cRKBoxTestRack()
    {
        sRKBoxSettings& settings = Settings();
        settings.mDataDirectory = mFolder.path() + "/Data/";
        settings.mAudioCoreSRAMFilePath = mFolder.path() + "/Data/AudioCoreSRAM.dat";
        settings.mStageBoxScenesDirectory = mFolder.path() + "/Data/Scenes/StageBox/";
        settings.mDSPSelfTestWaitMs = 0;
        // Racks of other tests may run beside this one.
        settings.mMIDIOverTCPPort = 0;
    }
    ~cRKBoxTestRack() { TearDown(); }

    cRKBox& Build()
    {
        TearDown();
        mRoot = std::make_unique<cRKBox>(mApplication);
        mApplication.mRack = mRoot.get();
        DeliverAll();
        return *mRoot;
    }

    void TearDown()
    {
        if (!mRoot)
            return;
        // As the application does: the MIDI-over-TCP thread takes the lock to end its
        // connections, so it stops first.
        mRoot->DestroyTCPMIDIServerThread();
        gRegistryRouter->MessagesPollLock();
        mRoot.reset();
        mApplication.mRack = nullptr;
        gRegistryRouter->MessagesPollUnLock();
        // Links still waiting for the rack's objects can never be made now.
        if (cSystemBuilder* builder = gSystemBuilder.Load())
            builder->AbortAllLinksAndExitbusy();
        DeliverAll();
    }

    void DeliverAll() { mSystem.DeliverAll(50000000); }

    cRKBox& Root() { return *mRoot; }
    sRKBoxSettings& Settings() { return mApplication.mSettings; }
    cRackTestApplication& Application() { return mApplication; }
    cKVNetTestSystem& System() { return mSystem; }

private:
    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    cRackTestApplication mApplication;
    std::unique_ptr<cRKBox> mRoot;
};
