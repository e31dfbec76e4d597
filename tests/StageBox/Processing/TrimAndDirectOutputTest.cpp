#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutput.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include "QRVCommon/CoeffLookup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The trims (digital attenuators) and the direct outputs with their global settings.

namespace {

SLONG COEFF_LOOKUP_S3D24(GAIN gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0);
}

ULONG TrimWord(GAIN gain)
{
    return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)) >> 2;
}

using tPayloads = std::vector<std::vector<UBYTE>>;


class TrimTest : public ::testing::Test
{
protected:
    TrimTest() { Build(); }
    void Build()
    {
        mDriver.reset();
        mDriver = std::make_unique<cDigitalAttenuatorDriver>("Digital Attenuator Input Channel 01", nullptr, 0,
                                                             mRack.Storage(), &mRack.InputProc(), 3);
        mRack.System().DeliverAll();
    }
    cDigitalAttenuator& Unit() { return *mDriver->GetDigitalAttenuator(); }
    size_t Writes() { return mRack.InputProc().GetCoefficientWrites().size(); }

    cProcessingTestRack mRack;
    std::unique_ptr<cDigitalAttenuatorDriver> mDriver;
};

TEST_F(TrimTest, AGainWhileMutedIsStoredAndReportedButWrittenOnlyWhenUnmuted)
{
    mRack.Listen(Unit(), cDigitalAttenuator::kGainMethod);
    mRack.Post(Unit(), cDigitalAttenuator::kMuteMethod, {1});
    mRack.Post(Unit(), cDigitalAttenuator::kGainMethod, GainBytes(-2560));
    EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(3), 0u);
    EXPECT_EQ(Unit().GetGain(), -2560);
    EXPECT_EQ(mRack.Heard(cDigitalAttenuator::kGainMethod).size(), 1u);
    mRack.Post(Unit(), cDigitalAttenuator::kMuteMethod, {0});
    EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(3), TrimWord(-2560) & ~0xFu);
}

TEST_F(TrimTest, CompensationWithFollowOffChangesNothingAndInformsNobody)
{
    mRack.Listen(Unit(), cDigitalAttenuator::kGainMethod);
    const size_t writes = Writes();
    mRack.Post(Unit(), cDigitalAttenuator::kPreampCompensationMethod, UWORDBytes(5120));
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(mRack.Heard(cDigitalAttenuator::kGainMethod).empty());
    EXPECT_EQ(Unit().GetGain(), 0);
}

TEST_F(TrimTest, AnEqualRecordWritesAndInformsNothingButCountsAsAChange)
{
    mRack.Listen(Unit(), cDigitalAttenuator::kGainMethod);
    mRack.Request(Unit(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const size_t writes = Writes();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(mRack.Heard(cDigitalAttenuator::kGainMethod).empty());
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_OK);

    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0xF6, 0x00, 1, 0, 9, 9});
    EXPECT_EQ(Unit().GetGain(), -2560);
    EXPECT_TRUE(Unit().GetPolarity());
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, 0xF6, 0x00, 1, 0, 0, 0}));
    for (const std::vector<UBYTE>& refused : tPayloads{{2, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {}}) {
        mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, refused);
        EXPECT_EQ(Unit().GetGain(), -2560);
    }
    EXPECT_TRUE(mRack.HasError("Mismatched version numbers"));
}

TEST_F(TrimTest, KeepsItsSettingsOverARestartAndWritesThem)
{
    mRack.Post(Unit(), cDigitalAttenuator::kGainMethod, GainBytes(1280));
    mRack.Post(Unit(), cDigitalAttenuator::kFollowPreampMethod, {1});
    mDriver.reset();
    mRack.ReopenStorage();
    mRack.InputProc().ClearCoefficientWrites();
    Build();
    EXPECT_EQ(Unit().GetGain(), 1280);
    EXPECT_TRUE(Unit().GetFollowPreamp());
    EXPECT_EQ(Writes(), 1u);

    mDriver->Reset();
    EXPECT_EQ(Unit().GetGain(), 0);
    EXPECT_FALSE(Unit().GetFollowPreamp());
}

// Each stored value has its own block, in the order sentinel, gain, polarity, mute, follow preamp,
// sentinel, each block 8-byte aligned: that order is the layout a rack restart finds again.
TEST_F(TrimTest, StoresItsValuesInBlocksOfTheirOwnInTheirOrder)
{
    mRack.Post(Unit(), cDigitalAttenuator::kGainMethod, GainBytes(0x1234));
    mRack.Post(Unit(), cDigitalAttenuator::kPolarityMethod, {1});
    mRack.Post(Unit(), cDigitalAttenuator::kFollowPreampMethod, {1});
    const QByteArray bytes = mRack.StorageContents();
    auto word = [&](int offset) { return UWORD(UBYTE(bytes[offset]) | UBYTE(bytes[offset + 1]) << 8); };
    EXPECT_EQ(word(0), 21555);
    EXPECT_EQ(word(8), 0x1234);
    EXPECT_EQ(bytes[16], 1) << "polarity";
    EXPECT_EQ(bytes[24], 0) << "mute";
    EXPECT_EQ(bytes[32], 1) << "follow preamp";
    EXPECT_EQ(word(40), 4386);
}

TEST_F(TrimTest, ARightHandUnitThatMayNotInformAppliesButInformsNobody)
{
    mRack.Listen(Unit(), cDigitalAttenuator::kGainMethod);
    Unit().mAllowInformOtherObjects = false;
    mRack.Post(Unit(), cDigitalAttenuator::kGainMethod, GainBytes(-256));
    mRack.Request(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_EQ(Unit().GetGain(), 0);
    EXPECT_TRUE(mRack.Heard(cDigitalAttenuator::kGainMethod).empty());
}

TEST_F(TrimTest, ShortPayloadsAreRefusedAndChangeNothing)
{
    for (UWORD method : {cDigitalAttenuator::kGainMethod, cDigitalAttenuator::kPreampCompensationMethod,
                         cDigitalAttenuator::kMuteMethod}) {
        mRack.Post(Unit(), method, method == cDigitalAttenuator::kMuteMethod ? std::vector<UBYTE>{} : std::vector<UBYTE>{1});
    }
    EXPECT_EQ(Unit().GetGain(), 0);
    EXPECT_FALSE(Unit().GetMute());
    EXPECT_EQ(mRack.Errors(), 3);
}

class DirectOutputTest : public ::testing::Test
{
protected:
    DirectOutputTest()
        : mDriver("Direct Output, Input Channel 01", 0, mRack.Storage(), &mRack.InputProc(), 114)
    {
        mRack.System().DeliverAll();
    }
    cDirectOutput& Unit() { return *mDriver.GetDirectOutput(); }
    std::optional<ULONG> Word() { return mRack.InputProc().GetLastCoefficientWord(114); }
    void Arm()
    {
        mRack.Post(Unit(), cDirectOutput::kFollowMuteMethod, {1});
        mRack.Post(Unit(), cDirectOutput::kChannelMuteMethod, {0});
        mRack.Post(Unit(), cDirectOutput::kFaderGainMethod, GainBytes(0));
    }

    cProcessingTestRack mRack;
    cDirectOutputDriver mDriver;
};

TEST_F(DirectOutputTest, NothingIsWrittenUntilTheFollowMuteSettingArrives)
{
    EXPECT_EQ(Word(), 0u) << "off at construction";
    mRack.Post(Unit(), cDirectOutput::kChannelMuteMethod, {0});
    mRack.Post(Unit(), cDirectOutput::kFaderGainMethod, GainBytes(0));
    mRack.Post(Unit(), cDirectOutput::kTrimMethod, GainBytes(-256));
    EXPECT_EQ(Word(), 0u);
    mRack.Post(Unit(), cDirectOutput::kFollowMuteMethod, {1});
    EXPECT_EQ(Word(), ULONG(COEFF_LOOKUP_S3D24(-256)) & ~0xFu);
}

TEST_F(DirectOutputTest, FollowsTheMuteAndTheFaderAndMovesAgainstThePreamp)
{
    Arm();
    mRack.Post(Unit(), cDirectOutput::kChannelMuteMethod, {1});
    EXPECT_EQ(Word(), 0u);
    mRack.Post(Unit(), cDirectOutput::kChannelMuteMethod, {0});
    mRack.Post(Unit(), cDirectOutput::kFaderGainMethod, {0, 0});
    EXPECT_EQ(Word(), 0u) << "fader off";
    mRack.Post(Unit(), cDirectOutput::kFollowFaderMethod, {0});
    EXPECT_EQ(Word(), ULONG(COEFF_LOOKUP_S3D24(0)) & ~0xFu);

    mRack.Listen(Unit(), cDirectOutput::kTrimMethod);
    mRack.Post(Unit(), cDirectOutput::kFollowPreampMethod, {1});
    for (GAIN preamp : {0, 40 * 256, 80 * 256, 110 * 256})
        mRack.Post(Unit(), cDirectOutput::kPreampGainMethod, GainBytes(preamp));
    EXPECT_EQ(mRack.Heard(cDirectOutput::kTrimMethod),
              (tPayloads{GainBytes(-40 * 256), GainBytes(-80 * 256), GainBytes(-100 * 256)}))
        << "the first preamp gain is only noted; the trim stops at -100 dB";
}

TEST_F(DirectOutputTest, TheGlobalSettingsReachEveryDirectOutputAndRepeatsInformNobody)
{
    cDirectOutputDriver second("Direct Output, Input Channel 02", 1, mRack.Storage(), &mRack.InputProc(), 242);
    cDirectOutputGlobal global(mRack.Storage());
    mRack.System().DeliverAll();
    EXPECT_TRUE(Unit().IsArmed());
    EXPECT_TRUE(second.GetDirectOutput()->IsArmed());
    EXPECT_EQ(mRack.InputProc().GetLastConstantsWord(cFPGAInputProc::kDirectOutSourceConstant), 768u);

    mRack.Listen(global, cDirectOutputGlobal::kSourcePointMethod);
    mRack.Post(global, cDirectOutputGlobal::kSourcePointMethod, {4});
    mRack.Post(global, cDirectOutputGlobal::kSourcePointMethod, {4});
    EXPECT_EQ(mRack.Heard(cDirectOutputGlobal::kSourcePointMethod).size(), 1u);
    EXPECT_EQ(second.GetDirectOutput()->GetSourcePoint(), 4u);
    EXPECT_EQ(mRack.InputProc().GetLastConstantsWord(cFPGAInputProc::kDirectOutSourceConstant), 816u);

    mRack.Post(global, cDirectOutputGlobal::kSourcePointMethod, {9});
    EXPECT_TRUE(mRack.HasError("Unknown Direct Output Source"));
    EXPECT_EQ(mRack.InputProc().GetLastConstantsWord(cFPGAInputProc::kDirectOutSourceConstant), 0u);

    global.SetRecallFilter(true);
    mRack.Request(global, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 3, 1, 0, 1});
    EXPECT_EQ(mRack.Request(global, M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, 3, 1, 0, 1}));
    EXPECT_EQ(mRack.Request(global, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE).first, 0) << "left to the base";
}

TEST_F(DirectOutputTest, ARecordSetsTheTrimOnlyWhenItDiffers)
{
    mRack.Listen(Unit(), cDirectOutput::kTrimMethod);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0, 0});
    EXPECT_TRUE(mRack.Heard(cDirectOutput::kTrimMethod).empty());
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {1, 0xFB, 0x00});
    EXPECT_EQ(Unit().GetTrim(), -1280);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, {2, 0, 0});
    EXPECT_TRUE(mRack.HasError("Direct output version mismatch"));
    EXPECT_EQ(mRack.Heard(cDirectOutput::kTrimMethod).size(), 1u);
}

} // namespace
