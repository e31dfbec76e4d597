#include "KVNet/Core/KVNetMethods.h"
#include "fuzz/StageBox/ChannelMapperRecordFuzzCases.h"
#include "tests/StageBox/ChannelMapper/ChannelMapperSceneTestRack.h"

#include <gtest/gtest.h>

namespace {

void ExpectSound(const sChannelMapperRecordFuzzOutcome& outcome)
{
    EXPECT_TRUE(outcome.mRoutesMatchStored) << "first entry off its stored source: " << outcome.mFirstMismatch;
    EXPECT_TRUE(outcome.mUpdatesLeftRecordAlone);
    EXPECT_TRUE(outcome.mQueueDrained);
}

} // namespace

// The seeds the fuzzer starts from, replayed: every case leaves the routing on the stored
// tables and every update leaves the record alone.
TEST(ChannelMapperRecordFuzzTest, SeedsLeaveTheRoutingOnTheStoredTables)
{
    cChannelMapperSceneTestRack rack({0, 3});
    cRecordingNetObject remote("Record Fuzz Remote");
    rack.System().DeliverAll();
    // A patching with pairs to break, inserts to keep and tables of every kind in use.
    rack.Patch(cChannelMapper::kInputPatchMethod, 0, {SOURCE_LOCAL_INPUT, 7});
    rack.Patch(cChannelMapper::kLocalOutputPatchMethod, 3, {SOURCE_INSERT_A_SEND, 2});
    rack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 6, {SOURCE_FX_RETURN, 4});
    rack.Patch(cChannelMapper::kFXUnitInputPatchMethod, 4, {SOURCE_INSERT_A_SEND, 6});
    rack.Patch(cChannelMapper::kDynamicsUnitPatchMethod, 1, {SOURCE_INSERT_B_SEND, 7});
    const std::vector<std::vector<UBYTE>> seeds = ChannelMapperRecordFuzzSeeds(rack.Record());
    ASSERT_EQ(seeds.size(), 18u);
    rack.Patch(cChannelMapper::kInputPatchMethod, 0, {SOURCE_LOCAL_INPUT, 0});
    for (const std::vector<UBYTE>& seed : seeds) {
        const sChannelMapperRecordFuzzOutcome outcome =
            RunChannelMapperRecordFuzzInput(rack.System(), rack.Mapper(), remote, &rack.UpdateFilter(), seed.data(),
                                            seed.size());
        EXPECT_EQ(outcome.mCasesPosted, 5u);
        ExpectSound(outcome);
    }
}

TEST(ChannelMapperRecordFuzzTest, DamagedRecordsChangeNothingTheyCannotCarry)
{
    cChannelMapperSceneTestRack rack;
    cRecordingNetObject remote("Record Fuzz Remote");
    rack.System().DeliverAll();
    std::vector<UBYTE> record = rack.Record();
    // Every entry a source beyond its port or of no kind, the range and port bytes at their
    // ends.
    for (size_t i = 1; i < record.size(); ++i)
        record[i] = UBYTE(0xFF - i % 7);
    std::vector<UBYTE> input;
    for (UBYTE control : {UBYTE(0), UBYTE(1), UBYTE(2), UBYTE(6), UBYTE(0x78 | 1)}) {
        const std::vector<UBYTE> one = ChannelMapperRecordFuzzCaseBytes(control, record);
        input.insert(input.end(), one.begin(), one.end());
    }
    // A case cut short where the input ends.
    input.insert(input.end(), {0, 0x1C, 0x4D, 3, 1, 2});

    const sChannelMapperRecordFuzzOutcome outcome =
        RunChannelMapperRecordFuzzInput(rack.System(), rack.Mapper(), remote, &rack.UpdateFilter(), input.data(),
                                        input.size());

    EXPECT_EQ(outcome.mCasesPosted, 6u);
    ExpectSound(outcome);
}
