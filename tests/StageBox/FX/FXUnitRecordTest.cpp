#include "KVNet/Core/UnitConversions.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

UWORD WordAt(const std::vector<UBYTE>& record, size_t offset)
{
    return UWORD(record[offset] << 8 | record[offset + 1]);
}

class FXUnitRecordTest : public ::testing::Test
{
protected:
    std::vector<UBYTE> StoredRecord(UBYTE unit)
    {
        const auto reply = LastReplyOf(RequestFromObject(mSystem, mRack.Unit(unit), M_ALL_GET_CURRENT_STORE, {}, mPeer));
        EXPECT_EQ(reply.first, M_REPLY_OK);
        return reply.second;
    }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
    cRecordingNetObject mPeer{"FX Record Peer", 4};
};

TEST_F(FXUnitRecordTest, FreshStorageLoadsTheEmptyRackAtMinusFourDecibels)
{
    ASSERT_TRUE(mRack.SettleLoads());
    for (UBYTE unit = 0; unit < 16; ++unit) {
        EXPECT_EQ(mRack.Unit(unit).GetActiveProgramType(), 0u);
        const std::vector<UBYTE> record = StoredRecord(unit);
        ASSERT_EQ(record.size(), 124u);
        EXPECT_EQ(record[0], 2);
        EXPECT_EQ(WordAt(record, 1), 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(&record[3]), "Empty Rack");
        EXPECT_EQ(WordAt(record, 70), 22);
        EXPECT_EQ(WordAt(record, 120), GainToUWORD(-1024));
        EXPECT_EQ(WordAt(record, 122), GainToUWORD(-1024));
    }
    char name[16];
    std::snprintf(name, sizeof(name), "FX Manager %02d", 16);
    EXPECT_STREQ(mRack.Unit(15).GetName(), name);
}

TEST_F(FXUnitRecordTest, RecordVersionsDecideWhereSecondSlotsAndGainsComeFrom)
{
    struct sCase
    {
        const char* mWhat;
        UBYTE mVersion;
        UWORD mProgram;
        UWORD mPosition;
        ULONG mExpectedProgram;
        UWORD mExpectedSlot25;
        GAIN mExpectedWet;
        GAIN mExpectedDry;
    };
    // Slot 25 of the tape delay holds a note (0 to 14); the record carries note 3 there.
    const sCase cases[] = {
        {"version 2 ignores the second block and uses the law", 2, IFX_PROG_TAPE_DELAY, 0, IFX_PROG_TAPE_DELAY, 0x8000, -32767, 0},
        {"version 1 centres the position", 1, IFX_PROG_TAPE_DELAY, 0, IFX_PROG_TAPE_DELAY, 0x8000, -1024, -1024},
        {"version 3 reads the second block", 3, IFX_PROG_TAPE_DELAY, 44, IFX_PROG_TAPE_DELAY, 0x8030, 0, -32767},
        {"version 4 keeps explicit gains", 4, IFX_PROG_TAPE_DELAY, 0, IFX_PROG_TAPE_DELAY, 0x8030, -512, -2560},
        {"program 45 loads the empty rack by the law", 4, 45, 10, 0, 0, -3584, -409},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        std::vector<UBYTE> record = cFXTestRack::Record(c.mVersion, c.mProgram, "Rec", c.mPosition,
                                                        GainToUWORD(-512), GainToUWORD(-2560));
        cFXTestRack::SetRecordValue(record, 25, 0x8030);
        PostToObject(mSystem, mRack.Unit(3), M_ALL_SET_CURRENT_STORE, record);
        ASSERT_TRUE(mRack.SettleLoads());
        cFXManagerNetObject& unit = mRack.Unit(3);
        EXPECT_EQ(unit.GetActiveProgramType(), c.mExpectedProgram);
        EXPECT_EQ(unit.GetStoredValue(25), c.mExpectedSlot25);
        EXPECT_EQ(unit.GetWetGain(), c.mExpectedWet);
        EXPECT_EQ(unit.GetDryGain(), c.mExpectedDry);
        EXPECT_EQ(StoredRecord(3)[0], 4);
    }
}

TEST_F(FXUnitRecordTest, ValuesAreLimitedToTheirSlotsBeforeAnyHandlerSeesThem)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_GATED_VERB);
    cFXTestRack::SetRecordValue(record, 0, 0xFFFF);  // "GVPredelay", at most 170 ms
    cFXTestRack::SetRecordValue(record, 7, 0x0000);  // "GV LF Cut", at least 0x29AA
    cFXTestRack::SetRecordValue(record, 30, 0x1234); // an empty slot
    PostToObject(mSystem, mRack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(mRack.Unit(0).GetStoredValue(0), 0x8AA0);
    EXPECT_EQ(mRack.Unit(0).GetStoredValue(7), 0x29AA);
    EXPECT_EQ(mRack.Unit(0).GetStoredValue(30), 0);
}

TEST_F(FXUnitRecordTest, BadRecordsAreRefusedAndChangeNothing)
{
    ASSERT_TRUE(mRack.SettleLoads());
    const std::vector<UBYTE> before = StoredRecord(2);
    std::vector<UBYTE> shortRecord = cFXTestRack::Record(4, IFX_PROG_GATED_VERB);
    shortRecord.pop_back();
    const std::vector<std::vector<UBYTE>> bad = {shortRecord, cFXTestRack::Record(0, IFX_PROG_GATED_VERB),
                                                 cFXTestRack::Record(5, IFX_PROG_GATED_VERB), {}};
    for (const auto& record : bad)
        PostToObject(mSystem, mRack.Unit(2), M_ALL_SET_CURRENT_STORE, record);
    mRack.Tick(3);
    EXPECT_EQ(StoredRecord(2), before);
    EXPECT_EQ(mRack.Unit(2).GetActiveProgramType(), 0u);
    EXPECT_EQ(mSystem.Log().CountErrors("SetStatus unhandled version number"), 2);
    EXPECT_EQ(mSystem.Log().CountErrors("SetStatus record too short"), 2);
}

TEST_F(FXUnitRecordTest, NamesAreCutAtEighteenCharacters)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, 0);
    std::memset(&record[3], 'N', 19);  // no NUL in the field
    PostToObject(mSystem, mRack.Unit(1), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(std::string(mRack.Unit(1).GetStoredName()), std::string(18, 'N'));

    PostToObject(mSystem, mRack.Unit(1), cFXManagerNetObject::kProgramNameMethod,
                 std::vector<UBYTE>(30, UBYTE('x')));
    EXPECT_EQ(std::string(mRack.Unit(1).GetStoredName()), std::string(18, 'x'));
    EXPECT_EQ(StoredRecord(1)[3 + 18], 0);
}

TEST_F(FXUnitRecordTest, AbsoluteUpdateIsRefusedWhileTrackingSeesNoChange)
{
    PostToObject(mSystem, mRack.Unit(4), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    auto reply = LastReplyOf(RequestFromObject(mSystem, mRack.Unit(4), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mPeer));
    EXPECT_EQ(reply.first, M_REPLY_FAIL);
    EXPECT_TRUE(reply.second.empty());

    PostToObject(mSystem, mRack.Unit(4), cFXManagerNetObject::kWetDryPositionMethod, {0, 10});
    reply = LastReplyOf(RequestFromObject(mSystem, mRack.Unit(4), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mPeer));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second.size(), 124u);
}

TEST_F(FXUnitRecordTest, SafedUnitsIgnoreRecallsButNotDirectSets)
{
    mRack.Driver(6).SetRecallFilter(true);
    PostToObject(mSystem, mRack.Unit(6), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, cFXTestRack::Record(4, IFX_PROG_TAPE_DELAY));
    EXPECT_EQ(mRack.Unit(6).GetStoredProgramType(), 0u);
    PostToObject(mSystem, mRack.Unit(6), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, IFX_PROG_TAPE_DELAY));
    EXPECT_EQ(mRack.Unit(6).GetStoredProgramType(), IFX_PROG_TAPE_DELAY);
}

TEST_F(FXUnitRecordTest, SettingsSurviveARestart)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_TAPE_DELAY, "Kept", 30, GainToUWORD(-300), GainToUWORD(-600));
    cFXTestRack::SetRecordValue(record, 1, 750);
    PostToObject(mSystem, mRack.Unit(9), M_ALL_SET_CURRENT_STORE, record);
    const std::vector<UBYTE> stored = StoredRecord(9);
    mRack.Rebuild();
    EXPECT_EQ(StoredRecord(9), stored);
    ASSERT_TRUE(mRack.SettleLoads());
    EXPECT_EQ(mRack.Unit(9).GetActiveProgramType(), IFX_PROG_TAPE_DELAY);
}

} // namespace
