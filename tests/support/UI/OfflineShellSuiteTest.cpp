#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "TouchScreen/Core/MenuHandlers/TouchScreenMenuInstaller.h"
#include "TouchScreen/Core/TouchScreenMenus.h"
#include "tests/support/UI/ProgramImageCaches.h"

#include <QCoreApplication>
#include <QEvent>

void cOfflineShellSuiteTest::SetUpShellSuite(eTouchScreenType type)
{
    sType = type;
    // As in the program, the touch screen follows the channel selected on the surface.
    BuildSystem(SELECTION_FOLLOWS_SURFACE);
    // The window is built with every permission, as cOfflineShellTest's is.
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    sEventLogServer = std::make_unique<cSilentEventLogServer>();
    InstallTouchScreenMenus();
    cUserInterfaceDialog::sEnvironment environment;
    environment.userProfilesKnown = [] { return true; };
    environment.currentUserNeedsLogin = [] { return false; };
    cUserInterfaceDialog::SetEnvironment(environment);
    // The holder's image caches, so the window's rotaries and panels draw as in the program; they
    // keep across a rebuilt window of the same size.
    InstallProgramImageCaches();
    BuildWindow();
}

void cOfflineShellSuiteTest::TearDownTestSuite()
{
    TakeDownWindow();
    RemoveProgramImageCaches();
    TouchScreenMenus::SetMenuHandlerMaker(nullptr);
    TouchScreenMenus::SetScreenKeyManagerMaker(nullptr);
    TouchScreenMenus::SetCommonNetObjectsMaker(nullptr);
    cUserInterfaceDialog::SetEnvironment({});
    sEventLogServer.reset();
    cOfflineSuiteTest::TearDownTestSuite();
}

void cOfflineShellSuiteTest::BuildWindow()
{
    // The program installs the graphics factory's images at start-up; without them every QML
    // screen of the window draws its buttons, tabs and panels as blanks. The engine and its
    // providers go with the window, so each window installs them anew.
    cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                    [] { return new cQMLFactoryImageProvider; });
    sWindow = std::make_unique<cUserInterfaceDialog>(sType, 2, nullptr);
    sWindow->InitialEnquiryComplete();
    SettleShell();
    sWindow->show();
    SettleShell();
    sOpeningState = sWindow->GetCurrentTFTState();
    sWindowUsed = false;
}

void cOfflineShellSuiteTest::TakeDownWindow()
{
    sWindow.reset();
    SettleShell();
    // The window's QML views made the touch screen's shared engine: it goes with the window, so
    // that no window leaves it to the next or to the end of the process.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cQMLEngineManager::DeleteInstance();
}

void cOfflineShellSuiteTest::RebuildWindow()
{
    TakeDownWindow();
    BuildWindow();
    Log().Clear();
}

void cOfflineShellSuiteTest::StartOnAnUnusedWindow()
{
    if (sWindowUsed)
        RebuildWindow();
    else
        Log().Clear();
}

cOfflineShellSuiteTest::cOfflineShellSuiteTest()
{
    // The permissions the base gave back reach the window's forms first.
    SettleShell();
    if (sWindow->GetCurrentTFTState() != sOpeningState)
        PressScreenKey(sOpeningState);
    Log().Clear();
}

cOfflineShellSuiteTest::~cOfflineShellSuiteTest()
{
    SettleShell();
    sWindowUsed = true;
}

void cOfflineShellSuiteTest::PressScreenKey(eTFTSwitchStates state)
{
    PressScreenKeyOn(*sWindow, state, [] { SettleShell(); });
}

void cOfflineShellSuiteTest::SettleShell()
{
    SettleShellWith([] { Settle(); });
}
