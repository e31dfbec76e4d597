#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "tests/QRVCommon/TouchScreen/Patching/SocketTestContext.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using S = cSocket;

std::vector<int> NotExisting(const QList<cSocket*>& sockets)
{
    std::vector<int> indexes;
    for (const cSocket* socket : sockets)
        if (!socket->Exists())
            indexes.push_back(socket->GetSocketIndex());
    return indexes;
}

// One manager for the suite: it makes every socket of the system, and each test puts back what it
// changes.
class SocketManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sSystem = new cKVNetTestSystem;
        sPoints = new cAudioSendReceivePointManager;
        sContext = new cSocketTestContext;
        sContext->SetPointManager(sPoints);
        sManager = new cSocketManager;
    }
    static void TearDownTestSuite()
    {
        delete sManager;
        delete sContext;
        delete sPoints;
        delete sSystem;
    }

    static cKVNetTestSystem* sSystem;
    static cAudioSendReceivePointManager* sPoints;
    static cSocketTestContext* sContext;
    static cSocketManager* sManager;
};

cKVNetTestSystem* SocketManagerTest::sSystem = nullptr;
cAudioSendReceivePointManager* SocketManagerTest::sPoints = nullptr;
cSocketTestContext* SocketManagerTest::sContext = nullptr;
cSocketManager* SocketManagerTest::sManager = nullptr;

TEST_F(SocketManagerTest, EveryLocationHoldsItsSocketsInIndexOrder)
{
    int inputs = 0;
    int outputs = 0;
    for (int l = 0; l < S::NUMBER_OF_SOCKET_LOCATIONS; ++l) {
        const auto location = S::eSocketLocation(l);
        for (S::eDirection direction : {S::Input, S::Output}) {
            const QList<cSocket*> sockets = sManager->GetSockets(location, direction);
            // The headphones have a location and two outputs, but no sockets.
            const int expected =
                location == S::LOC_SURFACE_HEADPHONES ? 0 : S::GetNumberOfSockets(direction, location);
            ASSERT_EQ(sockets.size(), expected) << l << " " << direction;
            for (int i = 0; i < sockets.size(); ++i) {
                EXPECT_EQ(sockets[i]->GetSocketIndex(), i);
                EXPECT_EQ(sockets[i]->GetLocation(), location);
                EXPECT_EQ(sockets[i]->GetDirection(), direction);
            }
            (direction == S::Input ? inputs : outputs) += sockets.size();
        }
    }
    EXPECT_EQ(inputs, 1248);
    EXPECT_EQ(outputs, 1130);
    EXPECT_EQ(int(sManager->GetAllSockets().size()), inputs + outputs);
    EXPECT_TRUE(sManager->GetInputSockets(S::LOC_KORVO_AUVO).isEmpty());
    EXPECT_TRUE(sManager->GetOutputSockets(S::LOC_VIRTUAL_SOUND_CHECK).isEmpty());

    // The surface's sockets are numbered by their Velox channel.
    EXPECT_EQ(sManager->GetInputSockets(S::LOC_SURFACE_IO_PORT_A)[0]->GetNumber(), 44);
    EXPECT_EQ(sManager->GetOutputSockets(S::LOC_SURFACE_USB)[1]->GetNumber(), 305);
    EXPECT_EQ(sManager->GetIOPortOutputSockets(4), sManager->GetOutputSockets(S::LOC_SURFACE_IO_PORT_B));
    EXPECT_TRUE(sManager->GetIOPortInputSockets(5).isEmpty());
}

TEST_F(SocketManagerTest, RackSocketsOwnTheirPointsAndFewSocketsHaveSwitches)
{
    const cSocket* local = sManager->GetInputSockets(S::LOC_KORVO_LOCAL)[12];
    EXPECT_EQ(local->GetSendPoint(), sPoints->GetSendPoint(SOURCE_KORVO_INPUT, 12));
    EXPECT_EQ(sPoints->GetSendPoint(SOURCE_VELOX_INPUT, 300)->GetParent(),
              static_cast<const cAudioSendPointParent*>(sManager->GetInputSockets(S::LOC_KORVO_VLX_MAIN)[300]));
    EXPECT_EQ(sPoints->GetReceivePoint(AUVO_OUTPUT_TARGET, 39)->GetParentType(), AUDIO_POINT_PARENT_SOCKET);

    int withSwitch = 0;
    for (const cSocket* socket : sManager->GetAllSockets())
        if (socket->HasPhantomPowerSwitch() || socket->HasPolaritySwitch() || socket->HasStereoLinkSwitch())
            ++withSwitch;
    // Preamps: 8 surface and 64 rack local, 32 + 64 expander and 640 I/O port inputs (every port
    // counts as an expander link without cards); polarity: 8 + 32 local, 32 + 64 expander and 640
    // I/O port outputs; the 40 Auvo links. No switch for the Velox, USB and soundcheck sockets.
    EXPECT_EQ(withSwitch, (8 + 64 + 96 + 640) + (8 + 32 + 96 + 640) + 40);
    for (const cSocket* socket : sManager->GetInputSockets(S::LOC_KORVO_VLX_MAIN))
        ASSERT_FALSE(socket->HasPhantomPowerSwitch());
}

TEST_F(SocketManagerTest, ACompactSurfaceLacksSomeLocalConnectors)
{
    cSocketTestContext compact;
    compact.SetSurfaceConnectors({6, 6, 2, 2});
    // Without a point manager: the suite's manager owns the rack's points.
    cSocketManager manager;
    EXPECT_EQ(NotExisting(manager.GetInputSockets(S::LOC_SURFACE_LOCAL)), (std::vector<int>{6, 7, 10, 11}));
    EXPECT_EQ(NotExisting(manager.GetOutputSockets(S::LOC_SURFACE_LOCAL)), (std::vector<int>{6, 7, 10, 11, 12, 13}));
    EXPECT_TRUE(NotExisting(sManager->GetInputSockets(S::LOC_SURFACE_LOCAL)).empty());
    sContext->Install(sContext);
}

TEST_F(SocketManagerTest, AnIOPortIsSizedToItsCard)
{
    const QList<cSocket*> inputs = sManager->GetInputSockets(S::LOC_KORVO_IO_PORT_B);
    const QList<cSocket*> outputs = sManager->GetOutputSockets(S::LOC_KORVO_IO_PORT_B);
    sManager->SetIOPortSizeAndAES(1, 64, 32, 0, true);
    for (const cSocket* socket : inputs) {
        const bool used = socket->GetSocketIndex() < 64;
        ASSERT_EQ(socket->Exists(), used) << socket->GetSocketIndex();
        ASSERT_EQ(socket->IsSocketOutOfRange(), !used) << socket->GetSocketIndex();
        if (used) {
            ASSERT_EQ(socket->GetSocketType(), S::SOCKET_AES);
        }
    }
    for (const cSocket* socket : outputs)
        ASSERT_EQ(socket->Exists(), socket->GetSocketIndex() < 32) << socket->GetSocketIndex();
    EXPECT_TRUE(outputs[40]->IsSocketOutOfRange());

    sManager->SetIOPortSizeAndAES(1, 0, 0, 0, false);
    for (const QList<cSocket*>& sockets : {inputs, outputs})
        for (const cSocket* socket : sockets) {
            ASSERT_FALSE(socket->Exists());
            ASSERT_FALSE(socket->IsSocketOutOfRange());
        }

    sManager->SetIOPortSizeAndAES(6, 8, 8, 0, false);
    EXPECT_TRUE(NotExisting(sManager->GetInputSockets(S::LOC_KORVO_IO_PORT_A)).size() == 128u) << "no such port";
}

TEST_F(SocketManagerTest, RecordSendsAreMarkedOnOnePortAtATime)
{
    const auto marked = [] {
        std::vector<std::pair<UBYTE, int>> marks;
        for (UBYTE port = 0; port < 5; ++port)
            for (const cSocket* socket : sManager->GetIOPortOutputSockets(port))
                if (socket->IsVirtualRecordSendActive())
                    marks.push_back({port, socket->GetSocketIndex()});
        return marks;
    };
    sManager->SetVirtualRecordSends(3, 0, 16, true);
    std::vector<std::pair<UBYTE, int>> expected;
    for (int j = 0; j < 16; ++j)
        expected.push_back({3, j});
    EXPECT_EQ(marked(), expected);

    QSignalSpy cleared(sManager->GetIOPortOutputSockets(3)[0], &cSocket::virtualRecordSendActiveChanged);
    sManager->SetVirtualRecordSends(3, 0, 16, false);
    EXPECT_TRUE(marked().empty());
    sManager->SetVirtualRecordSends(7, 0, 16, true);
    EXPECT_TRUE(marked().empty()) << "no such port";
    EXPECT_EQ(cleared.count(), 1);
}

TEST_F(SocketManagerTest, SourceListsOfferEverySocketAndEveryPair)
{
    const sRepresentedData& velox = sManager->GetKorvoMainVLXInputSocketsRepresentedData(true);
    ASSERT_EQ(velox.mCount, 153);
    EXPECT_EQ(velox.mValues[152], 304);
    EXPECT_EQ(velox.mTexts[152], "305/306");
    const sRepresentedData& usb = sManager->GetSurfaceUSBInputSocketsRepresentedData(true);
    ASSERT_EQ(usb.mCount, 1);
    EXPECT_EQ(usb.mValues[0], 0);
    EXPECT_EQ(usb.mTexts[0], "1/2");
    const sRepresentedData& local = sManager->GetSurfaceInputSocketsRepresentedData(false);
    ASSERT_EQ(local.mCount, 12);
    EXPECT_EQ(local.mValues[11], 11);
    EXPECT_EQ(local.mTexts[11], "12");
    EXPECT_EQ(sManager->GetKorvoQSnake34InputSocketsRepresentedData(true).mCount, 16);
    EXPECT_EQ(sManager->GetKorvoIOPortCInputSocketsRepresentedData(false).mCount, 128);

    const sRepresentedData& fallback = sManager->GetDefaultRepresentedData(false);
    EXPECT_EQ(&fallback, &sManager->GetDefaultRepresentedData(true));
    ASSERT_EQ(fallback.mCount, 1);
    EXPECT_EQ(fallback.mTexts[0], "Invalid");
}

TEST_F(SocketManagerTest, LookupsOutsideTheListsAnswerNothing)
{
    cRecordingEventLogger logger;
    EXPECT_TRUE(sManager->GetSockets(S::LOC_KORVO_LOCAL, S::eDirection(2)).isEmpty());
    EXPECT_TRUE(logger.HasError("Invalid direction"));
    EXPECT_EQ(sManager->GetSocket({S::Output, S::LOC_KORVO_LOCAL, 31}), sManager->GetOutputSockets(S::LOC_KORVO_LOCAL)[31]);
    EXPECT_EQ(sManager->GetSocket({S::Output, S::LOC_KORVO_LOCAL, 32}), nullptr);
    EXPECT_EQ(sManager->GetInputSocket({S::Input, S::LOC_KORVO_AUVO, 0}), nullptr);
    EXPECT_EQ(sManager->GetSocket({S::Input, S::NUMBER_OF_SOCKET_LOCATIONS, 0}), nullptr);
    EXPECT_EQ(logger.CountErrors("socket"), 3);
}

} // namespace
