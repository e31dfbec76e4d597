#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/PAFLIORow.h"
#include "TouchScreen/Forms/IO/SocketIORow.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

TEST(IORowTables, SortStripTypesIntoTheMatricesGroupings)
{
    struct sCase
    {
        int mStripType;
        ePatchScreenGroupings mInput;
        ePatchScreenGroupings mOutput;
        eAudioSourceType mSource;
    };
    const sCase cases[] = {
        {CST_NONE, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
        {CST_INPUT, PATCH_GROUPING_INPUT_CHANNELS, PATCH_GROUPING_IP_DIRECT_OUT, SOURCE_DIRECT_OUT},
        {CST_MONO_GROUP, PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_OUT, SOURCE_MONO_GROUP},
        {CST_STEREO_AUX, PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_OUT, SOURCE_STEREO_AUX},
        {CST_MONO_FX_SEND, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
        {CST_MAIN, PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_OUT, SOURCE_MAIN},
        {CST_UNUSED, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
        {CST_STEREO_MATRIX, PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_OUT, SOURCE_STEREO_MATRIX},
        {CST_FX_RETURN, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
        {CST_DCA, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
        {CST_MONO_WEDGE, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_PAFL_OUT, SOURCE_MONO_WEDGE},
        {CST_STEREO_IEM, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_PAFL_OUT, SOURCE_STEREO_IEM},
        {CST_MIDI_STRIP, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
        {200, PATCH_GROUPING_NO_INPUT, PATCH_GROUPING_NONE, SOURCE_MUTED_CHANNEL},
    };
    for (const sCase& c : cases) {
        const auto type = eChannelStripType(c.mStripType);
        EXPECT_EQ(cIORow::GetInputPatchDestinationType(type), c.mInput) << c.mStripType;
        EXPECT_EQ(cIORow::GetOutputPatchSourceType(type), c.mOutput) << c.mStripType;
        EXPECT_EQ(cIORow::TranslateChannelStripTypeToAudioSourceType(type), c.mSource) << c.mStripType;
    }
}

TEST(IORowTables, NameEachGroupingThatIsATab)
{
    const char* const names[] = {"Input Channels", "Mix Ext In", "PAFL",          "",
                                 "Mix Out",        "Rack FX",    "PAFL",          "Ip Direct Out",
                                 "Socket Source",  "",           ""};
    for (int grouping = 0; grouping <= 10; ++grouping)
        EXPECT_EQ(cIORow::GetChannelTypeName(ePatchScreenGroupings(grouping)), names[grouping]) << grouping;
    EXPECT_EQ(cIORow::GetChannelTypeName(ePatchScreenGroupings(-1)), "");
}

// The rows are each case's own, so one offline system serves the suite. A case that patches
// puts the patch back as it found it (KeepPatch); the one that sends the rack another mixer
// configuration, which remakes the channels and cannot cheaply be put back, leaves the next case
// a system of its own.
class IORowTest : public cOfflineSuiteTest
{
protected:
    static cChannelManager* Channels() { return Holder().GetChannelManager(); }
    static cSocketProxy* KorvoLocalInput(int index)
    {
        return Holder().GetSocketProxyManager()->GetInputSockets(cSocket::LOC_KORVO_LOCAL)->At(index);
    }
    static cSocketProxy* KorvoLocalOutput(int index)
    {
        return Holder().GetSocketProxyManager()->GetOutputSockets(cSocket::LOC_KORVO_LOCAL)->At(index);
    }
    static cAudioSendPoint* Unassigned() { return Holder().GetAudioSendReceivePointManager()->GetDefaultSendPoint(); }

    // A mixer configuration sent to the rack's identity as the set-up form sends it.
    void SendMixerConfiguration(const sMixerConfigurationSettings& settings)
    {
        const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
        cKVNetMessage message(UWORD(length + 1));
        settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        cRKBoxTestRack& rack = System().Rack();
        PostToObject(rack.System(), *rack.Root().GetIdentification(), cRKIdentification::kSetMixerConfiguration,
                     std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + length + 1));
        rack.DeliverAll();
        System().PassReportsToTheHolder();
        Settle();
    }
};

TEST_F(IORowTest, AStereoInputPairShowsOneRowHeaderButTwoLegs)
{
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[0] = 1;
    Channels()->NewInputConfiguration(pairs);
    Settle();
    cChannel* left = Channels()->GetAllInputChannels()[0];
    cChannel* right = Channels()->GetAllInputChannels()[1];
    ASSERT_TRUE(left->IsStereo());

    for (ePatchingMatrixType matrix : {PATCHING_MATRIX_INPUT, PATCHING_MATRIX_OUTPUT}) {
        cChannelIORow leftRow(left, matrix);
        cChannelIORow rightRow(right, matrix);
        EXPECT_TRUE(leftRow.IsStereo() && rightRow.IsStereo()) << matrix;
        EXPECT_TRUE(leftRow.IsVisible()) << matrix;
        EXPECT_FALSE(rightRow.IsVisible()) << "the left leg's header stands for the pair";
        EXPECT_TRUE(leftRow.IsLeftHandSide());
        EXPECT_FALSE(rightRow.IsLeftHandSide());
        EXPECT_NE(leftRow.GetPart(), rightRow.GetPart()) << "the output matrix labels each leg";
        EXPECT_EQ(leftRow.SourceType(), SOURCE_DIRECT_OUT);
        EXPECT_EQ(rightRow.SourceNumber(), 1);
        EXPECT_EQ(leftRow.GetRaw(), left);
    }
    EXPECT_EQ(cChannelIORow(left, PATCHING_MATRIX_INPUT).Grouping(), PATCH_GROUPING_INPUT_CHANNELS);
    EXPECT_EQ(cChannelIORow(left, PATCHING_MATRIX_OUTPUT).Grouping(), PATCH_GROUPING_IP_DIRECT_OUT);
    EXPECT_EQ(cChannelIORow(left, PATCHING_MATRIX_VIRTUAL_SOUND_CHECK).Grouping(), PATCH_GROUPING_INPUT_CHANNELS);
    EXPECT_EQ(cChannelIORow(left, PATCHING_MATRIX_TIE_LINE).Grouping(), PATCH_GROUPING_NONE);

    // The pair splitting again makes the right leg a row of its own.
    cChannelIORow rightRow(right, PATCHING_MATRIX_INPUT);
    QSignalSpy stereo(&rightRow, &cIORow::StereoChanged);
    Channels()->NewInputConfiguration(sInputConfigurationSettings{});
    Settle();
    EXPECT_GE(stereo.count(), 1);
    EXPECT_TRUE(rightRow.IsVisible());
}

// Only the input matrix's rows follow the input patch; the output matrix's rows of the same
// channel are never "assigned".
TEST_F(IORowTest, AnInputChannelRowFollowsItsPatchFromASocket)
{
    cChannel* input = Channels()->GetAllInputChannels()[4];
    KeepPatch(Holder().GetAudioSendReceivePointManager()->GetReceivePoint(INPUT_CHANNEL_TARGET, 4));
    cChannelIORow inputRow(input, PATCHING_MATRIX_INPUT);
    cChannelIORow outputRow(input, PATCHING_MATRIX_OUTPUT);
    input->SetInputSource(Unassigned(), Unassigned());
    Settle();
    ASSERT_FALSE(inputRow.Assigned());
    EXPECT_EQ(inputRow.lookupAssignment(), nullptr);
    QSignalSpy inputAssigned(&inputRow, &cIORow::AssignedChanged);
    QSignalSpy outputAssigned(&outputRow, &cIORow::AssignedChanged);

    cSocketProxy* socket = KorvoLocalInput(2);
    input->SetInputSource(socket->GetMappedSocket()->GetSendPoint(), Unassigned());
    Settle();
    EXPECT_TRUE(inputRow.Assigned());
    EXPECT_GE(inputAssigned.count(), 1);
    EXPECT_EQ(inputRow.lookupAssignment(), socket);
    EXPECT_EQ(inputRow.AssignmentString(), socket->GetMappedSocket()->GetSendPoint()->GetDescription());
    EXPECT_FALSE(inputRow.AssignmentString().isEmpty());
    EXPECT_FALSE(outputRow.Assigned());
    EXPECT_EQ(outputRow.lookupAssignment(), nullptr);
    EXPECT_EQ(outputAssigned.count(), 0);
    EXPECT_EQ(inputRow.ChannelNumber(), input->GetChannelNumberString());
}

TEST_F(IORowTest, AnFXSendAskedForItsVirtualSourceIsReportedAndAnswered)
{
    cChannel send(sChannelStripKey{CST_MONO_FX_SEND, 0}, false);
    ASSERT_TRUE(send.IsFXSend());
    cRecordingEventLogger log;
    cChannelIORow row(&send, PATCHING_MATRIX_VIRTUAL_SOUND_CHECK);
    EXPECT_EQ(row.lookupAssignment(), nullptr);
    EXPECT_EQ(log.CountErrors("incorectly asking an FX for GetVirtualInputSource"), 1);
    EXPECT_EQ(row.Grouping(), PATCH_GROUPING_NONE);
}

TEST_F(IORowTest, TheRackFXTabHasTwoRowsPerUnitEachUnitInItsOwnHue)
{
    std::vector<std::unique_ptr<cFXUnitIORow>> rows;
    for (int unit = 0; unit < 16; ++unit)
        for (int output = 0; output < 2; ++output)
            rows.push_back(std::make_unique<cFXUnitIORow>(Holder().GetFXRack()->GetFXUnit(UBYTE(unit)), output));
    ASSERT_EQ(rows.size(), 32u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->SourceNumber(), i) << "FX unit outputs count two per unit";
        EXPECT_EQ(rows[i]->SourceType(), SOURCE_FX_RETURN);
        EXPECT_EQ(rows[i]->Grouping(), PATCH_GROUPING_RACK_FX);
        EXPECT_TRUE(rows[i]->IsVisible());
        EXPECT_EQ(rows[i]->GetColour(), rows[i & ~size_t(1)]->GetColour()) << "both outputs of a unit share its hue";
    }
    const cFXUnitIORow& last = *rows[31];
    EXPECT_EQ(last.GetName(), "Unit16 OP2");
    EXPECT_EQ(last.GetShortName(), "16:2");
    EXPECT_EQ(last.GetOutputName(), "OP2");
    EXPECT_EQ(last.GetColour().hue(), 143);
    EXPECT_EQ(last.GetColour().saturation(), 180);
    EXPECT_EQ(rows[2]->GetColour().hue(), 111);
    EXPECT_EQ(last.GetSendPoint(), Holder().GetFXRack()->GetFXUnit(15)->GetAudioSendPoint(1));
    EXPECT_EQ(last.GetNumberOfFXOuts(), 2);
    EXPECT_TRUE(last.GetUnitName().startsWith("16: "));

    // A new program tells both rows of the unit.
    cFXUnit* unit = Holder().GetFXRack()->GetFXUnit(15);
    QSignalSpy first(rows[30].get(), &cFXUnitIORow::UnitNameChanged);
    QSignalSpy second(rows[31].get(), &cFXUnitIORow::UnitNameChanged);
    QSignalSpy other(rows[0].get(), &cFXUnitIORow::UnitNameChanged);
    Q_EMIT unit->EFXUnitTypeChanged(unit);
    ASSERT_EQ(second.count(), 1);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(second.at(0).at(0).toString(), last.GetUnitName());
    EXPECT_EQ(last.GetUnitName(), "16: " + unit->GetSFXUnitType().mName);
}

// The output matrix's "PAFL" tab: every leg of the configured PAFL pairs and the three monitor
// channel legs.
TEST_F(IORowTest, ThePAFLTabHasBothLegsOfEachPairAndTheMonitors)
{
    std::vector<std::unique_ptr<cIORow>> rows;
    int pafl = 0;
    for (UBYTE index = 0; Holder().GetPAFLManager()->GetPAFLObject(index) != nullptr; ++index) {
        cPAFLObject* object = Holder().GetPAFLManager()->GetPAFLObject(index);
        if (object->IsValid())
            rows.push_back(std::make_unique<cPAFLIORow>(object, PATCHING_MATRIX_OUTPUT));
        ++pafl;
    }
    const size_t legs = rows.size();
    ASSERT_GT(legs, 0u);
    ASSERT_EQ(legs % 2, 0u);
    for (cChannel* monitor : Channels()->GetMonitorChannels())
        rows.push_back(std::make_unique<cChannelIORow>(monitor, PATCHING_MATRIX_OUTPUT));
    int inTab = 0;
    for (const auto& row : rows)
        inTab += row->Grouping() == PATCH_GROUPING_PAFL_OUT ? 1 : 0;
    EXPECT_EQ(inTab, int(legs) + 3);

    const auto& left = static_cast<cPAFLIORow&>(*rows[0]);
    const auto& right = static_cast<cPAFLIORow&>(*rows[1]);
    EXPECT_EQ(left.GetPart(), "L");
    EXPECT_EQ(right.GetPart(), "R");
    EXPECT_TRUE(left.IsStereo());
    EXPECT_EQ(right.SourceNumber(), 1);
    EXPECT_EQ(right.SourceType(), SOURCE_PAFL);
    EXPECT_EQ(left.AssignmentString(), "") << "no external input is patched in the output matrix";
    EXPECT_EQ(cPAFLIORow(Holder().GetPAFLManager()->GetPAFLObject(0), PATCHING_MATRIX_INPUT).Grouping(),
              PATCH_GROUPING_PAFL_EXT_IN);
    EXPECT_EQ(cPAFLIORow(Holder().GetPAFLManager()->GetPAFLObject(0), PATCHING_MATRIX_TIE_LINE).Grouping(),
              PATCH_GROUPING_NONE);
}

TEST_F(IORowTest, APAFLExternalInputShowsTheSocketFeedingIt)
{
    cPAFLObject* object = Holder().GetPAFLManager()->GetPAFLObject(0);
    cPAFLIORow row(object, PATCHING_MATRIX_INPUT);
    cSocketProxy* socket = KorvoLocalInput(6);
    cAudioSendReceivePointManager* points = Holder().GetAudioSendReceivePointManager();
    KeepPatch(points->GetReceivePoint(PAFL_EXTERNAL_INPUT_TARGET, object->GetIndex()));
    const cAudioSendPoint* source = socket->GetMappedSocket()->GetSendPoint();
    points->PerformTask(points->CreateTaskSetTargetToHaveSource(PAFL_EXTERNAL_INPUT_TARGET, object->GetIndex(),
                                                                source->GetSourceType(), source->GetSourceNumber()));
    Settle();
    ASSERT_TRUE(row.Assigned());
    EXPECT_EQ(row.lookupAssignment(), socket);
    EXPECT_EQ(row.AssignmentString(), socket->Name());
}

// Rows are made afresh on a configuration change: the groups' rows are gone from "Mix Ext In" and
// "Mix Out" once the rack has no groups.
TEST_F(IORowTest, AMixerConfigurationWithoutGroupsLeavesNoGroupRows)
{
    auto groupRows = [] {
        int rows = 0;
        for (cChannel* mix : Channels()->GetAllMixOutputChannels()) {
            const eChannelStripType type = mix->Key().mChannelStripType;
            const bool group = type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
            cChannelIORow input(mix, PATCHING_MATRIX_INPUT);
            cChannelIORow output(mix, PATCHING_MATRIX_OUTPUT);
            if (group && input.Grouping() == PATCH_GROUPING_MIX_EXT_IN && output.Grouping() == PATCH_GROUPING_MIX_OUT)
                ++rows;
        }
        return rows;
    };
    LeaveANewSystem();
    sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    ASSERT_GT(mixer.mNumberOfMonoGroups + mixer.mNumberOfStereoGroups, 0);
    EXPECT_GT(groupRows(), 0);

    mixer.mNumberOfMonoGroups = 0;
    mixer.mNumberOfStereoGroups = 0;
    SendMixerConfiguration(mixer);
    ASSERT_EQ(cProjectUIUtility::CurrentMixerConfiguration().mNumberOfMonoGroups, 0);
    EXPECT_EQ(groupRows(), 0);
}

TEST_F(IORowTest, ATieLineRowIsAnInputSocket)
{
    cSocketProxy* input = KorvoLocalInput(0);
    cSocketIORow row(input);
    EXPECT_EQ(row.GetName(), input->GetOwnSocket()->GetName());
    EXPECT_EQ(row.GetShortName(), "1");
    EXPECT_EQ(row.GetSocketIndex(), 0);
    EXPECT_EQ(row.GetColour(), QColor(255, 0, 0));
    EXPECT_EQ(row.Grouping(), PATCH_GROUPING_SOCKET_SOURCE);
    EXPECT_EQ(row.GetRaw(), input);

    cSocketProxy* output = KorvoLocalOutput(2);
    KeepPatch(output->GetMappedSocket()->GetReceivePoint());
    QList<sASRPMTask> tasks;
    KorvoLocalOutput(2)->AddSetOutputSourceTask(input->GetMappedSocket()->GetSendPoint(), tasks);
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_FALSE(cSocketIORow(KorvoLocalInput(0)).Assigned());
    Holder().GetAudioSendReceivePointManager()->PerformTasks(tasks);
    Settle();
    EXPECT_TRUE(row.Assigned());
    EXPECT_FALSE(cSocketIORow(KorvoLocalInput(1)).Assigned());
}

} // namespace
