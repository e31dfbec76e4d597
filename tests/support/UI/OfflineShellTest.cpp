#include "tests/support/UI/OfflineShellTest.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "TouchScreen/Core/MenuHandlers/TouchScreenMenuInstaller.h"
#include "TouchScreen/Core/ScreenKeys/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "tests/support/UI/ProgramImageCaches.h"

#include <QCoreApplication>
#include <QEvent>

cOfflineShellTest::cOfflineShellTest(eTouchScreenType type)
    : cOfflineSystemTest(SELECTION_FOLLOWS_SURFACE)
{
    InstallTouchScreenMenus();
    cUserInterfaceDialog::sEnvironment environment;
    environment.userProfilesKnown = [] { return true; };
    environment.currentUserNeedsLogin = [] { return false; };
    cUserInterfaceDialog::SetEnvironment(environment);
    // The program installs the graphics factory's images at start-up; without them every QML
    // screen of the window draws its buttons, tabs and panels as blanks. The engine and its
    // providers go with each test's window, so each window installs them anew.
    cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                    [] { return new cQMLFactoryImageProvider; });
    // And the holder's image caches, so the window's rotaries and panels draw as in the program.
    InstallProgramImageCaches();
    mWindow = std::make_unique<cUserInterfaceDialog>(type, 2, nullptr);
    mWindow->InitialEnquiryComplete();
    SettleShell();
    mWindow->show();
    SettleShell();
}

cOfflineShellTest::~cOfflineShellTest()
{
    mWindow.reset();
    SettleShell();
    // The window's QML views (the Home screen's) made the touch screen's shared engine: it goes
    // with the window, so that no test leaves it to the next or to the end of the process.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cQMLEngineManager::DeleteInstance();
    RemoveProgramImageCaches();
    TouchScreenMenus::SetMenuHandlerMaker(nullptr);
    TouchScreenMenus::SetScreenKeyManagerMaker(nullptr);
    TouchScreenMenus::SetCommonNetObjectsMaker(nullptr);
    cUserInterfaceDialog::SetEnvironment({});
}

void PressScreenKeyOn(cUserInterfaceDialog& window, eTFTSwitchStates state, const std::function<void()>& settleShell)
{
    // Home has a key of its own beside the screen-select keys.
    if (state == TFT_STATE_HOME) {
        window.HardwareHomeSwitchPressed(true);
        settleShell();
        window.HardwareHomeSwitchPressed(false);
        settleShell();
        return;
    }
    auto* keys = dynamic_cast<cTFTSwitchRotaryManager*>(window.GetScreenKeyManager());
    ASSERT_NE(keys, nullptr) << "the window has no screen keys of the surface";
    keys->TFTSwitchPressed(state, 1);
    settleShell();
    keys->TFTSwitchPressed(state, 0);
    settleShell();
}

void cOfflineShellTest::PressScreenKey(eTFTSwitchStates state)
{
    PressScreenKeyOn(*mWindow, state, [this] { SettleShell(); });
}

void cOfflineShellTest::SettleShell()
{
    SettleShellWith([this] { Settle(); });
}
