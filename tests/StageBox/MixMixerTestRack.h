#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/StageBox/TestRackFoundation.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <memory>
#include <string>
#include <vector>

// The mix mixer in a small rack of its own: storage, rack identity, FPGA stand-ins, the "Main
// PAFL Gains" object it links to, the control group object "DCA Levels and Mutes", the follow-pan
// settings, and a stand-in for the ganging object. A listener object with the mixer's parameter
// numbers records what the mixer sends on the parameters a test watches. The control group
// object is not told to push its settings: the mixer starts as it does before the rack's audio
// core calls TellMixersOfSettings. The rack listens to its identity as the audio core does, so a
// new configuration reaches the mixer only through the identity.

// Mix gangs looked up through the rack's mixer configuration, as the ganging object does.
class cTestGangs : public cMixMixerGangs
{
public:
    explicit cTestGangs(const sMixerConfigurationSettings& configuration)
        : mConfiguration(configuration)
    {
        for (sChannelGang& gang : mGangs) {
            gang = {};
            for (UBYTE& member : gang.mMembers)
                member = sChannelGang::kEmptyMember;
        }
    }

    void SetMixMixer(cMixMixer* mixMixer) override { mMixMixer = mixMixer; }
    bool IsMixInGang(UBYTE mix) override { return Find(mix) >= 0; }
    UBYTE GetMixGangNumber(UBYTE mix) override
    {
        if (mWrongGangNumber)
            return 16;
        const int gang = Find(mix);
        return UBYTE(gang < 0 ? 0 : gang);
    }
    const sChannelGang* GetGang(UBYTE gang) override { return gang < 16 ? &mGangs[gang] : nullptr; }

    int Find(UBYTE mix) const
    {
        const sChannelStripKey key = mConfiguration.GetChannelStripKeyFromMixNumber(mix);
        for (int g = 0; g < 16; ++g) {
            if (mGangs[g].mChannelStripType != key.mChannelStripType || key.mChannelStripType == CST_NONE)
                continue;
            for (UBYTE member : mGangs[g].mMembers) {
                if (member == key.mChannelStripTypeNumber)
                    return g;
            }
        }
        return -1;
    }

    const sMixerConfigurationSettings& mConfiguration;
    cMixMixer* mMixMixer = nullptr;
    sChannelGang mGangs[16];
    // Answers a gang number beyond the last, as a damaged ganging object would.
    bool mWrongGangNumber = false;
};

// Groups 0, 1 mono; 2/3 stereo; mono FX 4; mono auxes 5, 6; stereo FX 7/8; stereo aux 9/10; main
// L/R 11/12 (paired); PAFL 13/14 and 15/16; mono matrix 17; stereo matrix 18/19.
inline sMixerConfigurationSettings MixMixerTestConfiguration()
{
    return StandardTestMixerConfiguration();
}

class cMixMixerTestRack : public cRKIdentificationListener
{
public:
    static constexpr qint64 kStorageSize = 0x200000;

    explicit cMixMixerTestRack(const sMixerConfigurationSettings& configuration = MixMixerTestConfiguration())
        : mListener("Mix Mixer Listener", cMixMixer::kNumberOfParameters)
        , mRequester("Mix Mixer Scene Manager", 1)
        , mGangs(mIdentity.GetMixerConfiguration())
        , mFoundation(mFile, kStorageSize, mRecallFilter, mUpdateFilter, mIdentity.GetMixerConfiguration(),
                      cTestRackFoundation::TRF_WITH_FOLLOW_PAN_SETTINGS, cTestRackFoundation::TRF_BUILD_LATER)
    {
        gRKIdentification = &mIdentity;
        mIdentity.SetMixerConfiguration(configuration);
        mFPGAMixer = std::make_unique<cFPGAMixer>();
        mFPGAMixer->SetFPGAMixProc(&mMixProc);
        Build();
        mIdentity.SetACDM(this);
    }

    ~cMixMixerTestRack() override
    {
        mIdentity.SetACDM(nullptr);
        mDriver.reset();
        mMainPAFLGains.reset();
        mFoundation.TearDown();
        gRKIdentification = nullptr;
    }

    // (Re)builds storage, the control groups, the follow-pan settings, the main PAFL gains and
    // the mixer, as a rack start does.
    void Build()
    {
        mDriver.reset();
        mMainPAFLGains.reset();
        mFoundation.Build();
        mMainPAFLGains = std::make_unique<cMainPAFLGains>(mFoundation.Storage());
        mDriver = std::make_unique<cMixMixerDriver>(mFoundation.Storage(), &DCA(), &mGangs, mRecallFilter, mUpdateFilter,
                                                    mFPGAMixer.get(), &mMixProc, &FollowPans());
        mSystem.DeliverAll();
    }

    // Hands the configuration to the rack identity; an unchanged one changes nothing.
    void NewConfiguration(const sMixerConfigurationSettings& configuration)
    {
        mIdentity.SetMixerConfiguration(configuration);
        mSystem.DeliverAll();
    }

    // What the audio core does for the mix mixer when the identity reports a new configuration.
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override
    {
        mFPGAMixer->BuildFPGAMixConfig();
        mDriver->NewMixerConfiguration();
    }
    void NewInputStereoConfiguration(const sIPStereoConfigurationData&) override {}

    cMixMixer& Mixer() { return *mDriver->GetMixMixer(); }
    cDCALevelsAndMutes& DCA() { return mFoundation.DCA(); }
    cFollowPanSettings& FollowPans() { return mFoundation.FollowPanSettings(); }
    // Posts a follow-pan list (strip type, number, follow, invert per entry) to the settings.
    void SetFollowPans(std::initializer_list<UBYTE> entries)
    {
        SendParameterBytes(mSystem, FollowPans(), cFollowPanSettings::kSettingsMethod, entries);
    }
    const sMixAttributes& Mix(UBYTE mix) { return Mixer().GetMixAttributes(mix); }

    void Send(UWORD method, std::initializer_list<UBYTE> bytes) { SendParameterBytes(mSystem, Mixer(), method, bytes); }
    void SendWord(UWORD method, UWORD value) { Send(method, {UBYTE(value >> 8), UBYTE(value & 0xFF)}); }
    void SendGain(UWORD method, GAIN gain) { SendWord(method, GainToUWORD(gain)); }
    void SendGainFade(UWORD method, GAIN gain, UWORD frames)
    {
        const UWORD value = GainToUWORD(gain);
        Send(method, {UBYTE(value >> 8), UBYTE(value & 0xFF), UBYTE(frames >> 8), UBYTE(frames & 0xFF)});
    }
    void SendPositionFade(UWORD method, UWORD target, UWORD frames)
    {
        Send(method, {0, 0, UBYTE(target >> 8), UBYTE(target & 0xFF), UBYTE(frames >> 8), UBYTE(frames & 0xFF)});
    }

    // The mixer's parameter goes to the listener's parameter of the same number.
    void Watch(UWORD method) { AddListener(mSystem, Mixer(), method, mListener, method, false); }
    std::vector<std::vector<UBYTE>> Sent(UWORD method) const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mListener.ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    // A store-protocol request from the scene manager stand-in; returns the replies it got.
    std::vector<cKVNetMessage> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        std::vector<cKVNetMessage> replies;
        for (const cKVNetMessage& reply : RequestFromObject(mSystem, Mixer(), method, payload, mRequester)) {
            if (reply.mMethod == M_REPLY_OK || reply.mMethod == M_REPLY_FAIL)
                replies.push_back(reply);
        }
        return replies;
    }
    std::vector<UBYTE> Record()
    {
        const std::vector<cKVNetMessage> replies = Request(M_ALL_GET_CURRENT_STORE, {});
        return replies.size() == 1 && replies[0].mMethod == M_REPLY_OK ? PayloadOf(replies[0]) : std::vector<UBYTE>();
    }

    // The 4.27 word the FPGA mixer holds for a crosspoint, 0 when it was never written.
    ULONG MixMixWord(UBYTE source, UBYTE destination) const
    {
        return mFPGAMixer->GetLastMixMixWord(source, destination).value_or(0);
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cRKIdentification mIdentity;
    cStageBoxSceneSafesOrRecallFilter mRecallFilter;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cFPGAMixProc mMixProc;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    cRecordingNetObject mListener;
    cRecordingNetObject mRequester;
    cTestGangs mGangs;
    cStageBoxMIDIManager mMIDIManager{cStageBoxMIDIManager::kObjectName, nullptr, nullptr, nullptr};
    cMIDIOutput mMIDIOutput{mSystem, mMIDIManager};
    cTestRackFoundation mFoundation;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cMixMixerDriver> mDriver;
};
