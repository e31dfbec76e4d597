#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/FileLocations.h"
#include "tests/support/KVNetTestSystem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

// A messaging system with the rack discovery of this process holding a configuration of the
// test's choosing, the UI channel model made from it in the UI manager holder, and the program's
// files in a folder of the test's own.
class cRackConfigurationFixture : public ::testing::Test
{
protected:
    static sMixerConfigurationSettings Mixer(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFX, UBYTE stereoFX,
                                             UBYTE monoAuxes, UBYTE stereoAuxes, UBYTE monoMatrices,
                                             UBYTE stereoMatrices)
    {
        sMixerConfigurationSettings mixer{};
        mixer.mNumberOfMonoGroups = monoGroups;
        mixer.mNumberOfStereoGroups = stereoGroups;
        mixer.mNumberOfMonoFXSends = monoFX;
        mixer.mNumberOfStereoFXSends = stereoFX;
        mixer.mNumberOfMonoAuxes = monoAuxes;
        mixer.mNumberOfStereoAuxes = stereoAuxes;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfMonoMatrices = monoMatrices;
        mixer.mNumberOfStereoMatrices = stereoMatrices;
        mixer.mNumberOfPAFLs = 2;
        return mixer;
    }

    void SetUp() override
    {
        cFileLocations::SetRootDirectory(mFolder.path());
        cDiscovery::Instance()->Connect("", nullptr, false);
        cUIManagerHolder::Instance()->SetChannelManager(&mChannels);
        SetConfiguration(Mixer(2, 2, 2, 2, 4, 2, 2, 2), {});
    }

    void TearDown() override
    {
        cUIManagerHolder::Instance()->SetChannelManager(nullptr);
        cUIManagerHolder::DeleteInstance();
        cDiscovery::DeleteInstance();
        cFileLocations::SetRootDirectory(QString());
    }

    void SetConfiguration(const sMixerConfigurationSettings& mixer, std::initializer_list<int> stereoPairs)
    {
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        cKVNetMessage mixerMessage(12);
        mixer.PackKVNetMessage(mixerMessage, 0);
        rack.StoreMixerConfiguration(mixerMessage);
        sInputConfigurationSettings inputs;
        for (int pair : stereoPairs)
            inputs.mIsStereo[pair] = 1;
        cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(inputMessage, 0);
        rack.StoreInputStereoConfiguration(inputMessage);
        // What the test queued so far is made first; the channels' own links (their mutes and
        // virtual inputs) name rack objects this fixture has none of and would hold up every
        // link queued behind them, so they are dropped.
        mSystem.DeliverAll();
        mChannels.SetConfiguration(mixer, inputs);
        mSystem.DeliverAll();
        if (cSystemBuilder* builder = gSystemBuilder.Load())
            builder->AbortAllLinksAndExitbusy();
    }

    static sChannelStripKey Key(eChannelStripType type, UBYTE number)
    {
        sChannelStripKey key;
        key.mChannelStripType = type;
        key.mChannelStripTypeNumber = number;
        return key;
    }

    QTemporaryDir mFolder;
    cKVNetTestSystem mSystem;
    cChannelManager mChannels;
};
