#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"

#include <gtest/gtest.h>

namespace {

using R = sRoutingParams;

class RoutingManagerTest : public cChannelModelTest
{
protected:
    // Main mix mode 3 (left/right and mono), 4 mono and 2 stereo groups, 2 mono and 2 stereo FX
    // sends.
    void UseMixer(bool mainStereo, eMainMixMode mode = MAIN_MIX_MODE_LR_M)
    {
        sMixerConfigurationSettings mixer = TestMixer(4, 2, 2, 2);
        mixer.mMainLRStereo = mainStereo;
        mixer.mMainMixMode = mode;
        mManager.reset();
        Manager(mixer, TestInputs({}));
        mRouting.RefreshMixConfig();
    }
    cChannel* Channel(eChannelStripType type, UBYTE number) { return mManager->GetChannel(type, number); }

    cRoutingManager mRouting;
};

struct sPairCase
{
    const char* mName;
    eChannelStripType mFirstType;
    UBYTE mFirstNumber;
    eChannelStripType mSecondType; // CST_NONE: no second channel, the main
    UBYTE mSecondNumber;
    UWORD mOn;
    UWORD mLevel;
    R::eChannelType mBus;
    R::eChannelType mRouted;
};

TEST_F(RoutingManagerTest, RecordsForChannelPairs)
{
    UseMixer(true, MAIN_MIX_MODE_LR);
    const sPairCase cases[] = {
        {"two inputs", CST_INPUT, 0, CST_INPUT, 1, 0, 0, R::NONE, R::NONE},
        {"input to the main", CST_INPUT, 3, CST_NONE, 0, 0x3080, 0x3000, R::MAIN, R::INPUT},
        {"input to an aux", CST_INPUT, 3, CST_MONO_AUX, 0, 0x5A00, 0x9A00, R::AUX, R::INPUT},
        {"either order", CST_MONO_AUX, 0, CST_INPUT, 3, 0x5A00, 0x9A00, R::AUX, R::INPUT},
        {"group to a matrix", CST_MONO_GROUP, 1, CST_MONO_MATRIX, 0, 0x6280, 0x8280, R::MATRIX, R::GROUP},
        {"FX send to a DCA", CST_MONO_FX_SEND, 0, CST_DCA, 0, 0x10C0, 0, R::DCA, R::FX_SEND},
        {"aux to a DCA by mix number", CST_MONO_AUX, 0, CST_DCA, 0, 0xA500, 0, R::DCA, R::ANY_MIX},
    };
    for (const sPairCase& pair : cases) {
        cChannel* first = Channel(pair.mFirstType, pair.mFirstNumber);
        cChannel* second = pair.mSecondType == CST_NONE ? nullptr : Channel(pair.mSecondType, pair.mSecondNumber);
        ASSERT_NE(first, nullptr) << pair.mName;
        ASSERT_TRUE(pair.mSecondType == CST_NONE || second != nullptr) << pair.mName;
        const R record = mRouting.GetRoutingInfo(first, second);
        EXPECT_EQ(record.mOnParam, pair.mOn) << pair.mName;
        EXPECT_EQ(record.mLevelParam, pair.mLevel) << pair.mName;
        EXPECT_EQ(record.mBusClass, pair.mBus) << pair.mName;
        EXPECT_EQ(record.mRoutedClass, pair.mRouted) << pair.mName;
        EXPECT_EQ(record.mAlternative, nullptr) << pair.mName;
    }

    // A second channel standing for no strip of this configuration, or for a MIDI strip.
    cChannel* unusedMix = mManager->GetAllMixOutputChannels().last();
    ASSERT_FALSE(unusedMix->IsValid());
    cChannel* midi = mManager->GetMIDIStripChannels().first();
    ASSERT_EQ(midi->GetChannelStripKey().mChannelStripType, CST_MIDI_STRIP);
    for (cChannel* second : {unusedMix, midi}) {
        const R record = mRouting.GetRoutingInfo(Channel(CST_INPUT, 0), second);
        EXPECT_EQ(record.mOnParam, 0);
        EXPECT_EQ(record.mBusClass, R::NONE);
    }
}

TEST_F(RoutingManagerTest, MonoMainOfModeThreeHasItsOwnParameters)
{
    // With the main stereo flag, the mono main is the main channel that is not stereo.
    UseMixer(true);
    cChannel* input = Channel(CST_INPUT, 3);
    cChannel* monoMain = Channel(CST_MAIN, 2);
    ASSERT_NE(monoMain, nullptr);
    ASSERT_FALSE(monoMain->IsStereo());
    EXPECT_EQ(mRouting.GetRoutingInfo(input, monoMain).mOnParam, 0x3100);
    EXPECT_EQ(mRouting.GetRoutingInfo(input, Channel(CST_MAIN, 0)).mOnParam, 0x3080);
    EXPECT_EQ(mRouting.GetRoutingInfo(input, nullptr).mOnParam, 0x3080) << "no channel is the main as a whole";
    const R group = mRouting.GetRoutingInfo(Channel(CST_MONO_GROUP, 0), monoMain);
    EXPECT_EQ(group.mOnParam, 0x20C0);
    EXPECT_EQ(group.mLevelParam, 0) << "a group has no level to the mono main";

    // Without it, the main of strip number 2 (the channels are made again for each configuration).
    UseMixer(false);
    EXPECT_EQ(mRouting.GetRoutingInfo(Channel(CST_INPUT, 3), Channel(CST_MAIN, 2)).mOnParam, 0x3100);

    // Any other mode keeps the record.
    UseMixer(true, MAIN_MIX_MODE_LCR);
    EXPECT_EQ(mRouting.GetRoutingInfo(Channel(CST_INPUT, 3), Channel(CST_MAIN, 2)).mOnParam, 0x3080);
}

TEST_F(RoutingManagerTest, OffsetsAndObjectsOfThePair)
{
    UseMixer(true);
    cChannel* input = Channel(CST_INPUT, 5);
    cChannel* group = Channel(CST_MONO_GROUP, 3);
    ASSERT_EQ(group->GetMixNumber(), 3);
    char object[128] = "stale";
    const R toGroup = mRouting.GetRoutingInfo(input, group);
    EXPECT_EQ(toGroup.mOnParam + toGroup.GetParamOffset(input, group, object), 0x3B43);
    EXPECT_STREQ(object, input->GetMixerName());
    // The rule does not depend on the order the pair is given in.
    EXPECT_EQ(toGroup.GetParamOffset(group, input, nullptr), 3 + 64 * 5);

    cChannel* iem = Channel(CST_STEREO_IEM, 0);
    ASSERT_NE(iem, nullptr);
    const R toIEM = mRouting.GetRoutingInfo(input, iem);
    EXPECT_EQ(toIEM.mOnParam + toIEM.GetParamOffset(input, iem, nullptr), 0xEA80 + 5 + 128 * 1);

    // An input's sends to matrices live in its matrix proxy.
    cChannel* matrix = Channel(CST_MONO_MATRIX, 0);
    mRouting.GetRoutingInfo(input, matrix).GetParamOffset(input, matrix, object);
    EXPECT_EQ(std::string(object), input->GetInputToMatrixProxyName());

    // Stereo FX sends count after the mono ones.
    cChannel* stereoSend = Channel(CST_STEREO_FX_SEND, 1);
    cChannel* dca = Channel(CST_DCA, 4);
    const R toDCA = mRouting.GetRoutingInfo(stereoSend, dca);
    EXPECT_EQ(toDCA.GetParamOffset(stereoSend, dca, nullptr), 3 + 16 * 4);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST(RoutingTablesTest, RelevantStripTypesAndRows)
{
    using tTypes = QList<eChannelStripType>;
    EXPECT_EQ(cRoutingManager::GetRelevantChannelTypesIn(R::GROUP), (tTypes{CST_INPUT, CST_FX_RETURN}));
    EXPECT_EQ(cRoutingManager::GetRelevantChannelTypesOut(R::INPUT),
              (tTypes{CST_MONO_MATRIX, CST_STEREO_MATRIX, CST_MAIN, CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_MONO_AUX,
                      CST_STEREO_AUX, CST_MONO_GROUP, CST_STEREO_GROUP}));
    EXPECT_EQ(cRoutingManager::GetRelevantChannelTypesDCA(R::DCA),
              (tTypes{CST_INPUT, CST_FX_RETURN, CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX,
                      CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_MAIN, CST_MONO_MATRIX, CST_STEREO_MATRIX}));
    EXPECT_TRUE(cRoutingManager::GetRelevantChannelTypesIn(R::ANY_MIX).isEmpty());

    const auto row = cRoutingManager::GetRelevantChannels(R::MAIN);
    EXPECT_EQ(std::vector<int>(row.begin(), row.end()), (std::vector<int>{22, 23, 24, 0, 0, 0, 15, 20, 27}));
    for (int a = 0; a < R::kNumberOfClasses; ++a)
        for (int b = 0; b < R::kNumberOfClasses; ++b)
            EXPECT_EQ(RoutingMatrix[a][b], RoutingMatrix[b][a]) << a << " " << b;

    EXPECT_EQ(R::Translate(CST_STEREO_IEM), R::PAFL);
    EXPECT_EQ(R::Translate(CST_MIDI_STRIP), R::NONE);
    EXPECT_EQ(R::ChannelTypeToStripType(R::PAFL), (tTypes{CST_STEREO_IEM, CST_MONO_WEDGE}));
}

} // namespace
