#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

// The rack root's side of the audio core for tests of its configuration changes, names, filters
// and forwarders: identity, storage file, USB and DSP managers and the expander status managers,
// built and torn down as the rack root does.
class AudioCoreFixture : public ::testing::Test
{
protected:
    static constexpr qint64 kRackStorageSize = 0x200000;

    // Far more than a build or a configuration change sends with every link it asks for.
    static constexpr ULONG kDeliveriesPerStep = 50000000;

    void SetUp() override { gRKIdentification = &mIdentity; }

    void Deliver() { mSystem.DeliverAll(kDeliveriesPerStep); }

    void TearDown() override
    {
        TearDownCore();
        gRKIdentification = nullptr;
    }

    // Opens the storage file as it is and builds the core on it.
    void Build(const sMixerConfigurationSettings& configuration, const sIPStereoConfigurationData& stereo = {})
    {
        mIdentity.SetMixerConfiguration(configuration);
        mIdentity.SetInputStereoConfiguration(stereo);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kRackStorageSize, false, true);
        mCore = std::make_unique<cAudioCoreDM>(mUSB, mDSPs, *mStorage, mUpdateFilter, mMacAddresses, &mRackStatus,
                                               std::array<cQSnakeStatusManager*, 3>{&mPortBStatus[0], &mPortBStatus[1],
                                                                                    &mPortBStatus[2]},
                                               false);
        mCore->CreateNetObjects(*mStorage);
        Deliver();
    }

    void TearDownCore()
    {
        if (mCore) {
            gRegistryRouter->MessagesPollLock();
            mCore.reset();
            gRegistryRouter->MessagesPollUnLock();
            Deliver();
        }
        mStorage.reset();
    }

    void Restart(const sMixerConfigurationSettings& configuration)
    {
        TearDownCore();
        Build(configuration, mIdentity.GetInputStereoConfiguration());
    }

    static bool IsRegistered(const char* name) { return gRegistryRouter->FindObjectByName(name) != nullptr; }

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

// A configuration given by its counts, in record order.
inline sMixerConfigurationSettings MixerConfiguration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends,
                                                      UBYTE stereoFXSends, UBYTE monoAuxes, UBYTE stereoAuxes,
                                                      eMainMixMode mainMode, bool mainLRStereo, UBYTE stereoMatrices,
                                                      UBYTE monoMatrices, UBYTE pafls)
{
    return sMixerConfigurationSettings{monoGroups, stereoGroups, monoFXSends, stereoFXSends, monoAuxes,
                                       stereoAuxes, mainMode,    mainLRStereo, stereoMatrices, monoMatrices,
                                       pafls};
}
