#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrFirmwareFiles.h"
#include "IPController/Common/IPCtlrManagerBase.h"
#include "QRVCommon/TestDottedIPAddress.h"
#include "tests/IPController/support/FakeControllerIdentity.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using cBase = cIPCtlrManagerBase;

// A slot with nothing of its own on top of the connection: it counts its link requests.
class cTestSlot : public cIPCtlrManagerBase
{
public:
    cTestSlot(eIPControllerManagerType type, cNonVolatileStorageManager& storage)
        : cIPCtlrManagerBase("Test Remote Controller Slot", type, 0, storage, 5)
    {
    }
    ~cTestSlot() override { Unregister(); }

    void ActionTick() override { ActionTickBase(); }
    void CreateAssignments(UBYTE remove) override { mAssignments.push_back(remove); }

    std::vector<UBYTE> mAssignments;
};

std::vector<UBYTE> Bytes(const QByteArray& data)
{
    return std::vector<UBYTE>(data.begin(), data.end());
}

} // namespace

class IPCtlrManagerBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFirmwareFolder.isValid());
        cIPCtlrFirmwareFiles::SetFolder(mFirmwareFolder.path());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 4096, false, true);
        MakeSlot(IP_CONTROLLER_REMTA);
    }
    void TearDown() override
    {
        mSlot.reset();
        cIPCtlrFirmwareFiles::SetFolder(QString());
    }

    void MakeSlot(eIPControllerManagerType type)
    {
        mSlot.reset();
        mSlot = std::make_unique<cTestSlot>(type, *mStorage);
        mSystem.DeliverAll();
        for (UWORD parameter = cBase::TARGET_HOST_NAME; parameter <= cBase::NETWORK_SETTINGS; ++parameter)
            AddListener(mSystem, *mSlot, parameter, mWatcher, parameter, false);
        mWatcher.ClearReceived();
    }

    void WriteFile(const char* name, const QByteArray& contents)
    {
        QFile file(mFirmwareFolder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // What the unit's registry answers to the find request: the identity object's handle.
    void AnswerFind(std::vector<UBYTE> payload = {})
    {
        if (payload.empty())
            payload = {UBYTE(mUnit.GetHandle() >> 8), UBYTE(mUnit.GetHandle())};
        PostToObject(mSystem, *mSlot, M_REPLY_OK, payload, 0);
    }

    void Connect(const char* host = "Remta-1")
    {
        mSlot->SetTargetHostName(host);
        mSystem.Tick(cBase::kConnectCountdown + 1);
        AnswerFind();
    }

    // The values the slot informed on one of its parameters, oldest first (one-byte ones).
    std::vector<int> Informed(UWORD parameter) const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mWatcher.ReceivedWithMethod(parameter))
            values.push_back(message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : -1);
        return values;
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    QTemporaryDir mFirmwareFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cFakeControllerIdentity mUnit;
    cRecordingNetObject mWatcher{"Remote Controller Slot Watcher", 8};
    std::unique_ptr<cTestSlot> mSlot;
};

TEST_F(IPCtlrManagerBaseTest, AnEmptyHostNameMakesNoAttempt)
{
    mSystem.Tick(3 * (cBase::kConnectCountdown + 1));
    EXPECT_EQ(mSlot->GetIPConnectionState(), IP_NOT_CONNECTED);
    EXPECT_TRUE(Informed(cBase::CONNECTION_STATE).empty());
}

// An attempt on every 251st tick; the found unit is walked through type, version, name and
// network settings, and then the slot links itself once.
TEST_F(IPCtlrManagerBaseTest, FindsTheUnitByNameAndLinksOnceItIsKnown)
{
    WriteFile("RemtaFirmwareVersion.txt", "  V1.20 \n");
    mSlot->SetTargetHostName("Remta-1");
    mSystem.Tick(cBase::kConnectCountdown);
    EXPECT_TRUE(Informed(cBase::CONNECTION_STATE).empty());
    // The attempt; nothing on the network answers it, so the registry says not found.
    mSystem.Tick(1);
    EXPECT_EQ(Informed(cBase::CONNECTION_STATE), (std::vector<int>{IP_CONNECTING, IP_NOT_CONNECTED}));
    mSystem.Tick(cBase::kConnectCountdown + 1);
    EXPECT_EQ(Informed(cBase::CONNECTION_STATE).size(), 4u);

    AnswerFind();
    EXPECT_EQ(mUnit.RequestMethods(), (std::vector<UWORD>{cBase::GET_UNIT_TYPE, cBase::GET_FIRMWARE_VERSION,
                                                          cBase::GET_UNIT_NAME, cBase::GET_NETWORK_SETTINGS}));
    EXPECT_EQ(mSlot->GetIPConnectionState(), IP_CONNECTED);
    EXPECT_EQ(mSlot->GetState(), cBase::STATE_CONNECTED);
    EXPECT_STREQ(mSlot->GetUnitName(), "Remta Stage Left");
    EXPECT_STREQ(mSlot->GetFirmwareVersion(), "V1.20");
    EXPECT_TRUE(mSlot->GetNetworkSettings() == mUnit.mNetwork);
    EXPECT_EQ(mSlot->mAssignments, std::vector<UBYTE>{0});
    EXPECT_TRUE(mSlot->IsStatusChanged());

    const auto network = mWatcher.ReceivedWithMethod(cBase::NETWORK_SETTINGS);
    ASSERT_FALSE(network.empty());
    EXPECT_EQ(PayloadOf(network.back()),
              (std::vector<UBYTE>{0, 0xC0, 0xA8, 0x0A, 0x14, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x0A, 0x01}));

    // Connected, the cycle leaves the tick to the subclass and asks nothing more.
    mSystem.Tick(2 * (cBase::kConnectCountdown + 1));
    EXPECT_EQ(mUnit.mRequests.size(), 4u);

    // A newly linked object is given the current value.
    cRecordingNetObject late("Late Slot Watcher", 8);
    AddListener(mSystem, *mSlot, cBase::UNIT_NAME, late, cBase::UNIT_NAME, true);
    const auto name = late.ReceivedWithMethod(cBase::UNIT_NAME);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_STREQ(name[0].GetDataBufferString(0), "Remta Stage Left");
}

// None of these units is sent an image: a simulated unit has no firmware, "V9.99" marks a unit
// that keeps its own, and without a version file there is nothing to compare with.
TEST_F(IPCtlrManagerBaseTest, ConnectsWithoutAnUpdateWhenNoneIsWanted)
{
    const struct
    {
        UBYTE mUnitType;
        const char* mVersion;
        bool mVersionFile;
    } cases[] = {
        {IP_CONTROLLER_TYPE_SIMULATED_REMTA, "V0.01", true},
        {IP_CONTROLLER_TYPE_REMTA, "V9.99b", true},
        {IP_CONTROLLER_TYPE_REMTA, "V1.00", false},
    };
    WriteFile("RemtaFirmware.bin", QByteArray(700, '\x5A'));
    for (const auto& c : cases) {
        QFile::remove(mFirmwareFolder.filePath("RemtaFirmwareVersion.txt"));
        if (c.mVersionFile)
            WriteFile("RemtaFirmwareVersion.txt", "V1.30");
        MakeSlot(IP_CONTROLLER_REMTA);
        mUnit.mRequests.clear();
        mUnit.mUnitType = c.mUnitType;
        mUnit.mVersion = c.mVersion;
        Connect();
        EXPECT_EQ(mSlot->GetIPConnectionState(), IP_CONNECTED) << c.mVersion;
        EXPECT_TRUE(mUnit.RequestsWithMethod(cBase::FIRMWARE_HEADER).empty()) << c.mVersion;
        EXPECT_EQ(mSlot->mAssignments, std::vector<UBYTE>{0}) << c.mVersion;
    }
}

TEST_F(IPCtlrManagerBaseTest, AUnitOfAnotherModelIsRefusedUntilANewHostName)
{
    WriteFile("RemtaFirmwareVersion.txt", "V1.30");
    WriteFile("RemtaFirmware.bin", QByteArray(100, '\x11'));
    mUnit.mUnitType = IP_CONTROLLER_TYPE_REMKO;
    Connect();
    EXPECT_TRUE(mSlot->GetErrorState());
    EXPECT_EQ(Informed(cBase::ERROR_FLAG), std::vector<int>{1});
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::ExplicitError, "Invalid IP Controller"), 1);
    EXPECT_EQ(mUnit.RequestMethods(), std::vector<UWORD>{cBase::GET_UNIT_TYPE});

    // A stray answer does not take the wrong unit on to a firmware upload.
    PostToObject(mSystem, *mSlot, M_REPLY_OK, {'V', '1', '.', '0', 0}, mUnit.GetHandle());
    EXPECT_TRUE(mUnit.RequestsWithMethod(cBase::FIRMWARE_HEADER).empty());

    const size_t attempts = Informed(cBase::CONNECTION_STATE).size();
    mSystem.Tick(3 * (cBase::kConnectCountdown + 1));
    EXPECT_EQ(Informed(cBase::CONNECTION_STATE).size(), attempts);

    mSlot->SetTargetHostName("Remta-2");
    mSystem.DeliverAll();
    EXPECT_FALSE(mSlot->GetErrorState());
    EXPECT_EQ(Informed(cBase::ERROR_FLAG), (std::vector<int>{1, 0}));
    mSystem.Tick(cBase::kConnectCountdown + 1);
    EXPECT_GT(Informed(cBase::CONNECTION_STATE).size(), attempts);
}

TEST_F(IPCtlrManagerBaseTest, UpdatesAnOlderUnitWithTheImageInBlocksOf512)
{
    QByteArray image(1025, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 37 + 11) & 0xFF);
    ULONG sum = 0;
    for (char byte : image)
        sum += UBYTE(byte);
    WriteFile("RemtaFirmwareVersion.txt", "V1.30\n");
    WriteFile("RemtaFirmware.bin", image);

    Connect();
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event,
                                         "Updating IP Controller Firmware to - V1.30"),
              1);
    const auto header = mUnit.RequestsWithMethod(cBase::FIRMWARE_HEADER);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(PayloadOf(header[0]), (std::vector<UBYTE>{UBYTE(sum >> 24), UBYTE(sum >> 16), UBYTE(sum >> 8),
                                                        UBYTE(sum), 0, 0, 0x04, 0x01}));
    const auto blocks = mUnit.RequestsWithMethod(cBase::FIRMWARE_DATA);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(PayloadOf(blocks[0]), Bytes(image.mid(0, 512)));
    EXPECT_EQ(PayloadOf(blocks[1]), Bytes(image.mid(512, 512)));
    EXPECT_EQ(PayloadOf(blocks[2]), Bytes(image.mid(1024, 1)));
    EXPECT_EQ(Informed(cBase::CONNECTION_STATE).back(), IP_NOT_CONNECTED);
    EXPECT_NE(std::find(Informed(cBase::CONNECTION_STATE).begin(), Informed(cBase::CONNECTION_STATE).end(),
                        int(IP_UPDATING_FIRMWARE)),
              Informed(cBase::CONNECTION_STATE).end());
    // Back to finding the unit, which restarts with the new firmware; no link was made.
    EXPECT_EQ(mSlot->GetState(), cBase::STATE_FINDING_UNIT);
    EXPECT_TRUE(mSlot->mAssignments.empty());
    EXPECT_FALSE(mSlot->GetErrorState());
}

// A unit that refuses the header or a block: the slot stays updating and asks nothing more until
// it is re-initialised, here by a new host name.
TEST_F(IPCtlrManagerBaseTest, ARefusedUploadStaysUpdatingUntilANewHostName)
{
    const struct
    {
        UWORD mMethod;
        int mAnsweredFirst;
        size_t mBlocksSent;
    } cases[] = {
        {cBase::FIRMWARE_HEADER, 0, 0},
        {cBase::FIRMWARE_DATA, 1, 2},
    };
    WriteFile("RemtaFirmwareVersion.txt", "V1.30");
    WriteFile("RemtaFirmware.bin", QByteArray(1500, '\x42'));
    for (const auto& c : cases) {
        MakeSlot(IP_CONTROLLER_REMTA);
        mSystem.Log().Clear();
        mUnit.mRequests.clear();
        mUnit.mFailingMethod = c.mMethod;
        mUnit.mFailAfter = c.mAnsweredFirst;
        Connect();
        EXPECT_EQ(mUnit.RequestsWithMethod(cBase::FIRMWARE_DATA).size(), c.mBlocksSent) << c.mMethod;
        EXPECT_EQ(mSlot->GetState(), cBase::STATE_CONNECTED) << c.mMethod;
        EXPECT_EQ(mSlot->GetIPConnectionState(), IP_UPDATING_FIRMWARE) << c.mMethod;
        EXPECT_FALSE(mSlot->GetErrorState()) << c.mMethod;
        EXPECT_GE(mSystem.Log().CountErrors("ACTION_ERROR"), 1) << c.mMethod;

        const size_t requests = mUnit.mRequests.size();
        mSystem.Tick(2 * (cBase::kConnectCountdown + 1));
        EXPECT_EQ(mUnit.mRequests.size(), requests) << c.mMethod;
        mSlot->SetTargetHostName("Remta-9");
        EXPECT_EQ(mSlot->GetIPConnectionState(), IP_NOT_CONNECTED) << c.mMethod;
        EXPECT_EQ(mSlot->GetState(), cBase::STATE_FINDING_UNIT) << c.mMethod;
    }
}

TEST_F(IPCtlrManagerBaseTest, ARenamedUnitIsFoundAgainUnderItsNewName)
{
    mUnit.mUnitType = IP_CONTROLLER_TYPE_SIMULATED_REMTA;
    // Not connected: the name is kept and shown, the unit is not told and the target stays.
    mSlot->SetTargetHostName("Remta-1");
    mSlot->SetUnitName("Early Name");
    EXPECT_STREQ(mSlot->GetTargetHostName(), "Remta-1");
    EXPECT_TRUE(mUnit.mRequests.empty());

    AnswerFind();
    ASSERT_EQ(mSlot->GetIPConnectionState(), IP_CONNECTED);
    mUnit.mRequests.clear();
    // The rename arrives as a message, as the setup form sends it; longer names are cut to 16.
    PostToObject(mSystem, *mSlot, cBase::UNIT_NAME, Bytes(QByteArray("Monitor World Left", 19)));
    EXPECT_EQ(mUnit.RequestMethods(), (std::vector<UWORD>{cBase::SET_UNIT_NAME, cBase::RESTART_UNIT}));
    EXPECT_STREQ(mUnit.mRequests[0].GetDataBufferString(0), "Monitor World Le");
    EXPECT_STREQ(mSlot->GetTargetHostName(), "Monitor World Le");
    const auto hosts = mWatcher.ReceivedWithMethod(cBase::TARGET_HOST_NAME);
    ASSERT_FALSE(hosts.empty());
    EXPECT_STREQ(hosts.back().GetDataBufferString(0), "Monitor World Le");
    EXPECT_EQ(mSlot->GetIPConnectionState(), IP_NOT_CONNECTED);
}

// The name and network settings are linked both ways with the manager of the same slot on a
// live rack: what one sends, the other informs back. Values it already has must end there, or
// the two pass them between them for ever.
TEST_F(IPCtlrManagerBaseTest, ANameOrNetworkSettingsItHasAlreadyAreNotSentRoundAgain)
{
    mUnit.mUnitType = IP_CONTROLLER_TYPE_SIMULATED_REMTA;
    Connect();
    ASSERT_EQ(mSlot->GetIPConnectionState(), IP_CONNECTED);
    mUnit.mRequests.clear();
    mWatcher.ClearReceived();

    PostToObject(mSystem, *mSlot, cBase::UNIT_NAME, Bytes(QByteArray(mSlot->GetUnitName()) + '\0'));
    cKVNetMessage settings(13);
    mSlot->GetNetworkSettings().Pack(settings, 0);
    PostToObject(mSystem, *mSlot, cBase::NETWORK_SETTINGS, PayloadOf(settings));
    EXPECT_TRUE(mUnit.mRequests.empty());
    EXPECT_TRUE(mWatcher.ReceivedWithMethod(cBase::UNIT_NAME).empty());
    EXPECT_TRUE(mWatcher.ReceivedWithMethod(cBase::NETWORK_SETTINGS).empty());
    EXPECT_EQ(mSlot->GetIPConnectionState(), IP_CONNECTED);
}

// Unit answers are outside input: a short one is refused and the slot waits where it was.
TEST_F(IPCtlrManagerBaseTest, ShortOrOverlongAnswersHarmNothing)
{
    mSlot->SetTargetHostName("Remta-1");
    AnswerFind({0x01});
    EXPECT_EQ(mSlot->GetState(), cBase::STATE_FINDING_UNIT);
    EXPECT_TRUE(mUnit.mRequests.empty());

    mUnit.mNetworkReplyLength = 5;
    mUnit.mName = std::string(40, 'N');
    WriteFile("RemtaFirmwareVersion.txt", "V1.20");
    AnswerFind();
    EXPECT_EQ(mSlot->GetState(), cBase::STATE_GETTING_NETWORK_SETTINGS);
    EXPECT_EQ(std::strlen(mSlot->GetUnitName()), size_t(cBase::kUnitNameLength));
    EXPECT_TRUE(mSlot->mAssignments.empty());

    // An unterminated host name that overruns its field.
    PostToObject(mSystem, *mSlot, cBase::TARGET_HOST_NAME, std::vector<UBYTE>(30, 'h'));
    EXPECT_EQ(std::string(mSlot->GetTargetHostName()), std::string(16, 'h'));
    PostToObject(mSystem, *mSlot, cBase::NETWORK_SETTINGS, {1, 2, 3});
    EXPECT_EQ(mSlot->GetNetworkSettings().mAddress, 0u);
}

TEST_F(IPCtlrManagerBaseTest, TheTargetHostNameIsKeptOverARestart)
{
    mSlot->SetTargetHostName("Remta-7");
    mSlot.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 4096, false, true);
    MakeSlot(IP_CONTROLLER_REMTA);
    EXPECT_STREQ(mSlot->GetTargetHostName(), "Remta-7");
    EXPECT_FALSE(mSlot->IsStatusChanged());

    mSlot.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 4096, true, true);
    MakeSlot(IP_CONTROLLER_REMTA);
    EXPECT_STREQ(mSlot->GetTargetHostName(), "");
    EXPECT_TRUE(mSlot->IsStatusChanged());
}

TEST(IPCtlrManagerBaseTextTest, TellsDottedAddressesFromHostNames)
{
    const struct
    {
        const char* mText;
        bool mDotted;
    } cases[] = {
        {"192.168.1.20", true}, {"10.0.0.1", true},    {"Remta-1", false},  {"192.168.1", false},
        {"1.2.3.4.5", false},   {"256.1.1.1", false}, {"a.b.c.d", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cBase::IsStringADottedIPAddress(c.mText), c.mDotted) << c.mText;
}

// Nothing listens on the address: the tester gives up after four seconds, the next attempt
// drops it without a find request and the one after that starts a new test.
TEST_F(IPCtlrManagerBaseTest, ASilentDottedAddressIsGivenUpAfterFourSeconds)
{
    mSlot->SetTargetHostName("127.0.0.1");
    mSystem.Tick(cBase::kConnectCountdown + 1);
    EXPECT_TRUE(mSlot->IsTestingDottedAddress());
    EXPECT_EQ(Informed(cBase::CONNECTION_STATE), std::vector<int>{IP_CONNECTING});
    mSystem.RunUntil([] { return false; }, cTestDottedIPAddress::kTimeoutMs + 300);
    mSystem.Tick(cBase::kConnectCountdown + 1);
    EXPECT_FALSE(mSlot->IsTestingDottedAddress());
    // No find request went out, so no registry answered "not found".
    EXPECT_EQ(Informed(cBase::CONNECTION_STATE), std::vector<int>{IP_CONNECTING});
    mSystem.Tick(cBase::kConnectCountdown + 1);
    EXPECT_TRUE(mSlot->IsTestingDottedAddress());
}
