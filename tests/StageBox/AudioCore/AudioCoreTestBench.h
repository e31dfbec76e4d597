#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <array>
#include <memory>
#include <string>

// The rack root's side of the audio core, built in the rack root's order: identity, storage,
// USB and DSP managers, update filter and the four expander status managers, then the core and
// its net objects; torn down under the messages-poll lock.
class cAudioCoreTestBench
{
public:
    static constexpr qint64 kRackStorageSize = 0x200000;

    cAudioCoreTestBench() { gRKIdentification = &mIdentity; }
    ~cAudioCoreTestBench()
    {
        TearDown();
        gRKIdentification = nullptr;
    }

    // Builds the core for the configurations and delivers until the system builder is idle.
    cAudioCoreDM& Build(const sMixerConfigurationSettings& configuration, const sIPStereoConfigurationData& stereo = {})
    {
        mIdentity.SetMixerConfiguration(configuration);
        mIdentity.SetInputStereoConfiguration(stereo);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kRackStorageSize, false, true);
        mCore = std::make_unique<cAudioCoreDM>(mUSB, mDSPs, *mStorage, mUpdateFilter, mMacAddresses, &mRackStatus,
                                               std::array<cQSnakeStatusManager*, 3>{&mPortBStatus[0], &mPortBStatus[1],
                                                                                    &mPortBStatus[2]},
                                               false);
        mCore->CreateNetObjects(*mStorage);
        DeliverAll();
        return *mCore;
    }

    void TearDown()
    {
        if (mCore) {
            gRegistryRouter->MessagesPollLock();
            mCore.reset();
            gRegistryRouter->MessagesPollUnLock();
            DeliverAll();
        }
        mStorage.reset();
    }

    void DeliverAll() { mSystem.DeliverAll(50000000); }

    cAudioCoreDM& Core() { return *mCore; }
    cKVNetTestSystem& System() { return mSystem; }
    cRKIdentification& Identity() { return mIdentity; }
    cDSPManager& DSPs() { return mDSPs; }

    static cNetObject* Find(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()); }
    static int RegisteredObjects()
    {
        int count = 0;
        for (ULONG handle = 1; handle <= 60000; ++handle) {
            if (gRegistryRouter->GetObject(UWORD(handle)) != nullptr)
                ++count;
        }
        return count;
    }

private:
    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    cDSPManager mDSPs;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cStageBoxMacAddressManager mMacAddresses{mUSB, 0x0019C3000000ull};
    cQSnakeStatusManager mRackStatus{QSNAKE_LOCATION_RACK};
    cQSnakeStatusManager mPortBStatus[3] = {cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_1},
                                            cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_2},
                                            cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_3}};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cAudioCoreDM> mCore;
};

// Configurations the core is built for.
inline sMixerConfigurationSettings StandardTestConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 1;
    configuration.mNumberOfMonoMatrices = 1;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}

// Every one of the 64 buses in use.
inline sMixerConfigurationSettings AllBusesTestConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 8;
    configuration.mNumberOfStereoGroups = 4;
    configuration.mNumberOfMonoFXSends = 8;
    configuration.mNumberOfStereoFXSends = 4;
    configuration.mNumberOfMonoAuxes = 8;
    configuration.mNumberOfStereoAuxes = 4;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 2;
    configuration.mNumberOfMonoMatrices = 6;
    configuration.mNumberOfStereoMatrices = 2;
    return configuration;
}

inline sMixerConfigurationSettings SurroundTestConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mMainMixMode = MAIN_MIX_MODE_5_1;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    return configuration;
}
