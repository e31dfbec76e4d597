#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Mono groups 0 and 1, stereo group 2-3, mono FX send 4, mono auxes 5 and 6, stereo FX send
// 7-8, stereo aux 9-10, mains 11-12, mono matrix 13, stereo matrix 14-15.
const sMixerConfigurationSettings kRecordConfiguration{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 0};
// The same without the second mono aux and without a main mix: the stereo aux is now 8-9.
const sMixerConfigurationSettings kRecordFewerBuses{2, 1, 1, 1, 1, 1, MAIN_MIX_MODE_NONE, false, 1, 1, 0};

template <typename tRecord>
void SetEveryFlag(tRecord& record)
{
    std::memset(static_cast<void*>(&record), 1, sizeof(record));
}

template <typename tRecord>
void ExpectCommonOperations(const char* name)
{
    SCOPED_TRACE(name);
    tRecord record;
    EXPECT_FALSE(record.AreAnyFiltersSet());
    EXPECT_FALSE(record.AreAllFiltersSet());

    tRecord last;
    reinterpret_cast<unsigned char*>(&last)[sizeof(last) - 1] = 1;
    EXPECT_TRUE(last.AreAnyFiltersSet());
    EXPECT_FALSE(last == record);

    tRecord all;
    SetEveryFlag(all);
    EXPECT_TRUE(all.AreAllFiltersSet());
    reinterpret_cast<unsigned char*>(&all)[0] = 0;
    EXPECT_FALSE(all.AreAllFiltersSet()) << "the first flag counts too";

    // A set flag that arrived as another non-zero byte is still the same flag.
    tRecord odd;
    reinterpret_cast<unsigned char*>(&odd)[sizeof(odd) - 1] = 0x40;
    EXPECT_TRUE(odd == last);
}

TEST(SceneSafeRecordOperations, EveryRecordTypeSeesItsFirstAndLastFlag)
{
    ExpectCommonOperations<sIOSceneSafeRecallFilter>("socket");
    ExpectCommonOperations<sIPControllersSceneSafeRecallFilter>("IP controllers");
    ExpectCommonOperations<sGPIOControllerSceneSafeRecallFilter>("GPIO");
    ExpectCommonOperations<sInputSceneSafeRecallFilterBase>("channel");
    ExpectCommonOperations<sInputSceneSafeRecallFilter>("input");
    ExpectCommonOperations<sFXReturnSceneSafeRecallFilter>("FX return");
    ExpectCommonOperations<sFXSceneSafeRecallFilter>("FX unit");
    ExpectCommonOperations<sFXSendSceneSafeRecallFilter>("FX send");
    ExpectCommonOperations<sMixSceneSafeRecallFilter>("mix");
    ExpectCommonOperations<sDCASceneSafeRecallFilter>("DCA");
    ExpectCommonOperations<sStageBoxOtherSceneSafeRecallFilter>("other");
    ExpectCommonOperations<sDynamicsProcessorsSceneSafeRecallFilter>("dynamics");
}

TEST(SceneSafeRecordOperations, ResettingMixDependentSafesKeepsTheChannelsOwnFlags)
{
    sInputSceneSafeRecallFilter input;
    SetEveryFlag(input);
    input.ResetMixDependentSafes();

    sInputSceneSafeRecallFilter expected;
    SetEveryFlag(expected);
    for (int k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        expected.mGroupOn[k] = expected.mSendGain[k] = expected.mSendOn[k] = expected.mSendPan[k] = false;
        expected.mMatrixGain[k] = expected.mMatrixOn[k] = expected.mMatrixPan[k] = false;
    }
    EXPECT_TRUE(input == expected);
    EXPECT_TRUE(input.mMainOn && input.mWedgeIEM && input.mMuteGroupMember[7] && input.mDirectOut);

    sMixSceneSafeRecallFilter mix;
    SetEveryFlag(mix);
    mix.ResetMixDependentSafes();
    EXPECT_FALSE(mix.mSendOn[3] || mix.mMatrixPan[63]);
    EXPECT_TRUE(mix.mMainOn && mix.mDCAMember[0] && mix.mSendSourceSelect && mix.mGEQ);
}

TEST(SceneSafeRecordOperations, AChannelCountsPerBusFlagsOnlyOfBusesThatStillExist)
{
    struct sCase
    {
        const char* mName;
        void (*mSet)(sInputSceneSafeRecallFilter&);
        bool mAnyInCurrent;
        bool mAnyWithFewerBuses;
    };
    const sCase cases[] = {
        {"group routing", [](auto& r) { r.mGroupOn[2] = true; }, true, true},
        {"second mono aux's level", [](auto& r) { r.mSendGain[6] = true; }, true, false},
        {"mono aux's pan", [](auto& r) { r.mSendPan[5] = true; }, false, false},
        {"stereo aux's pan", [](auto& r) { r.mSendPan[9] = true; }, true, true},
        {"stereo aux's right number", [](auto& r) { r.mSendOn[10] = true; }, false, false},
        {"stereo matrix pan", [](auto& r) { r.mMatrixPan[14] = true; }, true, true},
        {"matrix flag at a main", [](auto& r) { r.mMatrixOn[11] = true; }, false, false},
        {"stereo image", [](auto& r) { r.mStereoImage = true; }, false, false},
        {"mute group", [](auto& r) { r.mMuteGroupMember[7] = true; }, true, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        sInputSceneSafeRecallFilter input;
        c.mSet(input);
        EXPECT_EQ(input.AreAnyFiltersSet(kRecordConfiguration, kRecordConfiguration, false), c.mAnyInCurrent);
        EXPECT_EQ(input.AreAnyFiltersSet(kRecordConfiguration, kRecordFewerBuses, false), c.mAnyWithFewerBuses);
    }

    sInputSceneSafeRecallFilter image;
    image.mStereoImage = true;
    EXPECT_TRUE(image.AreAnyFiltersSet(kRecordConfiguration, kRecordConfiguration, true)) << "a stereo pair has an image";
}

TEST(SceneSafeRecordOperations, AChannelIsAllSafeWhenEveryBusOfTheCurrentConfigurationIs)
{
    sInputSceneSafeRecallFilter input;
    SetEveryFlag(input);
    input.mStereoImage = false;
    input.mMainOn = false;
    EXPECT_TRUE(input.AreAllFiltersSet(kRecordConfiguration, kRecordFewerBuses, false)) << "no main mix to route to";
    EXPECT_FALSE(input.AreAllFiltersSet(kRecordConfiguration, kRecordConfiguration, false));
    input.mMainOn = true;
    EXPECT_TRUE(input.AreAllFiltersSet(kRecordConfiguration, kRecordConfiguration, false));
    EXPECT_FALSE(input.AreAllFiltersSet(kRecordConfiguration, kRecordConfiguration, true)) << "the pair's image is open";

    // Only the flags of buses matter: the right numbers of stereo buses and the mains don't.
    input.mSendOn[10] = false;
    input.mGroupOn[11] = false;
    input.mSendPan[5] = false;
    EXPECT_TRUE(input.AreAllFiltersSet(kRecordConfiguration, kRecordConfiguration, false));
    input.mSendPan[9] = false;
    EXPECT_FALSE(input.AreAllFiltersSet(kRecordConfiguration, kRecordConfiguration, false));
    EXPECT_FALSE(input.AreAllMixFiltersSet(9, kRecordConfiguration, kRecordConfiguration));
    EXPECT_TRUE(input.AreAllMixFiltersSet(5, kRecordConfiguration, kRecordConfiguration));
    EXPECT_TRUE(input.AreAllMixFiltersSet(11, kRecordConfiguration, kRecordConfiguration)) << "a main is no per-bus target";

    // A bus that the record's own configuration lacks has no flag: not safe, and not counted.
    const sMixerConfigurationSettings more{2, 1, 1, 1, 3, 1, MAIN_MIX_MODE_LR, true, 1, 1, 0};
    input.mSendPan[9] = true;
    EXPECT_FALSE(input.AreAllFiltersSet(kRecordConfiguration, more, false));
    EXPECT_TRUE(input.AreAllMixFiltersSet(7, kRecordConfiguration, more)) << "the third mono aux is new";
}

TEST(SceneSafeRecordOperations, AMixCountsSendsByItsKindAndAnFXSendsMixRecordNever)
{
    const sChannelStripKey group{CST_MONO_GROUP, 0};
    const sChannelStripKey aux{CST_MONO_AUX, 0};
    const sChannelStripKey fxSend{CST_MONO_FX_SEND, 0};
    const sChannelStripKey stereoMatrix{CST_STEREO_MATRIX, 0};

    sMixSceneSafeRecallFilter all;
    SetEveryFlag(all);
    EXPECT_FALSE(all.AreAnyFiltersSet(fxSend, kRecordConfiguration, kRecordConfiguration));
    EXPECT_TRUE(all.AreAllFiltersSet(group, kRecordConfiguration, kRecordConfiguration));

    sMixSceneSafeRecallFilter send;
    send.mSendGain[5] = true;
    EXPECT_TRUE(send.AreAnyFiltersSet(group, kRecordConfiguration, kRecordConfiguration));
    EXPECT_FALSE(send.AreAnyFiltersSet(aux, kRecordConfiguration, kRecordConfiguration)) << "only groups send to auxes";
    sMixSceneSafeRecallFilter matrix;
    matrix.mMatrixOn[14] = true;
    EXPECT_TRUE(matrix.AreAnyFiltersSet(aux, kRecordConfiguration, kRecordConfiguration));

    // An aux needs its send source point; a group does not, but needs its sends to every aux.
    sMixSceneSafeRecallFilter almost = all;
    almost.mSendSourceSelect = false;
    EXPECT_TRUE(almost.AreAllFiltersSet(group, kRecordConfiguration, kRecordConfiguration));
    EXPECT_FALSE(almost.AreAllFiltersSet(aux, kRecordConfiguration, kRecordConfiguration));
    almost = all;
    almost.mSendOn[6] = false;
    EXPECT_FALSE(almost.AreAllFiltersSet(group, kRecordConfiguration, kRecordConfiguration));
    EXPECT_TRUE(almost.AreAllFiltersSet(aux, kRecordConfiguration, kRecordConfiguration));
    EXPECT_FALSE(almost.AreAllMixFiltersSet({CST_MONO_AUX, 1}, 0, kRecordConfiguration, kRecordConfiguration));
    EXPECT_TRUE(almost.AreAllMixFiltersSet({CST_MONO_AUX, 1}, 5, kRecordConfiguration, kRecordConfiguration))
        << "an aux sends to no aux";

    almost = all;
    almost.mMatrixPan[14] = false;
    EXPECT_FALSE(almost.AreAllMixFiltersSet(stereoMatrix, 5, kRecordConfiguration, kRecordConfiguration));
    EXPECT_TRUE(almost.AreAllMixFiltersSet(stereoMatrix, 13, kRecordConfiguration, kRecordConfiguration))
        << "a matrix sends to no matrix";
    EXPECT_TRUE(almost.AreAllFiltersSet(stereoMatrix, kRecordConfiguration, kRecordConfiguration));
}

// Counts around the sixteen-triple step, so that whole steps, a tail and a tail alone all run.
TEST(SceneSafeByteForms, TriplesSplitAndJoinInTheirInterleavedOrderWithoutTouchingTheRest)
{
    std::mt19937 random(7);
    for (std::size_t count : {1u, 15u, 16u, 17u, 33u, 64u}) {
        SCOPED_TRACE(count);
        constexpr std::size_t kGuard = 16;
        bool runs[3][64 + kGuard];
        for (auto& run : runs) {
            for (bool& flag : run)
                flag = random() % 2 == 1;
        }
        std::vector<UBYTE> bytes(3 * count + kGuard, 0xEE);
        SceneSafeJoinTriples(runs[0], runs[1], runs[2], bytes.data(), count);
        for (std::size_t i = 0; i < 3 * count; ++i)
            ASSERT_EQ(bytes[i], runs[i % 3][i / 3] ? 1 : 0) << "byte " << i;
        for (std::size_t i = 3 * count; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], 0xEE) << "written past the triples at " << i;

        bool back[3][64 + kGuard];
        std::memset(back, 1, sizeof(back));
        SceneSafeSplitTriples(bytes.data(), back[0], back[1], back[2], count);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(std::memcmp(back[s], runs[s], count), 0) << "run " << s;
            for (std::size_t i = count; i < 64 + kGuard; ++i)
                ASSERT_TRUE(back[s][i]) << "run " << s << " written past its end at " << i;
        }
    }
}

TEST(SceneSafeByteForms, RunsReadTheSameWhetherTheBlockHoldsOddBytesOrNot)
{
    cKVNetTestSystem system(false);
    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mBytes;
        int mOddTraces;
    };
    const sCase cases[] = {
        {"clean", {0, 1, 1, 0, 1, 0, 0, 1, 1}, 0},
        {"odd", {0, 2, 1, 0, 0xFF, 0, 0, 1, 0x80}, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        system.Log().Clear();
        cSceneSafeByteReader in(c.mBytes.data(), c.mBytes.size());
        bool run[2];
        bool a[1], b[1], cc[1];
        in.Get(run);
        const bool single = in.Get();
        in.GetTriples(a, b, cc);
        bool rest[3];
        in.Get(rest);
        EXPECT_FALSE(run[0]);
        EXPECT_TRUE(run[1] && single && !a[0] && b[0] && !cc[0] && !rest[0] && rest[1] && rest[2]);
        EXPECT_EQ(in.Position(), 9u);
        EXPECT_FALSE(in.Overran());
        EXPECT_EQ(system.Log().ErrorCount(), c.mOddTraces);
    }

    // A run that does not fit takes what is there and reads the rest as clear, traced once.
    system.Log().Clear();
    const UBYTE two[] = {1, 1};
    cSceneSafeByteReader in(two, sizeof(two));
    bool run[4];
    std::memset(run, 1, sizeof(run));
    in.Get(run);
    EXPECT_TRUE(run[0] && run[1]);
    EXPECT_FALSE(run[2] || run[3]);
    EXPECT_TRUE(in.Overran());
    EXPECT_EQ(in.Position(), 4u);
    bool a[1], b[1], c[1];
    in.GetTriples(a, b, c);
    EXPECT_FALSE(a[0] || b[0] || c[0]);
    EXPECT_EQ(in.Position(), 7u);
    EXPECT_EQ(system.Log().ErrorCount(), 1);
}

} // namespace
