#include "StageBox/Core/MixEngine/MonitorManager.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

constexpr ULONG kStatusWord = 0x200;
constexpr ULONG kMailbox = 0xB00;

class FXUnitLoadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mRack.SettleLoads()); }

    void Recall(UBYTE unit, UWORD program)
    {
        PostToObject(mSystem, mRack.Unit(unit), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, program));
    }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
};

// The load's steps as the core sees them, tick by tick: muted at once, the code update after
// 120 ms, the program running again and the return unmuted 80 ms later.
TEST_F(FXUnitLoadTest, ALoadMutesUpdatesTheCodeAndUnmutesInOrder)
{
    cDSPM5637x& core = mRack.CoreOf(0);
    core.ClearWrites();
    // The editor's cores answer every read with 0, so the shared status word is rewritten from
    // 0: the even unit's bit cleared, then set alone.
    Recall(0, IFX_PROG_BEAT_DELAY);

    const int64_t start = cFXTestRack::Now();
    int64_t updateBegun = 0;
    int64_t unmuted = 0;
    for (int tick = 0; tick < 30 && unmuted == 0; ++tick) {
        mRack.Tick();
        if (updateBegun == 0 && core.GetLastXMemWord(kStatusWord) == 0u)
            updateBegun = cFXTestRack::Now();
        if (core.GetLastYMemWord(0x604) == 0x7FFFFFu)
            unmuted = cFXTestRack::Now();
    }
    ASSERT_NE(updateBegun, 0);
    ASSERT_NE(unmuted, 0);
    EXPECT_GE(updateBegun - start, 120 + cFXTestRack::kTickMs);
    EXPECT_GE(unmuted - updateBegun, 80);
    EXPECT_EQ(core.GetLastXMemWord(kStatusWord), 1u);
    EXPECT_EQ(mRack.Unit(0).GetActiveProgramType(), IFX_PROG_BEAT_DELAY);

    // Order of the words: mute, stop, pointer, ramp clearing, bands, unmute.
    const auto& y = core.GetYMemWrites();
    ASSERT_FALSE(y.empty());
    EXPECT_EQ(y.front(), (cDSPM5637x::sMemoryWrite{0x604, 0}));
    EXPECT_EQ(y.back(), (cDSPM5637x::sMemoryWrite{0x604, 0x7FFFFF}));
    const auto& x = core.GetXMemWrites();
    int mailboxWords = 0;
    int rampWords = 0;
    for (const auto& write : x) {
        mailboxWords += write.mAddress >= kMailbox && write.mAddress <= kMailbox + 5;
        rampWords += (write.mAddress >= 0x800 && write.mAddress < 0x800 + 144) ||
                     (write.mAddress >= 0x920 && write.mAddress < 0x920 + 144);
    }
    // Eight preset bands, each written after each of its four fields, then the beat delay's
    // handler sets its three filters once (two frequencies, a frequency and a slope).
    EXPECT_EQ(mailboxWords, 192 + 4 * 6);
    EXPECT_EQ(rampWords, 2 * 144);
    EXPECT_EQ(core.GetLastXMemWord(0x057), 0x40000u);
    // The even unit's program: 1024 words from P 2048.
    const auto& p = core.GetPMemWrites();
    ASSERT_EQ(p.size(), 1024u);
    EXPECT_EQ(p.front().mAddress, 2048u);
    EXPECT_EQ(p.back().mAddress, 3071u);
    // The odd unit of the core was left alone.
    EXPECT_FALSE(core.GetLastYMemWord(0x605).has_value());
}

TEST_F(FXUnitLoadTest, UnitsOfPartnerCoresNeverUpdateCodeTogether)
{
    Recall(0, IFX_PROG_BYPASS);
    Recall(1, IFX_PROG_BYPASS);
    Recall(2, IFX_PROG_BYPASS);
    bool zeroAndOne = false;
    for (int tick = 0; tick < 40; ++tick) {
        mRack.Tick();
        EXPECT_FALSE(cFXManagerNetObject::HasScrubbingAccess(0) && cFXManagerNetObject::HasScrubbingAccess(2));
        zeroAndOne = zeroAndOne ||
                     (mRack.Unit(0).GetCodeLoadState() == 2 && mRack.Unit(1).GetCodeLoadState() == 2);
    }
    EXPECT_TRUE(zeroAndOne);
    for (UBYTE unit : {0, 1, 2})
        EXPECT_EQ(mRack.Unit(unit).GetActiveProgramType(), IFX_PROG_BYPASS);
}

TEST_F(FXUnitLoadTest, RecordsArrivingDuringALoadEndWithTheLastOneLoaded)
{
    Recall(5, IFX_PROG_BYPASS);
    mRack.Tick(3);
    ASSERT_EQ(mRack.Unit(5).GetIFXProgramState(), PROGRAM_LOADING);
    Recall(5, IFX_PROG_TAPE_DELAY);
    mRack.Tick();
    Recall(5, IFX_PROG_BEAT_DELAY);
    ASSERT_TRUE(mRack.SettleLoads());
    EXPECT_EQ(mRack.Unit(5).GetActiveProgramType(), IFX_PROG_BEAT_DELAY);
    EXPECT_EQ(mRack.CoreOf(5).GetLastYMemWord(0x605), 0x7FFFFFu);
    EXPECT_EQ(mRack.CoreOf(5).GetLastPMemWord(3072 + 1023), 0u);
    EXPECT_FALSE(mRack.CoreOf(5).GetLastPMemWord(3072 + 1024).has_value());
}

TEST_F(FXUnitLoadTest, TheSameProgramAgainLoadsNoNewProgram)
{
    Recall(7, IFX_PROG_TAPE_DELAY);
    ASSERT_TRUE(mRack.SettleLoads());
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_TAPE_DELAY);
    cFXTestRack::SetRecordValue(record, 1, 900);
    mRack.CoreOf(7).ClearWrites();
    PostToObject(mSystem, mRack.Unit(7), M_ALL_SET_CURRENT_STORE, record);
    mRack.Tick(2);
    EXPECT_EQ(mRack.Unit(7).GetIFXProgramState(), PROGRAM_IDLE);
    EXPECT_FALSE(mRack.CoreOf(7).GetLastYMemWord(0x605).has_value());
    EXPECT_EQ(mRack.Unit(7).GetStoredValue(1), 900);
}

// A listen on one of the unit's effect points goes back to the bus's normal feed when the unit
// loads a program; a listen on another unit's point stays.
TEST(FXUnitListenTest, ALoadClearsListensOnTheUnitsOwnPoints)
{
    cKVNetTestSystem system;
    cMonitorManager monitor(nullptr, nullptr, nullptr, nullptr, nullptr);
    cFXTestRack rack(system, true, &monitor);
    ASSERT_TRUE(rack.SettleLoads());
    PostToObject(system, monitor, cMonitorManager::kListenPointBaseMethod, {13, 4});
    PostToObject(system, monitor, cMonitorManager::kListenPointBaseMethod + 1, {14, 5});
    ASSERT_EQ(monitor.GetListenPoint(0).mPoint, MSP_PT_1 + 1);

    PostToObject(system, rack.Unit(4), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, IFX_PROG_BYPASS));
    ASSERT_TRUE(rack.SettleLoads());
    EXPECT_EQ(monitor.GetListenPoint(0).mPoint, MSP_NONE);
    EXPECT_EQ(monitor.GetListenPoint(1).mPoint, MSP_PT_1 + 2);
    EXPECT_EQ(monitor.GetListenPoint(1).mEffectUnit, 5);
}

} // namespace
