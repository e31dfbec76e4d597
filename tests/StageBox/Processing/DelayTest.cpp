#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DelayIntermediate.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The channel delays: the tick sequence that writes a new delay, the three drivers and the
// global "Delay Settings".

namespace {

// A delay driver that records the calls its unit makes, as tick numbers.
class cRecordingDelayDriver : public cDelayDriver
{
public:
    cRecordingDelayDriver(const char* name, cNonVolatileStorageManager& storage, bool loadDefaults = false)
        : cDelayDriver(name, 0, 0, storage, loadDefaults)
    {
    }
    ~cRecordingDelayDriver() override { DestroyAudioObject(); }

    void MuteDelay(GAIN gain) override { mCalls.push_back({mTick, 'M', UWORD(gain)}); }
    void UnMuteDelay() override { mCalls.push_back({mTick, 'U', 0}); }
    void SetDelay(UWORD samples) override { mCalls.push_back({mTick, 'S', samples}); }

    struct sCall
    {
        int mTick;
        char mKind;
        UWORD mValue;
        bool operator==(const sCall& other) const
        {
            return mTick == other.mTick && mKind == other.mKind && mValue == other.mValue;
        }
    };
    std::vector<sCall> mCalls;
    int mTick = 0;
};

class DelayTest : public ::testing::Test
{
protected:
    DelayTest() { Build(); }
    void Build()
    {
        mDriver.reset();
        mDriver = std::make_unique<cRecordingDelayDriver>("Delay, Input Channel 01", mRack.Storage());
        mRack.System().DeliverAll();
    }
    cDelay& Unit() { return *mDriver->GetDelay(); }
    // Ticks one at a time, numbering them from 1 after the last.
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++mDriver->mTick;
            mRack.System().Tick();
        }
    }
    void Settle()
    {
        Tick(4);
        mDriver->mCalls.clear();
        mDriver->mTick = 0;
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cRecordingDelayDriver> mDriver;
};

using tCalls = std::vector<cRecordingDelayDriver::sCall>;

TEST_F(DelayTest, TheStoredDelayIsWrittenOnTheSecondTickAfterConstruction)
{
    Tick(3);
    EXPECT_EQ(mDriver->mCalls, (tCalls{{2, 'S', 0}, {2, 'U', 0}}));
}

TEST_F(DelayTest, ANewDelayIsWrittenOnTheSecondTickOrWithMutingOnTheFourth)
{
    Settle();
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(480));
    Tick(3);
    EXPECT_EQ(mDriver->mCalls, (tCalls{{2, 'S', 480}, {2, 'U', 0}}));

    Settle();
    mRack.Post(Unit(), cDelay::kMuteOnDelayChangeMethod, {1});
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(960));
    Tick(5);
    EXPECT_EQ(mDriver->mCalls, (tCalls{{1, 'M', UWORD(-16384)}, {4, 'S', 960}, {4, 'U', 0}}));

    // A change during the wait starts again from the mute.
    Settle();
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(100));
    Tick(2);
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(200));
    Tick(5);
    EXPECT_EQ(mDriver->mCalls,
              (tCalls{{1, 'M', UWORD(-16384)}, {3, 'M', UWORD(-16384)}, {6, 'S', 200}, {6, 'U', 0}}));
}

TEST_F(DelayTest, AnEqualDelayStartsNothingButIsPassedOnAndBypassWritesZero)
{
    Settle();
    mRack.Listen(Unit(), cDelay::kDelayMethod);
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(0));
    Tick(3);
    EXPECT_TRUE(mDriver->mCalls.empty());
    EXPECT_EQ(mRack.Heard(cDelay::kDelayMethod).size(), 1u);

    Settle();
    mRack.Post(Unit(), cDelay::kBypassMethod, {1});
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(300));
    Tick(2);
    EXPECT_EQ(mDriver->mCalls.front(), (cRecordingDelayDriver::sCall{2, 'S', 0})) << "bypassed";
    mRack.Post(Unit(), cDelay::kBypassMethod, {0});
    Tick(2);
    EXPECT_EQ(mDriver->mCalls[2], (cRecordingDelayDriver::sCall{4, 'S', 300}));
}

TEST_F(DelayTest, RecordsOfVersionZeroAndOneAreAppliedAndInformedOthersRefused)
{
    Settle();
    mRack.Listen(Unit(), cDelay::kDelayMethod);
    mRack.Listen(Unit(), cDelay::kBypassMethod);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {0, 0x01, 0x00, 1});
    EXPECT_EQ(Unit().GetDelay(), 256);
    EXPECT_TRUE(Unit().GetBypass());
    EXPECT_EQ(mRack.Heard(cDelay::kDelayMethod), (std::vector<std::vector<UBYTE>>{{0x01, 0x00}}));
    EXPECT_EQ(mRack.Heard(cDelay::kBypassMethod), (std::vector<std::vector<UBYTE>>{{1}}));

    for (const std::vector<UBYTE>& refused : std::vector<std::vector<UBYTE>>{{2, 0, 5, 0}, {1, 0, 5}, {1, 0, 5, 0, 0}, {}}) {
        mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, refused);
        EXPECT_EQ(Unit().GetDelay(), 256);
    }
    EXPECT_TRUE(mRack.HasError("Invalid version number"));
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE), (std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{1, 1, 0, 1})));
}

TEST_F(DelayTest, KeepsItsValuesOverARestartAndLoadsDefaultsOnSpoiledStorage)
{
    mRack.Post(Unit(), cDelay::kDelayMethod, UWORDBytes(777));
    mRack.Post(Unit(), cDelay::kBypassMethod, {1});
    mDriver.reset();
    mRack.ReopenStorage();
    Build();
    EXPECT_EQ(Unit().GetDelay(), 777);
    EXPECT_TRUE(Unit().GetBypass());

    mDriver.reset();
    mRack.SpoilStorage();
    Build();
    EXPECT_EQ(Unit().GetDelay(), 0);
    EXPECT_FALSE(Unit().GetBypass());
}

TEST(DelayDrivers, InputAndMixDelaysGoToTheirFPGALinesWithinTheBankLimits)
{
    cProcessingTestRack rack;
    cInputDelayDriver input("Delay, Input Channel 128", 127, rack.Storage(), &rack.DelayUnit());
    cMixDelayDriver mix("Mix Delay, Aux Channel 01 ", 63, rack.Storage(), &rack.DelayUnit(), false);
    input.SetDelay(32767);
    mix.SetDelay(65535);
    EXPECT_EQ(rack.DelayUnit().GetLastDelay(127), 32767u);
    EXPECT_EQ(rack.DelayUnit().GetLastDelay(191), 65535u);
    rack.DelayUnit().WriteDelayAmount(127, 32768);
    rack.DelayUnit().WriteDelayAmount(192, 1);
    EXPECT_EQ(rack.DelayUnit().GetLastDelay(127), 32767u);
    EXPECT_TRUE(rack.HasError("Delay value too high"));
    EXPECT_TRUE(rack.HasError("ChannelNumber out of range"));
}

TEST(DelayDrivers, APFLDelayIsSplitOverTwoLinesAndRefusedBeyondWhatTheyHold)
{
    cProcessingTestRack rack;
    cDSPM5637x& dsp = rack.MonitorDSP(1);
    cPFLDelayDriver right(1, 1, &dsp, rack.Storage());
    EXPECT_STREQ(right.GetDelay()->GetName(), "PFL 02 Delay Right");
    struct sCase
    {
        UWORD mSamples;
        ULONG mFirst;
        ULONG mSecond;
    };
    for (const sCase& c : std::vector<sCase>{{8190, 8191, 1}, {8191, 8191, 2}, {0, 1, 1}, {16380, 8191, 8191}}) {
        SCOPED_TRACE(c.mSamples);
        rack.Post(*right.GetDelay(), cDelay::kDelayMethod, UWORDBytes(c.mSamples));
        rack.System().Tick(2);
        EXPECT_EQ(dsp.GetLastXMemWord(4177), c.mFirst);
        EXPECT_EQ(dsp.GetLastXMemWord(4179), c.mSecond);
    }
    const size_t writes = dsp.GetXMemWrites().size();
    right.SetDelay(16381);
    EXPECT_EQ(dsp.GetXMemWrites().size(), writes);
    EXPECT_EQ(rack.Errors(), 1);
    right.MuteDelay(-16384);
    EXPECT_EQ(dsp.GetLastYMemWord(2219), 5292u);
}

TEST(DelayIntermediate, AChangeOnThePairsIntermediateReachesBothUnits)
{
    cProcessingTestRack rack;
    cInputDelayDriver left("Delay, Input Channel 01", 0, rack.Storage(), &rack.DelayUnit());
    cInputDelayDriver right("Delay, Input Channel 02", 1, rack.Storage(), &rack.DelayUnit());
    rack.Post(*left.GetDelay(), cDelay::kDelayMethod, UWORDBytes(42));
    cDelayIntermediate intermediate("Delay, Input Channel 01 - Intermediate", "Delay, Input Channel 01",
                                    "Delay, Input Channel 02");
    rack.System().DeliverAll();
    EXPECT_EQ(intermediate.GetCopy(0), 42);
    EXPECT_EQ(right.GetDelay()->GetDelay(), 42) << "the synchronised link brings the left unit's value";

    rack.Post(intermediate, cDelay::kDelayMethod, UWORDBytes(9));
    rack.Post(intermediate, cDelay::kBypassMethod, {1});
    EXPECT_EQ(left.GetDelay()->GetDelay(), 9);
    EXPECT_EQ(right.GetDelay()->GetDelay(), 9);
    EXPECT_TRUE(right.GetDelay()->GetBypass());

    rack.Post(*left.GetDelay(), cDelay::kDelayMethod, UWORDBytes(11));
    EXPECT_EQ(right.GetDelay()->GetDelay(), 11) << "through the intermediate";
}

TEST(DelaySettings, StartsFromItsDefaultsAppliesEveryRecordAndLeavesUpdatesToTheBase)
{
    cProcessingTestRack rack;
    auto settings = std::make_unique<cDelaySettings>(rack.Storage());
    EXPECT_EQ(rack.Request(*settings, M_ALL_GET_CURRENT_STORE),
              (std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{1, 0, 0, 0, 0, 0, 0, 0x94, 0x00})));
    settings->SetRecallFilter(true);
    rack.Listen(*settings, PARAMETER_BASE + 6);
    const std::vector<UBYTE> record{1, 3, 1, 2, 0, 1, 1, 0x95, 0x00};
    rack.Request(*settings, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(rack.Request(*settings, M_ALL_GET_CURRENT_STORE).second, record);
    EXPECT_EQ(rack.Heard(PARAMETER_BASE + 6), (std::vector<std::vector<UBYTE>>{{0x95, 0x00}}));

    EXPECT_EQ(rack.Request(*settings, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    EXPECT_TRUE(rack.HasError("NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE"));
    rack.Request(*settings, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(rack.HasError("Mismatched version numbers"));

    rack.Post(*settings, PARAMETER_BASE + 4, {2});
    settings.reset();
    rack.ReopenStorage();
    settings = std::make_unique<cDelaySettings>(rack.Storage());
    EXPECT_EQ(settings->GetParameter(4), 2);
    EXPECT_EQ(settings->GetParameter(6), 0x9500);
    rack.Request(*settings, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_EQ(settings->GetParameter(6), cDelaySettings::kDefaultTemperature);
}

} // namespace
