#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"


#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using cChannelManagerTest = cChannelModelTest;

TEST_F(cChannelManagerTest, PoolHoldsEveryChannelPairedOnce)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), TestInputs({1}));
    EXPECT_EQ(manager.GetAllInputChannels().size() + manager.GetAllMixOutputChannels().size()
                  + manager.GetAllFXReturnChannels().size() + manager.GetDCAChannels().size()
                  + manager.GetMuteGroupChannels().size() + manager.GetMonitorChannels().size()
                  + manager.GetMIDIStripChannels().size(),
              291);
    EXPECT_EQ(manager.GetMuteGroupChannels().front()->GetChannelNumber(), 24);
    EXPECT_EQ(manager.GetAllInputChannels()[3]->GetPairedChannel(), manager.GetAllInputChannels()[2]);
    EXPECT_EQ(manager.GetAllFXReturnChannels()[1]->GetPairedChannel(), manager.GetAllFXReturnChannels()[0]);
    EXPECT_EQ(manager.GetMonitorChannels()[2]->GetPairedChannel(), manager.GetMonitorChannels()[1]);
    EXPECT_EQ(manager.GetVisibleMonitorChannels(),
              (QList<cChannel*>{manager.GetMonitorChannels()[0], manager.GetMonitorChannels()[1]}));
}

TEST_F(cChannelManagerTest, LookupsByStripKey)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    struct sCase
    {
        sChannelStripKey key;
        const cChannel* channel;
    };
    const sCase cases[] = {
        {{CST_FX_RETURN, 3}, manager.GetAllFXReturnChannels()[6]},
        {{CST_MONO_WEDGE, 7}, manager.GetMonitorChannels()[0]},
        {{CST_STEREO_IEM, 0}, manager.GetMonitorChannels()[1]},
        {{CST_INPUT, 127}, manager.GetAllInputChannels()[127]},
        {{CST_DCA, 23}, manager.GetDCAChannels()[23]},
        {{CST_MIDI_STRIP, 31}, manager.GetMIDIStripChannels()[31]},
        {{CST_STEREO_GROUP, 1}, manager.GetAllMixOutputChannels()[6]},
        {{CST_MONO_GROUP, 4}, nullptr}, // not configured
        {{CST_NONE, 0}, nullptr},
        // Numbers beyond their lists, as a message may carry them.
        {{CST_INPUT, 128}, nullptr},
        {{CST_FX_RETURN, 16}, nullptr},
        {{CST_DCA, 24}, nullptr},
        {{CST_MIDI_STRIP, 32}, nullptr},
        {{CST_UNUSED, 0}, nullptr},
        {{static_cast<eChannelStripType>(40), 0}, nullptr},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(manager.GetChannel(c.key), c.channel)
            << c.key.mChannelStripType << ":" << int(c.key.mChannelStripTypeNumber);
    }
    EXPECT_TRUE(mLog.HasError("Asking for unknown channel type - 9"));
    EXPECT_TRUE(mLog.HasError("Asking for unknown channel type - 40"));
    EXPECT_EQ(manager.GetChannel(CST_STEREO_GROUP, 1)->GetChannelStripKey(), (sChannelStripKey{CST_STEREO_GROUP, 1}));

    // Under another configuration than the rack's.
    EXPECT_EQ(manager.GetChannel(CST_MONO_GROUP, 4, TestMixer(6, 0, 0, 0)), manager.GetAllMixOutputChannels()[4]);
    const QList<cChannel*> keyed = manager.GetChannels(QList<sChannelStripKey>{{CST_INPUT, 1}, {CST_MONO_GROUP, 9}});
    EXPECT_EQ(keyed, (QList<cChannel*>{manager.GetAllInputChannels()[1], nullptr}));
}

TEST_F(cChannelManagerTest, ListsByStripType)
{
    cChannelManager& manager = Manager(TestMixer(4, 0, 4, 2), TestInputs({0}));
    EXPECT_EQ(manager.GetChannels(CST_STEREO_IEM).size(), 2);
    EXPECT_TRUE(manager.GetChannels(CST_STEREO_GROUP).isEmpty());
    EXPECT_EQ(manager.GetChannels(CST_MONO_GROUP).size(), 4);
    EXPECT_EQ(manager.GetChannels(CST_INPUT).size(), 127) << "the stereo pair shows once";
    EXPECT_EQ(manager.GetChannels(CST_FX_RETURN).size(), 16);
    EXPECT_EQ(manager.GetAllFXSendChannels().size(), 6);
    EXPECT_EQ(manager.GetVisibleFXSendChannels().front()->GetChannelStripKey(),
              (sChannelStripKey{CST_MONO_FX_SEND, 0}));
    EXPECT_TRUE(manager.GetChannels(CST_UNUSED).isEmpty());

    QList<cChannel*> mixes = manager.GetVisibleMixOutputChannels();
    cChannelManager::FilterChannelsByType(mixes, CST_MONO_FX_SEND);
    cChannelManager::FilterChannelsByType(mixes, CST_STEREO_FX_SEND);
    QList<eChannelStripType> types;
    for (const cChannel* channel : mixes) {
        if (types.isEmpty() || types.back() != channel->GetChannelStripKey().mChannelStripType)
            types.append(channel->GetChannelStripKey().mChannelStripType);
    }
    EXPECT_EQ(types, (QList<eChannelStripType>{CST_MONO_GROUP, CST_MONO_AUX, CST_STEREO_AUX, CST_MAIN, CST_MONO_MATRIX,
                                               CST_STEREO_MATRIX}));
}

TEST_F(cChannelManagerTest, NextAndPreviousStopAtTheEndsAndSkipRightLegs)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), TestInputs({0}));
    const QList<cChannel*>& inputs = manager.GetAllInputChannels();
    cChannel* wedge = manager.GetMonitorChannels()[0];
    cChannel* iem = manager.GetMonitorChannels()[1];

    EXPECT_EQ(manager.GetNextChannel(wedge), iem);
    EXPECT_EQ(manager.GetPreviousChannel(iem), wedge);
    EXPECT_EQ(manager.GetPreviousChannel(inputs[0]), inputs[0]);
    EXPECT_EQ(manager.GetNextChannel(inputs[0]), inputs[2]) << "the right leg is skipped";
    EXPECT_EQ(manager.GetNextChannel(inputs[127]), inputs[127]);
    EXPECT_EQ(manager.GetNextChannel(inputs[1]), inputs[0]) << "a hidden right leg goes to the first";
    EXPECT_EQ(manager.GetPreviousChannel(inputs[1]), inputs[1]);
    EXPECT_EQ(manager.GetNextChannel(nullptr), nullptr);
}

TEST_F(cChannelManagerTest, ReconfigurationResyncsOnlyItsChannels)
{
    const sMixerConfigurationSettings mixer = TestMixer(4, 2, 4, 2);
    cChannelManager& manager = Manager(mixer, {});
    cChannel* input = manager.GetAllInputChannels()[0];
    cChannel* mix = manager.GetAllMixOutputChannels()[0];
    cChannel* dca = manager.GetDCAChannels()[0];
    QSignalSpy inputParts(input, &cChannel::partChanged);
    QSignalSpy mixParts(mix, &cChannel::partChanged);
    QSignalSpy dcaParts(dca, &cChannel::partChanged);

    manager.NewInputConfiguration(TestInputs({0}));
    EXPECT_TRUE(input->IsStereo());
    EXPECT_EQ(inputParts.count(), 1);
    EXPECT_EQ(mixParts.count(), 0);

    manager.NewMixerConfiguration(TestMixer(0, 2, 4, 2), TestInputs({0}), false);
    EXPECT_EQ(mix->GetChannelStripKey(), (sChannelStripKey{CST_STEREO_GROUP, 0}));
    EXPECT_EQ(inputParts.count(), 1);
    EXPECT_EQ(mixParts.count(), 1);
    EXPECT_EQ(dcaParts.count(), 0);
}

TEST_F(cChannelManagerTest, HandedInChannelsAnswerFirstUntilDeleted)
{
    cChannelManager& manager = Manager(TestMixer(4, 2, 4, 2), {});
    auto own = std::make_unique<cChannel>(sChannelStripKey{CST_INPUT, 3}, false);
    manager.AddChannel(own.get());
    EXPECT_EQ(manager.GetChannel(CST_INPUT, 3), own.get());
    own.reset();
    EXPECT_EQ(manager.GetChannel(CST_INPUT, 3), manager.GetAllInputChannels()[3]);
}

} // namespace
