#include "TouchScreen/Forms/Scenes/RoleFilterForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Scenes/SafesViewAtRest.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UWORD kFirstRackArea = 0x1001;
constexpr UWORD kSurfaceRecord = 0x1148;
constexpr eUserPermissions kRolesPermission = eUserPermissions(48);

// The Role Safes tab's form on a form of the test's own, on the offline rack's and surface's role
// scene safe managers and the holder's shared safes grid. Every case puts back the role, the
// permissions, the managers' safes and the grid's role filter values.
class RoleSafesFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        // What the program's start-up registers.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        cSafesModelManager::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
        // The engine, with everything the views made, goes with the suite, after the system.
        cQMLEngineManager::DeleteInstance();
    }
    RoleSafesFormTest()
        : cOfflineFormSuiteTest(QSize(790, 600))
    {
    }
    ~RoleSafesFormTest() override
    {
        if (mRoleForm != nullptr) {
            if (cQuickScenesWidget* view = mRoleForm->GetView())
                view->setAll(cSceneSafeNode::Off);
            delete mRoleForm.data();
        }
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        Roles().PostCurrentRoleID(0);
        {
            cMessagesPollLocker lock;
            for (int number = 1; number <= 5; ++number)
                RackManager(number).SetSceneSafes(cStageBoxSceneSafesOrRecallFilter());
        }
        SettleLinks();
    }

    static cUIRoleManager& Roles() { return *Holder().GetRoleManager(); }
    static cUISceneSafeManager* Grid()
    {
        auto* safes = qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager());
        return safes != nullptr ? safes->UISceneSafeManager() : nullptr;
    }
    static cSceneSafeManager& RackManager(int number)
    {
        const std::string name = "Role Scene Safe Manager " + std::to_string(number);
        return *const_cast<cSceneSafeManager*>(static_cast<const cSceneSafeManager*>(RackObject(name.c_str())));
    }
    static const cNetObject& SurfaceManager(int number)
    {
        const std::string name = "Surface Role Scene Safe Manager " + std::to_string(number);
        return *RackObject(name.c_str());
    }
    // The links each manager's parameters hold: the rack's seven areas and the surface's record.
    static std::vector<int> Links(int number)
    {
        std::vector<int> links;
        for (UWORD area = 0; area < 7; ++area)
            links.push_back(int(RackManager(number).GetNumberOfInformListItems(UWORD(kFirstRackArea + area))));
        links.push_back(int(SurfaceManager(number).GetNumberOfInformListItems(kSurfaceRecord)));
        return links;
    }
    static std::vector<int> Plus(std::vector<int> links, int more)
    {
        for (int& count : links)
            count += more;
        return links;
    }
    // The system builder works on the ticks; the GUI thread takes what arrived.
    static void SettleLinks()
    {
        for (int round = 0; round < 20; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    template <typename tCondition>
    static bool WaitFor(tCondition condition, int milliseconds = 3000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < milliseconds) {
            Settle();
            QCoreApplication::processEvents();
        }
        return condition();
    }
    static void SetPermissions(eUserPermissions withheld)
    {
        tUserPermissions permissions = AllPermissions();
        permissions[size_t(withheld)] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        QCoreApplication::processEvents();
    }
    // Input channel c's "Level" on the Inputs grid.
    static cSceneSafeCell* InputLevel(UBYTE c)
    {
        return Grid()->GetCell(eInputSafeColumnType(10), 0, eInputSafeRowType(c / 12), c);
    }
    static bool InputLevelSafe(UBYTE c) { return InputLevel(c)->onRoF() == cSceneSafeNode::On; }

    // Shown, as the page shows its tab; a form kept hidden spares the view's drawing.
    cRoleFilterForm* Make(bool shown = true)
    {
        mRoleForm = new cRoleFilterForm(*mForm, mForm);
        mForm->AddChildForm(mRoleForm);
        mRoleForm->move(0, 0);
        if (shown) {
            mRoleForm->show();
            mRoleForm->AboutToShowForm();
        }
        SettleLinks();
        return mRoleForm;
    }
    bool WaitForTabs() const
    {
        return WaitFor(
            [this] {
                cQuickScenesWidget* view = mRoleForm->GetView();
                return view != nullptr && FindItem(view->rootObject(), QStringLiteral("tab_Inputs")) != nullptr &&
                       FindItem(view->rootObject(), QStringLiteral("SafesRowTree")) != nullptr &&
                       SafesViewAtRest(view);
            },
            10000);
    }
    // Answers the open "Unsaved Changes" with its button of that label.
    void Answer(const char* label)
    {
        cPopupMessage* popup = mRoleForm->GetUnsavedChangesPopup();
        ASSERT_TRUE(popup->IsDisplaying());
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->GetLabelText() == QLatin1String(label)) {
                Touch(button);
                SettleLinks();
                return;
            }
        FAIL() << "no button " << label;
    }

    static QQuickItem* FindItem(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindItem(child, name))
                return found;
        return nullptr;
    }

    QPointer<cRoleFilterForm> mRoleForm;
};

// With no role the mirror links to the managers numbered 1; a role change moves all eight links
// from the old role's managers to the new role's, whose safes then show.
TEST_F(RoleSafesFormTest, LinksToTheCurrentRolesManagersAndMovesThemWithTheRole)
{
    ASSERT_NE(Grid(), nullptr);
    const std::vector<int> before1 = Links(1);
    const std::vector<int> before3 = Links(3);
    const std::vector<int> before5 = Links(5);
    cStageBoxSceneSafesOrRecallFilter fifth;
    fifth.mInput[5].mGain = true;
    {
        cMessagesPollLocker lock;
        RackManager(5).SetSceneSafes(fifth);
    }

    cRoleFilterForm* form = Make();
    EXPECT_EQ(form->objectName(), "RoleFilterForm");
    EXPECT_EQ(form->mHelpTag, "RoleFilters");
    EXPECT_EQ(form->geometry(), cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 560));
    ASSERT_NE(form->GetView(), nullptr);
    EXPECT_EQ(form->GetView()->nodeType(), cSceneSafeNode::RoleFilter);
    EXPECT_EQ(form->GetView()->title(), "Role Safes");
    EXPECT_EQ(form->GetRoleID(), 0);
    EXPECT_EQ(Links(1), Plus(before1, 1));
    ASSERT_TRUE(WaitForTabs());
    SavePicture(&Dialog(), "role-safes-form");

    // An edit not applied survives a move to a role holding the same safes, and goes to it.
    InputLevel(7)->setOnRoF(cSceneSafeNode::On);
    Roles().PostCurrentRoleID(2);
    SettleLinks();
    EXPECT_EQ(form->GetRoleID(), 2);
    EXPECT_EQ(Links(1), before1);
    EXPECT_EQ(Links(3), Plus(before3, 1));
    EXPECT_FALSE(InputLevelSafe(5));
    EXPECT_TRUE(InputLevelSafe(7));
    EXPECT_TRUE(form->GetSceneSafeNetObject()->IsDirty());
    form->ApplyPressed();
    SettleLinks();
    EXPECT_TRUE(RackManager(3).GetSceneSafes().mInput[7].mGain);
    EXPECT_FALSE(RackManager(1).GetSceneSafes().mInput[7].mGain);

    Roles().PostCurrentRoleID(4);
    SettleLinks();
    EXPECT_EQ(form->GetRoleID(), 4);
    EXPECT_EQ(Links(3), before3) << "the eight links to the managers numbered 3 are gone";
    EXPECT_EQ(Links(5), Plus(before5, 1)) << "and those numbered 5 made";
    EXPECT_TRUE(InputLevelSafe(5)) << "the new role's safes arrive with its links";
    EXPECT_FALSE(InputLevelSafe(7)) << "in place of the old role's";
    EXPECT_FALSE(form->GetSceneSafeNetObject()->IsDirty());

    // Names that do not fit a link are refused whole, as are roles the system does not have.
    Log().Clear();
    EXPECT_TRUE(cRoleFilterForm::RackManagerPath(5).isEmpty());
    EXPECT_EQ(Log().ErrorCount(), 1);
    EXPECT_EQ(cRoleFilterForm::RackManagerPath(4), "Role Scene Safe Manager 5");
    EXPECT_EQ(cRoleFilterForm::SurfaceManagerPath(0), "Surface Role Scene Safe Manager 1");
    form->ChangeRole(9);
    SettleLinks();
    EXPECT_EQ(form->GetRoleID(), 4);
    EXPECT_EQ(Links(5), Plus(before5, 1));

    delete form;
    SettleLinks();
    EXPECT_EQ(Links(5), before5) << "the mirror takes its links with it";
}

// Only the "Roles" permission locks and unlocks the grid, from the start and as it changes.
TEST_F(RoleSafesFormTest, TheRolesPermissionLocksTheGrid)
{
    SetPermissions(kRolesPermission);
    cRoleFilterForm* form = Make(false);
    ASSERT_NE(form->GetView(), nullptr);
    EXPECT_TRUE(form->GetView()->locked());

    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->GetView()->locked()) << "granted: unlocked at once";

    for (int other : {0, 1, 47, 49}) {
        SetPermissions(eUserPermissions(other));
        EXPECT_FALSE(form->GetView()->locked()) << other;
    }
    SetPermissions(kRolesPermission);
    EXPECT_TRUE(form->GetView()->locked());
    form->UserPermissionChanged(true, eUserPermissions(1));
    EXPECT_TRUE(form->GetView()->locked()) << "another permission granted leaves the lock";
}

// While shown the form polls the grid against what the managers hold; Apply sends the edits to
// the current role's managers, Cancel and a new mixer configuration take them back, and leaving
// the tab with edits asks first, however soon after the edit.
TEST_F(RoleSafesFormTest, PollsForEditsAndAsksBeforeTheTabIsLeft)
{
    cRoleFilterForm* form = Make();
    cQuickScenesWidget* view = form->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(form->IsPollingDirty());
    EXPECT_TRUE(form->TabCanClose()) << "nothing edited";
    QSignalSpy resumed(form, &cFormBase::ResumeTabChange);

    InputLevel(0)->setOnRoF(cSceneSafeNode::On);
    EXPECT_TRUE(WaitFor([view] { return view->dirty(); })) << "the poll finds the edit";
    ASSERT_TRUE(WaitForTabs());
    EXPECT_FALSE(form->TabCanClose());
    cPopupMessage* popup = form->GetUnsavedChangesPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    SavePicture(&Dialog(), "role-safes-unsaved-changes");
    Answer("Cancel");
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(resumed.count(), 0) << "Cancel keeps the tab";
    EXPECT_TRUE(InputLevelSafe(0)) << "and the edit";

    EXPECT_FALSE(form->TabCanClose());
    Answer("Apply");
    EXPECT_EQ(resumed.count(), 1);
    EXPECT_TRUE(RackManager(1).GetSceneSafes().mInput[0].mGain) << "the role's own manager took it";
    EXPECT_FALSE(RackManager(2).GetSceneSafes().mInput[0].mGain);
    EXPECT_FALSE(view->dirty());
    EXPECT_TRUE(form->TabCanClose());

    // Left within the poll's half second of an edit: still asked.
    InputLevel(1)->setOnRoF(cSceneSafeNode::On);
    EXPECT_FALSE(form->TabCanClose());
    Answer("Discard");
    EXPECT_EQ(resumed.count(), 2);
    EXPECT_FALSE(InputLevelSafe(1)) << "Discard takes the edit back";
    EXPECT_TRUE(InputLevelSafe(0));
    EXPECT_FALSE(RackManager(1).GetSceneSafes().mInput[1].mGain);

    InputLevel(2)->setOnRoF(cSceneSafeNode::On);
    view->setDirty(true);
    Q_EMIT Holder().MixerConfigurationChanged(false);
    SettleLinks();
    EXPECT_FALSE(view->dirty());
    EXPECT_FALSE(InputLevelSafe(2)) << "a new mixer configuration drops the edit";

    form->AboutToHideForm();
    EXPECT_FALSE(form->IsPollingDirty());
    InputLevel(3)->setOnRoF(cSceneSafeNode::On);
    SettleLinks();
    EXPECT_FALSE(view->dirty()) << "hidden, no poll";
    form->CancelPressed();
}

} // namespace
