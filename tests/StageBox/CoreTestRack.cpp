#include "tests/StageBox/CoreTestRack.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <QFileInfo>

cCoreTestRack::cCoreTestRack(const QString& storagePath, const sMixerConfigurationSettings& configuration,
                             const sIPStereoConfigurationData& stereo, eWhen when)
    : mPreviousIdentity(gRKIdentification)
{
    const QString data = QFileInfo(storagePath).absolutePath() + "/Data/";
    mApplication.mSettings.mDataDirectory = data;
    mApplication.mSettings.mAudioCoreSRAMFilePath = storagePath;
    mApplication.mSettings.mStageBoxScenesDirectory = data + "Scenes/StageBox/";
    mApplication.mSettings.mDSPSelfTestWaitMs = 0;
    // Racks of other tests may run beside this one.
    mApplication.mSettings.mMIDIOverTCPPort = 0;
    StoreConfigurations(configuration, stereo);
    if (when == CTR_BUILD_NOW)
        Build();
}

cCoreTestRack::~cCoreTestRack()
{
    TearDown();
    gRKIdentification = mPreviousIdentity;
}

// The identity's blocks come first in the rack's storage, so an identity of its own on the file
// stores the configurations where the root's identity reads them.
void cCoreTestRack::StoreConfigurations(const sMixerConfigurationSettings& configuration,
                                        const sIPStereoConfigurationData& stereo) const
{
    cNonVolatileStorageManager storage(mApplication.mSettings.mAudioCoreSRAMFilePath, kStorageSize, false, true);
    cRKIdentification identity;
    identity.LoadMixerConfiguration(storage);
    identity.SetMixerConfiguration(configuration);
    identity.SetInputStereoConfiguration(stereo);
}

void cCoreTestRack::Build()
{
    TearDown();
    mRoot = std::make_unique<cRKBox>(mApplication);
    mApplication.mRack = mRoot.get();
    // The core asks for some tens of thousands of links; the bound only stops a link that waits
    // for ever from hanging the test.
    DeliverAll(kBuildMessages);
}

void cCoreTestRack::TearDown()
{
    if (!mRoot)
        return;
    // Its connections take the messages-poll lock, so it stops first, as in the application.
    mRoot->DestroyTCPMIDIServerThread();
    // No message may reach the rack's objects while they go, as in the application.
    gRegistryRouter->MessagesPollLock();
    mRoot.reset();
    mApplication.mRack = nullptr;
    gRegistryRouter->MessagesPollUnLock();
    // Links still waiting for the rack's objects can never be made now, and what was still
    // addressed to them goes nowhere.
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AbortAllLinksAndExitbusy();
    DeliverAll();
}

cStageBoxSceneSafesOrRecallFilter& cCoreTestRack::UpdateFilter()
{
    // The scene manager hands out its update scope read-only; the core keeps reading that very
    // object, so writing it here is what a manual update would do.
    return const_cast<cStageBoxSceneSafesOrRecallFilter&>(mRoot->GetSceneManager()->GetUpdateFilters());
}

unsigned long cCoreTestRack::DeliverAll(unsigned long maximumMessages)
{
    return cKVNetTestSystem::DeliverQueued(ULONG(maximumMessages));
}

bool cCoreTestRack::IsBuilderIdle()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder == nullptr || !builder->IsBusy();
}
