#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/InsertDriver.h"
#include "StageBox/Core/Processing/InsertIntermediate.h"
#include "StageBox/Core/Processing/InsertNetObject.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

// The insert points of a stereo input pair: the words of each state, the duck-then-apply
// transition, the scene record and the intermediate.

namespace {

constexpr const char* kFirstName = "Insert 1, Input Channel 01";
constexpr const char* kSecondName = "Insert 1, Input Channel 02";

class InsertTest : public ::testing::Test
{
protected:
    InsertTest()
    {
        for (UBYTE c = 0; c < 2; ++c)
            mDrivers[c] = std::make_unique<cInsertDriver>(
                c == 0 ? kFirstName : kSecondName, mRack.Storage(), &mRack.InputProc(),
                cFPGAInputProc::GetInsert1SendAddress(c), cFPGAInputProc::GetInsert1ReturnAddress(c),
                cFPGAInputProc::GetInsert1BypassAddress(c), false);
        mIntermediate =
            std::make_unique<cInsertIntermediate>("Insert 1, Input Channel 01 - Intermediate", kFirstName, kSecondName);
        mRack.System().DeliverAll();
    }
    ~InsertTest() override
    {
        mIntermediate.reset();
        mDrivers[1].reset();
        mDrivers[0].reset();
    }

    cInsertNetObject& Unit(int c = 0) { return *mDrivers[c]->GetInsert(); }
    // Return level, bypass path and send level of the channel.
    std::vector<std::optional<ULONG>> Words(UBYTE c = 0)
    {
        const cFPGAInputProc& proc = mRack.InputProc();
        return {proc.GetLastCoefficientWord(cFPGAInputProc::GetInsert1ReturnAddress(c)),
                proc.GetLastCoefficientWord(cFPGAInputProc::GetInsert1BypassAddress(c)),
                proc.GetLastCoefficientWord(cFPGAInputProc::GetInsert1SendAddress(c))};
    }
    // The processor keeps each word with its four lowest bits clear.
    static std::vector<std::optional<ULONG>> Expect(ULONG returnLevel, ULONG bypass, ULONG send)
    {
        return {returnLevel & ~0xFu, bypass & ~0xFu, send & ~0xFu};
    }
    // The writes to the first channel's insert words.
    size_t FirstChannelWrites()
    {
        size_t count = 0;
        for (const cFPGAAudioProc::sCoefficientWrite& write : mRack.InputProc().GetCoefficientWrites())
            count += write.mAddress < 128 ? 1 : 0;
        return count;
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cInsertDriver> mDrivers[2];
    std::unique_ptr<cInsertIntermediate> mIntermediate;
};

TEST_F(InsertTest, AFreshInsertWritesItsWordsOnTheFourthTick)
{
    mRack.System().Tick();
    const ULONG duck = ULONG(COEFF_LOOKUP.GetCoeffS3d24(-16384, 0, 0)) & ~0xFu;
    EXPECT_EQ(Words(), (std::vector<std::optional<ULONG>>{duck, duck, std::nullopt}));
    mRack.System().Tick(2);
    EXPECT_FALSE(Words()[2].has_value());
    mRack.System().Tick();
    EXPECT_EQ(Words(), Expect(0, 0x10000000, 0x40000000));
    EXPECT_EQ(Unit().GetTransition(), cInsertNetObject::IT_IDLE);
}

TEST_F(InsertTest, EachStateWritesItsReturnBypassAndSendWords)
{
    struct sCase
    {
        bool mAssigned;
        bool mInternal;
        UBYTE mBypass;
        UBYTE mMode;
        ULONG mReturn;
        ULONG mBypassPath;
        ULONG mSend;
    };
    const sCase cases[] = {
        {false, false, 0, ILM_MINUS_10_DBV, 0, 0x10000000, 276439356},
        {true, false, 1, ILM_ANALOGUE, 0, 0x10000000, 0x40000000},
        {true, false, 1, ILM_MINUS_10_DBV, 0, 0x10000000, 276439356},
        {true, false, 0, ILM_DIGITAL, 0x4000000, 0, 0x40000000},
        {true, false, 0, ILM_ANALOGUE, 41302837, 0, 0x40000000},
        {true, false, 0, ILM_MINUS_10_DBV, 165211349, 0, 276439356},
        // A return from a dynamics or effects unit is digital whatever the mode says.
        {true, true, 0, ILM_MINUS_10_DBV, 0x4000000, 0, 0x40000000},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mAssigned << c.mInternal << int(c.mBypass) << int(c.mMode));
        mDrivers[0]->AssignInsert(c.mAssigned, c.mInternal);
        mRack.Post(*mIntermediate, cInsertIntermediate::kBypassMethod, {c.mBypass});
        mRack.Post(*mIntermediate, cInsertIntermediate::kLevelModeMethod, {c.mMode});
        mRack.System().Tick(4);
        EXPECT_EQ(Words(), Expect(c.mReturn, c.mBypassPath, c.mSend));
        EXPECT_EQ(Unit().GetLevelMode(), c.mMode);
    }
}

TEST_F(InsertTest, AChangeDucksOnTheNextTickAndAppliesOnTheFourthRestartingOnAFurtherChange)
{
    mDrivers[0]->AssignInsert(true, false);
    mRack.System().Tick(4);
    mRack.InputProc().ClearCoefficientWrites();

    mRack.Post(Unit(), cInsertNetObject::kBypassMethod, {1});
    mRack.System().Tick();
    EXPECT_EQ(FirstChannelWrites(), 2u);
    mRack.System().Tick();
    // A level change during the transition starts it again: ducked once more, then three quiet
    // ticks.
    mRack.Post(Unit(), cInsertNetObject::kLevelModeMethod, {ILM_ANALOGUE});
    mRack.System().Tick(3);
    EXPECT_EQ(FirstChannelWrites(), 4u);
    mRack.System().Tick();
    EXPECT_EQ(FirstChannelWrites(), 7u);
    EXPECT_EQ(Words(), Expect(0, 0x10000000, 0x40000000));
}

TEST_F(InsertTest, TheAssignmentComesOnlyFromTheChannelMapper)
{
    mRack.Listen(*mIntermediate, cInsertIntermediate::kAssignedMethod);
    mRack.Post(Unit(), cInsertNetObject::kAssignedMethod, {1});
    EXPECT_TRUE(mRack.HasError("Insert needs to be assigned via the channel mapper"));
    EXPECT_FALSE(Unit().IsAssigned());
    EXPECT_TRUE(mRack.Heard(cInsertIntermediate::kAssignedMethod).empty());
    // Nor does the intermediate take it from a screen.
    mRack.Post(*mIntermediate, cInsertIntermediate::kAssignedMethod, {1});
    EXPECT_EQ(mIntermediate->GetValue(cInsertIntermediate::kAssignedMethod), 0);
    EXPECT_TRUE(mRack.Heard(cInsertIntermediate::kAssignedMethod).empty());

    mDrivers[0]->AssignInsert(true, true);
    mRack.System().DeliverAll();
    EXPECT_EQ(mRack.Heard(cInsertIntermediate::kAssignedMethod), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(mIntermediate->GetValue(cInsertIntermediate::kAssignedMethod), 1);
    // The partner keeps its own assignment but follows bypass and level.
    mRack.Post(*mIntermediate, cInsertIntermediate::kBypassMethod, {1});
    EXPECT_FALSE(Unit(1).IsAssigned());
    EXPECT_TRUE(Unit(1).GetBypass());
    EXPECT_TRUE(Unit().GetBypass());
}

TEST_F(InsertTest, RecordsOfBothVersionsAreReadAndOthersRefused)
{
    mRack.Listen(Unit(), cInsertNetObject::kLevelModeMethod);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 1, 0});
    EXPECT_TRUE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetLevelMode(), ILM_MINUS_10_DBV);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0, 1});
    EXPECT_EQ(Unit().GetLevelMode(), ILM_DIGITAL);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {2, 0, ILM_ANALOGUE});
    EXPECT_EQ(Unit().GetLevelMode(), ILM_ANALOGUE);
    EXPECT_EQ(mRack.Heard(cInsertNetObject::kLevelModeMethod).size(), 3u);
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{2, 0, ILM_ANALOGUE}));

    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {3, 1, 0});
    EXPECT_TRUE(mRack.HasError("insert version mismatch 3"));
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {2, 1});
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {2, 1, 7});
    mRack.Post(Unit(), cInsertNetObject::kLevelModeMethod, {3});
    EXPECT_FALSE(Unit().GetBypass());
    EXPECT_EQ(Unit().GetLevelMode(), ILM_ANALOGUE);
    EXPECT_EQ(mRack.Heard(cInsertNetObject::kLevelModeMethod).size(), 3u);
}

TEST_F(InsertTest, ResetInformsOnlyWhenSomethingChanges)
{
    mRack.System().Tick(4);
    mRack.Listen(Unit(), cInsertNetObject::kBypassMethod);
    mRack.InputProc().ClearCoefficientWrites();
    mDrivers[0]->Reset();
    mRack.System().Tick(4);
    EXPECT_TRUE(mRack.Heard(cInsertNetObject::kBypassMethod).empty());
    EXPECT_TRUE(mRack.InputProc().GetCoefficientWrites().empty());

    mRack.Post(Unit(), cInsertNetObject::kBypassMethod, {1});
    mRack.ClearHeard();
    mDrivers[0]->Reset();
    mRack.System().DeliverAll();
    EXPECT_FALSE(Unit().GetBypass());
    EXPECT_EQ(mRack.Heard(cInsertNetObject::kBypassMethod), (std::vector<std::vector<UBYTE>>{{0}}));
}

} // namespace
