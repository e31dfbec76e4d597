#include "KVNet/Core/KVNetMethods.h"
#include "StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"
#include "StageBox/Core/MIDI/SceneCustomMIDI.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;
using tMessages = std::vector<tBytes>;

// The rack's MIDI producers linked to its MIDI Manager as the rack root links them; what the
// manager passes on is what every MIDI destination gets.
class MIDIProducersTest : public ::testing::Test
{
protected:
    MIDIProducersTest()
        : mManager(cStageBoxMIDIManager::kObjectName, nullptr, nullptr, nullptr)
        , mSceneMIDI(cStageBoxMIDIManager::kObjectName)
        , mOutput(mSystem, mManager)
        , mRequester("Scene Manager Stand-in", 1)
    {
        AddListener(mSystem, mMediator, cMIDIMMCMediatorNetObj::kMMCMessageParameter, mManager,
                    cMIDIManager::kOffNodeMIDIParameter, false);
        AddListener(mSystem, mManager, cMIDIManager::kBaseChannelParameter, mMediator,
                    cMIDIMMCMediatorNetObj::kDeviceIDParameter, true);
        mOutput.Clear();
    }

    cKVNetTestSystem mSystem;
    cStageBoxMIDIManager mManager;
    cMIDIMMCMediatorNetObj mMediator;
    cSceneCustomMIDI mSceneMIDI;
    cMIDIOutput mOutput;
    cRecordingNetObject mRequester;
};

TEST_F(MIDIProducersTest, TransportSwitchesSendMachineControlToTheBaseChannelsDevice)
{
    EXPECT_EQ(mMediator.GetDeviceID(), 11) << "the device follows the base channel";
    const std::pair<UWORD, UBYTE> switches[] = {{0x1000, 0x02}, {0x1001, 0x09}, {0x1002, 0x01},
                                                {0x1003, 0x04}, {0x1004, 0x05}, {0x1005, 0x06}};
    for (const auto& switchAndCommand : switches) {
        PostToObject(mSystem, mMediator, switchAndCommand.first, {1});
        PostToObject(mSystem, mMediator, switchAndCommand.first, {0});
        EXPECT_EQ(mOutput.Messages(), (tMessages{{0xF0, 0x7F, 0x0B, 0x06, switchAndCommand.second, 0xF7}}))
            << "pressed sends, released does not: 0x" << std::hex << switchAndCommand.first;
        mOutput.Clear();
    }

    PostToObject(mSystem, mMediator, cMIDIMMCMediatorNetObj::kDeviceIDParameter, {20});
    EXPECT_EQ(mMediator.GetDeviceID(), 0);
    EXPECT_TRUE(mSystem.Log().HasError("MIDI Channel Out of range"));
}

TEST_F(MIDIProducersTest, ARecalledSceneSendsItsMIDIEveryTime)
{
    for (UWORD method : {UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), UWORD(M_ALL_SET_CURRENT_STORE)})
        PostToObject(mSystem, mSceneMIDI, method, {1, 2, 0xC0, 0x05});
    EXPECT_EQ(mOutput.Messages(), (tMessages{{0xC0, 0x05}, {0xC0, 0x05}}));

    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, mSceneMIDI, M_ALL_GET_CURRENT_STORE, {}, mRequester)),
              (std::make_pair(UWORD(M_REPLY_OK), tBytes{1, 2, 0xC0, 0x05})));
}

TEST_F(MIDIProducersTest, ARefusedOrEmptyRecordSendsNothing)
{
    PostToObject(mSystem, mSceneMIDI, M_ALL_SET_CURRENT_STORE, {1, 2, 0xC0, 0x05});
    mOutput.Clear();
    tBytes tooLong = {1, 51};
    tooLong.resize(2 + 51, 0x90);
    const tBytes refused[] = {{2, 2, 0xC0, 0x05}, tooLong, {1, 3, 0xC0, 0x05}, {1, 0}, {}};
    for (const tBytes& record : refused)
        PostToObject(mSystem, mSceneMIDI, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_TRUE(mOutput.Messages().empty());
    EXPECT_TRUE(mSystem.Log().HasError("cSceneCustomMIDI::SetStatus() - Mismatched version numbers: 2"));
    EXPECT_TRUE(mSystem.Log().HasError("Length 51 greater max allowed MIDI string length"));
    EXPECT_EQ(mSceneMIDI.GetLength(), 0) << "the empty record was taken";
}

TEST_F(MIDIProducersTest, EditingTheStringSendsNothingUntilTheSceneIsRecalled)
{
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, mSceneMIDI, M_ALL_GET_CURRENT_STORE, {}, mRequester)),
              (std::make_pair(UWORD(M_REPLY_OK), tBytes{1, 0})));
    PostToObject(mSystem, mSceneMIDI, cSceneCustomMIDI::kSetStringMethod, {3, 0xB0, 0x07, 0x64, 0x00, 0x2A});
    EXPECT_TRUE(mOutput.Messages().empty());
    EXPECT_EQ(LastReplyOf(RequestFromObject(mSystem, mSceneMIDI, M_ALL_GET_CURRENT_STORE, {}, mRequester)),
              (std::make_pair(UWORD(M_REPLY_OK), tBytes{1, 3, 0xB0, 0x07, 0x64})))
        << "the scene number after the string is not part of it";
}

} // namespace
