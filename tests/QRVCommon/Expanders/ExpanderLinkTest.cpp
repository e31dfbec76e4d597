#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// One link as the rack builds it: driver, device manager and the link's net object, with the
// application settings in a folder of their own.
class ExpanderLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("VantorExpanderTest");
        QCoreApplication::setApplicationName("ExpanderLinkTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings().clear();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x1000, false, true);
        Build("Stagebox QSnake NetObject");
    }

    void Build(const char* name)
    {
        mManager.reset();
        mDriver.reset();
        mDriver = std::make_unique<cQSnakeDriver>(mUSB, name, *mStorage, 0x00012345, 33, false, false);
        mManager = std::make_unique<cQSnakeDeviceManager>(*mDriver, false, 0, nullptr, false);
        mDriver->SetDeviceManager(mManager.get());
        mSystem.DeliverAll();
    }

    static void WriteExpander(int number, bool connected, std::vector<int> cards)
    {
        QSettings settings;
        settings.setValue(QString("Linxa %1 Connected").arg(number), connected);
        for (int slot = 0; slot < int(cards.size()); ++slot)
            settings.setValue(QString("Linxa %1/Slot %2 CardId").arg(number).arg(slot), cards[size_t(slot)]);
    }

    std::vector<UBYTE> PublishedRecord(UBYTE position)
    {
        cRecordingNetObject listener("Expander Record Listener", 10);
        mSystem.DeliverAll();
        AddListener(mSystem, mDriver->GetNetObject(), UWORD(0x1015 + position), listener, 0x1000, true);
        const auto received = listener.ReceivedWithMethod(0x1000);
        return received.empty() ? std::vector<UBYTE>() : PayloadOf(received.back());
    }

    // A present device at the position, as discovery and Assign ID leave it.
    void PlaceDevice(UBYTE position, UBYTE modelCode, UBYTE modelRow, std::vector<UBYTE> cards = {1, 1, 1, 1})
    {
        sDiscoveredQSnakeDevice device;
        device.mState = 2;
        device.mModelCode = modelCode;
        device.mModelRow = modelRow;
        device.mDeviceID = position;
        device.mPosition = position;
        for (int slot = 0; slot < 4; ++slot)
            device.mCardTypes[slot] = cards[size_t(slot)];
        mManager->SetDeviceDetails(position, device);
    }

    // A device's message arriving: the poll header announcing it, the read, then its bytes.
    void Receive(std::vector<UBYTE> message)
    {
        const UBYTE header[4] = {0, 0, 0, UBYTE(message.size())};
        mManager->ProcessQSnakeReturnBytes(header, 4);
        ASSERT_TRUE(mManager->SetupUSBMessageIfRequired(false));
        std::vector<UBYTE> bytes(4, 0);
        bytes.insert(bytes.end(), message.begin(), message.end());
        mManager->ProcessQSnakeReturnBytes(bytes.data(), UBYTE(bytes.size()));
    }

    // Sends every pending message and gives the wire bytes of each, in order.
    std::vector<sQSnakeMessage> SendAll()
    {
        std::vector<sQSnakeMessage> sent = mManager->GetPendingMessages();
        while (mManager->SetupUSBMessageIfRequired(false)) {
        }
        return sent;
    }

    QTemporaryDir mSettingsFolder;
    cTemporaryStorageFile mFile;
    cKVNetTestSystem mSystem;
    cUSBManager mUSB{"/dev/test-usb"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cQSnakeDriver> mDriver;
    std::unique_ptr<cQSnakeDeviceManager> mManager;
};

TEST_F(ExpanderLink, DriverTablesKeepPadAndPhantomPowerPerGroupOfFour)
{
    EXPECT_EQ(mDriver->GetPPAndPadData(0), 0xAA) << "pad on, phantom power off on every input";
    EXPECT_EQ(mDriver->GetPPAndPadData(127), 0xAA);
    mDriver->SetPad(5, false);
    EXPECT_EQ(mDriver->GetPPAndPadData(5), 0xA2);
    mDriver->SetPhPwr(5, true);
    EXPECT_EQ(mDriver->GetPPAndPadData(4), 0xA6);

    mDriver->SetMicPreData(128, 7);
    mDriver->SetSampleRate(64, DIGITAL_OUTPUT_RATE_0);
    mDriver->SetPad(200, false);
    EXPECT_EQ(mDriver->GetMicPreData(127), 0);
    EXPECT_EQ(mDriver->GetSampleRate(63), 3);
    EXPECT_TRUE(mManager->GetPendingMessages().empty()) << "no device present: values are only stored";
}

TEST_F(ExpanderLink, OfflineExpanderIsPublishedFromTheSettingsAndLoadedWithoutARestart)
{
    WriteExpander(0, true, {1, 0, 3, 0});
    const std::vector<UBYTE> expected = {0,    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0xFF, 0, 1, 1, 0, 1,
                                         0,    0, 0, 1, 0, 3, 0, 0};
    EXPECT_EQ(PublishedRecord(0), expected);

    // Position 1 follows expander 1's keys, loaded while the system runs.
    cRecordingNetObject listener("Position 1 Listener", 2);
    mSystem.DeliverAll();
    AddListener(mSystem, mDriver->GetNetObject(), 0x1016, listener, 0x1000, true);
    ASSERT_EQ(PayloadOf(listener.ReceivedWithMethod(0x1000).back())[9], 0) << "absent before loading";
    // Between changes the link's object rests; the change wakes it for the tick that publishes.
    mSystem.Tick();
    EXPECT_TRUE(mDriver->GetNetObject().IsRestingFromTicks());
    listener.ClearReceived();
    WriteExpander(1, true, {5, 5, 0, 0});
    mManager->LoadOfflineQSnakeDevice(1);
    mSystem.Tick();
    const auto published = listener.ReceivedWithMethod(0x1000);
    ASSERT_EQ(published.size(), 1u);
    const std::vector<UBYTE> record = PayloadOf(published[0]);
    ASSERT_EQ(record.size(), 27u);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[9], 1);
    EXPECT_EQ(record[22], 5);
}

TEST_F(ExpanderLink, OnlyTheExpandersOfTheLinkArePublished)
{
    WriteExpander(2, true, {1, 1, 1, 1});
    WriteExpander(3, true, {1, 1, 1, 1});
    WriteExpander(0, true, {9, 42, 0, 0});
    EXPECT_EQ(PublishedRecord(2)[9], 0) << "expander 2 is the surface's";
    EXPECT_EQ(PublishedRecord(3)[10], 0xFF);
    const std::vector<UBYTE> first = PublishedRecord(0);
    EXPECT_EQ(first[22], 9);
    EXPECT_EQ(first[23], 0) << "a card id beyond the table is no card";

    Build("Surface QSnake NetObject");
    EXPECT_EQ(PublishedRecord(0)[9], 1) << "the surface's position 0 is expander 2";
    EXPECT_EQ(PublishedRecord(1)[9], 0);

    // A port B link publishes nothing.
    mManager = std::make_unique<cQSnakeDeviceManager>(*mDriver, true, 0, nullptr, true);
    mDriver->SetDeviceManager(mManager.get());
    EXPECT_EQ(PublishedRecord(0)[9], 0);
}

TEST_F(ExpanderLink, StereoLinksTakePartInScenesWithVersionOneRecords)
{
    cRecordingNetObject requester("Scene Requester", 2);
    mSystem.DeliverAll();
    cQSnakeNetObject& object = mDriver->GetNetObject();
    std::vector<UBYTE> record(21, 0);
    record[0] = 1;
    record[4] = 1;
    RequestFromObject(mSystem, object, M_ALL_SET_CURRENT_STORE, record, requester);
    EXPECT_TRUE(mDriver->GetStereoLink(3));

    record[0] = 2;
    record[5] = 1;
    RequestFromObject(mSystem, object, M_ALL_SET_CURRENT_STORE, record, requester);
    EXPECT_FALSE(object.GetStereoLink(4)) << "an unknown version changes nothing";
    EXPECT_EQ(mSystem.Log().CountErrors("Mismatched version numbers"), 1);
    RequestFromObject(mSystem, object, M_ALL_SET_CURRENT_STORE, {1, 1}, requester);
    EXPECT_TRUE(object.GetStereoLink(3)) << "a short record is refused";

    auto reply = LastReplyOf(RequestFromObject(mSystem, object, M_ALL_GET_CURRENT_STORE, {}, requester));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    ASSERT_EQ(reply.second.size(), 21u);
    EXPECT_EQ(reply.second[4], 1);

    RequestFromObject(mSystem, object, M_CURRENT_STORE_TRACKING_CHANGES, {1}, requester);
    reply = LastReplyOf(RequestFromObject(mSystem, object, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, requester));
    EXPECT_EQ(reply.first, M_REPLY_FAIL);
    EXPECT_TRUE(reply.second.empty());
    EXPECT_FALSE(object.GetStereoLink(20));
    EXPECT_EQ(mSystem.Log().CountErrors("ChannelPair = 20 out-of-range"), 1);
}

TEST_F(ExpanderLink, MessageIDsRunToTwoHundredAndFiftyFourAndWrap)
{
    std::vector<int> ids;
    for (int n = 0; n < 300; ++n) {
        if (n % 50 == 0)
            mManager->SetupUSBMessageIfRequired(true);
        mManager->AddDiscoveryMessage();
        ids.push_back(mManager->GetPendingMessages().back().ID());
        SendAll();
    }
    EXPECT_EQ(ids[254], 254);
    EXPECT_EQ(ids[255], 0);
    EXPECT_EQ(ids[299], 44);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0xFF), 0);
}

TEST_F(ExpanderLink, ASupersedingSettingsMessageKeepsTheEarlierIDAndCarriesTheLaterValues)
{
    PlaceDevice(0, 1, 1);
    mManager->GetPendingMessages();
    mDriver->SetMicPreData(3, 0x11);
    mDriver->SetMicPreData(2, 0x22);
    auto pending = mManager->GetPendingMessages();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Command(), cQSnakeDeviceManager::CMD_MIC_PRE_SETTINGS);
    EXPECT_EQ(pending[0].ID(), 0);
    EXPECT_EQ(pending[0].mBytes[10], 0x11) << "input 3";
    EXPECT_EQ(pending[0].mBytes[11], 0x22) << "input 2";
    EXPECT_EQ(pending[0].mTimeoutMs, 200 - 20);
    mDriver->SetPad(9, false);
    EXPECT_EQ(mManager->GetPendingMessages().back().ID(), 1) << "the replaced message's ID was given back";

    // Once sent, a newer message stops the older one's retries.
    SendAll();
    mDriver->SetMicPreData(0, 0x33);
    const auto awaiting = mManager->GetMessagesAwaitingReply();
    ASSERT_EQ(awaiting.size(), 2u);
    EXPECT_EQ(awaiting[0].mRetryLimit, 0);
    EXPECT_EQ(awaiting[1].mRetryLimit, 7) << "another card's message keeps its retries";
}

TEST_F(ExpanderLink, TimeoutsAreStaggeredTwentyMillisecondsApart)
{
    std::vector<SLONG> timeouts;
    for (UBYTE position = 0; position < 5; ++position) {
        mManager->AddGetDeviceStatusMessage(position);
        timeouts.push_back(mManager->GetPendingMessages().back().mTimeoutMs);
    }
    EXPECT_EQ(timeouts, (std::vector<SLONG>{380, 400, 420, 440, 460}));
}

// A link that retried or ran out of transfers must not stop for good.
TEST_F(ExpanderLink, ARetryHoldsTheLinkOnlyUntilTheNextTickOrAReply)
{
    // Position 3 is empty, so no lost link stops the request's retries.
    mManager->AddGetDeviceStatusMessage(3);
    SendAll();
    ASSERT_EQ(mManager->GetMessagesAwaitingReply().size(), 1u);
    for (int tick = 0; tick < 30 && !mManager->IsHeld(); ++tick) {
        while (mManager->SetupUSBMessageIfRequired(tick == 0)) {
        }
        mManager->SetupUSBMessageIfRequired(true);
    }
    ASSERT_TRUE(mManager->IsHeld()) << "the timed-out status request was queued again";
    EXPECT_FALSE(mManager->SetupUSBMessageIfRequired(false));
    EXPECT_TRUE(mManager->SetupUSBMessageIfRequired(true)) << "the next tick releases the hold";

    int transfers = 0;
    for (int n = 0; n < 100; ++n) {
        mManager->AddDiscoveryMessage();
        if (mManager->SetupUSBMessageIfRequired(false))
            ++transfers;
    }
    EXPECT_EQ(transfers, 79) << "80 transfers a tick, one of them made by the tick";
    EXPECT_TRUE(mManager->SetupUSBMessageIfRequired(true)) << "a new tick gives a new transfer budget";
}

TEST_F(ExpanderLink, AHubUpdateSendsSixteenByteBlocksFromItsFlashBase)
{
    PlaceDevice(8, 9, 4, {0, 0, 0, 0});
    EXPECT_EQ(mManager->GetAcknowledgementEntries(), 74810u);
    mManager->AddEnterUpdateMessage(8);
    const auto enter = SendAll();
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(mManager->GetDeviceDetails(8).mUpdateState, 2);
    Receive({5, 8, enter[0].ID(), cQSnakeDeviceManager::CMD_CONFIRMATION, 8, 0});
    EXPECT_EQ(mManager->GetUpdatePhase(), 2);

    mManager->SetupUSBMessageIfRequired(false);
    const auto awaiting = mManager->GetMessagesAwaitingReply();
    ASSERT_FALSE(awaiting.empty());
    const auto pending = mManager->GetPendingMessages();
    ASSERT_FALSE(pending.empty());
    const sQSnakeMessage& first = awaiting.back();
    EXPECT_EQ(first.Command(), cQSnakeDeviceManager::CMD_UPDATE_DATA);
    EXPECT_EQ(first.mLength, 25);
    EXPECT_EQ((std::vector<UBYTE>(first.mBytes + 5, first.mBytes + 9)), (std::vector<UBYTE>{2, 0x20, 0x00, 0x00}));
    EXPECT_EQ((std::vector<UBYTE>(pending[0].mBytes + 6, pending[0].mBytes + 9)),
              (std::vector<UBYTE>{0x20, 0x00, 0x10}));
    EXPECT_LE(pending.size(), 6u) << "a window of blocks, not the whole image";
}

TEST_F(ExpanderLink, DeviceRepliesAreCheckedBeforeTheyAreRead)
{
    PlaceDevice(0, 1, 1);
    mManager->AddGetDeviceStatusMessage(0);
    const auto sent = SendAll();
    ASSERT_EQ(sent.size(), 1u);
    const UBYTE id = sent[0].ID();

    const UBYTE shortHeader[2] = {0, 0};
    mManager->ProcessQSnakeReturnBytes(shortHeader, 2);
    mManager->ProcessQSnakeReturnBytes(nullptr, 40);
    Receive({3, 0, id, cQSnakeDeviceManager::CMD_DEVICE_STATUS});
    Receive({12, 0, id, cQSnakeDeviceManager::CMD_DEVICE_STATUS, 12, 0, 0x11, 5, 5, 5, 5, 0, 0});
    EXPECT_EQ(mManager->GetDeviceDetails(0).mCardTypes[0], 1) << "a position above 9 is dropped";
    Receive({6, 0, id, cQSnakeDeviceManager::CMD_DISCOVERY_REPLY, 1, 2, 3});

    Receive({12, 0, id, cQSnakeDeviceManager::CMD_DEVICE_STATUS, 0, 0, 0x11, 3, 0, 0, 0, 0, 0});
    const sDiscoveredQSnakeDevice device = mManager->GetDeviceDetails(0);
    EXPECT_EQ(device.mCardTypes[0], 3);
    EXPECT_EQ(device.mLocked, 1);
    EXPECT_EQ(device.mLinkA, 1);
}

// A header of 0xFF asks for a one-byte read, whose answer is a header in its turn.
TEST_F(ExpanderLink, AOneByteReadIsTakenAsTheHeaderOfTheWaitingMessage)
{
    PlaceDevice(0, 1, 1);
    mManager->AddGetDeviceStatusMessage(0);
    const auto sent = SendAll();
    ASSERT_EQ(sent.size(), 1u);

    const UBYTE longWait[4] = {0, 0, 0, 0xFF};
    mManager->ProcessQSnakeReturnBytes(longWait, 4);
    ASSERT_TRUE(mManager->SetupUSBMessageIfRequired(false));
    EXPECT_EQ(mDriver->GetTransferLength(), 1 + 5);

    const std::vector<UBYTE> status{12, 0, sent[0].ID(), cQSnakeDeviceManager::CMD_DEVICE_STATUS, 0, 0, 0x11, 3,
                                    0, 0, 0, 0, 0};
    const UBYTE header[6] = {0, 0, 0, UBYTE(status.size()), 0, 0};
    mManager->ProcessQSnakeReturnBytes(header, 6);
    ASSERT_TRUE(mManager->SetupUSBMessageIfRequired(false));
    EXPECT_EQ(mDriver->GetTransferLength(), status.size() + 5);
    std::vector<UBYTE> bytes(4, 0);
    bytes.insert(bytes.end(), status.begin(), status.end());
    mManager->ProcessQSnakeReturnBytes(bytes.data(), UBYTE(bytes.size()));
    EXPECT_EQ(mManager->GetDeviceDetails(0).mCardTypes[0], 3);
}

TEST_F(ExpanderLink, PortsMapToTheCascadedUnitBehindAFixedOne)
{
    PlaceDevice(0, 4, 2);
    UBYTE position = 0xFF;
    UBYTE card = 0xFF;
    mManager->GetDeviceAndCardForPortNumber(20, position, card, false);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(card, 0);
    EXPECT_EQ(mManager->GetPortNumberForDeviceAndCard(1, 1), 24);
    PlaceDevice(0, 1, 1, {5, 1, 1, 1});
    mManager->GetDeviceAndCardForPortNumber(20, position, card, false);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(card, 2);
    EXPECT_TRUE(mManager->IsDeluxeMixPre(3));
    EXPECT_FALSE(mManager->IsDeluxeMixPre(8));
}

// A lost device's record goes empty, but what it reported of itself stays until it is found again.
TEST_F(ExpanderLink, ADisconnectedRecordKeepsWhatTheDeviceReportedOfItself)
{
    sDiscoveredQSnakeDevice device;
    device.mState = 2;
    device.mMacAddress = 0x0A0B0C0D0E0F;
    device.mModelCode = 1;
    device.mModelRow = 1;
    device.mDeviceID = 2;
    device.mPort = 3;
    device.mPosition = 2;
    device.mUpdateState = 4;
    device.mLocked = device.mPSU1Good = device.mPSU2Good = device.mLinkA = device.mLinkB = 1;
    device.mHubPortLinks[1] = 1;
    const UBYTE cards[4] = {1, 3, 2, 4};
    std::copy(std::begin(cards), std::end(cards), device.mCardTypes);
    mManager->SetDeviceDetails(2, device);

    mManager->DisconnectDevice(2, DISCONNECT_LOST_LINK);
    const sDiscoveredQSnakeDevice cleared = mManager->GetDeviceDetails(2);
    EXPECT_EQ(cleared.mState, 0);
    EXPECT_EQ(cleared.mModelCode, 0xFF);
    EXPECT_EQ(cleared.mPosition, 0xFF);
    EXPECT_EQ(cleared.mUpdateState, 0);
    EXPECT_EQ(cleared.mLocked + cleared.mPSU1Good + cleared.mPSU2Good + cleared.mHubPortLinks[1], 0);
    EXPECT_EQ(cleared.mMacAddress, 0x0A0B0C0D0E0Fu);
    EXPECT_EQ(cleared.mPort, 3);
    EXPECT_EQ(cleared.mDeviceID, 2);
    EXPECT_EQ(cleared.mLinkA + cleared.mLinkB, 2);
    EXPECT_TRUE(std::equal(std::begin(cards), std::end(cards), cleared.mCardTypes));
    EXPECT_FALSE(mManager->GetDevicePresent(2));
}

} // namespace
