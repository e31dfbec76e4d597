#include "tests/StageBox/CoreTestRack.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

cCoreTestRack::cCoreTestRack(const QString& storagePath, const sMixerConfigurationSettings& configuration,
                             const sIPStereoConfigurationData& stereo, eWhen when)
    : mStoragePath(storagePath)
    , mPreviousIdentity(gRKIdentification)
{
    mIdentity.SetMixerConfiguration(configuration);
    mIdentity.SetInputStereoConfiguration(stereo);
    gRKIdentification = &mIdentity;
    if (when == CTR_BUILD_NOW)
        Build();
}

cCoreTestRack::~cCoreTestRack()
{
    TearDown();
    gRKIdentification = mPreviousIdentity;
}

void cCoreTestRack::Build()
{
    TearDown();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mStoragePath, kStorageSize, false, true);
    const std::array<cQSnakeStatusManager*, cAudioCoreDM::kNumberOfOptionSlots> portB = {
        &mPortBStatus[0], &mPortBStatus[1], &mPortBStatus[2]};
    mCore = std::make_unique<cAudioCoreDM>(mUSB, mDSPs, *mStorage, mUpdateFilter, mMacAddresses, &mRackStatus, portB,
                                           false);
    mCore->CreateNetObjects(*mStorage);
    // The core asks for some tens of thousands of links; the bound only stops a link that waits
    // for ever from hanging the test.
    DeliverAll(kBuildMessages);
}

void cCoreTestRack::TearDown()
{
    if (mCore) {
        // No message may reach the core's objects while they go, as in the application.
        gRegistryRouter->MessagesPollLock();
        mCore.reset();
        gRegistryRouter->MessagesPollUnLock();
        // What was still addressed to them goes nowhere now.
        DeliverAll();
    }
    mStorage.reset();
}

unsigned long cCoreTestRack::DeliverAll(unsigned long maximumMessages)
{
    return gRegistryRouter->DeliverQueuedMessages(ULONG(maximumMessages));
}

bool cCoreTestRack::IsBuilderIdle()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder == nullptr || !builder->IsBusy();
}
