#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QRVCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/RKBoxIdentificationBase.h"
#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"
#include "QRVEditor/FileLocations.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A unit's discovery object whose identity has been found: the recording stand-in of the unit's
// identity receives what is sent to the unit.
class cFoundUnit : public cDiscoveryObjectBase
{
public:
    explicit cFoundUnit(const cNetObject& identity)
        : cDiscoveryObjectBase("Found Unit Discovery", 1, false, "", "Unit Identification")
    {
        mIdentityConnectionId = LOCAL_CONNECTION_ID;
        mIdentityHandle = identity.GetHandle();
        std::strcpy(mUnitName, "FOH Rack");
    }
    ~cFoundUnit() override { Unregister(); }
    void SetVersion(UBYTE major, UBYTE minor, UBYTE third, char letter, const char* text)
    {
        mMajorVersion = major;
        mMinorVersion = minor;
        mThirdVersion = third;
        mVersionLetterPresent = letter != 0;
        mVersionLetter = letter;
        if (text != nullptr) {
            mVersionText.reset(new char[std::strlen(text) + 1]);
            std::strcpy(mVersionText.get(), text);
        }
    }

protected:
    void SendChangeBusyMessageMessage(const char*) override {}
    void SendUnitTypeInvalidMessage() override {}
    void SendConnectionTimeoutMessage() override {}
    void SendVersionMismatchMessage() override {}
};

class UINetworkSettingsManagerTest : public ::testing::Test
{
protected:
    UINetworkSettingsManagerTest()
    {
        cMessagesPollLocker lock;
        mUnit = std::make_unique<cFoundUnit>(mIdentity);
    }
    ~UINetworkSettingsManagerTest() override
    {
        cLiveUnitLookup::Install(nullptr);
        cMessagesPollLocker lock;
        mUnit.reset();
    }
    std::vector<std::vector<UBYTE>> SentToUnit(UWORD method)
    {
        mSystem.DeliverAll();
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mIdentity.ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mIdentity{"Unit Identification", 1};
    std::unique_ptr<cFoundUnit> mUnit;
};

// The forms check the addresses; the manager sends what it is given, each text cut to the 15
// characters the unit keeps, and points the live surface at the address in full.
TEST_F(UINetworkSettingsManagerTest, SendsEachAddressCutToFifteenCharacters)
{
    cUINetworkSettingsManager rack(mUnit.get(), true);
    QSignalSpy address(&rack, &cUINetworkSettingsManager::IPAddressChanged);
    const QString longAddress = QStringLiteral("192.168.100.100.1234");
    ASSERT_EQ(longAddress.size(), 20);
    ASSERT_TRUE(rack.SetNetworkSettings(false, longAddress, QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1")));
    const auto sent = SentToUnit(cRKBoxIdentificationBase::kSetNetworkSettings);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0].begin() + 1, sent[0].begin() + 17), "192.168.100.100 ");
    EXPECT_EQ(rack.GetIPAddress(), QStringLiteral("192.168.100.100"));
    ASSERT_EQ(address.count(), 1);
    EXPECT_EQ(address.takeFirst().at(0).toString(), longAddress);
}

TEST_F(UINetworkSettingsManagerTest, SendsTheSettingsAndTellsTheRacksNewAddress)
{
    cUINetworkSettingsManager rack(mUnit.get(), true);
    QSignalSpy address(&rack, &cUINetworkSettingsManager::IPAddressChanged);
    cLiveUnitLookup::Install([](sLiveUnits&) { return true; });
    ASSERT_TRUE(rack.SetNetworkSettings(true, QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0"),
                                        QStringLiteral("10.0.0.1")));
    ASSERT_EQ(address.count(), 1);
    EXPECT_EQ(address.takeFirst().at(0).toString(), QStringLiteral("FOH Rack"));
    const auto sent = SentToUnit(cRKBoxIdentificationBase::kSetNetworkSettings);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 49u);
    EXPECT_EQ(sent[0][0], 1);
    EXPECT_EQ(std::string(sent[0].begin() + 1, sent[0].begin() + 17), "10.0.0.5        ");
    EXPECT_EQ(rack.GetIPAddress(), QStringLiteral("10.0.0.5"));
    EXPECT_TRUE(rack.GetDHCPEnabled());

    // Without DHCP the rack is reached by its new address; without a remote connection manager
    // that is traced and still told.
    cLiveUnitLookup::Install(nullptr);
    ASSERT_TRUE(rack.SetNetworkSettings(false, QStringLiteral("192.168.10.200"), QStringLiteral("255.255.255.0"),
                                        QStringLiteral("192.168.10.1")));
    ASSERT_EQ(address.count(), 1);
    EXPECT_EQ(address.takeFirst().at(0).toString(), QStringLiteral("192.168.10.200"));
    EXPECT_EQ(mSystem.Log().CountErrors("Unable to obtain remote connection manager"), 1);

    cUINetworkSettingsManager surface(mUnit.get(), false);
    QSignalSpy surfaceAddress(&surface, &cUINetworkSettingsManager::IPAddressChanged);
    EXPECT_TRUE(surface.SetNetworkSettings(false, QStringLiteral("192.168.1.71"), QStringLiteral("255.255.255.0"),
                                           QStringLiteral("192.168.1.254")));
    EXPECT_EQ(surfaceAddress.count(), 0);
    EXPECT_EQ(surface.GetDefaultIPAddress(), QStringLiteral("192.168.1.71"));
    EXPECT_EQ(rack.GetDefaultIPAddress(), QStringLiteral("192.168.1.70"));
}

TEST_F(UINetworkSettingsManagerTest, CutsTheUnitNameToSixteenCharacters)
{
    cUINetworkSettingsManager rack(mUnit.get(), true);
    rack.SetUnitName(QStringLiteral("Front Of House Rack Two"));
    const auto sent = SentToUnit(cRKBoxIdentificationBase::kSetUnitName);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data())), "Front Of House R");
    EXPECT_EQ(rack.GetUnitName(), QStringLiteral("Front Of House R"));
}

class UIFirmwareVersionsTest : public ::testing::Test
{
protected:
    UIFirmwareVersionsTest() { cFileLocations::SetRootDirectory(mFiles.path()); }
    ~UIFirmwareVersionsTest() override { cFileLocations::SetRootDirectory(QString()); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFiles;
};

TEST_F(UIFirmwareVersionsTest, ReportsSixteenLabelledLinesWithoutTheMissingFiles)
{
    // The factory files sit beside the program, outside the test's folder: the test leaves none.
    const QString path = cFileLocations::FactoryShowsVersionFile();
    QFile::remove(path);
    const QString report = cUIFirmwareVersions().GetAllVersionInfo();
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_TRUE(lines[16].isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("Vantor Firmware: V1.71 - Rev. 41944"));
    EXPECT_EQ(lines[9], QStringLiteral("Factory Shows: "));
    EXPECT_EQ(lines[12], QStringLiteral("Bootloader: Bootloader version unavailable"));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("Korvo DSP Board: ")));

    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("  Shows   1.71\t build 7 \nsecond line\n");
    file.close();
    const QString shows = cUIFirmwareVersions().GetText(cUIFirmwareVersions::FACTORY_SHOWS);
    QFile::remove(path);
    EXPECT_EQ(shows, QStringLiteral("Shows 1.71 build 7"));
}

TEST_F(UIFirmwareVersionsTest, NamesTheModelsOfTheTableAndTracesTheRest)
{
    EXPECT_EQ(cUIFirmwareVersions::SurfaceModelText(UNIT_TYPE_VARO_A), QStringLiteral("Orvex VaroA"));
    EXPECT_EQ(cUIFirmwareVersions::SurfaceModelText(UNIT_TYPE_RAKO_B), QStringLiteral("Type Korvo!?"));
    EXPECT_EQ(cUIFirmwareVersions::RackModelText(UNIT_TYPE_RAKO_C), QStringLiteral("Orvex RakoC"));
    EXPECT_EQ(cUIFirmwareVersions::RackModelText(UNIT_TYPE_VARO_B), QStringLiteral("Surface Orvex VaroB !?"));
    EXPECT_EQ(cUIFirmwareVersions::RackModelText(UNIT_TYPE_UNKNOWN_SURFACE), QStringLiteral("Surface Type Unknown !?"));
    EXPECT_TRUE(cUIFirmwareVersions::SurfaceModelText(UNIT_TYPE_TELO_B).isEmpty());
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled eUnitType: 5"), 1);
    EXPECT_TRUE(cUIFirmwareVersions::RackModelText(UNIT_TYPE_NIMO_A).isEmpty());
    EXPECT_TRUE(cUIFirmwareVersions::RackModelText(eUnitType(16)).isEmpty());
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled eUnitType: 16"), 1);
}

TEST_F(UIFirmwareVersionsTest, FormatsTheVersionNumbersWhenTheUnitGaveNoText)
{
    cRecordingNetObject identity{"Unit Identification", 1};
    cMessagesPollLocker lock;
    cFoundUnit unit(identity);
    unit.SetVersion(1, 7, 1, 0, nullptr);
    EXPECT_EQ(cUIFirmwareVersions::FirmwareText(unit), QStringLiteral("V1.71"));
    unit.SetVersion(1, 7, 1, 'b', nullptr);
    EXPECT_EQ(cUIFirmwareVersions::FirmwareText(unit), QStringLiteral("V1.7b"));
    unit.SetVersion(1, 7, 1, 'b', "V1.71 (Build 3)");
    EXPECT_EQ(cUIFirmwareVersions::FirmwareText(unit), QStringLiteral("V1.71 (Build 3)"));
}

} // namespace
