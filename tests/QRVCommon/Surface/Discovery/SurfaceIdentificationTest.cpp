#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "tests/QRVCommon/Surface/Discovery/RecordingApplication.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

class cRecordingHost : public cSurfaceIdentificationHost
{
public:
    void SetSurfaceLock(bool locked) override { mLocks.push_back(locked); }
    void LoadOfflineQSnakeDevice(UBYTE device) override { mDevices.push_back(device); }

    std::vector<bool> mLocks;
    std::vector<UBYTE> mDevices;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    ASSERT_TRUE(file.commit());
}

std::vector<UBYTE> Bytes(const std::string& text, bool terminated = true)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    if (terminated)
        bytes.push_back(0);
    return bytes;
}

std::string Text(const std::vector<UBYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

class SurfaceIdentificationTest : public ::testing::Test
{
protected:
    SurfaceIdentificationTest()
    {
        mFiles.mUnitNameFilePath = mFolder.path() + "/UnitName";
        mFiles.mStageBoxHostNameFilePath = mFolder.path() + "/StageBoxHostName";
        mFiles.mStageBoxOfflineModeFilePath = mFolder.path() + "/StageBoxOfflineMode";
        mFiles.mNetworkInterfacesFilePath = mFolder.path() + "/interfaces";
    }

    std::unique_ptr<cSurfaceIdentification> Create(eUnitType type = UNIT_TYPE_VARO_A)
    {
        auto identity = std::make_unique<cSurfaceIdentification>(&mApplication, &mHost, type, mFiles);
        mSystem.DeliverAll();
        return identity;
    }

    std::pair<UWORD, std::vector<UBYTE>> Ask(cSurfaceIdentification& identity, UWORD method)
    {
        return LastReplyOf(RequestFromObject(mSystem, identity, method, {}, mAsker));
    }

    QTemporaryDir mFolder;
    sSurfaceIdentityFiles mFiles;
    cKVNetTestSystem mSystem;
    cRecordingApplication mApplication;
    cRecordingHost mHost;
    cRecordingNetObject mAsker{"Asker", 8};
};

TEST_F(SurfaceIdentificationTest, AnswersWithItsTypeAndTheVersionsOfItsBoards)
{
    const std::pair<eUnitType, const char*> types[] = {
        {UNIT_TYPE_VARO_A, "QRV120Surface"}, {UNIT_TYPE_VARO_B, "QRV168Surface"}, {UNIT_TYPE_VARO_C, "QRV216Surface"},
        {UNIT_TYPE_NIMO_A, "NimoASurface"},  {UNIT_TYPE_NIMO_B, "NimoBSurface"},  {UNIT_TYPE_NIMO_C, "NimoCSurface"},
        {UNIT_TYPE_RAKO_C, "QRVUnknownSurface"},
    };
    for (const auto& type : types) {
        auto identity = Create(type.first);
        const auto reply = Ask(*identity, 0x100);
        EXPECT_EQ(reply.first, M_REPLY_OK);
        EXPECT_EQ(Text(reply.second), std::string(type.second) + " V1.71 - Rev. 41944" + '\0');
    }
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown UnitType: 3"), 1);

    auto identity = Create();
    identity->SetProcessingBoardVersion("Version 2.6");
    identity->SetMotorFaderRightVersion("Version 2.1 and more");
    EXPECT_EQ(Ask(*identity, 0x107).second, Bytes(std::string("Version 2.6") + '\0'));
    EXPECT_EQ(Ask(*identity, 0x10B).second, Bytes("Version 2.1 "));
    EXPECT_EQ(Ask(*identity, 0x108).second, std::vector<UBYTE>(13, 0));
    EXPECT_EQ(Ask(*identity, 0x101).second, std::vector<UBYTE>{16});
    identity->SetBootStatus(HARDWARE_OKAY);
    EXPECT_EQ(Ask(*identity, 0x101).second, std::vector<UBYTE>{0});
}

// The name loses its trailing blanks and is written to its file; a restart is a new identity on
// the same files, which names itself again but keeps the rack it connects to.
TEST_F(SurfaceIdentificationTest, NameAndRackAreKeptInTheirFiles)
{
    auto identity = Create();
    EXPECT_EQ(Contents(mFiles.mStageBoxHostNameFilePath), QByteArray("\n"));
    EXPECT_EQ(Contents(mFiles.mStageBoxOfflineModeFilePath), QByteArray("off\n"));
    PostToObject(mSystem, *identity, 0x104, Bytes("Front Desk   "));
    EXPECT_STREQ(identity->GetUnitName(), "Front Desk");
    EXPECT_EQ(Contents(mFiles.mUnitNameFilePath), QByteArray("Front Desk\n"));
    EXPECT_EQ(Ask(*identity, 0x103).second, Bytes(std::string("Front Desk") + std::string(5, '\0')));

    cRecordingNetObject page("Page", 4);
    AddListener(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, page, PARAMETER_BASE, false);
    std::vector<UBYTE> request{0, 0};
    const std::vector<UBYTE> host = Bytes("KorvoStage-02");
    request.insert(request.end(), host.begin(), host.end());
    PostToObject(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, request);
    EXPECT_STREQ(identity->GetStageBoxHostName(), "KorvoStage-02");
    EXPECT_EQ(Contents(mFiles.mStageBoxHostNameFilePath), QByteArray("KorvoStage-02\n"));
    EXPECT_EQ(page.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(mApplication.mShutdowns.empty());

    // Offline wins over any host name; the restart is handed to the application.
    request[0] = 1;
    request[1] = 1;
    PostToObject(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, request);
    EXPECT_STREQ(identity->GetStageBoxHostName(), "127.0.0.1");
    ASSERT_EQ(mApplication.mShutdowns.size(), 1u);
    EXPECT_TRUE(mApplication.mShutdowns[0].first);

    identity.reset();
    identity = Create();
    EXPECT_STREQ(identity->GetUnitName(), "QRV Editor");
    EXPECT_TRUE(identity->IsStageBoxOffline());
    cRecordingNetObject late("Late", 4);
    AddListener(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, late, PARAMETER_BASE, true);
    ASSERT_EQ(late.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    const std::vector<UBYTE> answer = PayloadOf(late.ReceivedWithMethod(PARAMETER_BASE)[0]);
    ASSERT_EQ(answer.size(), 36u);
    EXPECT_EQ(answer[1], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(answer.data() + 2), "KorvoStage-02");
}

// Host names and requests come from any unit: a name that would change the path of the rack's
// objects is refused with the files as they were; a short request is refused; shutdowns and
// cancels reach the application with the connection they came over.
TEST_F(SurfaceIdentificationTest, RequestsFromOtherUnitsAreCheckedAndHandedOnWithTheirSender)
{
    auto identity = Create();
    PostToObject(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, {0, 0, 'R', '/', 'x', 0});
    PostToObject(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, {0});
    EXPECT_STREQ(identity->GetStageBoxHostName(), "");
    EXPECT_EQ(Contents(mFiles.mStageBoxHostNameFilePath), QByteArray("\n"));
    EXPECT_GE(mSystem.Log().CountErrors("StageBox host name refused"), 2);

    // A long name is cut to its 16 characters.
    PostToObject(mSystem, *identity, cSurfaceIdentification::kStageBoxHostName, {0, 0, 'A', 'B', 'C', 'D', 'E', 'F',
                                                                                 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                                                                 'N', 'O', 'P', 'Q', 'R'});
    EXPECT_STREQ(identity->GetStageBoxHostName(), "ABCDEFGHIJKLMNOP");

    PostToObject(mSystem, *identity, cSurfaceIdentification::kShutdown, {});
    EXPECT_TRUE(mApplication.mShutdowns.empty());
    PostToObject(mSystem, *identity, cSurfaceIdentification::kShutdown, {0});
    PostToObject(mSystem, *identity, cSurfaceIdentification::kCancelConnection, {});
    ASSERT_EQ(mApplication.mShutdowns.size(), 1u);
    EXPECT_FALSE(mApplication.mShutdowns[0].first);
    EXPECT_EQ(mApplication.mShutdowns[0].second, LOCAL_CONNECTION_ID);
    EXPECT_EQ(mApplication.mCancels, std::vector<UWORD>{LOCAL_CONNECTION_ID});
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Surface Shutdown Requested"), 1);

    PostToObject(mSystem, *identity, cSurfaceIdentification::kSurfaceLock, {1});
    PostToObject(mSystem, *identity, cSurfaceIdentification::kLoadOfflineExpander, {3});
    PostToObject(mSystem, *identity, cSurfaceIdentification::kLoadOfflineExpander, {});
    EXPECT_EQ(mHost.mLocks, std::vector<bool>{true});
    EXPECT_EQ(mHost.mDevices, std::vector<UBYTE>{3});
}

// Debian's interfaces(5) stanza at start; a network message with DHCP on keeps the addresses,
// one with DHCP off replaces them; neither is written back.
TEST_F(SurfaceIdentificationTest, NetworkSettingsComeFromTheInterfacesFileAndMessages)
{
    Write(mFiles.mNetworkInterfacesFilePath, "# The primary network interface\n"
                                             "auto eth0\n"
                                             "iface eth0 inet static\n"
                                             "    address 10.20.30.40\n"
                                             "    netmask 255.255.0.0\n"
                                             "    gateway 10.20.0.1   \n");
    auto identity = Create();
    std::vector<UBYTE> answer = Ask(*identity, 0x105).second;
    ASSERT_EQ(answer.size(), 49u);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(Text(std::vector<UBYTE>(answer.begin() + 1, answer.begin() + 17)), "10.20.30.40     ");
    EXPECT_EQ(Text(std::vector<UBYTE>(answer.begin() + 33, answer.end())), "10.20.0.1       ");

    std::vector<UBYTE> message(49, ' ');
    const std::string address = "192.168.7.7";
    std::copy(address.begin(), address.end(), message.begin() + 1);
    message[0] = 1;
    PostToObject(mSystem, *identity, 0x106, message);
    EXPECT_TRUE(identity->GetNetworkSettingsRecord().mDHCP);
    EXPECT_STREQ(identity->GetNetworkSettingsRecord().mIPAddress, "10.20.30.40");
    message[0] = 0;
    PostToObject(mSystem, *identity, 0x106, message);
    EXPECT_FALSE(identity->GetNetworkSettingsRecord().mDHCP);
    EXPECT_STREQ(identity->GetNetworkSettingsRecord().mIPAddress, "192.168.7.7");
    EXPECT_STREQ(identity->GetNetworkSettingsRecord().mSubnetMask, "");
    PostToObject(mSystem, *identity, 0x106, std::vector<UBYTE>(48, '9'));
    EXPECT_STREQ(identity->GetNetworkSettingsRecord().mIPAddress, "192.168.7.7");
    EXPECT_TRUE(Contents(mFiles.mNetworkInterfacesFilePath).contains("10.20.30.40"));

    Write(mFiles.mNetworkInterfacesFilePath, "iface eth0 inet dhcp\n");
    identity = Create();
    EXPECT_TRUE(identity->GetNetworkSettingsRecord().mDHCP);
    EXPECT_STREQ(identity->GetNetworkSettingsRecord().mIPAddress, "192.168.1.71");
}

TEST_F(SurfaceIdentificationTest, TheApplicationStateReachesTheLinks)
{
    auto identity = Create();
    cRecordingNetObject page("State Page", 4);
    AddListener(mSystem, *identity, cSurfaceIdentification::kApplicationState, page, PARAMETER_BASE, true);
    identity->ApplicationStateChanged(4, 2);
    mSystem.DeliverAll();
    const auto received = page.ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(PayloadOf(received[0]), (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(PayloadOf(received[1]), (std::vector<UBYTE>{4, 2}));
}

} // namespace
