#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using cChannelTest = cChannelModelTest;

TEST_F(cChannelTest, StereoInputPairShowsOneStripThroughItsLeftLeg)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), TestInputs({2}));
    const cChannel* left = manager.GetAllInputChannels()[4];
    const cChannel* right = manager.GetAllInputChannels()[5];

    EXPECT_TRUE(left->IsStereo());
    EXPECT_TRUE(left->IsLeftHand());
    EXPECT_FALSE(right->IsLeftHand());
    EXPECT_EQ(left->GetChannelNumberString(), "5/6");
    EXPECT_EQ(left->ShortName(), "StIp5/6");
    EXPECT_EQ(left->reallyShortName(), "SIp5");
    EXPECT_EQ(right->GetChannelNumberString(), "5/6");
    EXPECT_EQ(right->reallyShortName(), "SIp5");
    EXPECT_TRUE(left->IsVisible());
    EXPECT_FALSE(right->IsVisible());
    EXPECT_EQ(left->GetPart(), "L");
    EXPECT_EQ(right->GetPart(), "R");
    EXPECT_EQ(left->GetPairedChannel(), right);
    EXPECT_EQ(manager.GetAllInputChannels()[6]->GetPairedChannel(), nullptr); // a mono pair has no partner
    EXPECT_EQ(right->GetMuteParam(), 0x3180 + 4);                            // the left leg's
}

TEST_F(cChannelTest, MuteGroupHasItsOwnNameAndColourAndIgnoresChanges)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    cChannel* group = manager.GetMuteGroupChannels().back();

    EXPECT_EQ(group->GetChannelStripKey(), (sChannelStripKey{CST_DCA, 31}));
    EXPECT_EQ(group->GetName(), "Mute Group 8");
    EXPECT_EQ(group->GetQColour(), QColor(45, 45, 45, 255));
    EXPECT_EQ(group->GetColour(), LCD_BACKLIGHT_UNLIT);
    group->SetName(QStringLiteral("Drums"));
    group->SetColour(LCD_BACKLIGHT_RED);
    EXPECT_TRUE(mNames.mNames.isEmpty());
    EXPECT_TRUE(mNames.mColours.isEmpty());
    EXPECT_FALSE(mNames.Listens({CST_DCA, 31}, group));
    EXPECT_EQ(group->GetMuteParam(), 0x1020 + 31);
}

TEST_F(cChannelTest, AChannelIsCastToEachOfItsBasesByName)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    cChannel* input = manager.GetAllInputChannels()[0];
    EXPECT_EQ(input->qt_metacast("cChannel"), input);
    EXPECT_EQ(input->qt_metacast("cAudioReceivePointParent"), static_cast<cAudioReceivePointParent*>(input));
    EXPECT_EQ(input->qt_metacast("cAudioSendPointParent"), static_cast<cAudioSendPointParent*>(input));
    EXPECT_EQ(input->qt_metacast("cNameChangeListener"), static_cast<cNameChangeListener*>(input));
    EXPECT_EQ(input->qt_metacast("cColourChangeListener"), static_cast<cColourChangeListener*>(input));
    EXPECT_TRUE(mNames.Listens({CST_INPUT, 0}, input)) << "to its strip's name and colour";
}

TEST_F(cChannelTest, FXUnitsFollowTheSendsAndReturnLegs)
{
    // Four mono FX sends come first, so stereo FX send 2 is unit 6.
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 3), {});
    const cChannel* send = manager.GetChannel(CST_STEREO_FX_SEND, 2);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->GetFXUnitNumber(), 6);
    EXPECT_EQ(manager.GetAllFXReturnChannels()[7]->GetFXUnitNumber(), 3);
    EXPECT_EQ(manager.GetChannel(CST_MONO_FX_SEND, 3)->GetFXUnitNumber(), 3);
    EXPECT_EQ(manager.GetAllInputChannels()[0]->GetFXUnitNumber(), 0);
    EXPECT_TRUE(mLog.HasError("GetFXUnitNumber called on Invalid Channel Type, 1:0"));
}

TEST_F(cChannelTest, ResyncWithTheSameConfigurationSignalsOnlyPartAndMutes)
{
    const sMixerConfigurationSettings mixer = TestMixer(4, 2, 4, 2);
    cChannelManager& manager = Manager(mixer, {});
    cChannel* mix = manager.GetAllMixOutputChannels()[6];
    QSignalSpy key(mix, &cChannel::ChannelStripKeyChanged);
    QSignalSpy name(mix, &cChannel::ChannelNameChanged);
    QSignalSpy colour(mix, &cChannel::ChannelColourChanged);
    QSignalSpy number(mix, &cChannel::ChannelNumberStringChanged);
    QSignalSpy part(mix, &cChannel::partChanged);
    QSignalSpy muted(mix, &cChannel::IsMutedChanged);

    mix->SyncState(mixer, {}, false);
    EXPECT_EQ(key.count() + name.count() + colour.count() + number.count(), 0);
    EXPECT_EQ(part.count(), 1);
    EXPECT_EQ(muted.count(), 1);

    // Two more mono groups move this bus to another strip: key, name and number follow, and the
    // old key is no longer listened to.
    const sChannelStripKey before = mix->GetChannelStripKey();
    mNames.mColours[cFakeNameSource::Id(mixer.GetChannelStripKeyFromMixNumber(6))] = LCD_BACKLIGHT_RED;
    const sMixerConfigurationSettings moved = TestMixer(6, 2, 4, 2);
    mix->SyncState(moved, {}, false);
    EXPECT_NE(mix->GetChannelStripKey(), before);
    EXPECT_EQ(key.count(), 1);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(number.count(), 1);
    EXPECT_FALSE(mNames.Listens(before, mix));
    EXPECT_TRUE(mNames.Listens(mix->GetChannelStripKey(), mix));
}

TEST_F(cChannelTest, MixMissingFromTheConfigurationIsNotValidAndTellsOnce)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    cChannel* last = manager.GetAllMixOutputChannels().back();
    ASSERT_FALSE(last->IsValid()) << "the test configuration uses fewer than 64 buses";
    cChannel* mix = manager.GetAllMixOutputChannels()[20];
    ASSERT_TRUE(mix->IsValid());
    QSignalSpy valid(mix, &cChannel::IsValidChanged);
    QSignalSpy visible(mix, &cChannel::IsVisibleChanged);
    QSignalSpy shortName(mix, &cChannel::ShortNameChanged);
    const int errors = mLog.ErrorCount();
    const sChannelStripKey before = mix->GetChannelStripKey();
    mNames.mColours[cFakeNameSource::Id(sChannelStripKey())] = LCD_BACKLIGHT_RED;

    mix->SyncState(TestMixer(0, 0, 0, 0), {}, false);
    // An unused channel still follows, and shows, whatever the client keeps for its key.
    EXPECT_FALSE(mNames.Listens(before, mix));
    EXPECT_TRUE(mNames.Listens(sChannelStripKey(), mix));
    EXPECT_EQ(mix->GetColour(), LCD_BACKLIGHT_RED);
    EXPECT_FALSE(mix->IsValid());
    EXPECT_FALSE(mix->IsVisible());
    EXPECT_EQ(mix->GetChannelStripKey(), sChannelStripKey());
    ASSERT_EQ(valid.count(), 1);
    EXPECT_TRUE(valid[0][0].toBool()); // receivers read the property
    EXPECT_EQ(visible.count(), 1);
    EXPECT_TRUE(mix->CarriesProcessing());
    // Its names are told without a type, and a mix going out of use is no error.
    EXPECT_EQ(shortName.count(), 1);
    EXPECT_EQ(mix->ShortName(), "1");
    EXPECT_EQ(mix->reallyShortName(), "1");
    EXPECT_EQ(mLog.ErrorCount(), errors);

    mix->SyncState(TestMixer(4, 2, 4, 2), {}, false);
    EXPECT_FALSE(mNames.Listens(sChannelStripKey(), mix));
    EXPECT_TRUE(mNames.Listens(before, mix));
}

TEST_F(cChannelTest, NamesAndColoursComeFromTheSourceForTheCurrentKey)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    cChannel* input = manager.GetAllInputChannels()[2];
    QSignalSpy names(input, &cChannel::ChannelNameChanged);
    QSignalSpy colours(input, &cChannel::ChannelColourChanged);

    input->SetName(QStringLiteral("Kick"));
    EXPECT_EQ(input->GetName(), "Kick");
    input->NameChanged(sChannelStripKey{CST_INPUT, 2}, QStringLiteral("Kick"));
    input->NameChanged(sChannelStripKey{CST_INPUT, 3}, QStringLiteral("Other"));
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names[0][0].toString(), "Kick");

    input->ColourChanged(sChannelStripKey{CST_INPUT, 2}, LCD_BACKLIGHT_BLUE);
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours[0][1].value<QColor>(), QColor(40, 0, 0));
    EXPECT_EQ(input->getQColorWithAlpha(7).alpha(), 7);

    // QML asks for the contrast of a text colour on the channel's.
    double ratio = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(input, "getContrastRatio", Q_RETURN_ARG(double, ratio),
                                          Q_ARG(QColor, QColor(Qt::white)), Q_ARG(QColor, QColor(Qt::black))));
    EXPECT_NEAR(ratio, 21.0, 1e-9);
}

TEST_F(cChannelTest, TypeNamesAndMainLabels)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    const cChannel* main = manager.GetChannel(CST_MAIN, 0);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetChannelTypeName(), "Main");
    EXPECT_EQ(main->reallyShortName(), "Main");
    EXPECT_EQ(manager.GetChannel(CST_STEREO_GROUP, 1)->ShortName(), "StGrp2");
    EXPECT_EQ(manager.GetChannel(CST_STEREO_MATRIX, 0)->reallyShortName(), "SMtx1");
    EXPECT_EQ(manager.GetMonitorChannels()[1]->ShortName(), "PAFL");
    EXPECT_TRUE(manager.GetMonitorChannels()[1]->IsLeftHand()); // the stereo IEM's odd leg
    EXPECT_FALSE(manager.GetMonitorChannels()[2]->IsLeftHand());
    EXPECT_EQ(manager.GetMonitorChannels()[2]->GetMuteParam(), 0);

    EXPECT_TRUE(manager.GetDCAChannels()[0]->GetChannelNumberString() == "1");
    // A mix the configuration leaves out of use has no type names, in any length, and asking for
    // them is no error.
    cChannel unused(sChannelStripKey{}, false);
    const int errors = mLog.ErrorCount();
    EXPECT_TRUE(unused.GetChannelTypeName().isEmpty());
    EXPECT_TRUE(unused.GetChannelTypeShortName().isEmpty());
    EXPECT_TRUE(unused.GetReallyShortChannelTypeName().isEmpty());
    EXPECT_EQ(mLog.ErrorCount(), errors);
}

TEST_F(cChannelTest, MainsAreLabelledAsTheRacksMainMixModeHasThem)
{
    const struct
    {
        eMainMixMode mMode;
        bool mStereo;
        QStringList mParts;
    } cases[] = {
        {MAIN_MIX_MODE_LR, false, {"L", "R"}},
        {MAIN_MIX_MODE_LR, true, {"L", "R"}},
        {MAIN_MIX_MODE_LR_M, false, {"L", "R", "M"}},
        {MAIN_MIX_MODE_LR_M, true, {"L", "R", "M"}},
        {MAIN_MIX_MODE_LCR, false, {"L", "R", "C"}},
        {MAIN_MIX_MODE_LCR, true, {"L", "R", "C"}},
        {MAIN_MIX_MODE_5_1, false, {"L", "R", "C", "LFE", "sL", "sR"}},
        {MAIN_MIX_MODE_5_1, true, {"L", "R", "C", "LFE", "sL", "sR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mMode) << " stereo " << c.mStereo);
        sMixerConfigurationSettings mixer = TestMixer(4, 2, 4, 2);
        mixer.mMainMixMode = c.mMode;
        mixer.mMainLRStereo = c.mStereo;
        cChannelManager& manager = Manager(mixer, {});
        QStringList parts;
        for (const cChannel* mix : manager.GetAllMixOutputChannels()) {
            if (mix->IsMain())
                parts << mix->GetPart();
        }
        EXPECT_EQ(parts, c.mParts);
    }
}

TEST_F(cChannelTest, ProcessingObjectNames)
{
    const sMixerConfigurationSettings mixer = TestMixer(4, 2, 4, 2);
    cChannelManager& manager = Manager(mixer, {});
    cChannel* input = manager.GetAllInputChannels()[4];
    EXPECT_EQ(input->GetHPFAudioObjectName(), "Highpass Filter Input Channel 05");
    EXPECT_STREQ(input->GetHPFIntermediateName(), "Highpass Filter Input Channel 05 - Intermediate");
    EXPECT_EQ(input->GetHPFIntermediateName(), input->GetHPFIntermediateName()) << "formatted once";
    EXPECT_EQ(input->GetMainMeterPoint(), (sMeterPoint{MT_INPUT_POST_DELAY, 4}));
    EXPECT_EQ(input->GetGEQAudioObjectName(), QString());
    EXPECT_TRUE(mLog.HasError("No GetGEQAudioObjectName for ChannelStripType: 1"));

    ASSERT_EQ(mixer.GetNumberOfMixChannel(CST_STEREO_GROUP, 1), 6);
    cChannel* left = manager.GetAllMixOutputChannels()[6];
    cChannel* right = manager.GetAllMixOutputChannels()[7];
    EXPECT_EQ(left->GetCompAudioObjectName(), "Compressor, Stereo Group Channel 02 Left");
    EXPECT_EQ(right->GetCompAudioObjectName(), "Compressor, Stereo Group Channel 02 Right");
    EXPECT_STREQ(left->GetCompIntermediateName(), "Compressor, Mix Channel 07 - Intermediate");
    EXPECT_STREQ(right->GetCompIntermediateName(), "Compressor, Mix Channel 08 - Intermediate");
    EXPECT_EQ(left->GetMainMeterPoint(), (sMeterPoint{MT_MIX_POST_FADER, 6}));
    EXPECT_EQ(right->GetMainMeterPoint(), (sMeterPoint{MT_MIX_POST_FADER, 7}));
    EXPECT_EQ(left->GetHPFIntermediateName(), nullptr);
    EXPECT_TRUE(mLog.HasError("Asking to GetHPFIntermediateName() on an invalid channel!"));

    const cChannel* returnLeft = manager.GetAllFXReturnChannels()[6];
    const cChannel* returnRight = manager.GetAllFXReturnChannels()[7];
    EXPECT_EQ(returnLeft->GetFXUnitPEQAudioObjectName(), "Parametric EQ, FX Return Left 04");
    EXPECT_EQ(returnRight->GetFXUnitPEQAudioObjectName(), "Parametric EQ, FX Return Right 04");
    EXPECT_STREQ(manager.GetAllFXReturnChannels()[7]->GetFXUnitPEQIntermediateName(),
                 "Parametric EQ, FX Return 04 - Intermediate");
    EXPECT_EQ(returnLeft->GetFXUnitPostEQMeterPoint(), (sMeterPoint{MT_FX_INPUT_10, 3}));
    EXPECT_EQ(returnRight->GetFXUnitPostEQMeterPoint(), (sMeterPoint{MT_FX_INPUT_11, 3}));

    const cChannel* main = manager.GetChannel(CST_MAIN, 2);
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->IsStereo());
    EXPECT_EQ(main->GetDigitalAttenuatorName(), "Digital Attenuator, Main Channel 03 ");

    const cChannel* monoFX = manager.GetChannel(CST_MONO_FX_SEND, 1);
    EXPECT_FALSE(monoFX->HasPEQ() || monoFX->HasComp() || monoFX->HasGEQ() || monoFX->HasInserts()
                 || monoFX->HasDelays());
    EXPECT_EQ(monoFX->GetDelayAudioObjectName(), "Mix Delay, Mono FX Channel 02 ");
    EXPECT_EQ(monoFX->GetMainMeterPoint(), (sMeterPoint{MT_FX_INPUT_2, 1}));

    EXPECT_EQ(manager.GetDCAChannels()[0]->GetMainMeterPoint(), sMeterPoint());
    EXPECT_TRUE(mLog.HasError("No Main Meter for ChannelStripType: 13"));
}

TEST_F(cChannelTest, IntermediateNamesAreFormattedAgainAfterTheStripChanges)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    cChannel* mix = manager.GetAllMixOutputChannels()[4];
    const std::string before = mix->GetPEQIntermediateName();
    mix->SyncState(TestMixer(6, 2, 4, 2), {}, false);
    EXPECT_EQ(before, "Parametric EQ, Mix Channel 05 - Intermediate");
    EXPECT_STREQ(mix->GetPEQIntermediateName(), before.c_str()) << "numbered by the bus, not the strip";
    EXPECT_EQ(mix->GetCompAudioObjectName(), "Compressor, Mono Group Channel 05 ");
}

} // namespace
