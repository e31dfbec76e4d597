#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "StageBox/Core/Processing/VirtualSoundCheckIntermediate.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelTestConfigurations.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The channels against a whole rack of this process: their mute and virtual-input switches follow
// the rack's objects.
class cChannelMuteRackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mRack.Build();
        cDiscovery::Instance()->Connect("", nullptr, true);
        mRack.DeliverAll();
        const cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        mManager = std::make_unique<cChannelManager>(nullptr, rack.GetMixerConfiguration(),
                                                     rack.GetInputConfiguration());
        Deliver();
        // The program's ticks run from the start: the switches have had their first poll.
        mRack.System().Tick(1);
    }
    void TearDown() override
    {
        mManager.reset();
        cDiscovery::DeleteInstance();
        mRack.TearDown();
    }
    void Deliver()
    {
        mRack.DeliverAll();
        QCoreApplication::processEvents();
    }
    void SetOnRack(const char* object, UWORD parameter, UBYTE value)
    {
        const cNetObject* mixer = gRegistryRouter->FindObjectByName(object);
        ASSERT_NE(mixer, nullptr) << object;
        SendParameterBytes(mRack.System(), *mixer, parameter, {value});
        Deliver();
    }

    cRKBoxTestRack mRack;
    std::unique_ptr<cChannelManager> mManager;
};

TEST_F(cChannelMuteRackTest, MuteOnTheRackMutesTheChannelOnce)
{
    cChannel* input = mManager->GetAllInputChannels()[5];
    ASSERT_STREQ(input->GetMixerName(), "Input Mixer");
    ASSERT_FALSE(input->IsMuted());
    QSignalSpy muted(input, &cChannel::IsMutedChanged);

    SetOnRack("Input Mixer", UWORD(0x3180 + 5), 1);
    EXPECT_TRUE(input->IsMuted());
    ASSERT_EQ(muted.count(), 1);
    EXPECT_TRUE(muted[0][0].toBool());
    EXPECT_FALSE(mManager->GetAllInputChannels()[4]->IsMuted());

    SetOnRack("Input Mixer", UWORD(0x3180 + 5), 0);
    EXPECT_FALSE(input->IsMuted());
    EXPECT_EQ(muted.count(), 2);

    // The channel's switches are net objects of these names.
    for (const char* name : {"Channel 0 6 Mute Control", "Channel 0 6 DCA Mute Control", "Channel 6 Virtual Input"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
}

TEST_F(cChannelMuteRackTest, DCAFollowsItsOwnMute)
{
    cChannel* dca = mManager->GetChannel({CST_DCA, 3});
    ASSERT_NE(dca, nullptr);
    ASSERT_STREQ(dca->GetMixerName(), "DCA Levels and Mutes");
    SetOnRack("DCA Levels and Mutes", UWORD(0x1020 + 3), 1);
    EXPECT_TRUE(dca->IsMuted());
}

// A right leg follows its partner's mute; a reconfiguration that splits the pair moves its link
// back to its own parameter, and the old one no longer drives it.
TEST_F(cChannelMuteRackTest, RightLegFollowsTheLeftLegUntilThePairSplits)
{
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[3] = 1;
    mManager->NewInputConfiguration(pairs);
    Deliver();
    cChannel* right = mManager->GetAllInputChannels()[7];
    ASSERT_FALSE(right->IsLeftHand());

    SetOnRack("Input Mixer", UWORD(0x3180 + 6), 1);
    EXPECT_TRUE(right->IsMuted());

    mManager->NewInputConfiguration(sInputConfigurationSettings{});
    Deliver();
    EXPECT_FALSE(right->IsMuted());
    SetOnRack("Input Mixer", UWORD(0x3180 + 6), 0);
    SetOnRack("Input Mixer", UWORD(0x3180 + 6), 1);
    EXPECT_FALSE(right->IsMuted());
    SetOnRack("Input Mixer", UWORD(0x3180 + 7), 1);
    EXPECT_TRUE(right->IsMuted());
}

// A mix that goes unused keeps its links; when it comes back on another mixer object, the old
// links go, or the old bus's mute would still mute it.
TEST_F(cChannelMuteRackTest, MixBackOnAnotherMixerObjectDropsItsOldLinks)
{
    const sMixerConfigurationSettings groups = TestMixer(4, 2, 4, 2);
    const sMixerConfigurationSettings fxSends = TestMixer(0, 0, 8, 2);
    const sMixerConfigurationSettings none = [] {
        sMixerConfigurationSettings mixer = TestMixer(0, 0, 0, 0);
        mixer.mNumberOfMonoAuxes = mixer.mNumberOfStereoAuxes = 0;
        mixer.mNumberOfMonoMatrices = mixer.mNumberOfStereoMatrices = 0;
        return mixer;
    }();
    int mix = 0;
    while (mix < 64
           && !(groups.GetChannelStripTypeFromMixNumber(UBYTE(mix)) == CST_MONO_GROUP
                && fxSends.GetChannelStripTypeFromMixNumber(UBYTE(mix)) == CST_MONO_FX_SEND
                && !none.DoesMixChannelExist(none.GetChannelStripTypeFromMixNumber(UBYTE(mix)),
                                             none.GetChannelStripTypeNumberFromMixNumber(UBYTE(mix)))))
        ++mix;
    ASSERT_LT(mix, 64) << "no bus that is a group, then unused, then an FX send";
    cChannel* channel = mManager->GetAllMixOutputChannels()[mix];

    for (const sMixerConfigurationSettings* mixer : {&groups, &none, &fxSends}) {
        mManager->NewMixerConfiguration(*mixer, {}, false);
        Deliver();
    }
    ASSERT_STREQ(channel->GetMixerName(), "FX Send Mixer");
    SetOnRack("Mix Mixer", UWORD(0x2040 + mix), 1);
    EXPECT_FALSE(channel->IsMuted());
    SetOnRack("FX Send Mixer", channel->GetMuteParam(), 1);
    EXPECT_TRUE(channel->IsMuted());
}

// The virtual-input switch goes both ways: the channel's change reaches the rack's virtual
// soundcheck, and the rack's change reaches the channel.
TEST_F(cChannelMuteRackTest, VirtualInputSwitchFollowsTheRacksVirtualSoundcheck)
{
    cChannel* input = mManager->GetAllInputChannels()[5];
    auto* soundcheck = dynamic_cast<cVirtualSoundCheckIntermediate*>(
        gRegistryRouter->FindObjectByName("Virtual Sound Check Input Channel 06 - Intermediate"));
    ASSERT_NE(soundcheck, nullptr);
    QSignalSpy active(input, &cChannel::virtualInputActiveChanged);
    // The link took the rack's state first.
    const bool racks = soundcheck->GetState();
    input->setVirtualInputActive(racks);
    EXPECT_EQ(active.count(), 0);

    input->setVirtualInputActive(!racks);
    EXPECT_EQ(active.count(), 1);
    mRack.System().Tick(2);
    Deliver();
    EXPECT_EQ(soundcheck->GetState(), !racks);

    SendParameterBytes(mRack.System(), *soundcheck, cVirtualSoundCheckIntermediate::kStateMethod, {UBYTE(racks)});
    Deliver();
    EXPECT_EQ(soundcheck->GetState(), racks);
    EXPECT_EQ(active.count(), 2);
    input->setVirtualInputActive(racks);
    EXPECT_EQ(active.count(), 2) << "the switch has the rack's state again";
}

} // namespace
