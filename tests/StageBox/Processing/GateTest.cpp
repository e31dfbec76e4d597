#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/Gate.h"
#include "StageBox/Core/Processing/GateDriver.h"
#include "StageBox/Core/Processing/GateIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The input gate and ducker.

namespace {

class GateTest : public ::testing::Test
{
protected:
    GateTest()
    {
        for (UBYTE c = 0; c < 2; ++c)
            mDrivers[c] = std::make_unique<cGateDriver>(c == 0 ? "Gate, Input Channel 01" : "Gate, Input Channel 02",
                                                        mRack.Storage(), &mRack.InputProc(),
                                                        cFPGAInputProc::GetGateParameterList(c));
        mIntermediate = std::make_unique<cGateIntermediate>("Gate, Input Channel 01 - Intermediate",
                                                            "Gate, Input Channel 01", "Gate, Input Channel 02");
        mRack.System().DeliverAll();
    }
    cGate& Unit(int c = 0) { return *mDrivers[c]->GetGate(); }
    ULONG Word(UWORD address) { return mRack.InputProc().GetLastCoefficientWord(address).value_or(0xDEADBEEF); }
    const sGateParamAddressList mAddresses = cFPGAInputProc::GetGateParameterList(0);

    cProcessingTestRack mRack;
    std::unique_ptr<cGateDriver> mDrivers[2];
    std::unique_ptr<cGateIntermediate> mIntermediate;
};

TEST_F(GateTest, TheDefaultThresholdWritesWordsThirtyAndThirtyThreeDecibelsBelowIt)
{
    EXPECT_EQ(Unit().GetThreshold(), -9216);
    // -66.04 dB and -69.04 dB as linear factors, 1.0 = 2^28, within the gain table's step.
    EXPECT_NEAR(Word(mAddresses.mUpperThreshold) / std::pow(10.0, -66.0390625 / 20.0) / 268435456.0, 1.0, 0.015);
    EXPECT_NEAR(Word(mAddresses.mLowerThreshold) / std::pow(10.0, -69.0390625 / 20.0) / 268435456.0, 1.0, 0.015);
    EXPECT_EQ(Word(mAddresses.mIn), 0u);
    EXPECT_EQ(Word(mAddresses.mDepthA), 0x10000000u);
}

TEST_F(GateTest, GateToDuckerSwapsTheDepthWordsAndDefaultsKeepTheType)
{
    const ULONG attenuation = Word(mAddresses.mDepthB);
    mRack.Post(*mIntermediate, PARAMETER_BASE + 0, {GT_DUCKER});
    EXPECT_EQ(Unit(1).GetType(), GT_DUCKER);
    EXPECT_EQ(Word(mAddresses.mDepthA), attenuation);
    EXPECT_EQ(Word(mAddresses.mDepthB), 0x10000000u);
    EXPECT_EQ(Unit().GetThreshold(), -9216);

    mRack.Request(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_EQ(Unit().GetType(), GT_DUCKER);
    EXPECT_EQ(Unit().GetThreshold(), -1792);
    EXPECT_EQ(Unit().GetAttack(), 25625);
    EXPECT_EQ(Unit().GetHold(), 30428);
    EXPECT_EQ(Unit().GetRelease(), 28714);
    mDrivers[0]->Reset();
    EXPECT_EQ(Unit().GetType(), GT_GATE);
}

TEST_F(GateTest, TimeCodeZeroGivesUnityCoefficientAndNoHold)
{
    EXPECT_EQ(cGate::ConvertTimeToCoeff(0), 0x10000000u);
    EXPECT_EQ(cGate::ConvertHoldTimeToCoeff(0), 0u);
    mRack.Post(Unit(), cGate::kHoldMethod, UWORDBytes(TimeToUWORD(0.01)));
    EXPECT_NEAR(double(Word(mAddresses.mHold) >> 4), 960.0, 2.0);
}

TEST_F(GateTest, RecordsApplyTheirChangesAndWriteTheirCoefficientsAsTheyAre)
{
    std::vector<UBYTE> record = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    ASSERT_EQ(record.size(), 25u);
    mRack.InputProc().ClearCoefficientWrites();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(mRack.InputProc().GetCoefficientWrites().empty());

    // A changed time writes the record's coefficient, not one worked out again.
    std::vector<UBYTE> changed = record;
    changed[18] = 0x70;
    changed[20] = changed[21] = changed[22] = changed[23] = 0x12;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(Unit().GetAttack(), UWORD(0x7000 | changed[19]));
    EXPECT_EQ(Word(mAddresses.mAttack), 0x12121210u);

    // An unchanged time writes nothing, but the record's hold count is kept all the same.
    std::vector<UBYTE> countOnly = mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second;
    countOnly[8] = countOnly[9] = countOnly[10] = 0;
    countOnly[11] = 77;
    mRack.InputProc().ClearCoefficientWrites();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, countOnly);
    EXPECT_TRUE(mRack.InputProc().GetCoefficientWrites().empty());
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second, countOnly);

    // Version 1: no type byte, a gate.
    std::vector<UBYTE> version1(record.begin() + 1, record.end());
    version1[0] = 1;
    version1[1] = 0xF0;
    version1[2] = 0x00;
    mRack.Post(Unit(), cGate::kTypeMethod, {GT_DUCKER});
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, version1);
    EXPECT_EQ(Unit().GetType(), GT_GATE);
    EXPECT_EQ(Unit().GetThreshold(), -4096);

    std::vector<UBYTE> shortRecord = record;
    shortRecord.pop_back();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_EQ(Unit().GetThreshold(), -4096);
    record[0] = 3;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_TRUE(mRack.HasError("Mismatched version numbers: 3"));
}

TEST_F(GateTest, AnUnknownTypeIsKeptButLeavesTheDepthWordsAlone)
{
    mRack.InputProc().ClearCoefficientWrites();
    mRack.Post(Unit(), cGate::kTypeMethod, {2});
    EXPECT_TRUE(mRack.HasError("Unhandled Tpye: 2"));
    EXPECT_EQ(Unit().GetType(), 2);
    EXPECT_TRUE(mRack.InputProc().GetCoefficientWrites().empty());
}

// Records the parameter values the intermediate is brought as its links are made.
class cRecordingGateIntermediate : public cGateIntermediate
{
public:
    using cGateIntermediate::cGateIntermediate;
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod))
            mReceived.push_back(message.mMethod);
        cGateIntermediate::EntrypointMessage(message);
    }
    std::vector<UWORD> mReceived;
};

TEST_F(GateTest, AnIntermediateIsBroughtTheTypeAndThresholdThenTheDepthBeforeTheTimes)
{
    cRecordingGateIntermediate intermediate("Gate, Input Channel 02 - Intermediate", "Gate, Input Channel 02", nullptr);
    mRack.System().DeliverAll();
    const std::vector<UWORD> expected = {cGate::kTypeMethod,   cGate::kThresholdMethod, cGate::kDepthMethod,
                                         cGate::kAttackMethod, cGate::kReleaseMethod,   cGate::kHoldMethod,
                                         cGate::kInMethod};
    EXPECT_EQ(intermediate.mReceived, expected);
}

} // namespace
