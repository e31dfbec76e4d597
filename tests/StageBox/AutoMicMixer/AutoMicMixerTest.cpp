#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "tests/StageBox/AutoMicMixer/AutoMicMixerTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace AutoMicMixer;

namespace {

UWORD RecordUWORD(const std::vector<UBYTE>& record, int offset)
{
    return UWORD((record.at(offset) << 8) | record.at(offset + 1));
}

void PutUWORD(std::vector<UBYTE>& record, int offset, UWORD value)
{
    record.at(offset) = UBYTE(value >> 8);
    record.at(offset + 1) = UBYTE(value);
}

} // namespace

TEST(AutoMicMixer, FreshStorageGivesTwoEmptyAMMsInNOMMode)
{
    cAutoMicMixerTestRack rack;
    const std::vector<UBYTE> record = rack.Record();
    ASSERT_EQ(record.size(), cAutoMicMixer::kStatusRecordLength);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[137], 2) << "number of AMMs";
    for (int slot = 0; slot < kNumberOfSlots; ++slot)
        EXPECT_EQ(RecordUWORD(record, 138 + 2 * slot), kEmptySlot);
    EXPECT_EQ(record[266], 1) << "NOM mode";
    EXPECT_EQ(RecordUWORD(record, 267), 10699);
    EXPECT_EQ(RecordUWORD(record, 269), 56622);
    EXPECT_EQ(RecordUWORD(record, 271), GainToUWORD(-10240));
    EXPECT_EQ(RecordUWORD(record, 273), 300);
    EXPECT_EQ(record[275], 0);
    EXPECT_EQ(RecordUWORD(record, 660), GainToUWORD(-2560));
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + 662, record.begin() + 666), std::vector<UBYTE>({1, 1, 1, 1}));
    EXPECT_EQ(RecordUWORD(record, 666), 32848);
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + 668, record.begin() + 672), std::vector<UBYTE>({0, 0, 0, 0}));
    EXPECT_EQ(record[672], 1);
    EXPECT_EQ(rack.AMM().SyscallMembers().mSlotsPerAMM, 32);
    // The side-chain filter's ten constants and every input's unity AMM gain are written.
    for (UWORD address = 44; address <= 53; ++address)
        EXPECT_TRUE(rack.InputProc().GetLastConstantsWord(address).has_value()) << address;
    EXPECT_EQ(rack.InputProc().GetLastCoefficientWord(cFPGAInputProc::GetChannelBaseAddress(127)), 0x10000000u);
    EXPECT_EQ(rack.Errors(), 0);
}

TEST(AutoMicMixer, ScalarParametersAreStoredInTheirOwnForm)
{
    struct sCase
    {
        const char* mName;
        UWORD mMethod;
        UWORD mSent;
        int mRecordOffset;
        UWORD mReadBack;
    };
    const sCase cases[] = {
        {"hold time drops bit 0", cAutoMicMixer::kHoldTimeMethod, 301, 273, 300},
        {"priority within 0.2 dB snaps to 0", UWORD(cAutoMicMixer::kPriorityBase + 4), 32794, 276 + 8, 32768},
        {"priority of 0.25 dB is kept", UWORD(cAutoMicMixer::kPriorityBase + 4), 32832, 276 + 8, 32832},
        {"chair threshold index 5", cAutoMicMixer::kChairThresholdMethod, 32848, 666, 32848},
        {"chair threshold index 1", cAutoMicMixer::kChairThresholdMethod, 32784, 666, 32784},
        {"gate depth", cAutoMicMixer::kGateDepthMethod, GainToUWORD(-7680), 271, GainToUWORD(-7680)},
        {"chair duck", cAutoMicMixer::kChairOverrideGainMethod, GainToUWORD(-1536), 660, GainToUWORD(-1536)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cAutoMicMixerTestRack rack;
        rack.PostUWORD(c.mMethod, c.mSent);
        EXPECT_EQ(RecordUWORD(rack.Record(), c.mRecordOffset), c.mReadBack);
        // A newly linked object is answered with the value as it reads back.
        AddListener(rack.System(), rack.AMM(), c.mMethod, rack.Listener(), c.mMethod, true);
        const auto heard = rack.Heard(c.mMethod);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(RecordUWORD(heard.back(), 0), c.mReadBack);
    }
}

TEST(AutoMicMixer, ChairThresholdSetsItsLevelAndRefusesIndicesOutsideTheTable)
{
    cAutoMicMixerTestRack rack;
    rack.PostUWORD(cAutoMicMixer::kChairThresholdMethod, 32768 + 16 * 8);
    EXPECT_EQ(rack.AMM().SyscallMembers().mChairThresholdLevel, -15360);
    for (UWORD value : {UWORD(32768), UWORD(32768 + 16 * 11), UWORD(0)}) {
        rack.PostUWORD(cAutoMicMixer::kChairThresholdMethod, value);
        EXPECT_EQ(rack.AMM().SyscallMembers().mChairThresholdIndex, 8) << value;
        EXPECT_EQ(rack.AMM().SyscallMembers().mChairThresholdLevel, -15360) << value;
    }
    EXPECT_EQ(rack.Errors(), 3);
}

TEST(AutoMicMixer, SettingsSurviveARestart)
{
    cAutoMicMixerTestRack rack;
    rack.PostSlotList(SlotsWith(0, {4, 9}));
    rack.PostUBYTE(cAutoMicMixer::kModeMethod, 0);
    rack.PostUWORD(cAutoMicMixer::kHPFMethod, 20000);
    rack.PostUBYTE(cAutoMicMixer::kPAFLSourcePointMethod, 7);
    rack.PostUBYTE(UWORD(cAutoMicMixer::kChairBase + 9), 1);
    const std::vector<UBYTE> before = rack.Record();
    rack.Restart();
    EXPECT_EQ(rack.Record(), before);
    EXPECT_EQ(rack.AMM().GetPAFLSourcePoint(), 7);
    EXPECT_EQ(rack.AMM().SyscallMembers().mSlotOfInput[9], 1);
    EXPECT_EQ(rack.AMM().SyscallMembers().mActivePerAMM[0], 2);
}

TEST(AutoMicMixer, AnUnchangedSideChainFrequencyStillRewritesTheFilter)
{
    cAutoMicMixerTestRack rack;
    rack.PostUWORD(cAutoMicMixer::kHPFMethod, 20000);
    const std::optional<ULONG> designed = rack.InputProc().GetLastConstantsWord(44);
    ASSERT_TRUE(designed.has_value());
    rack.InputProc().WriteConstantsMemoryAsULONG(44, 0x12345670);
    rack.Listen({cAutoMicMixer::kHPFMethod});
    rack.PostUWORD(cAutoMicMixer::kHPFMethod, 20000);
    EXPECT_EQ(rack.InputProc().GetLastConstantsWord(44), designed);
    EXPECT_EQ(rack.Heard(cAutoMicMixer::kHPFMethod).size(), 1u);
}

TEST(AutoMicMixer, PAFLSourcePointTakesOnlyTheFourPoints)
{
    cAutoMicMixerTestRack rack;
    rack.Listen({cAutoMicMixer::kPAFLSourcePointMethod});
    rack.PostUBYTE(cAutoMicMixer::kPAFLSourcePointMethod, 5);
    EXPECT_TRUE(rack.HasError("Unhandled PAFL Source Point 5"));
    EXPECT_EQ(rack.AMM().GetPAFLSourcePoint(), 0);
    rack.PostUBYTE(cAutoMicMixer::kPAFLSourcePointMethod, 4);
    EXPECT_EQ(rack.AMM().GetPAFLSourcePoint(), 4);
    EXPECT_EQ(rack.Heard(cAutoMicMixer::kPAFLSourcePointMethod), std::vector<std::vector<UBYTE>>({{4}}));
}

TEST(AutoMicMixer, RecordAsParameterIsAppliedAndInformsAllButItself)
{
    cAutoMicMixerTestRack rack;
    std::vector<UBYTE> record = rack.Record();
    record[137] = 4;
    PutUWORD(record, 138 + 2 * 17, 33);
    record[1 + 33] = 1;
    PutUWORD(record, 273, 501);
    PutUWORD(record, 666, 32768 + 16 * 10);
    rack.Listen({cAutoMicMixer::kStatusRecordMethod, cAutoMicMixer::kNumberOfAMMsMethod,
                 cAutoMicMixer::kSlotListMethod, cAutoMicMixer::kFollowFaderMethod, UWORD(cAutoMicMixer::kActiveBase + 33)});

    rack.Post(cAutoMicMixer::kStatusRecordMethod, record);
    const Heard heard = rack.Heard();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], Heard::value_type(UWORD(cAutoMicMixer::kActiveBase + 33), {1}));
    EXPECT_EQ(heard[1], Heard::value_type(cAutoMicMixer::kNumberOfAMMsMethod, {4}));
    EXPECT_EQ(heard[2].first, cAutoMicMixer::kSlotListMethod);
    EXPECT_EQ(heard[3].first, cAutoMicMixer::kFollowFaderMethod);
    PutUWORD(record, 273, 500);
    EXPECT_EQ(rack.Record(), record);
    EXPECT_EQ(rack.AMM().SyscallMembers().mAMMOfInput[33], 1u);
    EXPECT_EQ(rack.AMM().SyscallMembers().mChairThresholdLevel, -18432);
    EXPECT_FALSE(rack.AMM().HasChanged());

    // Sent by the store protocol, the record itself is informed first.
    rack.ClearHeard();
    rack.Request(M_ALL_SET_CURRENT_STORE, record);
    ASSERT_FALSE(rack.Heard().empty());
    EXPECT_EQ(rack.Heard().front(), Heard::value_type(cAutoMicMixer::kStatusRecordMethod, record));
}

TEST(AutoMicMixer, RecordsThatCannotBeAppliedChangeNothing)
{
    struct sCase
    {
        const char* mName;
        std::function<void(std::vector<UBYTE>&)> mSpoil;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"version 2", [](std::vector<UBYTE>& r) { r[0] = 2; }, "AMM - Mismatch version numbers"},
        {"one byte short", [](std::vector<UBYTE>& r) { r.pop_back(); }, "record of 672 bytes refused"},
        {"empty", [](std::vector<UBYTE>& r) { r.clear(); }, "AMM - Mismatch version numbers"},
        {"three AMMs", [](std::vector<UBYTE>& r) { r[137] = 3; }, "invalid number of AMMs: 3"},
        {"no AMMs", [](std::vector<UBYTE>& r) { r[137] = 0; }, "invalid number of AMMs: 0"},
        {"chair threshold index 0", [](std::vector<UBYTE>& r) { PutUWORD(r, 666, 32768); }, "chair threshold index 0"},
        {"chair threshold index 11", [](std::vector<UBYTE>& r) { PutUWORD(r, 666, 32768 + 176); },
         "chair threshold index 11"},
        {"chair threshold below the scale", [](std::vector<UBYTE>& r) { PutUWORD(r, 666, 16); },
         "chair threshold index -2047"},
        {"slot naming input 128", [](std::vector<UBYTE>& r) { PutUWORD(r, 138 + 2 * 63, 128); }, "slot 63 holds input 128"},
        {"solo naming input 300", [](std::vector<UBYTE>& r) { PutUWORD(r, 129 + 2 * 2, 300); }, "AMM 2 solos input 300"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        for (bool asParameter : {false, true}) {
            cAutoMicMixerTestRack rack;
            rack.PostSlotList(SlotsWith(0, {1, 2}));
            const std::vector<UBYTE> before = rack.Record();
            std::vector<UBYTE> record = before;
            record[1 + 1] = 0;
            c.mSpoil(record);
            rack.ListenRange(PARAMETER_BASE, 200);
            if (asParameter)
                rack.Post(cAutoMicMixer::kStatusRecordMethod, record);
            else
                rack.Request(M_ALL_SET_CURRENT_STORE, record);
            EXPECT_TRUE(rack.HasError(c.mTrace));
            EXPECT_TRUE(rack.Heard().empty());
            EXPECT_EQ(rack.Record(), before);
        }
    }
}

TEST(AutoMicMixer, RecordDropsSolosAndStatesOfInputsItDoesNotAssign)
{
    cAutoMicMixerTestRack rack({1});
    std::vector<UBYTE> record = rack.Record();
    PutUWORD(record, 138, 5);           // input 5 in AMM 0
    PutUWORD(record, 138 + 2, 2);       // input 2 is one of a stereo pair
    PutUWORD(record, 138 + 2 * 33, 33); // input 33 in AMM 1
    record[1 + 2] = record[1 + 5] = record[1 + 33] = record[1 + 40] = 1;
    record[532 + 40] = 1;
    PutUWORD(record, 129, 40);     // AMM 0 solos input 40, which is in no slot
    PutUWORD(record, 129 + 2, 33); // AMM 1 solos 33
    rack.Request(M_ALL_SET_CURRENT_STORE, record);
    const sCrossThreadMembers& members = rack.AMM().SyscallMembers();
    EXPECT_FALSE(members.IsAssigned(2));
    EXPECT_EQ(members.mSlotList[1], kEmptySlot);
    EXPECT_EQ(members.mSoloChannel[0], kNoSolo);
    EXPECT_EQ(members.mSoloChannel[1], 33);
    EXPECT_EQ(members.mActive[40], 0);
    EXPECT_EQ(members.mChair[40], 0);
    EXPECT_EQ(std::vector<UBYTE>(std::begin(members.mActivePerAMM), std::end(members.mActivePerAMM)),
              std::vector<UBYTE>({1, 1, 0, 0}));
}

TEST(AutoMicMixer, FaderGainFollowsTheInputMixer)
{
    cAutoMicMixerTestRack rack;
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMainMuteBase + 6), 0);
    rack.InputMixer().SetParameter(0xEC40 - PARAMETER_BASE + 6, GainToUWORD(-2560));
    rack.System().DeliverAll();
    EXPECT_EQ(rack.AMM().SyscallMembers().mFaderGain[6], -2560);
    const UWORD inputGain = UWORD(cFPGAInputProc::GetChannelBaseAddress(6) + cAutoMicMixer::kInputGainOffset);
    EXPECT_EQ(rack.InputProc().GetLastCoefficientWord(inputGain),
              ULONG(COEFF_LOOKUP.GetCoeffS3d24(-2560, 0, 0)) & ~0xFu);
    rack.PostUBYTE(UWORD(cAutoMicMixer::kMutedByDCABase + 6), 1);
    EXPECT_EQ(rack.AMM().SyscallMembers().mMute[6], 1);
    EXPECT_EQ(rack.InputProc().GetLastCoefficientWord(inputGain),
              ULONG(COEFF_LOOKUP.GetCoeffS3d24(kFloor, 0, 0)) & ~0xFu);
}

TEST(AutoMicMixer, TickSendsNewOutputGainsOnce)
{
    cAutoMicMixerTestRack rack;
    rack.PostSlotList(SlotsWith(0, {0, 1, 2}));
    rack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    rack.Listen({cAutoMicMixer::kOutputGainsMethod});
    rack.System().Tick();
    ASSERT_EQ(rack.Heard(cAutoMicMixer::kOutputGainsMethod).size(), 1u) << "the gains set at construction";
    rack.ClearHeard();
    rack.System().Tick();
    EXPECT_TRUE(rack.AMM().IsRestingFromTicks()) << "no new gains: it rests until the USB side has some";

    rack.AMM().SetAllLevels(kFloor);
    for (int input : {0, 1, 2})
        rack.AMM().SetLevel(input, -1280, -1280);
    rack.RunUSBCycles(1);
    rack.System().Tick(2);
    const auto heard = rack.Heard(cAutoMicMixer::kOutputGainsMethod);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].size(), 256u);
    for (int input = 0; input < kNumberOfInputs; ++input)
        EXPECT_EQ(SWORD(RecordUWORD(heard[0], 2 * input)), input < 3 ? -1221 : 0) << input;
    EXPECT_TRUE(rack.AMM().IsRestingFromTicks());
}
