#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Processing/MenuHost.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr const char* kDCAs = "DCA Levels and Mutes";
constexpr const char* kDirectOutputs = "Global Direct Outputs";

// The routing screen's setup menus in a form of the test's own on the offline rack. Every case
// puts back the rack settings it changes and leaves an input selected.
class RoutingSetupMenusTest : public cOfflineFormSuiteTest
{
protected:
    RoutingSetupMenusTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
    {
    }
    ~RoutingSetupMenusTest() override
    {
        Select(Channel(CST_INPUT, 0));
        SettleAll();
    }
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void ToRack(const char* name, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        const cNetObject* object = RackObject(name);
        ASSERT_NE(object, nullptr);
        PostToObject(System().Rack().System(), *object, parameter, payload);
        SettleAll();
    }
    static int RackByte(const char* name, UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(name, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    static SLONG Links(UWORD parameter) { return RackObject(kDCAs)->GetNumberOfInformListItems(parameter); }
    static void TakePermission(int permission)
    {
        tUserPermissions permissions = AllPermissions();
        permissions[size_t(permission)] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        SettleAll();
    }
    template <typename tMenu>
    std::unique_ptr<sMenuHost<tMenu>> Host(const char* helpTag)
    {
        auto host = std::make_unique<sMenuHost<tMenu>>(mForm, QSize(270, 180), QStringLiteral("Routing Options"),
                                                       QString::fromLatin1(helpTag));
        SettleAll();
        return host;
    }
    void OpenAndSave(cFormContextMenu* menu, const char* picture)
    {
        ASSERT_TRUE(menu->Open() || menu->RequestOpen());
        SettleAll();
        SavePicture(&mDialog, picture);
        menu->ForceClose();
        SettleAll();
    }
};

// One DCA (or mute group) at a time: the old link goes, the new one comes, with the rack's flag.
TEST_F(RoutingSetupMenusTest, TheZeroSwitchFollowsTheSelectedDCA)
{
    auto host = Host<cDCASettingsMenu>("DirectOutSourceSetup");
    cDCASettingsMenu* menu = host->mContent;
    EXPECT_EQ(menu->objectName(), QStringLiteral("DCASettingsMenu"));
    EXPECT_EQ(menu->GetZeroLabel()->GetText(), QStringLiteral("DCA Fader\nto Zero dB"));
    const SLONG before2 = Links(0x11B4);
    const SLONG before5 = Links(0x11B7);

    Select(Channel(CST_DCA, 2));
    SettleAll();
    EXPECT_EQ(Links(0x11B4), before2 + 1);
    Select(Channel(CST_DCA, 5));
    SettleAll();
    EXPECT_EQ(Links(0x11B4), before2) << "DCA 2's link is gone";
    EXPECT_EQ(Links(0x11B7), before5 + 1);

    const struct
    {
        int mStrip;
        UWORD mParameter;
    } strips[] = {{5, 0x11B7}, {0, 0x11B2}, {23, 0x11C9}, {24, 0x11CA}, {31, 0x11D1}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.mStrip);
        // The mute groups are DCA strips 24 to 31 of a list of their own.
        cChannel* channel = s.mStrip < 24 ? Channel(CST_DCA, s.mStrip)
                                          : Holder().GetChannelManager()->GetMuteGroupChannels().value(s.mStrip - 24);
        ASSERT_NE(channel, nullptr);
        Select(channel);
        SettleAll();
        ToRack(kDCAs, s.mParameter, {1});
        EXPECT_TRUE(menu->GetZeroSwitch()->GetIsOn()) << "the rack's flag reaches the switch";
        Touch(menu->GetZeroSwitch());
        SettleAll();
        EXPECT_EQ(RackByte(kDCAs, s.mParameter), 0);
        EXPECT_FALSE(menu->GetZeroSwitch()->GetIsOn());
    }

    // An input takes the link away and makes none; the switch keeps its state.
    const SLONG linked = Links(0x11D1);
    Select(Channel(CST_INPUT, 3));
    SettleAll();
    EXPECT_EQ(Links(0x11D1), linked - 1);
    ToRack(kDCAs, 0x11D1, {1});
    EXPECT_FALSE(menu->GetZeroSwitch()->GetIsOn());
    ToRack(kDCAs, 0x11D1, {0});
}

TEST_F(RoutingSetupMenusTest, WithoutTheDCAOptionTheMenuIsBlocked)
{
    Select(Channel(CST_DCA, 1));
    auto host = Host<cDCASettingsMenu>("DirectOutSourceSetup");
    EXPECT_FALSE(host->mContent->GetPermissionBlock()->IsBlocking());
    OpenAndSave(host->mMenu, "dca-settings-menu");
    TakePermission(cDCASettingsMenu::kPermission);
    EXPECT_TRUE(host->mContent->GetPermissionBlock()->IsBlocking());
}

class DirectOutMenuTest : public RoutingSetupMenusTest
{
protected:
    ~DirectOutMenuTest() override
    {
        ToRack(kDirectOutputs, 0x1000, {2});
        ToRack(kDirectOutputs, 0x1001, {0});
        ToRack(kDirectOutputs, 0x1002, {0});
    }
};

TEST_F(DirectOutMenuTest, AChosenSourcePointGoesToTheRack)
{
    auto host = Host<cDirectOutSourceSelectMenu>("DirectOutSourceSetup");
    cDirectOutSourceSelectMenu* menu = host->mContent;
    EXPECT_EQ(menu->objectName(), QStringLiteral("DirectOutSourceSelectMenu"));
    EXPECT_EQ(menu->GetCurrentSource(), QStringLiteral("Post Gate")) << "the rack's own default arrives";
    EXPECT_EQ(menu->GetSourceList()->GetListbox()->Count(), 8);
    OpenAndSave(host->mMenu, "direct-out-menu");

    QSignalSpy changes(menu, &cDirectOutSourceSelectMenu::SourcePointChanged);
    const struct
    {
        int mIndex;
        const char* mText;
    } choices[] = {{4, "Post PEQ"}, {2, "Post Gate"}, {0, "Post Preamp"}, {7, "Post Delay"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.mText);
        menu->GetSourceList()->SetCurrentIndex(c.mIndex);
        SettleAll();
        EXPECT_EQ(RackByte(kDirectOutputs, 0x1000), c.mIndex);
        EXPECT_EQ(menu->GetCurrentSource(), QString::fromLatin1(c.mText));
    }
    EXPECT_GE(changes.count(), 4);
}

// A point from the rack moves the list and goes back to nobody; one outside the list leaves it.
TEST_F(DirectOutMenuTest, APointFromTheRackIsShownWithoutAnEcho)
{
    auto host = Host<cDirectOutSourceSelectMenu>("DirectOutSourceSetup");
    cDirectOutSourceSelectMenu* menu = host->mContent;
    std::unique_ptr<cRecordingNetObject> probe;
    {
        cMessagesPollLocker lock;
        probe = std::make_unique<cRecordingNetObject>("Direct Out Menu Probe", 1);
    }
    // The menu is the screen's own net object of the point.
    EXPECT_TRUE(QByteArray(menu->cNetObject::GetName()).endsWith("Direct Out Source Menu")) << menu->cNetObject::GetName();
    CreateAssignmentsUtility(menu->cNetObject::GetName(), 0x1000, "Direct Out Menu Probe", 0x1000, false, 0, 0);
    SettleAll();

    ToRack(kDirectOutputs, 0x1000, {7});
    EXPECT_EQ(menu->GetCurrentSource(), QStringLiteral("Post Delay"));
    EXPECT_EQ(menu->GetSourcePoint(), cDirectOutSourceSelectMenu::POST_DELAY);
    std::vector<cKVNetMessage> received;
    for (const cKVNetMessage& message : probe->Received())
        if (message.mMethod == 0x1000)
            received.push_back(message);
    ASSERT_EQ(received.size(), 1u) << "passed on once, and not sent back as the menu's own";
    EXPECT_EQ(received[0].GetDataBufferUBYTE(0), 7);

    ToRack(kDirectOutputs, 0x1000, {9});
    EXPECT_EQ(menu->GetCurrentSource(), QStringLiteral("Post Delay")) << "no such point: the list stays";
    // The user's return to the point shown is a change again.
    menu->GetSourceList()->SetCurrentIndex(6);
    menu->GetSourceList()->SetCurrentIndex(7);
    SettleAll();
    EXPECT_EQ(RackByte(kDirectOutputs, 0x1000), 7);
    cMessagesPollLocker lock;
    probe.reset();
}

TEST_F(DirectOutMenuTest, TheFollowSwitchesWriteTheRackAndFollowIt)
{
    auto host = Host<cDirectOutSourceSelectMenu>("DirectOutSourceSetup");
    cDirectOutSourceSelectMenu* menu = host->mContent;
    const struct
    {
        cSwitchWidget* mSwitch;
        UWORD mParameter;
    } switches[] = {{menu->GetFollowFaderButton(), 0x1001}, {menu->GetFollowMuteButton(), 0x1002}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.mParameter);
        EXPECT_FALSE(s.mSwitch->GetIsOn());
        Touch(s.mSwitch);
        SettleAll();
        EXPECT_EQ(RackByte(kDirectOutputs, s.mParameter), 1);
        Touch(s.mSwitch);
        SettleAll();
        EXPECT_EQ(RackByte(kDirectOutputs, s.mParameter), 0);
        ToRack(kDirectOutputs, s.mParameter, {1});
        EXPECT_TRUE(s.mSwitch->GetIsOn()) << "a change made elsewhere moves the switch";
    }
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(menu->grab().save(QStringLiteral(PICTURES_DIR "/DirectOutMenu.png")));
    EXPECT_FALSE(menu->GetPermissionBlock()->IsBlocking());
    TakePermission(cDirectOutSourceSelectMenu::kPermission);
    EXPECT_TRUE(menu->GetPermissionBlock()->IsBlocking());
}

} // namespace
