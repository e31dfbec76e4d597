#pragma once

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "StageBox/Root/RKBox.h"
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
        mSettings.mDataDirectory = mFolder.path() + "/Data/";
        mSettings.mAudioCoreSRAMFilePath = mFolder.path() + "/Data/AudioCoreSRAM.dat";
        mSettings.mStageBoxScenesDirectory = mFolder.path() + "/Data/Scenes/StageBox/";
        mSettings.mDSPSelfTestWaitMs = 0;
        // Racks of other tests may run beside this one.
        mSettings.mMIDIOverTCPPort = 0;
    }
    ~cRKBoxTestRack() { TearDown(); }

    cRKBox& Build()
    {
        TearDown();
        mRoot = std::make_unique<cRKBox>(mSettings);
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
        gRegistryRouter->MessagesPollUnLock();
        // Links still waiting for the rack's objects can never be made now.
        if (cSystemBuilder* builder = gSystemBuilder.Load())
            builder->AbortAllLinksAndExitbusy();
        DeliverAll();
    }

    void DeliverAll() { mSystem.DeliverAll(50000000); }

    cRKBox& Root() { return *mRoot; }
    sRKBoxSettings& Settings() { return mSettings; }
    cKVNetTestSystem& System() { return mSystem; }

private:
    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    sRKBoxSettings mSettings;
    std::unique_ptr<cRKBox> mRoot;
};
