#include "QRVEditor/RemoteConnectionManagerInterface.h"

#include "QRVCommon/UserProfile.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/RemoteConnection/FakeRemoteConnectionControl.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

sUnit Unit(const char* name, const char* address, const char* findString = "QRV Find")
{
    sUnit unit;
    unit.mUnitName = QString::fromLatin1(name);
    unit.mHostAddress = QHostAddress(QString::fromLatin1(address));
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}

cUserProfileLoginInfo User(UWORD id, const char* name, bool push)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetPermission(cUserProfileLoginInfo::kRemoteSetupPermission, push);
    return cUserProfileLoginInfo(id, profile);
}

QStringList Names(const cRemoteConnectionManagerInterface& page)
{
    QStringList names;
    for (int row = 0; row < page.unitNames()->size(); ++row)
        names << page.unitNames()->at(row)->name();
    return names;
}

class RemoteConnectionManagerInterfaceTest : public EditorSettingsFixture
{
protected:
    void SetUp() override
    {
        EditorSettingsFixture::SetUp();
        cRemoteConnectionManagerInterface::SetControlProvider([this] { return &mControl; });
    }
    void TearDown() override
    {
        cRemoteConnectionManagerInterface::SetControlProvider({});
        EditorSettingsFixture::TearDown();
    }

    cFakeRemoteConnectionControl mControl;
};

TEST_F(RemoteConnectionManagerInterfaceTest, UnitsListAfterCustomInNameOrder)
{
    cRemoteConnectionManagerInterface page;
    EXPECT_EQ(Names(page), QStringList{"Custom"});
    EXPECT_TRUE(page.unitNames()->at(0)->selected());
    EXPECT_TRUE(page.anySelected());

    page.UnitFound(Unit("b", "10.0.0.2"));
    page.UnitFound(Unit("a", "10.0.0.1", "QRV Surface Find"));
    page.UnitFound(Unit("c", "10.0.0.3"));
    page.UnitFound(Unit("b", "10.0.0.2"));
    page.UnitFound(Unit("r", "10.0.0.9", "Remko Find"));
    EXPECT_EQ(Names(page), (QStringList{"Custom", "a", "b", "c"})) << "one row per unit, only racks and surfaces";
    EXPECT_EQ(page.unitNames()->at(1)->ipAddress(), "10.0.0.1");

    page.unitNames()->at(2)->SetSelected(true);
    EXPECT_FALSE(page.unitNames()->at(0)->selected()) << "one row selected at a time";
    page.UnitLost(Unit("b", "10.0.0.2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Names(page), (QStringList{"Custom", "a", "c"}));
    EXPECT_FALSE(page.anySelected()) << "the selected unit went away";
}

TEST_F(RemoteConnectionManagerInterfaceTest, TheLastConnectedUnitIsSelectedWhenFound)
{
    QSettings().setValue(kLastConnectedUnitKey, "Stage Rack");
    cRemoteConnectionManagerInterface page;
    page.UnitFound(Unit("Other", "10.0.0.4"));
    EXPECT_TRUE(page.unitNames()->at(0)->selected());
    page.UnitFound(Unit("Stage Rack", "10.0.0.5", "QRV Surface Find"));
    ASSERT_EQ(page.unitNames()->size(), 3);
    EXPECT_TRUE(page.unitNames()->at(2)->selected());
    EXPECT_FALSE(page.unitNames()->at(0)->selected());

    page.connectToUnit(false, QString());
    EXPECT_EQ(mControl.mCalls, QStringList{"connect Stage Rack 10.0.0.5 pull 1"});
    EXPECT_EQ(page.currentUnitName(), "Stage Rack");
    EXPECT_EQ(page.currentUnitIpAddress(), "10.0.0.5");
}

TEST_F(RemoteConnectionManagerInterfaceTest, ATypedAddressConnectsAsCustom)
{
    cRemoteConnectionManagerInterface page;
    page.UnitFound(Unit("Rack", "10.0.0.6"));
    page.unitNames()->at(0)->SetSelected(true);
    page.connectToUnit(true, "192.168.1.70");
    EXPECT_EQ(mControl.mCalls, QStringList{"connect Custom 192.168.1.70 push 2"});
    EXPECT_TRUE(page.connectingAsMaster());
    EXPECT_EQ(QSettings().value(kLastConnectedUnitKey).toString(), "Custom");

    page.unitNames()->at(1)->SetSelected(true);
    page.unitNames()->at(1)->SetSelected(false);
    mControl.mCalls.clear();
    page.connectToUnit(false, "192.168.1.70");
    EXPECT_TRUE(mControl.mCalls.isEmpty()) << "nothing selected connects nothing";
    EXPECT_FALSE(page.connectingAsMaster());
}

TEST_F(RemoteConnectionManagerInterfaceTest, AddressesAndTimesReadAsThePageShowsThem)
{
    cRemoteConnectionManagerInterface page;
    const struct
    {
        const char* mText;
        bool mValid;
    } addresses[] = {
        {"192.168.1.70", true}, {"0.0.0.0", true},     {"255.255.255.255", true}, {"999.1.2.3", true},
        {"1.2.3.256", true},   {"192.168.1", false},  {"abc.def.ghi.jkl", false}, {" 1.2.3.4", false},
        {"1.2.3.4.5", false},   {"1234.1.1.1", false}, {"", false},
    };
    for (const auto& address : addresses)
        EXPECT_EQ(page.isIPAddressValid(address.mText), address.mValid) << address.mText;
    EXPECT_EQ(page.padTo2(5), "05");
    EXPECT_EQ(page.padTo2(12), "12");
    EXPECT_EQ(page.padTo2(0), "00");
}

TEST_F(RemoteConnectionManagerInterfaceTest, ProgressFillsWithScenesThenLinks)
{
    cRemoteConnectionManagerInterface page;
    QSignalSpy changes(&page, &cRemoteConnectionManagerInterface::progressBarLevelChanged);
    Q_EMIT mControl.NumberOfScenesRemaingToSyncSignal(500);
    EXPECT_FLOAT_EQ(page.progressBarLevel(), 0.15f);
    Q_EMIT mControl.ParameterLinksMade(50, 100);
    EXPECT_FLOAT_EQ(page.progressBarLevel(), 0.65f);
    Q_EMIT mControl.ParameterLinksMade(150, 100);
    EXPECT_FLOAT_EQ(page.progressBarLevel(), 1.0f);
    Q_EMIT mControl.ParameterLinksMade(150, 100);
    EXPECT_EQ(changes.count(), 3) << "an unchanged level is not announced";
    Q_EMIT mControl.ParameterLinksMade(0, 0);
    EXPECT_FLOAT_EQ(page.progressBarLevel(), 0.0f) << "nothing requested is no progress";
}

TEST_F(RemoteConnectionManagerInterfaceTest, OnlyUsersWithPushPermissionAreChosenWhilePushing)
{
    mControl.mUsers = {User(0, "Admin", true), User(4, "Monitors", false)};
    cRemoteConnectionManagerInterface page;
    ASSERT_EQ(page.activeUserList()->size(), 2);
    EXPECT_EQ(page.activeUserList()->at(1)->userName(), "Monitors");
    EXPECT_FALSE(page.activeUserList()->at(1)->hasPushPermission());

    page.selectActiveUser(1);
    page.selectActiveUser(2);
    page.selectActiveUser(-1);
    EXPECT_EQ(mControl.mCalls, QStringList{"user 4"});

    page.unitNames()->at(0)->SetSelected(true);
    page.connectToUnit(true, "10.0.0.1");
    mControl.mCalls.clear();
    page.selectActiveUser(1);
    page.selectActiveUser(0);
    EXPECT_EQ(mControl.mCalls, QStringList{"user 0"});

    mControl.mUsers = {User(7, "Guest", true)};
    Q_EMIT mControl.ActiveUsersUpdated();
    ASSERT_EQ(page.activeUserList()->size(), 1);
    EXPECT_EQ(page.activeUserList()->at(0)->userName(), "Guest");
}

TEST_F(RemoteConnectionManagerInterfaceTest, TheManagersStateAndAnswersReachThePage)
{
    mControl.mState = 1;
    mControl.mUnitName = "Rack A";
    cRemoteConnectionManagerInterface page;
    EXPECT_EQ(page.connectionState(), cRemoteConnectionManagerInterface::Connecting) << "taken over after a restart";
    EXPECT_EQ(page.currentUnitName(), "Rack A");

    EXPECT_FALSE(page.passwordEntered("wrong"));
    EXPECT_TRUE(page.passwordEntered("secret"));
    EXPECT_EQ(mControl.mCalls, QStringList{"login 1"});

    QSignalSpy connected(&page, &cRemoteConnectionManagerInterface::connected);
    Q_EMIT mControl.ConnectedStateEnteredSignal();
    EXPECT_EQ(page.connectionState(), cRemoteConnectionManagerInterface::Connected);
    EXPECT_EQ(connected.count(), 1);

    QSignalSpy warnings(&page, &cRemoteConnectionManagerInterface::surfaceLowTTLWarning);
    Q_EMIT mControl.SurfaceLowTTLWarning(true);
    EXPECT_TRUE(page.surfaceTTLLow());
    Q_EMIT mControl.SurfaceLowTTLWarning(false);
    EXPECT_FALSE(page.surfaceTTLLow());
    EXPECT_EQ(warnings.count(), 2);

    Q_EMIT mControl.ConnectionFailureReasonChanged("Vantor cannot connect to itself");
    EXPECT_EQ(page.connectionFailureReason(), "Vantor cannot connect to itself");

    page.surfaceDisconnected();
    EXPECT_EQ(page.currentUnitName(), "Rack A");
    EXPECT_EQ(page.currentUnitIpAddress(), "10.0.0.2");

    mControl.mCalls.clear();
    page.cancelConnection();
    EXPECT_TRUE(mControl.mCalls.isEmpty()) << "the cancel is queued";
    QCoreApplication::processEvents();
    EXPECT_EQ(mControl.mCalls, QStringList{"cancel"});
    EXPECT_TRUE(page.currentUnitName().isEmpty());

    Q_EMIT mControl.UnconnectedStateEnteredSignal();
    EXPECT_EQ(page.connectionState(), cRemoteConnectionManagerInterface::Disconnected);
}

} // namespace

#include "moc_FakeRemoteConnectionControl.cpp"
