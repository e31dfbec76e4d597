#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "tests/QRVCommon/TouchScreen/Patching/AudioPointTestParent.h"
#include "tests/QRVCommon/TouchScreen/Patching/SocketTestContext.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using S = cSocket;

// A preamp as the rack holds it: its phantom power flag (0x1003) is one byte, sent to its links
// and, when a link asks, to the new object.
class cPreampStandIn : public cRecordingNetObject
{
public:
    static constexpr UWORD kPhantomPower = 0x1003;

    explicit cPreampStandIn(const char* name)
        : cRecordingNetObject(name, 4)
    {
    }
    ~cPreampStandIn() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod != kPhantomPower) {
            cRecordingNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        cKVNetMessage message(1);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mMethod = destinationMethod;
        message.SetDataBufferUBYTE(UBYTE(Value(3)), 0);
        SyscallSendMessage(message);
    }
    // The engineer switches it on the unit.
    void SetPhantomPower(bool on)
    {
        cMessagesPollLocker pollLock;
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = GetHandle();
        message.mDestination = GetHandle();
        message.mMethod = kPhantomPower;
        message.SetDataBufferUBYTE(on ? 1 : 0, 0);
        SyscallSendMessage(message);
    }
};

class SocketTest : public ::testing::Test
{
protected:
    SocketTest() { mContext.SetPointManager(&mManager); }

    std::unique_ptr<cSocket> Input(eAudioSourceType type, int number, S::eSocketLocation location, int index,
                                   S::eSocketType connector = S::SOCKET_XLR)
    {
        return std::make_unique<cSocket>(type, number, location, index, connector);
    }
    std::unique_ptr<cSocket> Output(eAudioTargetType type, int number, S::eSocketLocation location, int index,
                                    S::eSocketType connector = S::SOCKET_XLR)
    {
        return std::make_unique<cSocket>(type, number, location, index, connector);
    }

    cKVNetTestSystem mSystem;
    cAudioSendReceivePointManager mManager;
    cSocketTestContext mContext;
    std::vector<std::string> mLog;
};

TEST(SocketLocationTest, TheLocationTableGivesCountsPortsAndOwnership)
{
    struct sRow
    {
        S::eSocketLocation mLocation;
        int mInputs, mOutputs;
        bool mReal;
        int mPort;
    };
    const sRow rows[] = {
        {S::LOC_SURFACE_LOCAL, 12, 14, false, 0},   {S::LOC_SURFACE_HEADPHONES, 0, 2, false, 0},
        {S::LOC_SURFACE_IO_PORT_B, 128, 128, false, 4}, {S::LOC_KORVO_LOCAL, 64, 32, true, 0},
        {S::LOC_KORVO_AUVO, 0, 40, true, 0},        {S::LOC_KORVO_IO_PORT_A, 128, 128, true, 0},
        {S::LOC_KORVO_IO_PORT_C, 128, 128, true, 2}, {S::LOC_SURFACE_USB, 2, 2, false, 0},
        {S::LOC_KORVO_VLX_MAIN, 306, 306, true, 0}, {S::LOC_VIRTUAL_SOUND_CHECK, 128, 0, true, 5},
    };
    for (const sRow& row : rows) {
        SCOPED_TRACE(int(row.mLocation));
        EXPECT_EQ(S::GetNumberOfSockets(S::Input, row.mLocation), row.mInputs);
        EXPECT_EQ(S::GetNumberOfSockets(S::Output, row.mLocation), row.mOutputs);
        EXPECT_EQ(S::IsLocationReal(row.mLocation), row.mReal);
        EXPECT_EQ(S::LocationToIOPort(row.mLocation), row.mPort);
    }
    const std::vector<std::pair<int, S::eSocketLocation>> ports = {
        {0, S::LOC_KORVO_IO_PORT_A}, {2, S::LOC_KORVO_IO_PORT_C}, {3, S::LOC_SURFACE_IO_PORT_A},
        {5, S::LOC_VIRTUAL_SOUND_CHECK}, {-1, S::NUMBER_OF_SOCKET_LOCATIONS}, {6, S::NUMBER_OF_SOCKET_LOCATIONS}};
    for (const auto& [port, location] : ports)
        EXPECT_EQ(S::IOPortToLocation(port), location) << port;
}

TEST(SocketLocationTest, ABadDirectionOrLocationGivesNoSocketsWithATrace)
{
    cRecordingEventLogger logger;
    EXPECT_EQ(S::GetNumberOfSockets(S::eDirection(2), S::LOC_SURFACE_LOCAL), 0);
    EXPECT_TRUE(logger.HasError("Unhandled socket location (0) in GetNumberOfSockets"));
    const int traces = logger.CountErrors("GetNumberOfSockets");
    EXPECT_EQ(S::GetNumberOfSockets(S::eDirection(2), S::LOC_KORVO_VLX_MAIN), 306) << "as many each way";
    EXPECT_EQ(logger.CountErrors("GetNumberOfSockets"), traces);
    EXPECT_EQ(S::GetNumberOfSockets(S::Input, S::NUMBER_OF_SOCKET_LOCATIONS), 0);
    EXPECT_TRUE(logger.HasError("Unhandled socket location (15) in GetNumberOfSockets"));
}

TEST_F(SocketTest, OnlySocketsWithTheSettingGetASwitch)
{
    auto analogueOut = Output(VELOX_OUTPUT_TARGET, 7, S::LOC_SURFACE_LOCAL, 7);
    auto digitalOut = Output(VELOX_OUTPUT_TARGET, 8, S::LOC_SURFACE_LOCAL, 8, S::SOCKET_AES);
    EXPECT_TRUE(analogueOut->HasPolaritySwitch());
    EXPECT_TRUE(analogueOut->HasPolarity()) << "while it exists";
    EXPECT_EQ(analogueOut->GetPolarityParam(), 0x1007);
    EXPECT_FALSE(digitalOut->HasPolaritySwitch());
    EXPECT_FALSE(digitalOut->HasPolarity());
    digitalOut->setPolarity(true);
    EXPECT_FALSE(digitalOut->Polarity()) << "nothing to set";

    QSignalSpy hasPolarity(analogueOut.get(), &cSocket::HasPolarityChanged);
    analogueOut->setExists(false);
    EXPECT_FALSE(analogueOut->HasPolarity());
    analogueOut->SetSocketType(S::SOCKET_XLR);
    EXPECT_EQ(hasPolarity.count(), 1) << "the same type again only reapplies the rule";

    auto velox = Input(SOURCE_VELOX_INPUT, 3, S::LOC_KORVO_VLX_MAIN, 3);
    EXPECT_FALSE(velox->HasPhantomPowerSwitch());
    auto auvo = Output(AUVO_OUTPUT_TARGET, 5, S::LOC_KORVO_AUVO, 5);
    EXPECT_TRUE(auvo->HasStereoLinkSwitch());
    EXPECT_FALSE(auvo->HasPolaritySwitch());
    auto local = Input(SOURCE_KORVO_INPUT, 0, S::LOC_KORVO_LOCAL, 0);
    EXPECT_TRUE(local->HasPhantomPowerSwitch());
    EXPECT_TRUE(local->HasPreamp());
    EXPECT_FALSE(local->HasPolaritySwitch());

    // Each switch is a polled switch object under its own name.
    for (const char* name : {"Socket Polarity Inverted 0 7", "SocketAuvo Stereo Link 5", "Socket Phantom Power 5 0"}) {
        const cNetObject* object = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->IsTickScanned()) << name;
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Socket Polarity Inverted 0 8"), nullptr);
}

TEST_F(SocketTest, PhantomPowerReachesThePreampAndFollowsItBack)
{
    mContext.mRackPrefix = "";
    cPreampStandIn preamp("StageBox Analogue Input, Number 01");
    auto socket = Input(SOURCE_KORVO_INPUT, 0, S::LOC_KORVO_LOCAL, 0);
    ASSERT_STREQ(socket->GetPreampName(), "StageBox Analogue Input, Number 01");
    mSystem.Tick(2);

    QSignalSpy changed(socket.get(), &cSocket::PhantomPowerChanged);
    socket->setPhantomPower(true);
    mSystem.Tick(2);
    EXPECT_EQ(preamp.Value(3), 1);

    preamp.SetPhantomPower(false);
    mSystem.DeliverAll();
    EXPECT_FALSE(socket->PhantomPower());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toBool());

    // Linked only while the connector exists; the preamp's value comes first when it returns.
    socket->setExists(false);
    mSystem.Tick(2);
    preamp.SetPhantomPower(true);
    mSystem.DeliverAll();
    EXPECT_FALSE(socket->PhantomPower());
    socket->setExists(true);
    mSystem.Tick(2);
    EXPECT_TRUE(socket->PhantomPower());
}

TEST_F(SocketTest, ExpanderCardsDecideWhichSocketsExist)
{
    std::vector<std::unique_ptr<cSocket>> outputs;
    std::vector<std::unique_ptr<cSocket>> inputs;
    for (int i = 0; i < 32; ++i) {
        outputs.push_back(Output(LINX_12_OUTPUT_TARGET, i, S::LOC_KORVO_Q_SNAKE_12, i));
        inputs.push_back(Input(SOURCE_LINX_12_INPUT, i, S::LOC_KORVO_Q_SNAKE_12, i));
    }
    EXPECT_FALSE(outputs[3]->Exists()) << "until the expander reports";

    // A fixed unit with 16 inputs and 8 outputs per group of 16.
    for (int i = 0; i < 32; ++i) {
        outputs[i]->QSnakeDeviceChanged(true, 9);
        inputs[i]->QSnakeDeviceChanged(true, 9);
    }
    for (int index : {3, 19})
        EXPECT_TRUE(outputs[index]->Exists()) << index;
    for (int index : {10, 26}) {
        EXPECT_FALSE(outputs[index]->Exists()) << index;
        EXPECT_TRUE(outputs[index]->OtherTypeFitted()) << index;
    }
    for (const auto& input : inputs)
        EXPECT_TRUE(input->Exists());
    EXPECT_EQ(outputs[3]->GetSlotType(), S::QSnake1608Slot);

    inputs[0]->QSnakeDeviceChanged(false, 1);
    EXPECT_FALSE(inputs[0]->Exists());
    EXPECT_FALSE(inputs[0]->OtherTypeFitted()) << "an absent device fits nothing and shows nothing";
    EXPECT_EQ(inputs[0]->GetSlotType(), S::QSnakeInputSlot);

    inputs[1]->QSnakeDeviceChanged(true, 3);
    ASSERT_EQ(inputs[1]->GetSocketType(), S::SOCKET_AES);
    cRecordingEventLogger logger;
    inputs[1]->QSnakeDeviceChanged(true, 7);
    EXPECT_TRUE(logger.HasError("Unrecognised QSnake card ID: 0x07"));
    EXPECT_FALSE(inputs[1]->Exists());
    EXPECT_TRUE(inputs[1]->OtherTypeFitted());
    EXPECT_EQ(inputs[1]->GetSlotType(), S::QSnakeInputSlot) << "kept";
    EXPECT_EQ(inputs[1]->GetSocketType(), S::SOCKET_AES) << "kept";
}

TEST_F(SocketTest, TheAssignmentsTextListsEveryTargetAndMarksTheUnowned)
{
    auto socket = Input(SOURCE_KORVO_INPUT, 4, S::LOC_KORVO_LOCAL, 4);
    cTestAudioPointParent channel(AUDIO_POINT_PARENT_CHANNEL, mLog);
    channel.ClaimChildTarget(INPUT_CHANNEL_TARGET, 0, &mManager, false);
    QSignalSpy text(socket.get(), &cSocket::AssignmentsDescriptionChanged);

    mManager.PerformTasks({mManager.CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 0, SOURCE_KORVO_INPUT, 4),
                           mManager.CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 1, SOURCE_KORVO_INPUT, 4)});
    const QString owned = mManager.GetReceivePoint(INPUT_CHANNEL_TARGET, 0)->GetDescription();
    const QString unowned = mManager.GetReceivePoint(INPUT_CHANNEL_TARGET, 1)->GetDescription();
    EXPECT_EQ(socket->GetAssignmentsDescription(), owned + "\n" + unowned + " (Unavailable)\n");
    EXPECT_GE(text.count(), 1);
    EXPECT_TRUE(socket->Assigned());
    EXPECT_FALSE(socket->IsAssignedInvalid()) << "one target is owned";
    EXPECT_EQ(socket->GetAudioPointParentType(), AUDIO_POINT_PARENT_CHANNEL);

    channel.ReleaseAllReceivePoints();
    mManager.PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 2, SOURCE_KORVO_INPUT, 4);
    EXPECT_TRUE(socket->IsAssignedInvalid()) << "no target is owned";

    // Only a virtual soundcheck source: nothing to show.
    mManager.PerformTaskUnassignSendPoint(SOURCE_KORVO_INPUT, 4);
    mManager.PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_TARGET, 0, SOURCE_KORVO_INPUT, 4);
    EXPECT_TRUE(socket->GetAssignmentsDescription().isEmpty());
}

TEST_F(SocketTest, AnOutputShowsItsSourceAndASurfaceSocketShowsNothing)
{
    auto output = Output(KORVO_OUTPUT_TARGET, 2, S::LOC_KORVO_LOCAL, 2);
    auto tieLine = Input(SOURCE_KORVO_INPUT, 9, S::LOC_KORVO_LOCAL, 9);
    EXPECT_FALSE(output->Assigned());
    EXPECT_EQ(output->GetAssignmentsDescription(), mManager.GetDefaultSendPoint()->GetDescription());

    mManager.PerformTask(output->CreateSetOutputSourceTask(tieLine->GetSendPoint()));
    EXPECT_TRUE(output->Assigned());
    EXPECT_TRUE(output->TieLineAssigned());
    EXPECT_EQ(output->GetTieLineSocket(), tieLine.get());
    EXPECT_EQ(tieLine->GetTieLineSocket(), output.get());
    EXPECT_EQ(output->GetAssignmentsDescription(), tieLine->GetSendPoint()->GetDescription());

    cPAFLObject pafl(nullptr, 3, &mManager);
    mManager.PerformTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 2, SOURCE_PAFL_OUTPUT, 3);
    EXPECT_EQ(output->GetPAFLObject(), &pafl);
    EXPECT_EQ(output->GetTieLineSocket(), nullptr);

    mManager.PerformTaskSetTargetToHaveSource(KORVO_OUTPUT_TARGET, 2, SOURCE_KORVO_INPUT, 10);
    EXPECT_EQ(output->GetAssignmentsDescription(),
              mManager.GetSendPoint(SOURCE_KORVO_INPUT, 10)->GetDescription() + " (Unavailable)");
    EXPECT_TRUE(output->IsAssignedInvalid());

    auto surface = Input(SOURCE_VELOX_INPUT, 0, S::LOC_SURFACE_LOCAL, 0);
    QSignalSpy text(surface.get(), &cSocket::AssignmentsDescriptionChanged);
    mManager.PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_TARGET, 0, SOURCE_VELOX_INPUT, 0);
    surface->UpdateAssignmentsDescription();
    EXPECT_EQ(text.count(), 0);
    EXPECT_EQ(surface->GetSendPoint(), mManager.GetDefaultSendPoint()) << "the surface's sockets own no point";
}

} // namespace
