#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "TouchScreen/Forms/IO/InputMatrixPatching.h"
#include "TouchScreen/Forms/IO/OutputMatrixPatching.h"
#include "TouchScreen/Forms/IO/TieLinePatching.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckPatching.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <gtest/gtest.h>

// Sources print as (type, number) in failures.
void PrintTo(const sAudioSource& source, std::ostream* out)
{
    *out << "(" << int(source.mSourceType) << ", " << source.mSourceNumber << ")";
}

namespace {

// The offline rack and surface with the matrices' patching model: sockets by location and
// index, the sources feeding channels and outputs, and the rack's own patch tables. One system
// serves the suite: a case puts back every patch it makes (KeepPatch), and one that pairs inputs
// on the rack, which cannot cheaply be put back, leaves the next case a system of its own.
class MatrixPatchingTest : public cOfflineSuiteTest
{
protected:
    void KeepInputPatch(int input)
    {
        KeepPatch(Holder().GetAudioSendReceivePointManager()->GetReceivePoint(INPUT_CHANNEL_TARGET, UWORD(input)));
    }
    void KeepOutputPatch(cSocketProxy* output) { KeepPatch(output->GetMappedSocket()->GetReceivePoint()); }

    static cSocketProxy* Input(cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetInputSockets(location)->At(index);
    }
    static cSocketProxy* Output(cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetOutputSockets(location)->At(index);
    }
    static cChannel* InputChannel(int number) { return Channel(CST_INPUT, number); }
    static sAudioSource InputSourceOf(const cChannel* channel) { return channel->GetInputSource()->GetAudioSource(); }
    static sAudioSource VirtualSourceOf(const cChannel* channel)
    {
        return channel->GetVirtualInputSource()->GetAudioSource();
    }
    static sAudioSource FeedOf(const cSocketProxy* output)
    {
        return output->GetMappedSocket()->GetReceivePoint()->GetSendPoint()->GetAudioSource();
    }
    static const cChannelMapper* RackMapper()
    {
        return dynamic_cast<const cChannelMapper*>(RackObject(cChannelMapper::kObjectName));
    }
    // The rack makes the input pairs stereo, and the holder hears of it as in the program.
    void PairInputs(std::initializer_list<int> pairs)
    {
        LeaveANewSystem();
        sInputConfigurationSettings inputs;
        for (int pair : pairs)
            inputs.mIsStereo[pair] = 1;
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->SendInputConfigurationSetMessage(&inputs, false);
        Settle();
        System().PassReportsToTheHolder();
        Settle();
    }
};

const sAudioSource kUnassigned{SOURCE_MUTED_CHANNEL, 0};

TEST_F(MatrixPatchingTest, InputPatchReachesTheRackAndReadsBack)
{
    KeepInputPatch(0);
    cChannel* input1 = InputChannel(0);
    cSocketProxy* socket3 = Input(cSocket::LOC_KORVO_LOCAL, 2);
    ASSERT_NE(input1, nullptr);
    ASSERT_NE(socket3->GetMappedSocket(), nullptr);

    cInputMatrixPatching::Assign(input1, socket3, true);
    Settle();
    EXPECT_TRUE(cInputMatrixPatching::CrosspointAssigned(input1, socket3));
    EXPECT_FALSE(cInputMatrixPatching::CrosspointAssigned(input1, Input(cSocket::LOC_KORVO_LOCAL, 3)));
    EXPECT_EQ(cInputMatrixPatching::LookupChannelAssignment(input1, "lookupChannelAssignment"), socket3);
    EXPECT_EQ(InputSourceOf(input1), socket3->GetMappedSocket()->GetSendPoint()->GetAudioSource());
    ASSERT_NE(RackMapper(), nullptr);
    EXPECT_EQ(RackMapper()->InputPatch(0), InputSourceOf(input1));
    EXPECT_EQ(cInputMatrixPatching::LookupAssignmentString(input1),
              socket3->GetMappedSocket()->GetSendPoint()->GetDescription());

    // Asking again for the state it is in changes nothing and counts as done.
    EXPECT_TRUE(cInputMatrixPatching::AssignForSquish(1, 0, 5, 2, true));
    EXPECT_TRUE(cInputMatrixPatching::CrosspointAssigned(input1, socket3));

    // A tap on the patched crosspoint unpatches the channel.
    cInputMatrixPatching::Assign(input1, socket3, false);
    Settle();
    EXPECT_EQ(InputSourceOf(input1), kUnassigned);
    EXPECT_EQ(RackMapper()->InputPatch(0), kUnassigned);
    EXPECT_EQ(cInputMatrixPatching::LookupChannelAssignment(input1, "lookupChannelAssignment"), nullptr);
    EXPECT_TRUE(cInputMatrixPatching::LookupAssignmentString(input1).isEmpty());
}

TEST_F(MatrixPatchingTest, InputScriptRefusesWhatTheModelDoesNotHave)
{
    struct sCase
    {
        unsigned mType, mIndex, mLocation, mSocket;
    };
    const sCase refused[] = {
        {1, 128, 5, 0},   // past the last input
        {1, 0, 8, 0},     // the personal monitoring sockets are outputs
        {17, 0, 5, 0},    // past the last strip type
        {0, 0, 5, 0},     // no strip
        {2, 256, 5, 0},   // a number a strip byte cannot hold must not wrap onto group 1
        {13, 0, 5, 0},    // a DCA is no mix
        {1, 0, 15, 0},    // no location
        {1, 0, 999, 0},   // far outside the locations
        {1, 0, 1, 0},     // the headphones have no inputs
        {1, 0, 5, 64},    // Korvo local has 64 inputs
        {1, 0, 12, 2},    // USB has two
    };
    KeepInputPatch(127);
    const sAudioSource input1Before = InputSourceOf(InputChannel(0));
    const sAudioSource group1Before = InputSourceOf(Channel(CST_MONO_GROUP, 0));
    for (const sCase& c : refused) {
        EXPECT_FALSE(cInputMatrixPatching::AssignForSquish(c.mType, c.mIndex, c.mLocation, c.mSocket, true))
            << c.mType << ", " << c.mIndex << ", " << c.mLocation << ", " << c.mSocket;
    }
    EXPECT_EQ(InputSourceOf(InputChannel(0)), input1Before);
    EXPECT_EQ(InputSourceOf(Channel(CST_MONO_GROUP, 0)), group1Before);

    EXPECT_TRUE(cInputMatrixPatching::AssignForSquish(1, 127, 12, 1, true));
    EXPECT_TRUE(cInputMatrixPatching::CrosspointAssigned(InputChannel(127), Input(cSocket::LOC_SURFACE_USB, 1)));
}

TEST_F(MatrixPatchingTest, StereoInputTakesAPairFromItsFirstSocket)
{
    PairInputs({0});
    cChannel* left = InputChannel(0);
    cChannel* right = InputChannel(1);
    ASSERT_TRUE(left->IsStereo());
    cSocketProxy* socket3 = Input(cSocket::LOC_KORVO_LOCAL, 2);
    cSocketProxy* socket4 = Input(cSocket::LOC_KORVO_LOCAL, 3);

    // A tap on the pair's second socket, asked through the right leg.
    cInputMatrixPatching::Assign(right, socket4, true);
    Settle();
    EXPECT_EQ(InputSourceOf(left), socket3->GetMappedSocket()->GetSendPoint()->GetAudioSource());
    EXPECT_EQ(InputSourceOf(right), socket4->GetMappedSocket()->GetSendPoint()->GetAudioSource());
    EXPECT_EQ(RackMapper()->InputPatch(1), InputSourceOf(right));
    EXPECT_EQ(cInputMatrixPatching::LookupAssignmentString(left),
              QStringLiteral("Left: %1\nRight: %2")
                  .arg(socket3->GetMappedSocket()->GetSendPoint()->GetDescription(),
                       socket4->GetMappedSocket()->GetSendPoint()->GetDescription()));

    // A drag asking to patch the pair where it is already leaves it patched.
    EXPECT_TRUE(cInputMatrixPatching::AssignForSquish(1, 0, 5, 3, true));
    cInputMatrixPatching::Assign(left, socket4, true);
    Settle();
    EXPECT_TRUE(cInputMatrixPatching::CrosspointAssigned(left, socket3));

    cInputMatrixPatching::Assign(left, socket3, false);
    Settle();
    EXPECT_EQ(InputSourceOf(left), kUnassigned);
    EXPECT_EQ(InputSourceOf(right), kUnassigned);
}

TEST_F(MatrixPatchingTest, OutputScriptsPatchNamedSourcesAndRefuseTheRest)
{
    KeepOutputPatch(Output(cSocket::LOC_KORVO_LOCAL, 0));
    KeepOutputPatch(Output(cSocket::LOC_KORVO_LOCAL, 1));
    KeepOutputPatch(Output(cSocket::LOC_KORVO_AUVO, 39));
    // FX unit 16's second output to Korvo local output 1.
    EXPECT_TRUE(cOutputMatrixPatching::AssignRackFXForSquish(31, 5, 0, true));
    Settle();
    const sAudioSource fx16Right{SOURCE_FX_RETURN, 31};
    cSocketProxy* local1 = Output(cSocket::LOC_KORVO_LOCAL, 0);
    EXPECT_EQ(FeedOf(local1), fx16Right);
    EXPECT_EQ(RackMapper()->StoredSource(LOCAL_OUTPUT_TARGET, 0), fx16Right);
    cAudioSendPoint* fxSource = Holder().GetAudioSendReceivePointManager()->GetSendPoint(SOURCE_FX_RETURN, 31);
    EXPECT_TRUE(cOutputMatrixPatching::FedBy(fxSource, local1));

    EXPECT_TRUE(cOutputMatrixPatching::AssignForSquish(1, 4, 5, 1, true));
    EXPECT_EQ(FeedOf(Output(cSocket::LOC_KORVO_LOCAL, 1)), (sAudioSource{SOURCE_DIRECT_OUT, 4}));
    EXPECT_TRUE(cOutputMatrixPatching::AssignPAFLOutForSquish(1, 8, 39, true));
    EXPECT_EQ(FeedOf(Output(cSocket::LOC_KORVO_AUVO, 39)), (sAudioSource{SOURCE_PAFL, 1}));

    // Unpatching a socket unpatches it whatever fed it.
    EXPECT_TRUE(cOutputMatrixPatching::AssignForSquish(2, 0, 5, 0, false));
    EXPECT_EQ(FeedOf(local1), kUnassigned);

    struct sCase
    {
        unsigned mType, mIndex, mLocation, mSocket;
    };
    const sCase refused[] = {
        {6, 0, 5, 2},   {7, 0, 5, 2},  {12, 0, 5, 2}, {13, 0, 5, 2}, {16, 0, 5, 2}, {0, 0, 5, 2},
        {17, 0, 5, 2},  {1, 128, 5, 2}, {1, 0, 5, 32}, {1, 0, 14, 0}, {1, 0, 15, 0}, {2, 999, 5, 2},
    };
    const sAudioSource output3Before = FeedOf(Output(cSocket::LOC_KORVO_LOCAL, 2));
    for (const sCase& c : refused) {
        EXPECT_FALSE(cOutputMatrixPatching::AssignForSquish(c.mType, c.mIndex, c.mLocation, c.mSocket, true))
            << c.mType << ", " << c.mIndex << ", " << c.mLocation << ", " << c.mSocket;
    }
    EXPECT_FALSE(cOutputMatrixPatching::AssignPAFLOutForSquish(2, 5, 2, true));
    EXPECT_FALSE(cOutputMatrixPatching::AssignRackFXForSquish(32, 5, 2, true));
    EXPECT_FALSE(cOutputMatrixPatching::AssignRackFXForSquish(0, 5, 32, true));
    EXPECT_EQ(FeedOf(Output(cSocket::LOC_KORVO_LOCAL, 2)), output3Before);
}

TEST_F(MatrixPatchingTest, TieLineFeedsAnOutputStraightFromAnInput)
{
    cSocketProxy* input1 = Input(cSocket::LOC_KORVO_LOCAL, 0);
    cSocketProxy* output3 = Output(cSocket::LOC_KORVO_LOCAL, 2);
    KeepOutputPatch(output3);
    KeepOutputPatch(Output(cSocket::LOC_KORVO_LOCAL, 3));
    EXPECT_TRUE(cTieLinePatching::AssignForSquish(5, 0, 5, 2, true));
    Settle();
    EXPECT_TRUE(output3->GetMappedSocket()->TieLineAssigned());
    EXPECT_EQ(cTieLinePatching::FeedingInput(output3), input1);
    EXPECT_TRUE(cTieLinePatching::CrosspointAssigned(input1, output3));
    EXPECT_FALSE(cTieLinePatching::CrosspointAssigned(Input(cSocket::LOC_KORVO_LOCAL, 1), output3));
    EXPECT_EQ(RackMapper()->StoredSource(LOCAL_OUTPUT_TARGET, 2), (sAudioSource{SOURCE_LOCAL_INPUT, 0}));

    // An output fed by a channel is no tie line.
    EXPECT_TRUE(cOutputMatrixPatching::AssignForSquish(1, 0, 5, 3, true));
    EXPECT_EQ(cTieLinePatching::FeedingInput(Output(cSocket::LOC_KORVO_LOCAL, 3)), nullptr);

    const sAudioSource output1Before = FeedOf(Output(cSocket::LOC_KORVO_LOCAL, 0));
    EXPECT_FALSE(cTieLinePatching::AssignForSquish(5, 64, 5, 0, true));
    EXPECT_FALSE(cTieLinePatching::AssignForSquish(5, 0, 5, 32, true));
    EXPECT_FALSE(cTieLinePatching::AssignForSquish(1, 0, 5, 0, true));
    EXPECT_FALSE(cTieLinePatching::AssignForSquish(5, 0, 15, 0, true));
    EXPECT_EQ(FeedOf(Output(cSocket::LOC_KORVO_LOCAL, 0)), output1Before);

    EXPECT_TRUE(cTieLinePatching::Assign(Input(cSocket::LOC_KORVO_LOCAL, 5), output3, false));
    EXPECT_EQ(FeedOf(output3), kUnassigned);
}

TEST_F(MatrixPatchingTest, AnFXSendAskedForAVirtualCrosspointIsTracedAndAnswered)
{
    cChannel send(sChannelStripKey{CST_MONO_FX_SEND, 0}, false);
    ASSERT_TRUE(send.IsFXSend());
    cSocketProxy* virtual1 = Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 0);
    const char* trace = "cQuickVirtualSoundCheckMatrix:CrosspointAssigned incorrectly asking an FX for GetInputSource";
    cRecordingEventLogger log;
    EXPECT_FALSE(cVirtualSoundCheckPatching::CrosspointAssigned(&send, virtual1));
    EXPECT_EQ(log.CountErrors(trace), 1);
    // The matrix's row form asks twice over.
    EXPECT_FALSE(cVirtualSoundCheckPatching::CrosspointAssigned(&send, virtual1, 2));
    EXPECT_EQ(log.CountErrors(trace), 3);
}

TEST_F(MatrixPatchingTest, VirtualSocketFeedsOneChannelAndPairsTakeTwo)
{
    PairInputs({2});
    cChannel* mono1 = InputChannel(0);
    const sAudioSource liveBefore = InputSourceOf(mono1);
    cChannel* mono2 = InputChannel(1);
    cChannel* pairLeft = InputChannel(4);
    cChannel* pairRight = InputChannel(5);
    ASSERT_TRUE(pairLeft->IsStereo());
    cSocketProxy* virtual5 = Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 4);
    cSocketProxy* virtual6 = Input(cSocket::LOC_VIRTUAL_SOUND_CHECK, 5);
    ASSERT_NE(virtual6->GetMappedSocket(), nullptr);

    cVirtualSoundCheckPatching::Assign(mono1, virtual5, true);
    cVirtualSoundCheckPatching::Assign(mono2, virtual6, true);
    EXPECT_TRUE(cVirtualSoundCheckPatching::CrosspointAssigned(mono1, virtual5));

    // The pair tapped at virtual socket 6 takes 5 and 6 from the channels that had them.
    cVirtualSoundCheckPatching::Assign(pairLeft, virtual6, true);
    Settle();
    EXPECT_EQ(VirtualSourceOf(pairLeft), virtual5->GetMappedSocket()->GetSendPoint()->GetAudioSource());
    EXPECT_EQ(VirtualSourceOf(pairRight), virtual6->GetMappedSocket()->GetSendPoint()->GetAudioSource());
    EXPECT_EQ(VirtualSourceOf(mono1), kUnassigned);
    EXPECT_EQ(VirtualSourceOf(mono2), kUnassigned);
    EXPECT_EQ(cVirtualSoundCheckPatching::LookupChannelAssignment(pairLeft, "lookupChannelAssignment"), virtual5);
    EXPECT_EQ(cVirtualSoundCheckPatching::LookupAssignmentString(pairLeft),
              QStringLiteral("Left: %1\nRight: %2")
                  .arg(virtual5->GetMappedSocket()->GetSendPoint()->GetDescription(),
                       virtual6->GetMappedSocket()->GetSendPoint()->GetDescription()));

    // Patching the pair where it is already leaves it alone.
    cVirtualSoundCheckPatching::Assign(pairRight, virtual6, true);
    EXPECT_TRUE(cVirtualSoundCheckPatching::CrosspointAssigned(pairLeft, virtual5));

    // A mono input taking socket 6 breaks the pair: it loses socket 5 too.
    cVirtualSoundCheckPatching::Assign(mono1, virtual6, true);
    Settle();
    EXPECT_EQ(VirtualSourceOf(mono1), virtual6->GetMappedSocket()->GetSendPoint()->GetAudioSource());
    EXPECT_EQ(VirtualSourceOf(pairLeft), kUnassigned);
    EXPECT_EQ(VirtualSourceOf(pairRight), kUnassigned);

    cVirtualSoundCheckPatching::Assign(mono1, virtual6, false);
    EXPECT_EQ(VirtualSourceOf(mono1), kUnassigned);
    EXPECT_EQ(cVirtualSoundCheckPatching::LookupChannelAssignment(mono1, "lookupChannelAssignment"), nullptr);
    // The live input source is another thing altogether.
    EXPECT_EQ(InputSourceOf(mono1), liveBefore);
}

} // namespace
