#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "tests/TouchScreen/Forms/Scenes/SafesViewAtRest.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ScenesSafesPassTest = LauncherPassTest;

cScenesTabForm* ShownScenesPage(cUserInterfaceDialog* window)
{
    cFormHolder* holder = window->GetShownHolder(FORM_POSITION_CENTRE);
    return holder != nullptr ? qobject_cast<cScenesTabForm*>(holder->GetForm()) : nullptr;
}

// The tab's form once it shows, with its view loaded; null after the bound.
cFormBase* OpenTab(cScenesTabForm* page, cScenesTabForm::eTabKind kind)
{
    if (page->GetTab(kind) == nullptr)
        return nullptr;
    page->Widgets().mTabWidget->RequestTabChange(page->GetTab(kind));
    cFormBase* form = nullptr;
    // A timeout shows as no form: the answer below checks it again.
    (void)QTest::qWaitFor(
        [&] {
            form = page->GetTabForm(kind);
            cQuickScenesWidget* view = form != nullptr ? form->findChild<cQuickScenesWidget*>() : nullptr;
            // The view's tabs and trees load on the event loop once it shows, and the grid's
            // first layout moves in.
            return form != nullptr && form->isVisible() && view != nullptr && view->rootObject() != nullptr
                   && FindItem(view->rootObject(), QStringLiteral("tab_Inputs")) != nullptr
                   && FindItem(view->rootObject(), QStringLiteral("SafesRowTree")) != nullptr
                   && SafesViewAtRest(view);
        },
        10000);
    return form != nullptr && form->isVisible() ? form : nullptr;
}

void SaveWindow(cUserInterfaceDialog* window, const char* name)
{
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(window->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)))) << name;
}

// The Scenes key pressed through the surface's screen keys, then the two safes tabs.
void CheckTheSafesTabs()
{
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    ASSERT_NE(window, nullptr);
    auto* keys = dynamic_cast<cTFTSwitchRotaryManager*>(window->GetScreenKeyManager());
    ASSERT_NE(keys, nullptr);
    keys->TFTSwitchPressed(TFT_STATE_SCENES, 1);
    keys->TFTSwitchPressed(TFT_STATE_SCENES, 0);
    cScenesTabForm* page = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (page = ShownScenesPage(window)) != nullptr; }, 5000));
    ASSERT_NE(page->Widgets().mTabWidget, nullptr);

    cFormBase* global = OpenTab(page, cScenesTabForm::TAB_GLOBAL_SAFES);
    ASSERT_NE(global, nullptr);
    EXPECT_NE(qobject_cast<cGlobalSceneSafesForm*>(global), nullptr);
    // "cGlobalSceneSafesForm", as the widgets name it.
    EXPECT_EQ(global->objectName(), QStringLiteral("GlobalSceneSafesForm"));
    EXPECT_EQ(global->width(), qRound(790 * cScreenScaling::GetScalingFactor()));
    ASSERT_NE(global->findChild<cQuickScenesWidget*>(), nullptr);
    EXPECT_EQ(global->findChild<cQuickScenesWidget*>()->title(), QStringLiteral("Global Scene Safes"));
    SaveWindow(window, "pass-global-safes");

    // The Role Safes tab shows while a role is current.
    cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
    ASSERT_NE(roles, nullptr);
    roles->PostCurrentRoleID(1);
    cTab* roleTab = page->GetTab(cScenesTabForm::TAB_ROLE_SAFES);
    ASSERT_NE(roleTab, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return roleTab->IsVisible(); }, 5000));
    cFormBase* role = OpenTab(page, cScenesTabForm::TAB_ROLE_SAFES);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->objectName(), QStringLiteral("RoleFilterForm"));
    ASSERT_NE(role->findChild<cQuickScenesWidget*>(), nullptr);
    EXPECT_EQ(role->findChild<cQuickScenesWidget*>()->title(), QStringLiteral("Role Safes"));
    SaveWindow(window, "pass-role-safes");
}

// In the running editor, offline: the surface's Scenes key brings the Scenes page, whose Global
// Safes tab is the global safes editor and whose Role Safes tab, shown while a role is current,
// the current role's.
TEST_F(ScenesSafesPassTest, TheScenesKeyLeadsToTheGlobalAndRoleSafesEditors)
{
    const int result = Run({
        [&] {
            // A failed check ends the checks, not the pass: the role goes back and the window closes.
            CheckTheSafesTabs();
            cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
            if (roles != nullptr && roles->GetCurrentRoleID() != 0) {
                roles->PostCurrentRoleID(0);
                EXPECT_TRUE(QTest::qWaitFor([&] { return roles->GetCurrentRoleID() == 0; }, 5000));
            }
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
