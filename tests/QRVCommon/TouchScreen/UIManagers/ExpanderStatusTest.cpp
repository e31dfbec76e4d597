#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QSnakeDeviceStatus.h"
#include "QRVCommon/TouchScreen/UIManagers/QSnakeUtils.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A device's status record as the unit's expander status object sends it.
std::vector<UBYTE> Record(bool present, UBYTE boardId, std::vector<UBYTE> cards = {0, 0, 0, 0})
{
    std::vector<UBYTE> record(cQSnakeStatusManager::kRecordLength, 0);
    record[9] = present ? 1 : 0;
    record[10] = boardId;
    for (size_t slot = 0; slot < 4; ++slot)
        record[22 + slot] = cards[slot];
    return record;
}

std::vector<int> Numbers(const QList<cSocket*>& sockets)
{
    std::vector<int> numbers;
    for (const cSocket* socket : sockets)
        numbers.push_back(socket->GetNumber());
    return numbers;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

class ExpanderStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUIManagerHolder::Instance()->SetUIOptionCardManager(&mCards);
        mManager = std::make_unique<cTouchScreenQSnakeStatusManager>(
            nullptr, QSNAKE_LOCATION_IO_PORT_1, "Korvo I/O Port 1 QSnake Status",
            QList<cSocket::eSocketLocation>{cSocket::LOC_KORVO_IO_PORT_A}, &mSockets);
    }
    void TearDown() override
    {
        mManager.reset();
        cUIManagerHolder::DeleteInstance();
    }
    void Report(UBYTE device, const std::vector<UBYTE>& record)
    {
        PostToObject(mSystem, *mManager, UWORD(PARAMETER_BASE + device), record);
    }
    std::vector<int> Inputs(UBYTE device) const
    {
        return Numbers(mManager->GetSocketsForDevice(device, cSocket::Input));
    }

    cKVNetTestSystem mSystem;
    cUIOptionCardManager mCards;
    cSocketManager mSockets;
    std::unique_ptr<cTouchScreenQSnakeStatusManager> mManager;
};

TEST_F(ExpanderStatusTest, EachLinkDeviceOwnsItsPartOfTheSockets)
{
    EXPECT_EQ(Inputs(0), Range(0, 31)) << "primary absent";
    EXPECT_TRUE(Inputs(1).empty());
    Report(0, Record(true, 0));
    EXPECT_EQ(Inputs(0), Range(0, 31)) << "a modular primary";
    EXPECT_TRUE(Inputs(1).empty());
    Report(0, Record(true, 4));
    EXPECT_EQ(Inputs(0), Range(0, 15)) << "a fixed model";
    EXPECT_EQ(Inputs(1), Range(16, 31));
    EXPECT_EQ(Inputs(2), Range(32, 63)) << "an absent primary keeps its whole link";
    EXPECT_EQ(Inputs(6), Range(96, 127)) << "the last link of the port";

    cRecordingEventLogger logger;
    EXPECT_EQ(Inputs(8).size(), 128u) << "a hub keeps the whole list";
    EXPECT_TRUE(logger.HasError("Unknown or invalid QSnake port"));
}

TEST_F(ExpanderStatusTest, APresentDeviceMakesItsSocketsExistBehindKnownCards)
{
    Report(0, Record(true, 0, {1, 0, 5, 77}));
    const QList<cSocket*> sockets = mSockets.GetSockets(cSocket::LOC_KORVO_IO_PORT_A, cSocket::Input);
    EXPECT_EQ(sockets[7]->GetSlotType(), cSocket::QSnakeEmptySlot) << "sockets are told on the manager's thread, queued";
    cRecordingEventLogger logger;
    QCoreApplication::processEvents();
    EXPECT_TRUE(sockets[7]->Exists());
    EXPECT_EQ(sockets[7]->GetSlotType(), cSocket::QSnakeInputSlot);
    EXPECT_FALSE(sockets[8]->Exists()) << "slot 1 holds no card";
    EXPECT_TRUE(sockets[16]->Exists()) << "an analogue input card of the other kind";
    EXPECT_FALSE(sockets[24]->Exists());
    // Presence, board and cards changed: three updates of slot 3's 8 inputs and 8 outputs.
    EXPECT_EQ(logger.CountErrors("Unrecognised QSnake card ID: 0x4D"), 48);
    EXPECT_EQ(mManager->GetDeviceStatusObject(QSNAKE_DEVICE_0)->GetNumberOfChannels(cSocket::Output), 32);

    Report(0, Record(false, 0, {1, 0, 5, 77}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(sockets[7]->Exists());
    EXPECT_EQ(mManager->GetDeviceStatusObject(QSNAKE_DEVICE_0)->GetNumberOfChannels(cSocket::Input), 0);
}

TEST_F(ExpanderStatusTest, AHubAppearingTellsThePortNotTheSockets)
{
    std::vector<std::string> order;
    cQSnakeDeviceStatus* hub = mManager->GetDeviceStatusObject(QSNAKE_DEVICE_8);
    QObject::connect(hub, &cQSnakeDeviceStatus::PresentChanged, [&](bool) { order.push_back("present"); });
    QObject::connect(&mCards, &cUIOptionCardManager::NotifyVeloxOptionCardTxFormatChanged,
                     [&](UBYTE port) { order.push_back("port " + std::to_string(port)); });
    QObject::connect(mManager.get(), &cTouchScreenQSnakeStatusManager::HasLinxHubsConnectedChanged,
                     [&] { order.push_back("hubs"); });
    Report(8, Record(true, 0xFF));
    EXPECT_EQ(order, std::vector<std::string>({"present", "port 0", "hubs"}));
    EXPECT_TRUE(mManager->HasLinxHubsConnected());
}

TEST_F(ExpanderStatusTest, OnlyAChangeOfRedundantModeIsSignalled)
{
    QSignalSpy redundant(mManager->GetDeviceStatusObject(QSNAKE_DEVICE_5), &cQSnakeDeviceStatus::RedundantModeChanged);
    PostToObject(mSystem, *mManager, cTouchScreenQSnakeStatusManager::kRedundantMode, {1});
    PostToObject(mSystem, *mManager, cTouchScreenQSnakeStatusManager::kRedundantMode, {2});
    EXPECT_EQ(redundant.count(), 1);
    EXPECT_TRUE(mManager->IsRedundantMode());
}

// The forms follow a firmware update queued, by the state's own type; a repeated state is no
// change.
TEST_F(ExpanderStatusTest, UpdateStatesReachTheFormsQueued)
{
    qRegisterMetaType<eUpdateState>();
    std::vector<eUpdateState> states;
    QObject form;
    QObject::connect(mManager->GetDeviceStatusObject(QSNAKE_DEVICE_2), &cQSnakeDeviceStatus::UpdateStateChanged,
                     &form, [&](eUpdateState state) { states.push_back(state); }, Qt::QueuedConnection);
    for (UBYTE state : {1, 2, 2, 3, 0, 4}) {
        std::vector<UBYTE> record = Record(true, 0);
        record[14] = state;
        Report(2, record);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(states, (std::vector<eUpdateState>{FIRMWARE_UPDATE_STARTED, FIRMWARE_UPDATE_STARTED_AGAIN,
                                                  FIRMWARE_UPDATE_COMPLETE, FIRMWARE_UPDATE_NONE,
                                                  FIRMWARE_UPDATE_FAILED}));
    EXPECT_EQ(mManager->GetDeviceStatus(2).mUpdateState, FIRMWARE_UPDATE_FAILED);
}

TEST(QSnakeUtilsTest, TextsOfLocationsDevicesAndCards)
{
    EXPECT_EQ(QSnakeUtils::GetQSnakePortDescription(QSNAKE_LOCATION_RACK, QSNAKE_DEVICE_4), "Korvo Linx 3/4 Primary");
    EXPECT_EQ(QSnakeUtils::GetQSnakeDeviceString(QSNAKE_LOCATION_SURFACE, QSNAKE_DEVICE_0), "Linx 5/6 Primary");
    EXPECT_EQ(QSnakeUtils::GetQSnakeDeviceString(QSNAKE_LOCATION_IO_PORT_2, QSNAKE_DEVICE_9), "Linx Hub 2");
    EXPECT_EQ(QSnakeUtils::GetQSnakeCardDescription(8), "Card not recognised");
    EXPECT_EQ(QSnakeUtils::GetQSnakeCardDescription(10), "Linxc IO");
    EXPECT_EQ(QSnakeUtils::GetIOPortNumberForQSnakeLocation(QSNAKE_LOCATION_SURFACE_IO_PORT_5), 4);
    cRecordingEventLogger logger;
    EXPECT_EQ(QSnakeUtils::GetIOPortNumberForQSnakeLocation(QSNAKE_LOCATION_SURFACE), 0);
    EXPECT_EQ(QSnakeUtils::GetQSnakeLocationString(eQSnakeLocation(7)), "Unknown");
    EXPECT_EQ(QSnakeUtils::GetQSnakeDeviceString(QSNAKE_LOCATION_RACK, QSNAKE_DEVICE_UNKNOWN), "Unknown");
    EXPECT_TRUE(logger.HasError("Linx Port is not on an I/O Port"));
    EXPECT_TRUE(logger.HasError("Invalid QSnake Location"));
    EXPECT_TRUE(logger.HasError("Invalid QSnake Port"));
}

} // namespace
