#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "tests/Surface/Core/BankSwitching/RackStandIns.h"
#include "tests/Surface/Core/Strips/BankRecorder.h"
#include "tests/Surface/Core/Strips/StripSettings.h"
#include "tests/Surface/Core/UserAccessStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// This process's discovery on a rack of its own, for as long as the fixture lives.
struct sConnectedDiscovery
{
    sConnectedDiscovery() { cDiscovery::Instance()->Connect("", nullptr, false); }
    ~sConnectedDiscovery() { cDiscovery::DeleteInstance(); }
    sConnectedDiscovery(const sConnectedDiscovery&) = delete;
    sConnectedDiscovery& operator=(const sConnectedDiscovery&) = delete;
    cStageBoxDiscoveryObject& Object() const { return *cDiscovery::Instance()->GetStageBoxDiscoveryObject(); }
};

// A strip's world without a surface root: the rack's objects stood in, the rack's discovery
// holding the configurations a test gives, the surface's channel-mapper mirror with the patches a
// test posts, the surface-wide settings held by a bank switcher manager, the user's permissions
// set directly, and two positions of one bank to show the strip.
class StripRackFixture : public ::testing::Test
{
protected:
    StripRackFixture()
    {
        mAccess.GrantAll();
        SetMixer(Mixer(4, 2, 4, 2, 6, 3, 2, 1));
    }

    // Groups, FX sends, auxes and matrices, each mono then stereo; stereo mains, two PAFL buses.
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

    void SetMixer(const sMixerConfigurationSettings& mixer)
    {
        cKVNetMessage message(12);
        mixer.PackKVNetMessage(message, 0);
        mRackDiscovery.StoreMixerConfiguration(message);
        mMirror.NewMixerConfiguration();
    }

    void SetStereoPairs(std::initializer_list<int> pairs)
    {
        sInputConfigurationSettings inputs;
        for (int pair : pairs)
            inputs.mIsStereo[pair] = 1;
        cKVNetMessage message(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(message, 0);
        mRackDiscovery.StoreInputStereoConfiguration(message);
        mMirror.NewInputStereoConfiguration();
    }

    // The configuration of a strip of the type and number.
    static sStripConfig Config(eChannelStripType type, UBYTE number)
    {
        sStripConfig config;
        config.mChannelStripType = type;
        config.mChannelStripTypeNumber = number;
        return config;
    }

    static sAudioSource Source(eAudioSourceType type, UWORD number)
    {
        sAudioSource source;
        source.mSourceType = type;
        source.mSourceNumber = number;
        return source;
    }

    // A patch table of the mirror with the given entries, every other entry unpatched.
    void Patch(UWORD method, int entries, const std::vector<std::pair<int, sAudioSource>>& changes)
    {
        std::vector<UBYTE> bytes;
        for (int i = 0; i < entries; ++i) {
            sAudioSource source = Source(SOURCE_MUTED_CHANNEL, 0);
            for (const auto& change : changes) {
                if (change.first == i)
                    source = change.second;
            }
            bytes.push_back(UBYTE(source.mSourceType));
            bytes.push_back(UBYTE(source.mSourceNumber >> 8));
            bytes.push_back(UBYTE(source.mSourceNumber));
        }
        PostToObject(mSystem, mMirror, method, bytes, MapperHandle());
    }
    // The rack's channel mapper, which the mirror follows.
    UWORD MapperHandle() const { return mRack.Object("Channel Mapper").GetHandle(); }
    void PatchInputs(const std::vector<std::pair<int, sAudioSource>>& changes) { Patch(0x1000, 128, changes); }

    void Post(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, object, method, payload);
    }
    // What a rack object's parameter holds (its method given).
    UWORD RackValue(const char* object, UWORD method) const
    {
        return mRack.Object(object).Value(UWORD(method - PARAMETER_BASE));
    }
    int RackSends(const char* object, UWORD method) const
    {
        return int(mRack.Object(object).ReceivedWithMethod(method).size());
    }
    SLONG Links(const char* object, UWORD method) const { return mRack.Object(object).GetNumberOfInformListItems(method); }
    void SetRack(const char* object, UWORD method, UWORD value)
    {
        mRack.Object(object).SetParameter(UWORD(method - PARAMETER_BASE), value);
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cRackStandIns mRack;
    cUserAccessStandIn mAccess;
    // This process's discovery object, which no rack answers: its configurations are the ones the
    // test stores.
    sConnectedDiscovery mDiscovery;
    cStageBoxDiscoveryObject& mRackDiscovery = mDiscovery.Object();
    cVexaChannelMapperDiscovery mMirror{&mRackDiscovery, nullptr, nullptr, nullptr, nullptr, nullptr};
    cStripSettings mSettings{mSystem, &mRackDiscovery};
    cBankRecorder mBank{mSystem, mSettings.Bank()};
    cChannelListener mListener{mSettings.Bank(), 0, 0, nullptr, 0, nullptr};
    cChannelListener mOther{mSettings.Bank(), 1, 1, nullptr, 1, nullptr};
};
