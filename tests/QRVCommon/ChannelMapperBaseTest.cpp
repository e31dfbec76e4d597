#include "QRVCommon/ChannelMapperBase.h"

#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A patch whose insert returns are numbered after their entry.
class cTestPatch : public cChannelMapperBase
{
public:
    explicit cTestPatch(const sMixerConfigurationSettings& configuration)
        : cChannelMapperBase("Test Channel Mapper", 4, false)
    {
        mMixerConfiguration = configuration;
        for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
            for (UWORD entry = 0; entry < 64; ++entry)
                mInserts[kind][entry] = {SOURCE_LOCAL_INPUT, UWORD(100 * kind + entry)};
            mMixInsertReturns[kind] = mInserts[kind].data();
        }
        mInsertAReturns = mInputInserts.data();
    }
    ~cTestPatch() override { Unregister(); }

private:
    std::array<std::array<sAudioSource, 64>, NUMBER_OF_MIX_PATCH_KINDS> mInserts;
    std::array<sAudioSource, 128> mInputInserts;
};

const sMixerConfigurationSettings kTwoGroupsAndAStereoGroup{2, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1};

TEST(ChannelMapperBaseTest, BusSourcesMapToTheirMixesAndInsertsToTheirTables)
{
    cKVNetTestSystem system(false);
    cTestPatch patch(kTwoGroupsAndAStereoGroup);
    const sAudioSource rightOfGroup{SOURCE_STEREO_GROUP, 1};
    EXPECT_TRUE(patch.ValidateMixTypeAndNumber(rightOfGroup));
    EXPECT_EQ(patch.GetNumberOfMixChannel(rightOfGroup), 3);
    EXPECT_FALSE(patch.ValidateMixTypeAndNumber({SOURCE_STEREO_GROUP, 2}));

    EXPECT_EQ(patch.GetChannelInsertASource({CST_MAIN, 5}), (sAudioSource{SOURCE_LOCAL_INPUT, 405}));
    EXPECT_EQ(patch.GetChannelInsertASource({CST_STEREO_MATRIX, 31}), (sAudioSource{SOURCE_LOCAL_INPUT, 631}));
    EXPECT_EQ(system.Log().ErrorCount(), 0);

    struct sRefusal
    {
        sChannelStripKey mKey;
        bool mInsertB;
        const char* mTrace;
    };
    const sRefusal refusals[] = {
        {{CST_MAIN, 6}, false, "Main ChannelNumber out-of-range: 6"},
        {{CST_STEREO_GROUP, 32}, false, "Stereo Group ChannelNumber out-of-range: 32"},
        {{CST_INPUT, 128}, false, "Input ChannelNumber out-of-range: 128"},
        {{CST_DCA, 0}, false, "Channel type 13: 0 cannot have an audio source"},
        {{CST_MONO_GROUP, 0}, true, "Channel type 2: 0 cannot have an audio source"},
        {{CST_INPUT, 200}, true, "Input ChannelNumber out-of-range: 200"},
    };
    for (const sRefusal& r : refusals) {
        system.Log().Clear();
        const sAudioSource source =
            r.mInsertB ? patch.GetChannelInsertBSource(r.mKey) : patch.GetChannelInsertASource(r.mKey);
        EXPECT_EQ(source, sAudioSource{}) << r.mTrace;
        EXPECT_EQ(source.mSourceType, 20);
        EXPECT_EQ(system.Log().CountErrors(r.mTrace), 1) << r.mTrace;
    }
}

// A source of no bus kind has no mix: it is traced and answers 0, and never validates.
TEST(ChannelMapperBaseTest, ASourceOfNoBusKindIsTracedAndAnswersMixZero)
{
    cKVNetTestSystem system(false);
    cTestPatch patch(kTwoGroupsAndAStereoGroup);
    for (const sAudioSource source : {sAudioSource{SOURCE_LOCAL_INPUT, 3}, sAudioSource{SOURCE_MUTED_CHANNEL, 0}}) {
        system.Log().Clear();
        EXPECT_EQ(patch.GetNumberOfMixChannel(source), 0) << int(source.mSourceType);
        EXPECT_EQ(system.Log().CountErrors("Not Valid Function for this type of channel"), 1);
        EXPECT_FALSE(patch.ValidateMixTypeAndNumber(source));
    }
}

} // namespace
