#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/Strips/StripAuxChannel.h"
#include "Surface/Core/Strips/StripFXReturnChannel.h"
#include "Surface/Core/Strips/StripGroupChannel.h"
#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

sMixerConfigurationSettings WithMainMode(eMainMixMode mode, UBYTE monoMatrices = 2, UBYTE stereoMatrices = 1)
{
    sMixerConfigurationSettings mixer = SurfaceModelMixerConfiguration();
    mixer.mMainMixMode = mode;
    mixer.mNumberOfMonoMatrices = monoMatrices;
    mixer.mNumberOfStereoMatrices = stereoMatrices;
    return mixer;
}

sInputConfigurationSettings AllPairs(bool stereo)
{
    sInputConfigurationSettings inputs;
    for (UBYTE& pair : inputs.mIsStereo)
        pair = stereo ? 1 : 0;
    return inputs;
}

// The mix assignments of the surface's strips through their store protocol, on a surface root
// with the rack's objects stood in.
class MixAssignmentsTest : public ::testing::Test
{
protected:
    void Build(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs = {})
    {
        mModel.reset();
        mModel = std::make_unique<cSurfaceModel>(UNIT_TYPE_VARO_A, mixer, inputs);
        mRequester = std::make_unique<cRecordingNetObject>("Mix Assignments Requester", 0x10);
        mModel->Deliver();
    }
    cMixAssignmentsCopyPasteResetManager& Manager() const
    {
        return *mModel->Surface().GetMixAssignmentsCopyPasteResetManager();
    }
    template <class Strip>
    Strip& StripOf(eChannelStripType type, UBYTE number) const
    {
        return dynamic_cast<Strip&>(*mModel->Strip(type, number));
    }
    std::pair<UWORD, std::vector<UBYTE>> Read(eChannelStripType type, UBYTE number)
    {
        return LastReplyOf(
            RequestFromObject(mModel->System(), Manager(), M_ALL_GET_CURRENT_STORE, {UBYTE(type), number}, *mRequester));
    }
    // Pastes a read record onto a channel as the copy, paste and reset manager does.
    void Paste(const std::vector<UBYTE>& record, eChannelStripType type, UBYTE number)
    {
        std::vector<UBYTE> message = {record[0], UBYTE(type), number};
        message.insert(message.end(), record.begin() + 1, record.end());
        mModel->Post(Manager(), M_ALL_SET_CURRENT_STORE, message);
    }
    void Reset(eChannelStripType type, UBYTE number)
    {
        mModel->Post(Manager(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {UBYTE(type), number});
    }

    std::unique_ptr<cSurfaceModel> mModel;
    std::unique_ptr<cRecordingNetObject> mRequester;
};

TEST_F(MixAssignmentsTest, AnInputsRecordKeepsItsLengthWhateverTheMatrices)
{
    Build(WithMainMode(MAIN_MIX_MODE_LR, 0, 0));
    cStripInputChannel& input = StripOf<cStripInputChannel>(CST_INPUT, 0);
    input.SetMainAssign(true);
    input.SetDCAAssign(true, 2);
    input.SetAuxAssign(true, 5);
    auto [method, record] = Read(CST_INPUT, 0);
    ASSERT_EQ(method, M_REPLY_OK);
    ASSERT_EQ(record.size(), 744u);
    EXPECT_EQ((std::vector<UBYTE>(record.begin(), record.begin() + 3)), (std::vector<UBYTE>{2, CST_INPUT, 0}));
    EXPECT_EQ(record[3 + 64 + 5 * 5], 1) << "the send to mix 5";
    EXPECT_EQ(record[387], 1) << "the main block follows the sends";
    EXPECT_EQ(record[400 + 2], 1) << "the DCA block follows the main block";

    Build(SurfaceModelMixerConfiguration());
    EXPECT_EQ(Read(CST_INPUT, 0).second.size(), 744u);
    EXPECT_EQ(Read(CST_FX_RETURN, 3).second.size(), 744u);
}

TEST_F(MixAssignmentsTest, AGroupsRecordFollowsTheInputStrips)
{
    for (const auto& [stereo, length] : {std::pair<bool, size_t>{false, 163}, {true, 99}}) {
        Build(SurfaceModelMixerConfiguration(), AllPairs(stereo));
        EXPECT_EQ(Read(CST_MONO_GROUP, 0).second.size(), length);
        EXPECT_EQ(Manager().GetNumberOfInputStrips(), stereo ? 64 : 128);
    }
}

// A stereo pair is one input strip, named by its even channel; a group's record lists the input
// strips in that order, and a new configuration replaces the whole list.
TEST_F(MixAssignmentsTest, TheInputStripListFollowsTheStereoPairs)
{
    Build(SurfaceModelMixerConfiguration());
    sInputConfigurationSettings inputs;
    inputs.mIsStereo[0] = 1;
    inputs.mIsStereo[2] = 1;
    Manager().SetInputConfigurationSettings(inputs);
    EXPECT_EQ(Manager().GetNumberOfInputStrips(), 126);
    const auto& channels = Manager().GetInputStripChannels();
    EXPECT_EQ((std::vector<UBYTE>(channels.begin(), channels.begin() + 7)), (std::vector<UBYTE>{0, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(channels[125], 127);
    EXPECT_EQ(channels[126], 0) << "no strip past the last";

    StripOf<cStripGroupChannel>(CST_MONO_GROUP, 0).SetInputAssign(true, 3);
    const std::vector<UBYTE> record = Read(CST_MONO_GROUP, 0).second;
    ASSERT_EQ(record.size(), 3u + 126 + 32);
    EXPECT_EQ((std::vector<UBYTE>(record.begin() + 3, record.begin() + 6)), (std::vector<UBYTE>{0, 0, 1}));

    Manager().SetInputConfigurationSettings(AllPairs(false));
    EXPECT_EQ(Manager().GetNumberOfInputStrips(), 128);
    EXPECT_EQ(Manager().GetInputStripChannels()[127], 127);
}

TEST_F(MixAssignmentsTest, MainsAndMonitorsAreResetButNotRead)
{
    Build(SurfaceModelMixerConfiguration());
    EXPECT_EQ(Read(CST_MAIN, 0).first, M_REPLY_FAIL);
    EXPECT_EQ(Read(CST_MONO_WEDGE, 0).first, M_REPLY_FAIL);

    std::vector<cChannelStripControl*> strips = {mModel->Strip(CST_INPUT, 3), mModel->Strip(CST_MONO_AUX, 1),
                                                 mModel->Strip(CST_FX_RETURN, 0)};
    for (cChannelStripControl* strip : strips)
        strip->SetWedgeAssign(true);
    Reset(CST_MONO_WEDGE, 0);
    for (cChannelStripControl* strip : strips)
        EXPECT_FALSE(strip->GetWedgeAssign()) << strip->GetName();
}

TEST_F(MixAssignmentsTest, AnInputsRecordPastesOnAnFXReturnButNotOnAGroup)
{
    Build(SurfaceModelMixerConfiguration());
    StripOf<cStripInputChannel>(CST_INPUT, 0).SetGroupAssign(true, 1);
    const std::vector<UBYTE> record = Read(CST_INPUT, 0).second;
    Paste(record, CST_FX_RETURN, 2);
    EXPECT_TRUE(StripOf<cStripFXReturnChannel>(CST_FX_RETURN, 2).GetGroupAssign(1));

    Paste(record, CST_MONO_GROUP, 0);
    EXPECT_EQ(mModel->System().Log().CountErrors(
                  "Mix assignments for channel type 2 are not compatible with channel type 1"),
              1);
    std::vector<UBYTE> shortRecord(record.begin(), record.end() - 400);
    StripOf<cStripInputChannel>(CST_INPUT, 0).SetGroupAssign(false, 1);
    Paste(shortRecord, CST_FX_RETURN, 2);
    EXPECT_TRUE(StripOf<cStripFXReturnChannel>(CST_FX_RETURN, 2).GetGroupAssign(1)) << "refused whole";
    std::vector<UBYTE> otherVersion = record;
    otherVersion[0] = 1;
    Paste(otherVersion, CST_INPUT, 4);
    EXPECT_EQ(mModel->System().Log().CountErrors("Version number mismatch"), 1);
}

TEST_F(MixAssignmentsTest, TheMainMixModeChoosesTheMainFieldsAPasteApplies)
{
    for (eMainMixMode mode : {MAIN_MIX_MODE_LR_M, MAIN_MIX_MODE_LR}) {
        SCOPED_TRACE(int(mode));
        Build(WithMainMode(mode));
        cStripInputChannel& source = StripOf<cStripInputChannel>(CST_INPUT, 0);
        source.SetMainAssign(true);
        source.SetMainMonoAssign(true);
        source.SetMainPan(10);
        std::vector<UBYTE> record = Read(CST_INPUT, 0).second;
        record[3 + 64 + 320 + 5 * 3 + 6] = 1; // the LCR mode, which only 5.1 applies
        Paste(record, CST_INPUT, 2);
        const cStripInputChannel& target = StripOf<cStripInputChannel>(CST_INPUT, 2);
        EXPECT_TRUE(target.GetMainOn());
        EXPECT_EQ(target.GetMainMonoOn(), mode == MAIN_MIX_MODE_LR_M);
        EXPECT_EQ(target.GetMainPan(), 10);
        EXPECT_EQ(target.GetMainLCRMode(), 0);
    }
}

TEST_F(MixAssignmentsTest, ResetsSetTheDefaultsOfTheirKind)
{
    Build(WithMainMode(MAIN_MIX_MODE_NONE));
    cStripInputChannel& input = StripOf<cStripInputChannel>(CST_INPUT, 0);
    input.SetMainAssign(true);
    input.SetMainGain(0x7000);
    input.SetGroupAssign(true, 0);
    Reset(CST_INPUT, 0);
    EXPECT_FALSE(input.GetMainOn());
    EXPECT_FALSE(input.GetMainMonoOn());
    EXPECT_EQ(input.GetMainGain(), 0);
    EXPECT_EQ(input.GetMainPan(), 37);
    EXPECT_FALSE(input.GetGroupAssign(0));
    EXPECT_TRUE(input.GetAuxAssign(3));

    // The FX send of effect 2 takes nothing from its own return's legs.
    cStripAuxChannel& fxSend = StripOf<cStripAuxChannel>(CST_MONO_FX_SEND, 2);
    ASSERT_EQ(fxSend.GetFXChannelNumber(), 2);
    Reset(CST_MONO_FX_SEND, 2);
    for (UBYTE leg = 0; leg < NUMBER_OF_FX_RETURN_LEGS; ++leg)
        EXPECT_EQ(fxSend.GetFXReturnAuxAssign(leg), leg != 4 && leg != 5) << int(leg);
    EXPECT_EQ(fxSend.GetInputAuxPan(7), 37);
}

} // namespace

namespace {

// The Copy, Paste and Reset keys with a strip's Sel and Mix keys, on the surface root.
TEST(CopyPasteResetKeysTest, TheKeyPressedFirstOwnsTheSurfaceUntilReleased)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cNetObject& keys = model.Named("Copy Paste Reset Switch Interpreter");
    cRecordingNetObject& client = model.Listen(keys, {0x1002, 0x1018});
    model.Post(keys, 0x1015, {CST_INPUT, 0});
    EXPECT_TRUE(model.Heard(client, 0x1002).empty()) << "no task pending";

    const std::vector<std::pair<UWORD, UBYTE>> presses = {{0x1003, 1}, {0x1004, 1}, {0x1004, 0}, {0x1003, 0}};
    for (const auto& [key, state] : presses)
        model.Post(keys, key, {state});
    EXPECT_EQ(model.Heard(client, 0x1018), (std::vector<std::vector<UBYTE>>{{COPY_TASK}, {NO_TASK}}));

    model.Post(keys, 0x1005, {1});
    model.Post(keys, 0x1016, {CST_MONO_AUX, 2});
    EXPECT_EQ(model.Heard(client, 0x1002), (std::vector<std::vector<UBYTE>>{{MIX_ASSIGNMENTS_TARGET, CST_MONO_AUX, 2}}));
    model.Post(keys, 0x1005, {0});
    model.Post(keys, 0x101A, {GATE_TARGET, CST_INPUT, 0});
    EXPECT_EQ(model.Heard(client, 0x1002).size(), 1u);

    // A message on a parameter it only sends is reported, not dropped.
    model.Post(keys, 0x1010, {1});
    EXPECT_EQ(model.System().Log().CountErrors("Unknown Method: 4112"), 1);
}

} // namespace
