#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/GlobalGainTrackingManager.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "StageBox/Core/Processing/SignalGeneratorDriver.h"
#include "StageBox/Core/Processing/SignalGeneratorManager.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The processing order select, the signal generator and the global gain tracking.

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

class ProcessingOrderTest : public ::testing::Test
{
protected:
    ProcessingOrderTest()
        : mDriver("Processing Ordering Select, Input Channel 06", mRack.Storage(), &mRack.InputProc(),
                  cFPGAInputProc::GetInputFlagAddressList(), 5)
    {
        mRack.System().DeliverAll();
    }
    cProcessingOrderingSelect& Unit() { return *mDriver.GetProcessingOrderingSelect(); }
    ULONG Flags() { return mRack.InputProc().GetLastFlagWord(5).value_or(0xDEAD); }

    cProcessingTestRack mRack;
    cProcessingOrderingSelectDriver mDriver;
};

TEST_F(ProcessingOrderTest, AFreshUnitPutsTheEQFirstAndSetsBitFive)
{
    EXPECT_TRUE(Unit().GetPEQBeforeCompressor());
    EXPECT_EQ(Flags(), 0x20u);
    mRack.Listen(Unit(), cProcessingOrderingSelect::kPEQBeforeCompressorMethod);
    mRack.Post(Unit(), cProcessingOrderingSelect::kPEQBeforeCompressorMethod, {0});
    mRack.Post(Unit(), cProcessingOrderingSelect::kPEQBeforeCompressorMethod, {0});
    EXPECT_EQ(Flags(), 0u);
    EXPECT_EQ(mRack.Heard(cProcessingOrderingSelect::kPEQBeforeCompressorMethod).size(), 2u) << "passed on either way";
}

TEST_F(ProcessingOrderTest, ComingBackOnlineWritesAndReportsTheKeptFlag)
{
    mRack.Listen(Unit(), cProcessingOrderingSelect::kPEQBeforeCompressorMethod);
    mDriver.SetOffline(true);
    mRack.Post(Unit(), cProcessingOrderingSelect::kPEQBeforeCompressorMethod, {0});
    EXPECT_EQ(Flags(), 0u) << "the change reaches the hardware while offline";
    mRack.ClearHeard();
    mDriver.SetOffline(false);
    mRack.System().DeliverAll();
    EXPECT_TRUE(Unit().GetPEQBeforeCompressor());
    EXPECT_EQ(Flags(), 0x20u) << "the hardware agrees with the restored value";
    EXPECT_EQ(mRack.Heard(cProcessingOrderingSelect::kPEQBeforeCompressorMethod), (tPayloads{{1}}));
}

TEST_F(ProcessingOrderTest, RecordsChangeOnlyWhatDiffersAndUpdatesGoToTheBase)
{
    mRack.Listen(Unit(), cProcessingOrderingSelect::kPEQBeforeCompressorMethod);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(mRack.Heard(cProcessingOrderingSelect::kPEQBeforeCompressorMethod).empty());
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(mRack.HasError("Processing Order Select Version Mismatch"));
    EXPECT_TRUE(Unit().GetPEQBeforeCompressor());
    mDriver.SetRecallFilter(true);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    EXPECT_TRUE(Unit().GetPEQBeforeCompressor());
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_FALSE(Unit().GetPEQBeforeCompressor());
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    mRack.Request(Unit(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(mRack.HasError("Unknown Method: 18"));
}

class SignalGeneratorTest : public ::testing::Test
{
protected:
    SignalGeneratorTest() { Build(); }
    void Build()
    {
        mDriver.reset();
        mDriver = std::make_unique<cSignalGeneratorDriver>(&mRack.MonitorDSP(1), mRack.Storage());
        mRack.System().DeliverAll();
    }
    cSignalGeneratorManager& Unit() { return *mDriver->GetManager(); }
    std::optional<ULONG> Y(ULONG address) { return mRack.MonitorDSP(1).GetLastYMemWord(address); }

    cProcessingTestRack mRack;
    std::unique_ptr<cSignalGeneratorDriver> mDriver;
};

TEST_F(SignalGeneratorTest, AFreshStorageGivesASineAt440HzAtZeroDecibels)
{
    EXPECT_EQ(Unit().GetFrequency(), 31249);
    EXPECT_EQ(Unit().GetParameterGain(), 0x8000);
    EXPECT_EQ(Y(2232), ULONG(COEFF_LOOKUP.GetCoeffSd23(-7690, 0, 0)));
    EXPECT_EQ(Y(2233), 0u);
    EXPECT_EQ(Y(70), ULONG(SLONG(std::sin(6.283185308 * UWORDToFreq(31249) / 96000) * 8388608)));
    EXPECT_EQ(Y(71), ULONG(SLONG(std::cos(6.283185308 * UWORDToFreq(31249) / 96000) * 8388608)));
    EXPECT_EQ(Y(68), 0x555555u);
}

// Off reads back as 7691, the lowest gain above off, which is stored as off again.
TEST_F(SignalGeneratorTest, OffIsStoredAsOffAndInformedAsTheGainJustAboveIt)
{
    mRack.Listen(Unit(), cSignalGeneratorManager::kGainMethod, true);
    mRack.ClearHeard();
    mRack.Post(Unit(), cSignalGeneratorManager::kGainMethod, {0, 0});
    EXPECT_EQ(Unit().GetStoredGain(), GAIN_OFF);
    EXPECT_EQ(Y(2232), 0u);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second);
    EXPECT_EQ(mRack.Heard(cSignalGeneratorManager::kGainMethod).back(), UWORDBytes(7691));
    EXPECT_EQ(Unit().GetParameterGain(), 7691);
    mRack.Post(Unit(), cSignalGeneratorManager::kGainMethod, UWORDBytes(7691));
    EXPECT_EQ(Unit().GetStoredGain(), GAIN_OFF);
    // The lowest gains above off cannot wrap round to a loud one.
    mRack.Post(Unit(), cSignalGeneratorManager::kGainMethod, UWORDBytes(2));
    EXPECT_EQ(Unit().GetStoredGain(), GAIN_OFF);
}

TEST_F(SignalGeneratorTest, NoiseTypesWriteTheirFilterWordsAndMuteSilencesBothGains)
{
    mRack.Post(Unit(), cSignalGeneratorManager::kSignalTypeMethod, {1});
    EXPECT_EQ(Y(2232), 0u);
    EXPECT_EQ(Y(2233), ULONG(COEFF_LOOKUP.GetCoeffSd23(-7690, 0, 0)));
    EXPECT_EQ(Y(2226), 0x400000u);
    EXPECT_EQ(Y(2231), 0x40000u);
    const size_t writes = mRack.MonitorDSP(1).GetYMemWrites().size();
    mRack.Post(Unit(), cSignalGeneratorManager::kFrequencyMethod, UWORDBytes(40000));
    EXPECT_EQ(mRack.MonitorDSP(1).GetYMemWrites().size(), writes) << "white noise has no frequency";

    mRack.Post(Unit(), cSignalGeneratorManager::kSignalTypeMethod, {3});
    SLONG words[10];
    cSignalGeneratorManager::FillCoeffsBandPassNoise(words, 40000);
    EXPECT_EQ(Y(2222), ULONG(words[0]));
    EXPECT_EQ(Y(2231), ULONG(words[9]));
    EXPECT_LT(words[0], 0);
    EXPECT_EQ(words[0], -words[4]);

    mRack.Post(Unit(), cSignalGeneratorManager::kMuteMethod, {1});
    EXPECT_EQ(Y(2232), 0u);
    EXPECT_EQ(Y(2233), 0u);
    mRack.Post(Unit(), cSignalGeneratorManager::kSignalTypeMethod, {9});
    EXPECT_TRUE(mRack.HasError("Unknown SignalType = 9"));
}

TEST_F(SignalGeneratorTest, ASceneRecallIsReportedAndAppliedAndValuesSurviveARestart)
{
    const std::vector<UBYTE> record{1, 2, 0x70, 0x00, 0xE0, 0x00, 0};
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_TRUE(mRack.HasError("Signal Generator should not be store in a patch (because it's not mix config aware)"));
    EXPECT_EQ(Unit().GetSignalType(), 2u) << "applied all the same";
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0, 0x70, 0x00, 0xE0, 0x00, 0});
    EXPECT_EQ(Unit().GetSignalType(), 0u);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Unit().GetSignalType(), 2u);
    EXPECT_EQ(Y(2222), ULONG(-32856));
    mDriver.reset();
    mRack.ReopenStorage();
    Build();
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second, record);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(mRack.HasError("Mismatched version numbers"));
}

TEST(GlobalGainTracking, RefusesBadRangesAndOtherStripTypes)
{
    cProcessingTestRack rack({63});
    cGlobalGainTrackingManager manager;
    for (UWORD p = 126; p <= 128; ++p)
        rack.Listen(manager, UWORD(PARAMETER_BASE + p));
    rack.System().DeliverAll();
    rack.Post(manager, cGlobalGainTrackingManager::kCommandMethod, {1, 5, 4, 1});
    rack.Post(manager, cGlobalGainTrackingManager::kCommandMethod, {2, 0, 4, 1});
    rack.Post(manager, cGlobalGainTrackingManager::kCommandMethod, {1, 200, 255, 1});
    rack.Post(manager, cGlobalGainTrackingManager::kCommandMethod, {1, 0, 4});
    // The system's text ends after "for: "; the log line then names where it was traced.
    EXPECT_TRUE(rack.HasError("Invalid range!: 5 - 4,  for: \t("));
    EXPECT_TRUE(rack.HasError("SetGainTrackingState ChannelStripType: 2, NYI!"));
    EXPECT_TRUE(rack.HasError("Invalid start!: 200 - 255"));
    EXPECT_TRUE(rack.HasError("payload length 3, expected 4"));
    rack.ClearHeard();
    rack.Post(manager, cGlobalGainTrackingManager::kCommandMethod, {1, 127, 127, 1});
    EXPECT_EQ(rack.Heard(PARAMETER_BASE + 127).size(), 1u) << "input 126 through the stereo pair";
    EXPECT_EQ(rack.Heard(PARAMETER_BASE + 128).size(), 1u);
}

} // namespace
