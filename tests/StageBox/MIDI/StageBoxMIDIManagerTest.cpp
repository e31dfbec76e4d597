#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/StageBox/MIDI/RecordingMIDIControls.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tCalls = std::vector<std::string>;

// The rack's default configuration: mono groups are mixes 0 to 9, mono auxes 10 to 19, the
// stereo main 20 and 21. The base channel is 11, so inputs are on channel 12 (status x B).
class StageBoxMIDIManagerTest : public ::testing::Test
{
protected:
    StageBoxMIDIManagerTest()
        : mScenes("Scene Manager Stand-in", 2)
    {
        gRKIdentification = &mIdentity;
        mManager = std::make_unique<cStageBoxMIDIManager>(cStageBoxMIDIManager::kObjectName, &mControls, nullptr,
                                                          nullptr);
        mOutput = std::make_unique<cMIDIOutput>(mSystem, *mManager);
        AddListener(mSystem, *mManager, cStageBoxMIDIManager::kSceneRecallParameter, mScenes, PARAMETER_BASE, false);
        AddListener(mSystem, *mManager, cStageBoxMIDIManager::kTempoParameter, mScenes, PARAMETER_BASE + 1, false);
    }
    ~StageBoxMIDIManagerTest() override
    {
        mOutput.reset();
        mManager.reset();
        gRKIdentification = nullptr;
    }

    // MIDI from another node, then one tick.
    void Receive(const tBytes& bytes)
    {
        PostToObject(mSystem, *mManager, cMIDIManager::kOffNodeMIDIParameter, bytes);
        mSystem.Tick();
    }
    tCalls TakeCalls()
    {
        tCalls calls;
        calls.swap(mControls.mCalls);
        return calls;
    }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cRecordingMIDIControls mControls;
    cRecordingNetObject mScenes;
    std::unique_ptr<cStageBoxMIDIManager> mManager;
    std::unique_ptr<cMIDIOutput> mOutput;
};

struct sIncomingCase
{
    const char* mName;
    tBytes mMIDI;
    tCalls mExpected;
    // Preamps, names and colours change at once; the mixers wait for the tick.
    bool mAtOnce = false;
};

void PrintTo(const sIncomingCase& testCase, std::ostream* out)
{
    *out << testCase.mName;
}

class StageBoxMIDIIncoming : public StageBoxMIDIManagerTest, public ::testing::WithParamInterface<sIncomingCase>
{
};

TEST_P(StageBoxMIDIIncoming, BecomesTheMixerChangeAtTheNextTick)
{
    // With nothing pending the manager rests; the MIDI wakes it for the tick that applies it.
    mSystem.Tick();
    ASSERT_TRUE(mManager->IsRestingFromTicks());
    PostToObject(mSystem, *mManager, cMIDIManager::kOffNodeMIDIParameter, GetParam().mMIDI);
    if (GetParam().mAtOnce) {
        EXPECT_EQ(TakeCalls(), GetParam().mExpected);
        mSystem.Tick();
        EXPECT_TRUE(mControls.mCalls.empty());
        return;
    }
    EXPECT_TRUE(mControls.mCalls.empty()) << "nothing is applied before the tick";
    mSystem.Tick();
    EXPECT_EQ(TakeCalls(), GetParam().mExpected);
    mSystem.Tick();
    EXPECT_TRUE(mManager->IsRestingFromTicks()) << "rests again once it is applied";
}

INSTANTIATE_TEST_SUITE_P(
    Map, StageBoxMIDIIncoming,
    ::testing::Values(
        sIncomingCase{"NoteOnMutesAnInput", {0x9B, 5, 100}, {"InputMute 5 1"}},
        sIncomingCase{"LowVelocityUnmutes", {0x9B, 5, 40}, {"InputMute 5 0"}},
        sIncomingCase{"VelocityZeroDoesNothing", {0x9B, 5, 0}, {}},
        sIncomingCase{"OtherChannelsAreNotOurs", {0x9A, 5, 100}, {}},
        sIncomingCase{"DCAAndMuteGroup", {0x9F, 60, 127, 85, 127, 86, 127}, {"DCAMute 6 1", "DCAMute 31 1"}},
        sIncomingCase{"GroupAndAux", {0x9C, 2, 127, 0x9D, 1, 127}, {"MixMute 2 1", "MixMute 11 1"}},
        sIncomingCase{"MissingGroup", {0x9C, 10, 127}, {}},
        sIncomingCase{"StereoMainMutesBothSides", {0x9F, 48, 127}, {"MixMute 20 1", "MixMute 21 1"}},
        sIncomingCase{"FXReturn", {0x9F, 33, 127}, {"FXReturnMute 1 1"}},
        sIncomingCase{"NRPNFullLevel", {0xBB, 99, 3, 98, 0x17, 6, 127}, {"InputLevel 3 35327"}},
        sIncomingCase{"NRPNLevelOff", {0xBB, 99, 3, 98, 0x17, 6, 0}, {"InputLevel 3 0"}},
        sIncomingCase{"NRPNLowestLevel", {0xBB, 99, 3, 98, 0x17, 6, 1}, {"InputLevel 3 19073"}},
        sIncomingCase{"LastLevelOfATickWins", {0xBB, 99, 3, 98, 0x17, 6, 1, 6, 2}, {"InputLevel 3 19202"}},
        sIncomingCase{"DCAAssign", {0xBB, 99, 3, 98, 0x40, 6, 70}, {"InputDCAAssign 3 6 1"}},
        sIncomingCase{"DCAUnassign", {0xBB, 99, 3, 98, 0x40, 6, 6}, {"InputDCAAssign 3 6 0"}},
        sIncomingCase{"MainOnlyForInputsReturnsAndGroups", {0xBD, 99, 1, 98, 0x18, 6, 127, 0xBC, 99, 1, 6, 127},
                      {"MixMainOn 1 1"}},
        sIncomingCase{"DCALevelOnlyBelow24", {0xBF, 99, 54 + 24, 98, 0x17, 6, 64, 99, 54 + 2, 6, 64},
                      {"DCALevel 2 27200"}},
        sIncomingCase{"PitchBendSetsAnExpanderPreamp", {0xEB, 70, 127}, {"PreampGain 70 15360"}, true},
        sIncomingCase{"PitchBendAtTheBottom", {0xEB, 3, 0}, {"PreampGain 3 1280"}, true},
        sIncomingCase{"SendLevelSysEx",
                      {0xF0, 0x7D, 0x00, 0x00, 0x4F, 0x56, 1, 0, 11, 13, 7, 13, 1, 127, 0xF7},
                      {"InputSendLevel 7 11 35327"}},
        sIncomingCase{"SendLevelFromAnInputToAGroupIsRefused",
                      {0xF0, 0x7D, 0x00, 0x00, 0x4F, 0x56, 1, 0, 11, 13, 7, 12, 1, 127, 0xF7}, {}},
        sIncomingCase{"ForeignSysExIsNotOurs",
                      {0xF0, 0x41, 0x00, 0x00, 0x4F, 0x56, 1, 0, 11, 13, 7, 13, 1, 127, 0xF7}, {}},
        sIncomingCase{"SysExSetsPhantomPower", {0xF0, 0x7D, 0x00, 0x00, 0x4F, 0x56, 1, 0, 11, 12, 70, 64, 0xF7},
                      {"PreampPhantomPower 70 1"}, true},
        sIncomingCase{"SysExSetsANamePaddedWithBlanks",
                      {0xF0, 0x7D, 0x00, 0x00, 0x4F, 0x56, 1, 0, 11, 3, 4, 'K', 'i', 'c', 'k', 0xF7},
                      {"Name 1 4 'Kick    '"}, true},
        sIncomingCase{"SysExNameWithAForeignCharacterIsRefused",
                      {0xF0, 0x7D, 0x00, 0x00, 0x4F, 0x56, 1, 0, 11, 3, 4, 'K', '$', 0xF7}, {}}),
    [](const ::testing::TestParamInfo<sIncomingCase>& info) { return std::string(info.param.mName); });

TEST_F(StageBoxMIDIManagerTest, AMixerChangeWinsOverAPendingMIDILevelButNotOverAPendingMute)
{
    PostToObject(mSystem, *mManager, cMIDIManager::kOffNodeMIDIParameter,
                 {0xBB, 99, 3, 98, 0x17, 6, 100, 0x9B, 3, 127});
    mManager->SendInputMainGain(3, 0x8000);
    mManager->SendInputMute(3, false);
    mSystem.Tick();
    EXPECT_EQ(TakeCalls(), (tCalls{"InputMute 3 1"}));
}

TEST_F(StageBoxMIDIManagerTest, OutgoingLevelsStayWithinADataByte)
{
    const std::pair<UWORD, UBYTE> cases[] = {{0, 0}, {0x0100, 1}, {0x4A00, 0}, {0x8A00, 127}, {0xFFFF, 127}};
    for (const auto& levelAndValue : cases) {
        mOutput->Clear();
        mManager->SendInputMainGain(9, levelAndValue.first);
        EXPECT_EQ(mOutput->Messages(), (std::vector<tBytes>{MIDINRPN(11, 9, 0x17, levelAndValue.second)}))
            << std::hex << levelAndValue.first;
    }
}

TEST_F(StageBoxMIDIManagerTest, MixerChangesGoOutAsNotesNRPNsAndSysEx)
{
    mManager->SendInputMute(5, true);
    mManager->SendMixMute(12, false);   // mono aux 2: channel 13
    mManager->SendDCAGain(2, 0x89FF);   // DCA 2: number 56 on channel 15
    mManager->SendFXReturnMainOn(1, true);
    mManager->SendMixSendGain(0, 10, 0x4A81); // group 0 to aux 0
    mManager->SendMixMute(40, true);     // no such mix: nothing
    mManager->SendFXSendGain(0, 0x8000); // no FX sends here: nothing
    EXPECT_EQ(mOutput->Messages(),
              (std::vector<tBytes>{{0x9B, 5, 0x7F, 5, 0}, {0x9D, 2, 0x3F, 2, 0}, MIDINRPN(15, 56, 0x17, 127),
                                   MIDINRPN(15, 33, 0x18, 0x7F), MIDISendLevel(12, 0, 13, 0, 1)}));
}

TEST_F(StageBoxMIDIManagerTest, ProgramChangesRecallScenesOfTheirBank)
{
    Receive({0xBB, 0, 2, 0xCB, 10});
    ASSERT_EQ(mScenes.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(mScenes.ReceivedWithMethod(PARAMETER_BASE).back()), (tBytes{0x01, 0x0A, 0x00}))
        << "scene 266 for role 0";

    // Programs of one tick, in running status: only the last is recalled, once.
    mScenes.ClearReceived();
    ASSERT_TRUE(mManager->IsRestingFromTicks());
    PostToObject(mSystem, *mManager, cMIDIManager::kOffNodeMIDIParameter, {0xCB, 1, 2});
    Receive({0xCB, 3});
    mSystem.Tick();
    ASSERT_EQ(mScenes.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(mScenes.ReceivedWithMethod(PARAMETER_BASE).back()), (tBytes{0x01, 0x03, 0x00}));

    mScenes.ClearReceived();
    Receive({0xBB, 0, 4});
    EXPECT_EQ(mManager->GetProgramBank(), 2) << "bank 4 does not exist";
    Receive({0xBB, 0, 3, 0xCB, 116, 0xCB, 117, 0xCC, 1});
    EXPECT_TRUE(mScenes.ReceivedWithMethod(PARAMETER_BASE).empty())
        << "scenes 500 and 501 do not exist, and program changes count on the base channel only";
}

TEST_F(StageBoxMIDIManagerTest, ARecalledSceneGoesOutAsBankSelectAndProgramChange)
{
    for (UWORD scene : {UWORD(300), UWORD(500), UWORD(0xFFFF)})
        PostToObject(mSystem, *mManager, cStageBoxMIDIManager::kSceneRecallParameter,
                     {UBYTE(scene >> 8), UBYTE(scene), 0});
    EXPECT_EQ(mOutput->Messages(), (std::vector<tBytes>{{0xBB, 0x00, 0x02}, {0xCB, 0x2C}}));
    EXPECT_EQ(mManager->GetProgramBank(), 2);
}

TEST_F(StageBoxMIDIManagerTest, ClocksTwentyMillisecondsApartGiveTempo130Then125)
{
    int64_t now = 1000;
    mManager->SetClock([&now] { return now; });
    for (int clock = 1; clock <= 26; ++clock) {
        Receive({0xF8});
        now += 20;
    }
    std::vector<UWORD> tempi;
    for (const cKVNetMessage& message : mScenes.ReceivedWithMethod(PARAMETER_BASE + 1))
        tempi.push_back(message.GetDataBufferUWORD(0));
    EXPECT_EQ(tempi, (std::vector<UWORD>{130, 125, 125}));
    EXPECT_EQ(TakeCalls(), (tCalls{"Tempo 130", "Tempo 125", "Tempo 125"}));
}

TEST_F(StageBoxMIDIManagerTest, NamesAndPreampStatesAreAnswered)
{
    const tBytes header = {0xF0, 0x7D, 0x00, 0x00, 0x4F, 0x56, 0x01, 0x00};
    auto sysex = [&header](std::initializer_list<UBYTE> body) {
        tBytes bytes = header;
        bytes.insert(bytes.end(), body);
        bytes.push_back(0xF7);
        return bytes;
    };
    Receive(sysex({11, 1, 3}));    // name of input 3
    Receive(sysex({11, 1, 4}));    // input 4 has no name: no answer
    Receive(sysex({11, 10, 70}));  // phantom power of preamp 70
    Receive(sysex({12, 10, 70}));  // preamps answer on the base channel only
    Receive(sysex({11, 4, 3}));    // colour of input 3
    // Each request is passed on to the other MIDI nodes after its answer.
    EXPECT_EQ(mOutput->Messages(),
              (std::vector<tBytes>{sysex({11, 2, 3, 'V', 'o', 'x', ' ', ' ', ' ', ' ', ' '}), sysex({11, 1, 3}),
                                   sysex({11, 1, 4}), sysex({11, 11, 70, 0x7F}), sysex({11, 10, 70}),
                                   sysex({12, 10, 70}), sysex({11, 5, 3, 5}), sysex({11, 4, 3})}));
}

TEST(StageBoxMIDIManagerStorage, KeepsTheBaseChannelAndRefusesOneAbove11)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    {
        cNonVolatileStorageManager storage(file.Path(), 4096, false, true);
        cStageBoxMIDIManager manager(cStageBoxMIDIManager::kObjectName, nullptr, &storage, nullptr);
        system.DeliverAll();
        EXPECT_EQ(manager.GetMIDIChannel(), 11);
        PostToObject(system, manager, cMIDIManager::kBaseChannelParameter, {4});
        EXPECT_EQ(manager.GetMIDIChannel(), 4);
    }
    {
        cNonVolatileStorageManager storage(file.Path(), 4096, false, true);
        cStageBoxMIDIManager manager(cStageBoxMIDIManager::kObjectName, nullptr, &storage, nullptr);
        system.DeliverAll();
        EXPECT_EQ(manager.GetMIDIChannel(), 4) << "kept over a restart";
        PostToObject(system, manager, cMIDIManager::kBaseChannelParameter, {12});
        EXPECT_EQ(manager.GetMIDIChannel(), 0);
        EXPECT_TRUE(system.Log().HasError("MIDI Channel Out of range"));
    }
}

} // namespace
