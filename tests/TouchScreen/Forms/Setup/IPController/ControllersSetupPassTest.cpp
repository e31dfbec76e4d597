#include "KVNet/Core/KVNetMessage.h"
#include "tests/TouchScreen/Forms/Setup/Pages/SetupPageTabsOf.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrSettingsClients.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using ControllersSetupPassTest = LauncherPassTest;

cUserInterfaceDialog* Window()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

// A press and release of a key of the in-process surface, as its hardware reports them.
void PressSetupKey(const char* object)
{
    for (UBYTE value : {UBYTE(1), UBYTE(0)}) {
        cMessagesPollLocker lock;
        const cNetObject* key = gRegistryRouter->FindObjectByName(object);
        ASSERT_NE(key, nullptr) << object;
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = key->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(message);
    }
}

// The page the set-up key opens.
template <class tPage>
tPage* OpenWithKey(const char* key, eTFTSwitchStates state, const char* holderName)
{
    tPage* page = nullptr;
    const auto shown = [&] {
        cFormHolder* centre = Window()->GetShownHolder(FORM_POSITION_CENTRE);
        if (centre == nullptr || centre->objectName() != QLatin1String(holderName) || centre->isHidden())
            return false;
        return (page = qobject_cast<tPage*>(centre->GetForm())) != nullptr;
    };
    // The key's press, once the screen has linked to the key, then the state it asks for: a press
    // that reaches the screen late (during start-up) toggles a shown page home again, so the page
    // is asked for again until it stays.
    PressSetupKey(key);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!QTest::qWaitFor(shown, 2000))
            Window()->SetTFTState(state);
        if (QTest::qWaitFor(shown, 2000) && !QTest::qWaitFor([&] { return !shown(); }, 1000))
            break;
    }
    EXPECT_TRUE(shown()) << holderName;
    return shown() ? page : nullptr;
}

void PressTab(cFormBase* page, int section, int subTab)
{
    Touch(TabsOf(page).GetMetaTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetMetaTab(section)));
    Touch(TabsOf(page).GetSubTabWidget()->GetTabBar()->GetStyledTab(TabsOf(page).GetSubTab(section, subTab)));
    QCoreApplication::processEvents();
}

// The Controllers tabs of one page: the device manager with its four models' slots, and a
// picture of each of the four tabs.
void CheckControllers(cFormBase* page, int section, bool rackSide, const char* pictures)
{
    PressTab(page, section, 0);
    auto* devices = qobject_cast<cIPCtlrSelectForm*>(TabsOf(page).GetHostedForm(section, 0));
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(devices->objectName(), QLatin1String("IPCtlrSelectForm"));
    EXPECT_EQ(devices->IsRackSide(), rackSide);
    EXPECT_TRUE(QTest::qWaitFor([&] { return devices->isVisible(); }, 5000))
        << TabsOf(page).ActiveSection() << " " << TabsOf(page).ActiveSubTab();
    QStringList tabs;
    for (cTab* tab : devices->GetUnitsTabWidget()->GetActiveTabGroup()->GetTabs())
        tabs << tab->GetLabel();
    EXPECT_EQ(tabs, (QStringList{"Remko", "Remta", "Remvo", "GPIO"}));
    const int rows[] = {16, 16, 16, 8};
    const eIPControllerManagerType types[] = {IP_CONTROLLER_REMKO, IP_CONTROLLER_REMTA, IP_CONTROLLER_REMVO,
                                              IP_CONTROLLER_GPIO_UNIT};
    for (int model = 0; model < 4; ++model)
        EXPECT_EQ(devices->GetSlotList(types[model])->Count(), rows[model]) << model;
    const QString side = QLatin1String(rackSide ? "StageBox" : "Surface");
    EXPECT_TRUE(QString::fromLatin1(devices->GetUnitNameClient()->GetName())
                    .endsWith(QStringLiteral("IPCtlr %1 UI Unit Name NetObject").arg(side)));

    // The device manager selects the first Remko slot; the side's UI manager confirms it on its tick.
    auto* background = devices->findChild<cIPCtlrMainBackgroundForm*>();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return background->GetPanel()->Title() == QLatin1String("Remko - 1"); }, 5000))
        << background->GetPanel()->Title().toStdString();

    const char* names[] = {"device-manager", "quick-setup", "advanced", "simulator"};
    for (int tab = 0; tab < 4; ++tab) {
        PressTab(page, section, tab);
        QTest::qWait(50);
        SavePicture(Window(), (QStringLiteral("%1-%2").arg(QLatin1String(pictures), QLatin1String(names[tab])))
                                  .toLatin1()
                                  .constData());
    }
    PressTab(page, section, 0);
}

// In the running editor, offline: the Korvo's set-up key and the surface's open their pages, whose
// Controllers tabs manage the rack's and the surface's remote controllers.
TEST_F(ControllersSetupPassTest, TheControllersTabsManageEachSidesUnits)
{
    const int result = Run({
        [&] {
            auto* korvo = OpenWithKey<cKorvoSetupForm>("Control Surface Setup Korvo Switch", TFT_STATE_KORVO_SETUP,
                                                       "KorvoSetupFormHolder");
            ASSERT_NE(korvo, nullptr);
            CheckControllers(korvo, cKorvoSetupForm::SECTION_CONTROLLERS, true, "pass-korvo-controllers");
        },
        [&] {
            auto* surface =
                OpenWithKey<cSurfaceSetupForm>("Control Surface Setup Surface Switch", TFT_STATE_SURFACE_SETUP,
                                               "SurfaceSetupFormHolder");
            ASSERT_NE(surface, nullptr);
            CheckControllers(surface, cSurfaceSetupForm::SECTION_CONTROLLERS, false, "pass-surface-controllers");
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
