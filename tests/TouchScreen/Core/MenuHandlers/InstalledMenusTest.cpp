#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ProcessingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/TouchScreenMenuInstaller.h"
#include "TouchScreen/Core/MenuHandlers/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/West/WestProcessingForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The window as the program builds it, with this layer's menus and keys installed.
class InstalledMenusTest : public ::testing::Test
{
protected:
    // The Home screen's view made the touch screen's shared QML engine: it goes with the suite.
    static void TearDownTestSuite() { cQMLEngineManager::DeleteInstance(); }

    void SetUp() override
    {
        // The window's popups and its corners' name and colour popup take the program's fonts
        // and its panel and switch pictures.
        mLooks = std::make_unique<cUILooks>(TouchScreenLooks());
        InstallTouchScreenMenus();
        cUserInterfaceDialog::sEnvironment environment;
        environment.userProfilesKnown = [] { return true; };
        environment.currentUserNeedsLogin = [] { return false; };
        cUserInterfaceDialog::SetEnvironment(environment);
    }
    void TearDown() override
    {
        mWindow.reset();
        TouchScreenMenus::SetMenuHandlerMaker(nullptr);
        TouchScreenMenus::SetScreenKeyManagerMaker(nullptr);
        TouchScreenMenus::SetCommonNetObjectsMaker(nullptr);
        cUserInterfaceDialog::SetEnvironment({});
        mLooks.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            mSystem.DeliverAll();
        }
    }
    QString Shown(eFormPosition position) const
    {
        cFormHolder* holder = mWindow->GetShownHolder(position);
        return holder != nullptr && !holder->isHidden() ? holder->objectName() : QString();
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cUserInterfaceDialog> mWindow;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(InstalledMenusTest, AUnifiedWindowShowsTheseMenusAndFollowsTheseKeys)
{
    mWindow = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_UNIFIED, 2, nullptr);
    mWindow->InitialEnquiryComplete();
    Settle();

    EXPECT_NE(dynamic_cast<cProcessingMenuHandler*>(mWindow->GetMenuHandler(MENU_PROCESSING)), nullptr);
    EXPECT_NE(dynamic_cast<cTFTSwitchRotaryManager*>(mWindow->GetScreenKeyManager()), nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_EAST), QLatin1String("EastFormHolder"));
    EXPECT_EQ(Shown(FORM_POSITION_SOUTH), QLatin1String("SouthFormHolder"));
    EXPECT_EQ(Shown(FORM_POSITION_WEST), QLatin1String("WestFormHolder"));
    cFormHolder* west = mWindow->GetShownHolder(FORM_POSITION_WEST);
    EXPECT_NE(qobject_cast<cWestProcessingForm*>(west->GetForm()), nullptr) << "a unified west is the strip";
    // What the screen does not show yet is not built before the window is on the display: its
    // idle turns make it from there.
    for (eMenuHandlerKind kind : {MENU_PROCESSING, MENU_METERING, MENU_FX, MENU_OUTPUTS, MENU_SCENES, MENU_GANGING,
                                  MENU_KORVO_SETUP, MENU_SURFACE_SETUP, MENU_UTILITY_SETUP, MENU_ROUTING}) {
        ASSERT_NE(mWindow->GetMenuHandler(kind), nullptr) << MenuHandlerName(kind);
        EXPECT_EQ(mWindow->GetMenuHandler(kind)->GetCurrentHolder(), nullptr) << MenuHandlerName(kind);
    }

    // The I/O key, then the same key again: a unified screen falls back on processing.
    auto* keys = static_cast<cTFTSwitchRotaryManager*>(mWindow->GetScreenKeyManager());
    keys->TFTSwitchPressed(TFT_STATE_OUTPUTS, 1);
    Settle();
    EXPECT_EQ(mWindow->GetTFTState(), TFT_STATE_OUTPUTS);
    cMenuHandlerBase* outputs = mWindow->GetMenuHandler(MENU_OUTPUTS);
    ASSERT_NE(outputs, nullptr);
    EXPECT_FALSE(outputs->GetCurrentHolder()->isHidden());

    mWindow->show();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(mWindow->grab().save(QStringLiteral(PICTURES_DIR "/installed-menus-outputs.png")));

    keys->TFTSwitchPressed(TFT_STATE_OUTPUTS, 1);
    Settle();
    EXPECT_EQ(mWindow->GetTFTState(), TFT_STATE_PROCESSING);
    EXPECT_TRUE(outputs->GetCurrentHolder()->isHidden());
}

// The event log is the window's: each utility set-up menu shows the same form, a show recall's
// rebuild included, and an external screen's menu has a log of its own.
TEST_F(InstalledMenusTest, TheUtilitySetupShowsTheWindowsOneEventLogAcrossRebuilds)
{
    const auto utilityLog = [this]() -> cEventLogForm* {
        auto* handler = static_cast<cUtilitySetupMenuHandler*>(mWindow->GetMenuHandler(MENU_UTILITY_SETUP));
        // The menu as its first showing builds it.
        if (handler != nullptr)
            handler->GetCurrentForm();
        return handler != nullptr && handler->GetUtilitySetupForm() != nullptr
                   ? handler->GetUtilitySetupForm()->GetEventLogForm()
                   : nullptr;
    };
    mWindow = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_UNIFIED, 2, nullptr);
    mWindow->InitialEnquiryComplete();
    Settle();
    QPointer<cEventLogForm> log = mWindow->GetEventLogForm();
    ASSERT_FALSE(log.isNull());
    EXPECT_EQ(utilityLog(), log.data());

    mWindow->DeleteMenuHandlers(false);
    ASSERT_FALSE(log.isNull()) << "kept over the teardown";
    EXPECT_EQ(log->parentWidget(), nullptr);
    delete mWindow->GetMainWidget();
    mWindow->CreateMainWidget();
    Settle();
    EXPECT_EQ(mWindow->GetEventLogForm(), log.data()) << "not made a second time";
    EXPECT_EQ(utilityLog(), log.data());

    mWindow.reset();
    EXPECT_TRUE(log.isNull()) << "the window deletes it";

    mWindow = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_EXTERNAL, 2, nullptr);
    mWindow->InitialEnquiryComplete();
    Settle();
    EXPECT_EQ(mWindow->GetEventLogForm(), nullptr);
    EXPECT_NE(utilityLog(), nullptr);
}

// The screen's keys, its screen state echo and its rotary are the surface's, by its host name.
TEST_F(InstalledMenusTest, TheKeysTheScreenStateEchoAndTheRotaryNameTheSurfaceByItsHostName)
{
    cUIManagerHolder::SetSurfaceHostNameLookup([] { return QStringLiteral("Desk/"); });
    mWindow = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_UNIFIED, 2, nullptr);
    EXPECT_STREQ(mWindow->GetExternalControllerManager()->GetExternalControlNetObjectName(),
                 "Desk/Control Surface Settings TFT Rotary");
    const auto firstLinkOf = [](const std::function<void()>& make) {
        gSystemBuilder->AbortAllLinksAndExitbusy();
        make();
        const sParameterLinkingCommand head = gSystemBuilder->GetHead();
        // No unit "Desk" answers here: its links are not left seeking it.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        return std::string(head.mSourcePath);
    };
    std::unique_ptr<cScreenKeyManagerBase> keys;
    EXPECT_EQ(firstLinkOf([&] { keys.reset(TouchScreenMenus::MakeScreenKeyManager(mWindow.get(), TFT_STATE_HOME)); }),
              "Desk/Control Surface Processing Switch");
    std::vector<std::unique_ptr<QObject>> objects;
    EXPECT_EQ(firstLinkOf([&] { objects = TouchScreenMenus::MakeCommonNetObjects(mWindow.get()); }),
              "Desk/Surface Screen State Echo");
    objects.clear();
    keys.reset();
    mWindow.reset();
    cUIManagerHolder::SetSurfaceHostNameLookup(nullptr);
}

TEST_F(InstalledMenusTest, EveryScreenButTheExternalOneHasItsSoftRotaryManagerWhileItIsBuilt)
{
    struct sCase
    {
        eTouchScreenType type;
        const char* manager; // null: none at all
    };
    const sCase cases[] = {
        {TOUCH_SCREEN_PROCESSING, cTFTSoftRotaryManager::kProcessingName},
        {TOUCH_SCREEN_SETTINGS, cTFTSoftRotaryManager::kSettingsName},
        {TOUCH_SCREEN_UNIFIED, cTFTSoftRotaryManager::kSettingsName},
        {TOUCH_SCREEN_EXTERNAL, nullptr},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        mWindow = std::make_unique<cUserInterfaceDialog>(c.type, 2, nullptr);
        mWindow->InitialEnquiryComplete();
        Settle();
        const cNetObject* processing = gRegistryRouter->FindObjectByName(cTFTSoftRotaryManager::kProcessingName);
        const cNetObject* settings = gRegistryRouter->FindObjectByName(cTFTSoftRotaryManager::kSettingsName);
        if (c.manager == nullptr) {
            EXPECT_EQ(processing, nullptr);
            EXPECT_EQ(settings, nullptr);
        } else {
            const cNetObject* made = c.manager == cTFTSoftRotaryManager::kProcessingName ? processing : settings;
            const cNetObject* other = made == processing ? settings : processing;
            EXPECT_NE(dynamic_cast<const cTFTSoftRotaryManager*>(made), nullptr);
            EXPECT_EQ(other, nullptr);
        }
        mWindow.reset();
        Settle();
        EXPECT_EQ(gRegistryRouter->FindObjectByName(cTFTSoftRotaryManager::kSettingsName), nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName(cTFTSoftRotaryManager::kProcessingName), nullptr);
    }
}

} // namespace
