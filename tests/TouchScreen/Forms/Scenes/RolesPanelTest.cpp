#include "TouchScreen/Forms/Scenes/RolesPanel.h"

#include "QRVCommon/RoleProfile.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The roles panel on a form of the test's own, as the surface preferences form makes it, on the
// offline system's UI role manager and scene client. Every case puts the roles and the scene names
// back as a new show has them.
class RolesPanelTest : public cOfflineFormSuiteTest
{
protected:
    RolesPanelTest()
        : cOfflineFormSuiteTest(QSize(790, 600))
    {
    }
    ~RolesPanelTest() override
    {
        delete mPanel.data();
        for (UBYTE role = 1; role < cRolesPanel::kRoles; ++role)
            Roles().PostRoleProfile(role, cRoleProfile());
        Roles().PostCurrentRoleID(0);
        for (UWORD scene : mNamed)
            Scenes().SetSceneName(scene, QString());
        SettleAll();
    }

    static cUIRoleManager& Roles() { return *Holder().GetRoleManager(); }
    static cSceneManagerIntermediateClient& Scenes() { return *Holder().GetSceneManagerIntermediateClient(); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    // Settles until the condition holds, at most a few seconds: a scene number turned on the panel
    // leaves once the value has rested.
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 5000)
            SettleAll();
        return condition();
    }
    void NameScene(UWORD scene, const QString& name)
    {
        mNamed.push_back(scene);
        Scenes().SetSceneName(scene, name);
    }
    static void SetRole(UBYTE role, const char* name, UWORD start = 0, UWORD end = cRoleProfile::kLastScene)
    {
        cRoleProfile profile;
        profile.SetRoleName(name);
        profile.SetStartScene(start);
        profile.SetEndScene(end);
        Roles().PostRoleProfile(role, profile);
        SettleAll();
    }
    cRolesPanel* Open()
    {
        if (mPanel == nullptr)
            mPanel = new cRolesPanel(mForm, mForm);
        mPanel->Display();
        SettleAll();
        return mPanel;
    }
    QStringList Entries() const
    {
        QStringList entries;
        const cListboxWidget* list = mPanel->RolesList()->GetListbox();
        for (int i = 0; i < list->Count(); ++i)
            entries << list->GetItemDescriptionAtIndex(i);
        return entries;
    }
    // Whether each of the five role controls shows.
    std::vector<bool> ControlsShown() const
    {
        const Ui_RolesPanel& ui = mPanel->Ui();
        return {ui.mRoleNameEditButton->isVisibleTo(mPanel), ui.mStartScene->isVisibleTo(mPanel),
                ui.mEndScene->isVisibleTo(mPanel), ui.mStartSceneName->isVisibleTo(mPanel),
                ui.mEndSceneName->isVisibleTo(mPanel)};
    }
    static UWORD Value(const cUserControlDriverWrapper* driver)
    {
        return driver->GetValueInterpreter()->GetCurrentValue();
    }

    QPointer<cRolesPanel> mPanel;
    std::vector<UWORD> mNamed;
};

const std::vector<bool> kNone(5, false);
const std::vector<bool> kAll(5, true);

// Centred in the form's area, the list of roles with the no-role entry, the caption and "Close"
// only; a press on the overlay one pixel outside closes it, on its edge does not.
TEST_F(RolesPanelTest, OpensCentredWithTheRolesAndClosesOnAPressOutside)
{
    ASSERT_EQ(cScreenScaling::GetScalingFactor(), 1.0);
    SetRole(2, "FOH");
    cRolesPanel* panel = Open();
    EXPECT_EQ(panel->objectName(), "RolesPanel");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->size(), QSize(424, 237));
    EXPECT_EQ(panel->GetDisplayRect(), QRect(183, 182, 424, 237));
    EXPECT_EQ(panel->mapToGlobal(QPoint(0, 0)) - mForm->mapToGlobal(QPoint(0, 0)), QPoint(183, 182));
    EXPECT_EQ(Entries(), QStringList({"No Role", "1) ", "2) FOH", "3) ", "4) "}));
    EXPECT_EQ(panel->RolesList()->CurrentIndex(), 0);
    EXPECT_EQ(panel->RolesList()->GetSelectedItemText(), "No Role");
    const sFontStyle& inactive = panel->RolesList()->GetListbox()->InactiveFontStyle();
    EXPECT_EQ(inactive.mFont, nullptr) << "the list's fifth style is a colour alone";
    EXPECT_NE(inactive.mColour, nullptr);

    const Ui_RolesPanel& ui = panel->Ui();
    EXPECT_EQ(ui.mRolesStyledPanel->objectName(), "Roles") << "the panel takes its title's name";
    EXPECT_EQ(ui.mRoleListSelectLabel->GetText(), "Current role profile");
    EXPECT_EQ(ui.mButtonClose->GetLabelText(), "Close");
    // The form description's names, less the leading "m" the widgets drop; the value widgets take
    // their drivers' names.
    for (const char* name : {"Roles", "RoleListSelect", "RolesList", "RoleListSelectLabel", "ButtonClose",
                             "RoleNameEditButton", "StartScene", "EndScene", "StartSceneName", "EndSceneName",
                             "Un Start Scene", "Un End Scene", "Un Role List Select Combo"})
        EXPECT_EQ(panel->findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1) << name;
    for (const char* name : {"RoleListSelect", "RolesList", "RoleListSelectLabel", "ButtonClose"}) {
        auto* widget = panel->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(widget->isVisibleTo(panel)) << name;
    }
    EXPECT_EQ(ControlsShown(), kNone) << "no role has no name or scene range to edit";
    // The description's placeholder colours never reach the screen: the widgets paint themselves.
    const QImage drawn = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int placeholders = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            placeholders += pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 255, 255) ? 1 : 0;
        }
    EXPECT_EQ(placeholders, 0);
    SavePicture(&Dialog(), "roles-panel-no-role");

    panel->ExternalCloseRequest(QPoint(183, 182));
    panel->ExternalCloseRequest(QPoint(606, 418));
    EXPECT_TRUE(panel->IsShown()) << "the panel's own corners";
    for (const QPoint outside : {QPoint(182, 300), QPoint(607, 300), QPoint(400, 181), QPoint(400, 419)}) {
        Open();
        ASSERT_TRUE(panel->IsShown());
        TouchDialogAt(outside);
        SettleAll();
        EXPECT_FALSE(panel->IsShown()) << outside.x() << ", " << outside.y();
    }
    Open();
    Touch(panel->CloseButton());
    EXPECT_FALSE(panel->IsShown());
}

// Choosing role 2 posts it and shows its controls before the role manager answers; the name typed
// on the keyboard becomes the role's, cut to eight bytes where a character begins.
TEST_F(RolesPanelTest, ChoosingARoleShowsItsControlsAndTheKeyboardRenamesIt)
{
    cRolesPanel* panel = Open();
    panel->RolesList()->SetCurrentIndex(2);
    EXPECT_EQ(ControlsShown(), kAll) << "at once";
    ASSERT_TRUE(WaitFor([] { return Roles().GetCurrentRoleID() == 2; }));
    EXPECT_EQ(ControlsShown(), kAll);
    EXPECT_EQ(panel->RolesList()->CurrentIndex(), 2);

    Touch(panel->Ui().mRoleNameEditButton);
    cKeyboardForm* keyboard = panel->Keyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    keyboard->SetText(QStringLiteral("Monitors"));
    SavePicture(&Dialog(), "roles-panel-keyboard");
    Touch(keyboard->ActionButtons().at(0));
    SettleAll();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_STREQ(Roles().GetRoleProfile(2).GetRoleName(), "Monitors");
    EXPECT_EQ(Entries().at(2), "2) Monitors");

    Touch(panel->Ui().mRoleNameEditButton);
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetText(), "Monitors") << "preset with the role's name";
    keyboard->SetText(QStringLiteral("Stage"));
    Touch(keyboard->ActionButtons().at(1));
    SettleAll();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_STREQ(Roles().GetRoleProfile(2).GetRoleName(), "Monitors") << "Cancel keeps the name";

    const struct
    {
        const char* mTyped;
        const char* mKept;
    } names[] = {
        {"ABCDEFGHI", "ABCDEFGH"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"abcdefg\xC3\xA9", "abcdefg"},
        {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC"},
        {"a\xF0\x9F\x8E\xB5\xF0\x9F\x8E\xB5", "a\xF0\x9F\x8E\xB5"},
    };
    for (const auto& name : names) {
        panel->KeyboardApplyPressed(QString::fromUtf8(name.mTyped));
        SettleAll();
        EXPECT_STREQ(Roles().GetRoleProfile(2).GetRoleName(), name.mKept) << name.mTyped;
        EXPECT_EQ(Entries().at(2), "2) " + QString::fromUtf8(name.mKept)) << name.mTyped;
    }

    panel->RolesList()->SetCurrentIndex(0);
    EXPECT_EQ(ControlsShown(), kNone);
    ASSERT_TRUE(WaitFor([] { return Roles().GetCurrentRoleID() == 0; }));
}

// The scene numbers travel both ways on the role manager's start and end parameters, counted from
// 1, and the names beside them follow the numbers and the scenes' headers.
TEST_F(RolesPanelTest, TheSceneRangeFollowsTheRoleManagerBothWays)
{
    NameScene(4, QStringLiteral("Verse"));
    NameScene(6, QStringLiteral("Bridge"));
    NameScene(9, QStringLiteral("Chorus"));
    Roles().PostCurrentRoleID(3);
    SettleAll();
    SetRole(3, "", 4, 9);
    cRolesPanel* panel = Open();
    EXPECT_EQ(Entries().at(3), "3) ");
    EXPECT_EQ(ControlsShown(), kAll);
    EXPECT_EQ(Value(panel->StartSceneDriver()), 5);
    EXPECT_EQ(Value(panel->EndSceneDriver()), 10);
    EXPECT_EQ(panel->GetStartSceneIndex(), 4);
    EXPECT_EQ(panel->GetEndSceneIndex(), 9);
    EXPECT_EQ(panel->Ui().mStartSceneName->GetText(), "Verse");
    EXPECT_EQ(panel->Ui().mEndSceneName->GetText(), "Chorus");
    SavePicture(&Dialog(), "roles-panel-role");

    // Turned on the panel: the start goes to parameter 0x1001 once it rests.
    {
        cMessagesPollLocker lock;
        panel->StartSceneValue()->SetCurrentPos(6.0f / 499);
    }
    EXPECT_TRUE(WaitFor([] { return Roles().GetRoleProfile(3).GetStartScene() == 6; }));
    EXPECT_EQ(Value(panel->StartSceneDriver()), 7);
    EXPECT_EQ(panel->Ui().mStartSceneName->GetText(), "Bridge");

    // Sent to the end parameter 0x1002 as another screen does: the panel shows it.
    SendParameterBytes(System().Rack().System(), Roles(), cUIRoleManager::P_END_SCENE, {0, 5});
    ASSERT_TRUE(WaitFor([panel] { return Value(panel->EndSceneDriver()) == 5; }));
    EXPECT_EQ(Value(panel->StartSceneDriver()), 5) << "an end below the start moves the start with it";
    EXPECT_EQ(panel->Ui().mStartSceneName->GetText(), "Verse");
    EXPECT_EQ(panel->Ui().mEndSceneName->GetText(), "Verse") << "scene index 4 at both ends";

    Scenes().SetSceneName(4, QStringLiteral("Intro"));
    SettleAll();
    EXPECT_EQ(panel->Ui().mStartSceneName->GetText(), "Intro");
    EXPECT_EQ(panel->Ui().mEndSceneName->GetText(), "Intro");
}

// What the role manager's signals and the scene client report outside roles 0 to 4 and scenes 0
// to 499 changes nothing on the panel; the panel traces nothing of its own (the manager refuses
// such numbers itself).
TEST_F(RolesPanelTest, RolesAndScenesOutsideTheirRangesChangeNothing)
{
    NameScene(0, QStringLiteral("Open"));
    Roles().PostCurrentRoleID(1);
    SettleAll();
    cRolesPanel* panel = Open();
    ASSERT_EQ(ControlsShown(), kAll);
    const QStringList entries = Entries();
    const struct
    {
        const char* mWhat;
        void (*mReport)(cRolesPanel*);
    } reports[] = {
        {"role change to 5", [](cRolesPanel* p) { p->CurrentRoleIDChanged(5); }},
        {"role change to 255", [](cRolesPanel* p) { p->CurrentRoleIDChanged(255); }},
        {"profile of role 7", [](cRolesPanel* p) { p->RoleProfileChanged(7); }},
        {"header of scene 500", [](cRolesPanel* p) { p->SceneNameChanged(500); }},
        {"header of scene 0xFFFF", [](cRolesPanel* p) { p->SceneNameChanged(0xFFFF); }},
    };
    for (const auto& report : reports) {
        Log().Clear();
        report.mReport(panel);
        SettleAll();
        EXPECT_EQ(Log().ErrorCount(), 0) << report.mWhat;
        EXPECT_EQ(ControlsShown(), kAll) << report.mWhat;
        EXPECT_EQ(Entries(), entries) << report.mWhat;
        EXPECT_EQ(panel->Ui().mStartSceneName->GetText(), "Open") << report.mWhat;
    }
}

} // namespace
