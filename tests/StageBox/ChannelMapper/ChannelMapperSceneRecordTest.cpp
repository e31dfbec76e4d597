#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "tests/StageBox/ChannelMapper/ChannelMapperSceneTestRack.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Where the record keeps the fields the tests look at.
constexpr size_t kInputPatch = 1;
constexpr size_t kVirtualInputActive = 1153;
constexpr size_t kVirtualSoundCheckPort = 1281;
constexpr size_t kRangeStart = 1282;
constexpr size_t kRangeEnd = 1283;
constexpr size_t kInsertAReturns = 1284;
constexpr size_t kVLXOutputs = 2052;
constexpr size_t kMainExternalInputs = 4164;
constexpr size_t kMainInsertReturns = 5046;
constexpr size_t kLocalOutputs = 5352;
constexpr size_t kTalkbackSource = 5448;
constexpr size_t kFXUnitInputs = 5451;
constexpr size_t kExternalTalkToPAFL = 5547;
constexpr size_t kIOPort2Outputs = 5961;
constexpr size_t kQSnake2Outputs = 6825;
constexpr size_t kAuvoOutputs = 6921;
constexpr size_t kDynamicsUnitInputs = 7041;
constexpr size_t kiMX6Outputs = 7233;

constexpr size_t kVirtualSoundCheckBlock = 385;
constexpr size_t kVirtualSoundCheckBlockLength = 899;

sAudioSource Local(UWORD n)
{
    return {SOURCE_LOCAL_INPUT, n};
}

const sAudioSource kMuted = {SOURCE_MUTED_CHANNEL, 0};

sAudioSource At(const std::vector<UBYTE>& record, size_t tableOffset, UWORD entry)
{
    return SceneTestSourceAt(record, tableOffset + 3u * entry);
}

// An older record made from a current one: version 2 lacks the i.MX6 outputs, version 1 also
// the virtual soundcheck block and the dynamics unit inputs.
std::vector<UBYTE> OlderRecord(std::vector<UBYTE> record, UBYTE version)
{
    record.resize(kiMX6Outputs);
    if (version == 1) {
        record.resize(kDynamicsUnitInputs);
        record.erase(record.begin() + long(kVirtualSoundCheckBlock),
                     record.begin() + long(kVirtualSoundCheckBlock + kVirtualSoundCheckBlockLength));
    }
    record[0] = version;
    return record;
}

sChannelMapperSceneSafeRecallFilter Safes(bool input, bool insert, bool output, bool virtualSoundCheck)
{
    sChannelMapperSceneSafeRecallFilter safes;
    safes.mInputPatchbay = input;
    safes.mInsertPatchbay = insert;
    safes.mOutputPatchbay = output;
    safes.mVirtualSoundcheck = virtualSoundCheck;
    return safes;
}

bool SameRoute(const RouterStructures::sChannelMap& entry, UBYTE port, UWORD address)
{
    return entry.mMute == 0 && entry.mSourcePort == port && entry.mSourceAddress == address;
}

} // namespace

// One entry of each safe's group, and the i.MX6 output, stored in a scene and then patched
// elsewhere, so a recall shows which groups it read.
class ChannelMapperRecallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mRack.Patch(cChannelMapper::kInputPatchMethod, 5, Local(9));
        mRack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 3, Local(20));
        mRack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, Local(2));
        mRack.Patch(cChannelMapper::kiMX6PatchMethod, 3, Local(11));
        mRack.Patch(cChannelMapper::kDynamicsUnitPatchMethod, 63, Local(10));
        mRack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {1});
        mScene = mRack.Record();

        mRack.Patch(cChannelMapper::kInputPatchMethod, 5, Local(30));
        mRack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 3, Local(31));
        mRack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, Local(32));
        mRack.Patch(cChannelMapper::kiMX6PatchMethod, 3, Local(33));
        mRack.Patch(cChannelMapper::kDynamicsUnitPatchMethod, 63, Local(34));
        mRack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {2});
    }

    struct sRecalled
    {
        bool mInput, mInsert, mOutput, miMX6, mDynamics, mVirtualSoundCheck;
    };

    sRecalled Recalled()
    {
        const std::vector<UBYTE> now = mRack.Record();
        return {At(now, kInputPatch, 5) == Local(9),        At(now, kInsertAReturns, 3) == Local(20),
                At(now, kLocalOutputs, 4) == Local(2),      At(now, kiMX6Outputs, 3) == Local(11),
                At(now, kDynamicsUnitInputs, 63) == Local(10), now[kVirtualSoundCheckPort] == 1};
    }

    cChannelMapperSceneTestRack mRack;
    std::vector<UBYTE> mScene;
};


TEST(ChannelMapperSceneSafeFilterTest, AllSetAndEqualityReadFlagsAsSetOrClear)
{
    EXPECT_FALSE(Safes(true, true, true, false).AreAllFiltersSet());
    EXPECT_TRUE(Safes(true, true, true, true).AreAllFiltersSet());
    EXPECT_TRUE(Safes(false, true, false, true) == Safes(false, true, false, true));
    EXPECT_FALSE(Safes(false, true, false, true) == Safes(false, true, true, true));

    // A filter that arrived as bytes may carry any non-zero value for a set flag.
    sChannelMapperSceneSafeRecallFilter received;
    const unsigned char bytes[4] = {2, 0, 0xFF, 0};
    static_assert(sizeof(received) == sizeof(bytes), "four flags");
    std::memcpy(static_cast<void*>(&received), bytes, sizeof(bytes));
    EXPECT_TRUE(received == Safes(true, false, true, false));
    std::memset(static_cast<void*>(&received), 7, sizeof(received));
    EXPECT_TRUE(received.AreAllFiltersSet());
}

TEST(ChannelMapperSceneRecordTest, RecordCarriesEveryTableAtItsPlace)
{
    cChannelMapperSceneTestRack rack;
    struct sCase
    {
        UWORD mMethod;
        UWORD mEntry;
        sAudioSource mSource;
        size_t mTableOffset;
    };
    const sCase cases[] = {
        {cChannelMapper::kInputPatchMethod, 5, Local(9), kInputPatch},
        {cChannelMapper::kInsertAReturnPatchMethod, 3, {SOURCE_FX_RETURN, 2}, kInsertAReturns},
        {cChannelMapper::kVLXOutputPatchMethod, 20, Local(1), kVLXOutputs},
        {UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MAIN), 1, Local(3), kMainExternalInputs},
        {UWORD(cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MAIN), 0, Local(7), kMainInsertReturns},
        {cChannelMapper::kLocalOutputPatchMethod, 4, Local(2), kLocalOutputs},
        {cChannelMapper::kTalkbackPatchMethod, 0, Local(6), kTalkbackSource},
        {cChannelMapper::kFXUnitInputPatchMethod, 6, Local(8), kFXUnitInputs},
        {cChannelMapper::kExternalTalkToPAFLPatchMethod, 2, Local(4), kExternalTalkToPAFL},
        {UWORD(cChannelMapper::kIOPortOutputPatchBaseMethod + 1), 7, Local(5), kIOPort2Outputs},
        {UWORD(cChannelMapper::kQSnakeOutputPatchBaseMethod + 1), 1, Local(3), kQSnake2Outputs},
        {cChannelMapper::kAuvoOutputPatchMethod, 39, Local(3), kAuvoOutputs},
        {cChannelMapper::kDynamicsUnitPatchMethod, 63, Local(10), kDynamicsUnitInputs},
        {cChannelMapper::kiMX6PatchMethod, 3, Local(11), kiMX6Outputs},
    };
    for (const sCase& c : cases)
        rack.Patch(c.mMethod, c.mEntry, c.mSource);
    rack.Send(UWORD(cChannelMapper::kVirtualInputActiveBaseMethod + 3), {0});
    rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {4});
    rack.Send(cChannelMapper::kRangeStartMethod, {0, 11});
    rack.Send(cChannelMapper::kRangeEndMethod, {0, 40});

    const std::vector<UBYTE> record = rack.Record();
    ASSERT_EQ(record.size(), 7245u);
    EXPECT_EQ(record[0], 3);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mTableOffset);
        EXPECT_EQ(At(record, c.mTableOffset, c.mEntry), c.mSource);
    }
    EXPECT_EQ(record[kVirtualInputActive + 3], 0);
    EXPECT_EQ(record[kVirtualInputActive + 4], 1);
    EXPECT_EQ(record[kVirtualSoundCheckPort], 4);
    EXPECT_EQ(record[kRangeStart], 10);
    EXPECT_EQ(record[kRangeEnd], 40);
}

TEST_F(ChannelMapperRecallTest, ForcedRecallRestoresTheRecordRoutesAndAnnouncesChangedTablesOnce)
{
    mRack.Listen(cChannelMapper::kInputPatchMethod);
    mRack.Listen(cChannelMapper::kLocalOutputPatchMethod);
    mRack.Listen(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_GROUP));
    mRack.Listen(cChannelMapper::kVirtualSoundCheckPortMethod);
    mRack.ForgetHeard();

    mRack.Send(M_ALL_SET_CURRENT_STORE, mScene);

    EXPECT_EQ(mRack.Record(), mScene);
    EXPECT_TRUE(
        SameRoute(mRack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 5), STAGEBOX_IO_PORT, 9));
    EXPECT_TRUE(SameRoute(mRack.Route(STAGEBOX_IO_PORT, 4), STAGEBOX_IO_PORT, 2));
    EXPECT_TRUE(SameRoute(mRack.Route(SERIAL_IO_PORT, 3), STAGEBOX_IO_PORT, 11));
    const auto inputs = mRack.Heard(cChannelMapper::kInputPatchMethod);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(SceneTestSourceAt(inputs[0], 15), Local(9));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kLocalOutputPatchMethod).size(), 1u);
    EXPECT_EQ(mRack.Heard(cChannelMapper::kVirtualSoundCheckPortMethod), std::vector<std::vector<UBYTE>>{{1}});
    EXPECT_TRUE(mRack.Heard(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_GROUP)).empty());
    EXPECT_TRUE(mRack.Mapper().RoutesMatchStoredPatch());

    // The same record again rewrites and announces nothing.
    mRack.ForgetHeard();
    mRack.Mapper().ClearChangedFlags();
    mRack.Send(M_ALL_SET_CURRENT_STORE, mScene);
    EXPECT_FALSE(mRack.Mapper().IsChannelMapChanged());
    EXPECT_TRUE(mRack.Heard(cChannelMapper::kInputPatchMethod).empty());
    EXPECT_TRUE(mRack.Heard(cChannelMapper::kLocalOutputPatchMethod).empty());
}

TEST_F(ChannelMapperRecallTest, RecallMarksOnlyTheRoutingEntriesItChanges)
{
    mRack.Send(M_ALL_SET_CURRENT_STORE, mScene);
    std::vector<UBYTE> scene = mScene;
    SceneTestPutSource(scene, kInputPatch + 3 * 7, Local(40));
    SceneTestPutSource(scene, kVLXOutputs + 3 * 100, Local(41));
    mRack.Mapper().ClearChangedFlags();

    mRack.Send(M_ALL_SET_CURRENT_STORE, scene);

    const UWORD input =
        UWORD(mRack.Mapper().GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 7);
    const UWORD vlx = UWORD(mRack.Mapper().GetChannelMapIndex(VLX_PORT) + 100);
    std::vector<UWORD> marked;
    for (UWORD index = 0; index < CHANNEL_MAP_SIZE; ++index)
        if (mRack.Mapper().GetChannelMapEntry(index).mChanged != 0)
            marked.push_back(index);
    EXPECT_EQ(marked, (std::vector<UWORD>{input, vlx}));
}

TEST_F(ChannelMapperRecallTest, OlderVersionsReadTheBlocksTheyCarry)
{
    struct sCase
    {
        UBYTE mVersion;
        size_t mLength;
        sRecalled mExpected;
    };
    // A version 1 record comes from before the dynamics units: their inputs are muted.
    const sCase cases[] = {
        {2, 7233, {true, true, true, false, true, true}},
        {1, 6142, {true, true, true, false, false, false}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mVersion));
        const std::vector<UBYTE> older = OlderRecord(mScene, c.mVersion);
        ASSERT_EQ(older.size(), c.mLength);
        mRack.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, older);
        const sRecalled got = Recalled();
        EXPECT_EQ(got.mInput, c.mExpected.mInput);
        EXPECT_EQ(got.mInsert, c.mExpected.mInsert);
        EXPECT_EQ(got.mOutput, c.mExpected.mOutput);
        EXPECT_EQ(got.miMX6, c.mExpected.miMX6);
        EXPECT_EQ(got.mDynamics, c.mExpected.mDynamics);
        EXPECT_EQ(got.mVirtualSoundCheck, c.mExpected.mVirtualSoundCheck);
        // Back to the changed state for the next case.
        mRack.Patch(cChannelMapper::kInputPatchMethod, 5, Local(30));
        mRack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 3, Local(31));
        mRack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, Local(32));
        mRack.Patch(cChannelMapper::kDynamicsUnitPatchMethod, 63, Local(34));
        mRack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {2});
    }
}

TEST_F(ChannelMapperRecallTest, AVersion1RecordMutesEveryDynamicsUnitInputWhateverTheSafes)
{
    mRack.Listen(cChannelMapper::kDynamicsUnitPatchMethod);
    mRack.Listen(cChannelMapper::kVirtualSoundCheckPortMethod);
    mRack.Mapper().SetRecallFilter(Safes(false, true, false, false));
    mRack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});

    mRack.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, OlderRecord(mScene, 1));

    const std::vector<UBYTE> now = mRack.Record();
    for (UWORD n : {0, 63})
        EXPECT_EQ(At(now, kDynamicsUnitInputs, n), kMuted) << n;
    EXPECT_EQ(mRack.Route(DYNAMICS_PROCESSOR_PORT, 63).mMute, 1);
    EXPECT_TRUE(mRack.Mapper().GetSceneDirtyFlags().mDynamicsUnitInputs[63]);
    EXPECT_FALSE(mRack.Mapper().GetSceneDirtyFlags().mDynamicsUnitInputs[0]) << "already muted";
    const auto announced = mRack.Heard(cChannelMapper::kDynamicsUnitPatchMethod);
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_EQ(announced[0].size(), 192u);
    EXPECT_EQ(At(announced[0], 0, 63), kMuted);
    EXPECT_EQ(now[kVirtualSoundCheckPort], 2) << "a version 1 record has no virtual soundcheck";
    EXPECT_TRUE(mRack.Heard(cChannelMapper::kVirtualSoundCheckPortMethod).empty());
    EXPECT_EQ(At(now, kiMX6Outputs, 3), Local(33));
}

TEST_F(ChannelMapperRecallTest, EachSafeKeepsItsGroupUnlessTheRecallIsForced)
{
    struct sCase
    {
        const char* mName;
        sChannelMapperSceneSafeRecallFilter mSafes;
        UWORD mMethod;
        sRecalled mExpected;
    };
    const sCase cases[] = {
        {"no safe", Safes(false, false, false, false), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         {true, true, true, true, true, true}},
        {"input", Safes(true, false, false, false), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         {false, true, true, true, true, true}},
        {"insert", Safes(false, true, false, false), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         {true, false, true, true, false, true}},
        // No safe keeps the serial-audio outputs in a recall.
        {"output", Safes(false, false, true, false), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         {true, true, false, true, true, true}},
        {"virtual soundcheck", Safes(false, false, false, true), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         {true, true, true, true, true, false}},
        {"all", Safes(true, true, true, true), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         {false, false, false, false, false, false}},
        {"all, forced", Safes(true, true, true, true), M_ALL_SET_CURRENT_STORE, {true, true, true, true, true, true}},
    };
    const std::vector<UBYTE> changed = mRack.Record();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mRack.Send(M_ALL_SET_CURRENT_STORE, changed);
        mRack.Mapper().SetRecallFilter(c.mSafes);
        mRack.Send(c.mMethod, mScene);
        const sRecalled got = Recalled();
        EXPECT_EQ(got.mInput, c.mExpected.mInput);
        EXPECT_EQ(got.mInsert, c.mExpected.mInsert);
        EXPECT_EQ(got.mOutput, c.mExpected.mOutput);
        EXPECT_EQ(got.miMX6, c.mExpected.miMX6);
        EXPECT_EQ(got.mDynamics, c.mExpected.mDynamics);
        EXPECT_EQ(got.mVirtualSoundCheck, c.mExpected.mVirtualSoundCheck);
        mRack.Mapper().SetRecallFilter(Safes(false, false, false, false));
    }
}

TEST(ChannelMapperSceneRecordTest, InsertSafeKeepsEveryEntryOnAnInsertSend)
{
    const sAudioSource send = {SOURCE_INSERT_A_SEND, 3};
    const sAudioSource aux = {SOURCE_MONO_AUX, 0};
    struct sCase
    {
        const char* mName;
        bool mInsertSafe;
        UWORD mMethod;
        bool mRecalled;
    };
    const sCase cases[] = {
        {"insert safe", true, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, false},
        {"no safe", false, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, true},
        {"forced", true, M_ALL_SET_CURRENT_STORE, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cChannelMapperSceneTestRack rack;
        // The scene: output 4 on an input, output 5 and FX unit input 2 on an insert send.
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, Local(2));
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 5, send);
        rack.Patch(cChannelMapper::kFXUnitInputPatchMethod, 2, send);
        const std::vector<UBYTE> scene = rack.Record();
        // Now: output 4 on the insert send, output 5 and FX unit input 2 on a mix.
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, send);
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 5, aux);
        rack.Patch(cChannelMapper::kFXUnitInputPatchMethod, 2, aux);
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 6, Local(12));

        rack.Mapper().SetRecallFilter(Safes(false, c.mInsertSafe, false, false));
        rack.Send(c.mMethod, scene);

        const std::vector<UBYTE> now = rack.Record();
        EXPECT_EQ(At(now, kLocalOutputs, 4), c.mRecalled ? Local(2) : send);
        EXPECT_EQ(At(now, kLocalOutputs, 5), c.mRecalled ? send : aux);
        EXPECT_EQ(At(now, kFXUnitInputs, 2), c.mRecalled ? send : aux);
        // Entries on no insert send are recalled all the same.
        EXPECT_EQ(At(now, kLocalOutputs, 6), At(scene, kLocalOutputs, 6));
        // The flags live for the one record only.
        rack.Mapper().SetRecallFilter(Safes(false, false, false, false));
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, Local(1));
        EXPECT_EQ(At(rack.Record(), kLocalOutputs, 4), Local(1));
    }
}

TEST(ChannelMapperSceneRecordTest, ShortOrUnknownRecordsAreRefusedWhole)
{
    cChannelMapperSceneTestRack rack;
    rack.Patch(cChannelMapper::kInputPatchMethod, 5, Local(9));
    const std::vector<UBYTE> scene = rack.Record();
    rack.Patch(cChannelMapper::kInputPatchMethod, 5, Local(30));
    const std::vector<UBYTE> before = rack.Record();

    auto withVersion = [&scene](UBYTE version) {
        std::vector<UBYTE> record = scene;
        record[0] = version;
        return record;
    };
    auto shortened = [](std::vector<UBYTE> record) {
        record.pop_back();
        return record;
    };
    std::vector<UBYTE> currentWithOlderLength = OlderRecord(scene, 2);
    currentWithOlderLength[0] = 3;
    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mRecord;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"empty", {}, "refused"},
        {"version 0", withVersion(0), "Version number mismatch: 0"},
        {"version 4", withVersion(4), "Version number mismatch: 4"},
        {"version 3, one byte short", shortened(scene), "refused"},
        {"version 2, one byte short", shortened(OlderRecord(scene, 2)), "refused"},
        {"version 1, one byte short", shortened(OlderRecord(scene, 1)), "refused"},
        {"version 3 with a version 2 length", currentWithOlderLength, "refused"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        const int traces = rack.Log().CountErrors(c.mTrace);
        rack.Send(M_ALL_SET_CURRENT_STORE, c.mRecord);
        EXPECT_EQ(rack.Record(), before);
        EXPECT_EQ(rack.Log().CountErrors(c.mTrace), traces + 1);
    }
}

TEST(ChannelMapperSceneRecordTest, RecalledSoundcheckBytesAreStoredAsReadAndUnmarked)
{
    struct sCase
    {
        UBYTE mStart;
        UBYTE mEnd;
    };
    // A new rack's range is 0 to 128.
    const sCase cases[] = {{10, 40}, {200, 250}, {10, 5}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mStart));
        cChannelMapperSceneTestRack rack;
        rack.Listen(cChannelMapper::kRangeStartMethod);
        rack.Listen(cChannelMapper::kRangeEndMethod);
        std::vector<UBYTE> scene = rack.Record();
        scene[kRangeStart] = c.mStart;
        scene[kRangeEnd] = c.mEnd;
        scene[kVirtualSoundCheckPort] = 1;
        rack.ForgetHeard();
        rack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});

        rack.Send(M_ALL_SET_CURRENT_STORE, scene);

        EXPECT_EQ(rack.Mapper().GetVirtualSoundCheckPort(), 1);
        EXPECT_FALSE(rack.Mapper().GetSceneDirtyFlags().mVirtualSoundCheckRange) << "a recall marks neither";
        EXPECT_FALSE(rack.Mapper().GetSceneDirtyFlags().mVirtualSoundCheckPort);
        EXPECT_EQ(rack.Mapper().GetVirtualSoundCheckRangeStart(), c.mStart);
        EXPECT_EQ(rack.Mapper().GetVirtualSoundCheckRangeEnd(), c.mEnd);
        EXPECT_EQ(rack.Record(), scene) << "a record reads back as it was recalled";
        EXPECT_EQ(rack.Heard(cChannelMapper::kRangeStartMethod),
                  (std::vector<std::vector<UBYTE>>{{UBYTE((c.mStart + 1) >> 8), UBYTE(c.mStart + 1)}}));
        EXPECT_EQ(rack.Heard(cChannelMapper::kRangeEndMethod), (std::vector<std::vector<UBYTE>>{{0, c.mEnd}}));
        EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());
    }
}

TEST(ChannelMapperSceneRecordTest, RecordingOutputsFollowARecalledPortAndRange)
{
    cChannelMapperSceneTestRack rack;
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckRecord});
    rack.Patch(cChannelMapper::kIOPortOutputPatchBaseMethod, 0, Local(40));
    rack.Patch(UWORD(cChannelMapper::kIOPortOutputPatchBaseMethod + 1), 0, Local(41));
    const std::vector<UBYTE> base = rack.Record();
    struct sCase
    {
        UBYTE mPort;
        UBYTE mStart;
        UBYTE mEnd;
        // The sockets output 0 of I/O ports 1 and 2 carries: input channel 0's (socket 0) while
        // its port records it, else its own patch.
        UWORD mPort1Socket;
        UWORD mPort2Socket;
    };
    const sCase cases[] = {
        {0, 0, 128, 0, 41},
        {1, 0, 128, 40, 0},
        {1, 1, 128, 40, 41},
        {1, 0, 10, 40, 0},
        {3, 0, 128, 40, 41},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mPort) + " " + std::to_string(c.mStart) + "-" + std::to_string(c.mEnd));
        std::vector<UBYTE> scene = base;
        scene[kVirtualSoundCheckPort] = c.mPort;
        scene[kRangeStart] = c.mStart;
        scene[kRangeEnd] = c.mEnd;
        rack.Send(M_ALL_SET_CURRENT_STORE, scene);
        EXPECT_TRUE(SameRoute(rack.Route(IO_MODULE_1_PORT, 0), STAGEBOX_IO_PORT, c.mPort1Socket));
        EXPECT_TRUE(SameRoute(rack.Route(IO_MODULE_2_PORT, 0), STAGEBOX_IO_PORT, c.mPort2Socket));
    }
}

// A recalled port routes again only the patch bays the mode lets it decide: an output patched
// to a virtual soundcheck input keeps the route it had under the earlier port.
TEST(ChannelMapperSceneRecordTest, ARecalledPortRoutesOnlyWhatTheModeDecides)
{
    const sAudioSource virtualInput = {SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 2};
    struct sCase
    {
        eVirtualSoundCheckMode mMode;
        bool mInputFollowsThePort;
    };
    const sCase cases[] = {{VirtualSoundCheckOff, false}, {VirtualSoundCheckOn, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mMode));
        cChannelMapperSceneTestRack rack;
        rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {UBYTE(c.mMode)});
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, virtualInput);
        std::vector<UBYTE> scene = rack.Record();
        ASSERT_EQ(scene[kVirtualSoundCheckPort], 3);
        scene[kVirtualSoundCheckPort] = 0;
        const UWORD input = INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 2;
        const RouterStructures::sChannelMap inputBefore = rack.Route(INPUT_PROCESSOR_PORT, input);

        rack.Send(M_ALL_SET_CURRENT_STORE, scene);

        EXPECT_EQ(rack.Mapper().GetVirtualSoundCheckPort(), 0);
        EXPECT_TRUE(SameRoute(rack.Route(STAGEBOX_IO_PORT, 4), VLX_PORT, 44 + 2));
        if (c.mInputFollowsThePort)
            EXPECT_TRUE(SameRoute(rack.Route(INPUT_PROCESSOR_PORT, input), IO_MODULE_1_PORT, 2));
        else
            EXPECT_TRUE(rack.Route(INPUT_PROCESSOR_PORT, input).SameRouteAs(inputBefore));
        EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());
    }
}

TEST(ChannelMapperSceneRecordTest, RecallThatBreaksAStereoInputPairMutesItAndAnnouncesOnce)
{
    cChannelMapperSceneTestRack rack({1});
    rack.Patch(cChannelMapper::kInputPatchMethod, 2, Local(5));
    rack.Patch(cChannelMapper::kInputPatchMethod, 3, Local(6));
    const std::vector<UBYTE> scene = rack.Record();
    rack.Patch(cChannelMapper::kInputPatchMethod, 2, Local(2));
    rack.Patch(cChannelMapper::kInputPatchMethod, 3, Local(3));
    rack.Listen(cChannelMapper::kInputPatchMethod);
    rack.ForgetHeard();

    rack.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);

    const auto heard = rack.Heard(cChannelMapper::kInputPatchMethod);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(SceneTestSourceAt(heard[0], 6), kMuted);
    EXPECT_EQ(SceneTestSourceAt(heard[0], 9), kMuted);
    EXPECT_EQ(rack.Mapper().InputPatch(2), kMuted);
    EXPECT_EQ(rack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 2).mMute, 1);
    EXPECT_EQ(rack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 3).mMute, 1);
}

TEST(ChannelMapperSceneUpdateTest, TrackedUpdateReplacesOnlyTheChangedEntries)
{
    cChannelMapperSceneTestRack rack;
    const std::vector<UBYTE> scene = rack.Record();
    rack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});

    const auto unchanged = rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    EXPECT_EQ(unchanged.first, M_REPLY_FAIL);
    EXPECT_TRUE(unchanged.second.empty());

    rack.Patch(cChannelMapper::kInputPatchMethod, 7, Local(40));
    rack.Send(cChannelMapper::kRangeEndMethod, {0, 50});
    // A scene stored with other values everywhere keeps them except where the rack changed.
    std::vector<UBYTE> stored = scene;
    SceneTestPutSource(stored, kInputPatch + 3 * 7, Local(50));
    SceneTestPutSource(stored, kInputPatch + 3 * 8, Local(51));
    SceneTestPutSource(stored, kLocalOutputs, Local(52));
    stored[kRangeStart] = 3;
    stored[kRangeEnd] = 60;
    stored[kVirtualSoundCheckPort] = 4;

    const auto answer = rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);

    ASSERT_EQ(answer.first, M_REPLY_OK);
    std::vector<UBYTE> expected = stored;
    SceneTestPutSource(expected, kInputPatch + 3 * 7, Local(40));
    expected[kRangeStart] = scene[kRangeStart];
    expected[kRangeEnd] = 50;
    EXPECT_EQ(answer.second, expected);
    // The update changes nothing in the rack.
    EXPECT_EQ(rack.Mapper().InputPatch(8), Local(8));

    // Tracking off clears the marks: a new tracked period starts clean.
    rack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    rack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).first, M_REPLY_FAIL);
}

TEST(ChannelMapperSceneUpdateTest, TrackedUpdateOfAnOlderRecordAnswersTheCurrentVersion)
{
    cChannelMapperSceneTestRack rack;
    rack.Patch(cChannelMapper::kiMX6PatchMethod, 1, Local(20));
    const std::vector<UBYTE> current = rack.Record();
    rack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    rack.Patch(cChannelMapper::kInputPatchMethod, 7, Local(40));
    std::vector<UBYTE> stored = OlderRecord(current, 2);
    SceneTestPutSource(stored, kLocalOutputs, Local(52));

    const auto answer = rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);

    ASSERT_EQ(answer.first, M_REPLY_OK);
    ASSERT_EQ(answer.second.size(), 7245u);
    EXPECT_EQ(answer.second[0], 3);
    EXPECT_EQ(At(answer.second, kiMX6Outputs, 1), Local(20));
    EXPECT_EQ(At(answer.second, kLocalOutputs, 0), Local(52));
    EXPECT_EQ(At(answer.second, kInputPatch, 7), Local(40));
}

TEST(ChannelMapperSceneUpdateTest, ScopedUpdateKeepsTheCurrentValuesOfTheGroupsInScope)
{
    const sAudioSource send = {SOURCE_INSERT_B_SEND, 9};
    struct sCase
    {
        const char* mName;
        sChannelMapperSceneSafeRecallFilter mScope;
        bool mCurrentInput, mCurrentInsert, mCurrentOutput, mCurrentVirtualSoundCheck;
        // The output and FX unit input whose stored source is an insert send.
        bool mCurrentInsertSendEntries;
    };
    const sCase cases[] = {
        {"outputs", Safes(false, false, true, false), false, false, true, false, false},
        {"inserts", Safes(false, true, false, false), false, true, false, false, true},
        {"inputs", Safes(true, false, false, false), true, false, false, false, false},
        {"virtual soundcheck", Safes(false, false, false, true), false, false, false, true, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cChannelMapperSceneTestRack rack;
        rack.Patch(cChannelMapper::kInputPatchMethod, 5, Local(9));
        rack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 3, Local(20));
        rack.Patch(cChannelMapper::kDynamicsUnitPatchMethod, 0, Local(21));
        rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 4, Local(2));
        rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {1});
        std::vector<UBYTE> stored = rack.Record();
        SceneTestPutSource(stored, kInputPatch + 3 * 5, Local(30));
        SceneTestPutSource(stored, kInsertAReturns + 3 * 3, Local(31));
        SceneTestPutSource(stored, kDynamicsUnitInputs, Local(35));
        SceneTestPutSource(stored, kLocalOutputs + 3 * 4, Local(32));
        SceneTestPutSource(stored, kLocalOutputs + 3 * 6, send);
        SceneTestPutSource(stored, kFXUnitInputs + 3 * 2, send);
        stored[kVirtualSoundCheckPort] = 2;
        rack.UpdateFilter().mOther.mChannelMapper = c.mScope;

        const auto answer = rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);

        ASSERT_EQ(answer.first, M_REPLY_OK);
        const std::vector<UBYTE>& got = answer.second;
        EXPECT_EQ(At(got, kInputPatch, 5), c.mCurrentInput ? Local(9) : Local(30));
        EXPECT_EQ(At(got, kInsertAReturns, 3), c.mCurrentInsert ? Local(20) : Local(31));
        EXPECT_EQ(At(got, kDynamicsUnitInputs, 0), c.mCurrentInsert ? Local(21) : Local(35));
        EXPECT_EQ(At(got, kLocalOutputs, 4), c.mCurrentOutput ? Local(2) : Local(32));
        EXPECT_EQ(got[kVirtualSoundCheckPort], c.mCurrentVirtualSoundCheck ? 1 : 2);
        const bool outputCurrent = c.mCurrentOutput || c.mCurrentInsertSendEntries;
        const bool fxCurrent = c.mCurrentInput || c.mCurrentInsertSendEntries;
        EXPECT_EQ(At(got, kLocalOutputs, 6) == send, !outputCurrent);
        EXPECT_EQ(At(got, kFXUnitInputs, 2) == send, !fxCurrent);
    }
}

TEST(ChannelMapperSceneUpdateTest, UpdateOfAShortOrUnknownRecordFails)
{
    cChannelMapperSceneTestRack rack;
    std::vector<UBYTE> record = rack.Record();
    record[0] = 7;
    const int traces = rack.Log().CountErrors("Version number mismatch 7");
    EXPECT_EQ(rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record),
              (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_FAIL, {}}));
    EXPECT_EQ(rack.Log().CountErrors("Version number mismatch 7"), traces + 1);
    record[0] = 3;
    record.resize(7000);
    EXPECT_EQ(rack.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, record).first, M_REPLY_FAIL);
}
