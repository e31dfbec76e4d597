#include "KVNet/Core/UnitConversions.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

class FXUnitParameterTest : public ::testing::Test
{
protected:
    void Load(UBYTE unit, const std::vector<UBYTE>& record)
    {
        PostToObject(mSystem, mRack.Unit(unit), M_ALL_SET_CURRENT_STORE, record);
        ASSERT_TRUE(mRack.SettleLoads());
    }

    // The sender sits on the value's inform list, as a screen linked both ways does.
    void Link(UBYTE unit, UBYTE slot)
    {
        AddListener(mSystem, mRack.Unit(unit), UWORD(cFXManagerNetObject::kFirstValueMethod + slot), mSender, 0x1000,
                    false);
    }

    void SendValue(UBYTE unit, UBYTE slot, UWORD value)
    {
        mSender.ClearReceived();
        PostToObject(mSystem, mRack.Unit(unit), UWORD(cFXManagerNetObject::kFirstValueMethod + slot), FXWord(value),
                     mSender.GetHandle());
    }

    std::vector<UWORD> Echoes()
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mSender.ReceivedWithMethod(0x1000))
            values.push_back(message.GetDataBufferUWORD(0));
        return values;
    }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
    cRecordingNetObject mSender{"FX Screen", 4};
};

TEST_F(FXUnitParameterTest, GatedVerbTimesAreHeldToFiveHundredMilliseconds)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_GATED_VERB);
    cFXTestRack::SetRecordValue(record, 2, FXMs(100));
    cFXTestRack::SetRecordValue(record, 3, FXMs(100));
    cFXTestRack::SetRecordValue(record, 4, FXMs(100));
    Load(0, record);
    Link(0, 2);
    Link(0, 4);

    SendValue(0, 2, FXMs(400));  // attack
    EXPECT_EQ(mRack.Unit(0).GetStoredValue(2), FXMs(300));
    EXPECT_EQ(Echoes(), std::vector<UWORD>{FXMs(300)});

    SendValue(0, 2, FXMs(200));  // in range: not echoed to its sender
    EXPECT_TRUE(Echoes().empty());
    SendValue(0, 3, FXMs(200));  // hold; then release 300 leaves 100
    SendValue(0, 4, FXMs(300));
    EXPECT_EQ(mRack.Unit(0).GetStoredValue(4), FXMs(100));
    EXPECT_EQ(Echoes(), std::vector<UWORD>{FXMs(100)});

    // A recalled hold and release that leave nothing for the attack: it goes to 0.
    cFXTestRack::SetRecordValue(record, 3, FXMs(300));
    cFXTestRack::SetRecordValue(record, 4, FXMs(300));
    PostToObject(mSystem, mRack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
    SendValue(0, 2, FXMs(50));
    EXPECT_EQ(mRack.Unit(0).GetStoredValue(2), FXMs(0));
    EXPECT_TRUE(mSystem.Log().HasError("exceeding Gated Verb Total"));
}

TEST_F(FXUnitParameterTest, ValuesOutsideTheirTypeAreCorrectedAndEchoed)
{
    Load(1, cFXTestRack::Record(4, IFX_PROG_GATED_VERB));
    Link(1, 0);
    SendValue(1, 0, 0xFFFF);  // "GVPredelay" 0 to 170 ms
    EXPECT_EQ(mRack.Unit(1).GetStoredValue(0), FXMs(170));
    EXPECT_EQ(Echoes(), std::vector<UWORD>{FXMs(170)});
    // A value for an empty slot of the program is held to 0.
    SendValue(1, 40, 0x1234);
    EXPECT_EQ(mRack.Unit(1).GetStoredValue(40), 0);
    // A short payload is refused.
    PostToObject(mSystem, mRack.Unit(1), cFXManagerNetObject::kFirstValueMethod, {0x80});
    EXPECT_EQ(mRack.Unit(1).GetStoredValue(0), FXMs(170));
}

TEST_F(FXUnitParameterTest, CompressorCrossoversKeepTheirRatio)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_MULTIBC_FOUR);
    cFXTestRack::SetRecordValue(record, 20, FreqToUWORD(600.0));
    cFXTestRack::SetRecordValue(record, 21, FreqToUWORD(2000.0));
    cFXTestRack::SetRecordValue(record, 22, FreqToUWORD(8000.0));
    Load(3, record);
    AddListener(mSystem, mRack.Unit(3), UWORD(cFXManagerNetObject::kFirstValueMethod + 20), mSender, 0x1000, false);

    SendValue(3, 21, FreqToUWORD(1000.0));
    EXPECT_NEAR(UWORDToFreq(mRack.Unit(3).GetStoredValue(20)), 414.0, 0.5);
    EXPECT_EQ(Echoes(), std::vector<UWORD>{mRack.Unit(3).GetStoredValue(20)});
    EXPECT_EQ(mRack.Unit(3).GetStoredValue(22), FreqToUWORD(8000.0));

    // Against the lowest crossover's limit, the one set is held above it.
    SendValue(3, 20, FreqToUWORD(20.0));
    SendValue(3, 21, FreqToUWORD(30.0));
    EXPECT_EQ(mRack.Unit(3).GetStoredValue(20), 0x29CB);
    EXPECT_NEAR(UWORDToFreq(mRack.Unit(3).GetStoredValue(21)), 2.414 * UWORDToFreq(0x29CB), 0.1);
}

// A whole-unit recall ends where edits would: crossovers an edit could not leave (all at the
// lowest, as a record made elsewhere may hold them) are spaced as if set lowest first, the next
// edit of one is taken as it is, and the unit's own record comes back unchanged.
// A recall holds each crossover to its range and no more: the ratio an edit keeps between
// neighbours is not forced onto a record.
TEST_F(FXUnitParameterTest, RecalledCrossoversAreOnlyHeldToTheirRange)
{
    struct sCase
    {
        UWORD mProgram;
        std::vector<double> mRecorded;
        std::vector<double> mRecalled;
    } const cases[] = {
        {IFX_PROG_MULTIBC_FOUR, {20.0, 20.0, 20.0}, {20.0, 20.0, 20.0}},
        {IFX_PROG_MULTIBC_THREE, {20.0, 20.0}, {20.0, 20.0}},
        {IFX_PROG_MULTIBC_FOUR, {1000.0, 900.0, 8000.0}, {1000.0, 900.0, 8000.0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.mProgram << ", lowest " << c.mRecorded[0]);
        std::vector<UBYTE> record = cFXTestRack::Record(4, c.mProgram);
        // 20 Hz is recorded as a zeroed record holds it, below the range.
        for (size_t i = 0; i < c.mRecorded.size(); ++i)
            cFXTestRack::SetRecordValue(record, UBYTE(20 + i), c.mRecorded[i] == 20.0 ? 0 : FreqToUWORD(c.mRecorded[i]));
        Load(3, record);
        for (size_t i = 0; i < c.mRecalled.size(); ++i)
            EXPECT_NEAR(UWORDToFreq(mRack.Unit(3).GetStoredValue(UBYTE(20 + i))), c.mRecalled[i], 0.01 * c.mRecalled[i])
                << "crossover " << i;
    }
}

TEST_F(FXUnitParameterTest, BucketBrigadeNotesFollowTheTempoAndTheMode)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_BUCKET_BRIGADE);
    cFXTestRack::SetRecordValue(record, 0, 500);
    cFXTestRack::SetRecordValue(record, 13, 0x8010);     // note values
    cFXTestRack::SetRecordValue(record, 14, 0x8000 + 16 * 14);
    cFXTestRack::SetRecordValue(record, 15, 0x8000 + 16 * 3);
    Load(2, record);
    Link(2, 14);

    // 1500 ms is 40 BPM: notes above 9 come down to 9.
    SendValue(2, 0, 1500);
    EXPECT_EQ(mRack.Unit(2).GetStoredValue(14), 0x8090);
    EXPECT_EQ(mRack.Unit(2).GetStoredValue(15), 0x8030);
    EXPECT_EQ(Echoes(), std::vector<UWORD>{0x8090});

    SendValue(2, 15, 0x80E0);
    EXPECT_EQ(mRack.Unit(2).GetStoredValue(15), 0x8090);

    // Milliseconds mode puts both notes back on the quarter note.
    SendValue(2, 13, 0x8000);
    EXPECT_EQ(mRack.Unit(2).GetStoredValue(14), 0x8070);
    EXPECT_EQ(mRack.Unit(2).GetStoredValue(15), 0x8070);
}

TEST_F(FXUnitParameterTest, LockedTempoDelaysFollowTheGlobalTapTempo)
{
    struct sCase
    {
        UWORD mProgram;
        UBYTE mLockSlot;
        UBYTE mLeft;
        UBYTE mRight;
    };
    const sCase cases[] = {{IFX_PROG_BUCKET_BRIGADE, 16, 0, 1}, {IFX_PROG_BEAT_DELAY, 10, 0, 1}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mProgram);
        std::vector<UBYTE> record = cFXTestRack::Record(4, c.mProgram);
        cFXTestRack::SetRecordValue(record, c.mLockSlot, 0x8010);
        cFXTestRack::SetRecordValue(record, c.mLeft, 100);
        cFXTestRack::SetRecordValue(record, c.mRight, 100);
        Load(4, record);
        // The record itself takes the tempo over at once.
        EXPECT_EQ(mRack.Unit(4).GetStoredValue(c.mLeft), 500);
        EXPECT_EQ(mRack.Unit(4).GetStoredValue(c.mRight), 500);
        Link(4, c.mLeft);
        mSender.ClearReceived();
        PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(300));
        mRack.Tick();
        EXPECT_EQ(mRack.Unit(4).GetStoredValue(c.mLeft), 300);
        EXPECT_EQ(mRack.Unit(4).GetStoredValue(c.mRight), 300);
        EXPECT_EQ(Echoes(), std::vector<UWORD>{300});
        PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(500));
        // The new time glides over five ticks; the unit follows the tempo again once idle.
        mRack.Tick(12);
        EXPECT_EQ(mRack.Unit(4).GetStoredValue(c.mLeft), 500);
    }
    // Unlocked, the delay keeps its own time.
    PostToObject(mSystem, mRack.Unit(4), UWORD(cFXManagerNetObject::kFirstValueMethod + 10), FXWord(0x8000));
    PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(800));
    mRack.Tick();
    EXPECT_EQ(mRack.Unit(4).GetStoredValue(0), 500);
}

TEST_F(FXUnitParameterTest, AnIdleUnitRestsUntilAValueOrANewTapTimeWakesIt)
{
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_BEAT_DELAY);
    cFXTestRack::SetRecordValue(record, 10, 0x8010);  // locked to the global tempo
    Load(4, record);
    mRack.Tick(2);
    ASSERT_TRUE(mRack.Unit(4).IsRestingFromTicks());

    // A new tap time wakes it: the locked delay takes the time on the next tick.
    PostToObject(mSystem, mRack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(300));
    mRack.Tick();
    EXPECT_EQ(mRack.Unit(4).GetStoredValue(0), 300);
    mRack.Tick(12);
    ASSERT_TRUE(mRack.Unit(4).IsRestingFromTicks());

    // A value from a screen is written to the unit's core within a tick, and the unit rests again.
    mRack.CoreOf(4).ClearWrites();
    SendValue(4, 0, 400);
    EXPECT_FALSE(mRack.Unit(4).IsRestingFromTicks());
    mRack.Tick();
    EXPECT_FALSE(mRack.CoreOf(4).GetXMemWrites().empty() && mRack.CoreOf(4).GetYMemWrites().empty());
    mRack.Tick(12);
    EXPECT_TRUE(mRack.Unit(4).IsRestingFromTicks());
}

TEST_F(FXUnitParameterTest, WetDryFollowsItsGainsOnlyWhileInserted)
{
    ASSERT_TRUE(mRack.SettleLoads());
    cDSPM5637x& core = mRack.CoreOf(3);
    // Not inserted: fully wet whatever the unit is set to.
    PostToObject(mSystem, mRack.Unit(3), cFXManagerNetObject::kDryGainMethod, FXWord(GainToUWORD(0)));
    EXPECT_EQ(core.GetLastYMemWord(0x610), 0u);
    EXPECT_EQ(core.GetLastYMemWord(0x611), 0x7FFFFFu);

    mRack.Driver(3).BypassWetDry(false);
    EXPECT_EQ(core.GetLastYMemWord(0x610), 0x7FFFFFu);
    const ULONG wet = core.GetLastYMemWord(0x611).value_or(0);
    EXPECT_LT(wet, 0x7FFFFFu);  // -4 dB
    // The position alone changes no gain.
    core.ClearWrites();
    PostToObject(mSystem, mRack.Unit(3), cFXManagerNetObject::kWetDryPositionMethod, FXWord(0));
    EXPECT_EQ(core.GetLastYMemWord(0x611), wet);
    EXPECT_EQ(mRack.Unit(3).GetWetDryPosition(), 0);

    // A position past the law is held to the last and the sender told so; one in range is not echoed.
    AddListener(mSystem, mRack.Unit(3), cFXManagerNetObject::kWetDryPositionMethod, mSender, 0x1000, false);
    mSender.ClearReceived();
    PostToObject(mSystem, mRack.Unit(3), cFXManagerNetObject::kWetDryPositionMethod, FXWord(60), mSender.GetHandle());
    EXPECT_EQ(mRack.Unit(3).GetWetDryPosition(), 44);
    EXPECT_EQ(Echoes(), std::vector<UWORD>{44});
    mSender.ClearReceived();
    PostToObject(mSystem, mRack.Unit(3), cFXManagerNetObject::kWetDryPositionMethod, FXWord(10), mSender.GetHandle());
    EXPECT_EQ(mRack.Unit(3).GetWetDryPosition(), 10);
    EXPECT_TRUE(Echoes().empty());
}

TEST_F(FXUnitParameterTest, ControlParametersAreTracedAndPassedOn)
{
    AddListener(mSystem, mRack.Unit(0), cFXManagerNetObject::kProgramTypeMethod, mSender, 0x1001, false);
    PostToObject(mSystem, mRack.Unit(0), cFXManagerNetObject::kProgramTypeMethod, FXWord(3));
    EXPECT_TRUE(mSystem.Log().HasError("FXManager control parameters setting - NYI"));
    EXPECT_EQ(mSender.ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(mRack.Unit(0).GetStoredProgramType(), 0u);
}

} // namespace
