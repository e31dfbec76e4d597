#include "QRVEditor/ApplicationLauncher.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVEditor/Application.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "QRVEditor/Graphics/TouchScreenScaling.h"
#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/TouchScreenImageCopy.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "IPController/Common/IPCtlrManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "StageBox/Core/Root/RKBox.h"
#include "Surface/Core/Surface.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Core/Common/ApplicationUtility.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/Program/ListeningSockets.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

namespace {

TEST_F(LauncherPassTest, ANewOfflineSystemMakesOneNewPassKeepingWhatLivesAcrossPasses)
{
    const int fontRegistrations = cApplicationUtility::GetRegistrationCount();
    cRemoteConnectionManager* manager = nullptr;
    cMultiUnitFinder* finder = nullptr;
    QObject* firstApplication = nullptr;
    const int result = Run({
        [&] {
            manager = mLauncher->GetRemoteConnectionManager();
            finder = gMultiUnitFinder;
            firstApplication = cApplication::Instance();
            EXPECT_EQ(cUIManagerHolder::Instance()->GetInitialEnquiryCount(), 1);
            EXPECT_TRUE(mLauncher->GetMainWindow()->isVisible());
            // Both sides of this process answered: the surface through its discovery object.
            QElapsedTimer surfaceWait;
            surfaceWait.start();
            while (cApplication::Get()->GetSurfaceConnectionId() != 0 && surfaceWait.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            EXPECT_EQ(cApplication::Get()->GetSurfaceConnectionId(), 0);
            EXPECT_EQ(cApplication::Get()->GetStageboxConnectionId(), 0);
            EXPECT_EQ(cApplication::Get()->GetSurfaceApplicationState(), SAS_CONNECTED_OK);
            // A connected surface has its show file manager.
            ASSERT_NE(cApplication::Get()->GetSurfaceModel(), nullptr);
            EXPECT_NE(cApplication::Get()->GetSurfaceModel()->GetShowFileManager(), nullptr);
            // The offline set-up page: a compact rack and surface, and five cards. Nobody sees the
            // "System" page at the start, so it is made when its tab is first pressed.
            QQuickItem* page = cApplication::Get()->GetMainQmlView()->rootObject();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(FindItem(page, "systemPage"), nullptr);
            QQuickItem* tab = FindItem(page, "pageTabSystem");
            ASSERT_NE(tab, nullptr);
            QQuickWidget* view = cApplication::Get()->GetMainQmlView();
            QTest::mouseClick(view, Qt::LeftButton, {}, SeenCentre(view, tab));
            ASSERT_NE(FindItem(page, "systemPage"), nullptr);
            QObject* apply = FindItem(page, "applyOfflineSetup");
            ASSERT_NE(apply, nullptr);
            EXPECT_FALSE(apply->property("enabled").toBool()) << "nothing differs yet";
            const std::pair<const char*, int> choices[] = {
                {"offlineKorvoCombo", 5}, {"offlineSurfaceCombo", 4}, // TeloB, NimoB
                {"ioPort1", 1}, {"ioPort2", 2}, {"ioPort3", 5}, {"ioPort4", 3}, {"ioPort5", 4}, // 3, 4, 11, 2, 8
            };
            for (const auto& choice : choices) {
                QObject* combo = FindItem(page, choice.first);
                ASSERT_NE(combo, nullptr) << choice.first;
                combo->setProperty("currentIndex", choice.second);
            }
            EXPECT_TRUE(apply->property("enabled").toBool());
            QMetaObject::invokeMethod(apply, "released");
        },
        [&] {
            EXPECT_EQ(mLauncher->GetPassCount(), 2);
            EXPECT_NE(cApplication::Get()->GetSurfaceModel()->GetShowFileManager(), nullptr) << "made again";
            EXPECT_EQ(mLauncher->GetRemoteConnectionManager(), manager);
            EXPECT_EQ(gMultiUnitFinder, finder);
            EXPECT_EQ(cUIManagerHolder::Instance()->GetInitialEnquiryCount(), 1) << "a new holder per pass";
            EXPECT_EQ(QSettings().value("Setup/KorvoOptionCards").toStringList(), QStringList({"3", "3f", "3f"}));
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mLauncher->GetPassCount(), 2);
    EXPECT_NE(firstApplication, nullptr);
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gMultiUnitFinder, nullptr);
    EXPECT_EQ(cApplicationUtility::GetRegistrationCount(), fontRegistrations + 1) << "fonts registered once";
    EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Event, "System Started"), 4) << "twice per pass";
    EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Event, "Application Started - V1.71 - Rev. 41944"), 2);
}

TEST_F(LauncherPassTest, OfflineThePassMakesTheTouchScreensModelsAndItsClientsFindTheLocalUnits)
{
    const int result = Run({
        [&] {
            // Whatever fails, the pass ends.
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            ASSERT_NE(holder->GetLibraryManagerClient(), nullptr);
            auto* safes = qobject_cast<cSafesModelManager*>(holder->GetSafesModelManager());
            ASSERT_NE(safes, nullptr) << "the editor's touch screen edits scene safes";
            QObject* libraryKey = holder->GetLibraryFormIntermediate();
            ASSERT_NE(libraryKey, nullptr);
            EXPECT_TRUE(libraryKey->inherits("cLibraryFormIntermediate"));
            EXPECT_EQ(libraryKey->parent(), holder);
            // A live connection links the home screen's and the event log form's log clients. The
            // Home screen is built as the window first shows it, which a loaded host may not have
            // reached when the pass is connected.
            for (const char* client : {"Home Screen Korvo Event Log Client", "Un Event Log Form Korvo Event Log Client"}) {
                EXPECT_TRUE(QTest::qWaitFor(
                    [client] {
                        cMessagesPollLocker lock;
                        return gRegistryRouter.Load()->FindObjectByName(client) != nullptr;
                    },
                    10000))
                    << client;
            }
            // The rack's remote controllers browse scenes by their names, as the surface's do.
            {
                cMessagesPollLocker lock;
                cApplication* application = cApplication::Get();
                ASSERT_NE(application->GetRKBox(), nullptr);
                const cIPCtlrStageBoxManagerHolder* rackControllers =
                    application->GetRKBox()->GetAudioCore()->GetIPCtlrManagerHolder();
                ASSERT_NE(rackControllers, nullptr);
                const auto* first = dynamic_cast<const cIPCtlrManager*>(rackControllers->GetManager(0));
                ASSERT_NE(first, nullptr);
                EXPECT_NE(first->GetSceneHeaderGetter(), nullptr);
            }
            // Offline the surface clients address the surface in this process.
            QElapsedTimer wait;
            wait.start();
            const auto allFound = [holder] {
                return holder->GetShowManagerClient()->IsFileManagerFound()
                       && holder->GetSceneImportManagerClient()->IsImportManagerFound()
                       && holder->GetQuickNameManagerClient()->IsManagerFound();
            };
            while (!allFound() && wait.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            EXPECT_TRUE(allFound());

            // The safes grids follow the holder's configuration changes, but for a show's restore.
            ASSERT_EQ(safes->SafesModels()->size(), 13);
            // The program calls these from the discovery objects' message handling, with the
            // messages-poll lock held, while the syscall thread reads the patch points.
            QSignalSpy rebuilt(safes->SafesModels()->at(0), &cSafesModel::cellsChanged);
            {
                cMessagesPollLocker lock;
                holder->NewMixerConfiguration(true);
            }
            EXPECT_EQ(rebuilt.count(), 0);
            {
                cMessagesPollLocker lock;
                holder->NewMixerConfiguration(false);
                holder->NewInputConfiguration();
            }
            EXPECT_EQ(rebuilt.count(), 2);
        },
    });
    EXPECT_EQ(result, 0);
}

TEST_F(LauncherPassTest, OfflineTheServersListenOnLoopbackOnlyAndWhileLiveOnEveryAddress)
{
    const int result = Run({
        [&] {
            const QStringList offline = ListeningAddressesOnceThere({"127.0.0.1:51321", "127.0.0.1:51325"});
            EXPECT_TRUE(offline.contains("127.0.0.1:51321")) << offline.join(' ').toStdString();
            EXPECT_TRUE(offline.contains("127.0.0.1:51325")) << offline.join(' ').toStdString();
            EXPECT_FALSE(offline.contains("0.0.0.0:51321"));
            // A live system adopted: the next pass is reachable by the live units.
            mLauncher->GetRemoteConnectionManager()->RemoteConnectionEstablished(3, 5);
            EXPECT_TRUE(cApplication::Get()->IsTrustedRequester(5));
            cApplicationLauncher::RequestApplicationRestart();
        },
        [&] {
            const QStringList live = ListeningAddressesOnceThere({"0.0.0.0:51321", "0.0.0.0:51325"});
            EXPECT_TRUE(live.contains("0.0.0.0:51321")) << live.join(' ').toStdString();
            EXPECT_TRUE(live.contains("0.0.0.0:51325")) << live.join(' ').toStdString();
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mLauncher->GetPassCount(), 2);
    EXPECT_EQ(mLauncher->GetRemoteConnectionManager(), nullptr) << "gone with the launcher's loop";
}

TEST_F(LauncherPassTest, TheMainWindowOpensFullScreenFirstAndKeepsItsPlace)
{
    {
        cApplicationLauncher launcher;
        EXPECT_TRUE(launcher.GetMainWindow()->windowState() & Qt::WindowFullScreen);
        EXPECT_TRUE(launcher.GetMainWindow()->isVisible()) << "without a place of its own it shows at once";
        EXPECT_EQ(launcher.GetMainWindow()->minimumSize(), QSize(800, 600));
        launcher.GetMainWindow()->setWindowState(Qt::WindowNoState);
        launcher.GetMainWindow()->setGeometry(40, 50, 900, 640);
    }
    EXPECT_FALSE(QSettings().value("MainWindowGeometry").toByteArray().isEmpty());
    cApplicationLauncher again;
    EXPECT_FALSE(again.GetMainWindow()->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(again.GetMainWindow()->geometry().size(), QSize(900, 640));
    EXPECT_FALSE(again.GetMainWindow()->isVisible()) << "a restored window shows once both sides answered";
}

TEST_F(LauncherPassTest, TheTouchScreenTakesItsScaledSizeEmbeddedAndWindowed)
{
    const int result = Run({
        [&] {
            cApplication* application = cApplication::Get();
            const float factor = float(cScreenScaling::GetScalingFactor());
            const int width = TouchScreenScaling::TouchScreenWidth(factor);
            const int height = TouchScreenScaling::TouchScreenHeight(factor);
            // The test's display is 1080 pixels high: 0.94 of the design size.
            EXPECT_EQ(QSize(width, height), QSize(962, 721));
            cUserInterfaceDialog* dialog = application->GetUserInterfaceDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->size(), QSize(width, height));
            EXPECT_EQ(dialog->parentWidget(), mLauncher->GetMainWindow());
            EXPECT_EQ(dialog->GetTouchScreenType(), TOUCH_SCREEN_UNIFIED);
            EXPECT_TRUE(dialog->IsUserInterfaceBuilt()) << "the home screen, not a connection screen";
            EXPECT_EQ(dialog->GetScreenText(), QString());
            // Embedded, the dialog lies exactly over the main QML's place for it, above the view.
            QQuickItem* wrapper =
                application->GetMainQmlView()->rootObject()->findChild<QQuickItem*>("touchScreenWrapper");
            ASSERT_NE(wrapper, nullptr);
            const QPointF scene = wrapper->mapToScene(QPointF(0, 0));
            EXPECT_EQ(dialog->pos(), QPoint(int(scene.x()), int(scene.y())));
            const QObjectList& stack = mLauncher->GetMainWindow()->children();
            EXPECT_GT(stack.indexOf(dialog), stack.indexOf(application->GetMainQmlView())) << "raised over the view";
            wrapper->setVisible(false);
            EXPECT_LT(stack.indexOf(dialog), stack.indexOf(application->GetMainQmlView())) << "lowered below it";
            wrapper->setVisible(true);

            // The thumbnail copies the dialog at its own size and keeps its state for the next start.
            {
                QQmlComponent component(application->GetMainQmlView()->engine());
                component.setData("import KVQml 1.0\nTouchScreenImageCopy { width: 200; height: 150 }", QUrl());
                std::unique_ptr<QObject> copy(component.create());
                ASSERT_TRUE(copy) << component.errorString().toStdString();
                auto* image = qobject_cast<cTouchScreenImageCopy*>(copy.get());
                ASSERT_NE(image, nullptr);
                EXPECT_EQ(image->state(), "small");
                image->GrabTouchScreen();
                EXPECT_EQ(image->GetPixmap().size(), QSize(200, 150));
                image->setState("large");
            }
            EXPECT_EQ(QSettings().value("TouchScreenState").toString(), "large");

            application->setTouchscreenSettings(true, application->windowedTouchScreenSize());
            QWidget* window = application->GetTouchScreenWindow();
            ASSERT_NE(window, nullptr);
            const int panel = TouchScreenScaling::SidePanelWidth(width);
            EXPECT_EQ(panel, 93);
            EXPECT_EQ(window->size(), QSize(1148, 721));
            EXPECT_EQ(application->GetUserInterfaceDialog()->pos(), QPoint(93, 0));
            EXPECT_EQ(application->GetRightPanelView()->pos(), QPoint(1055, 0));
            EXPECT_EQ(application->GetLeftPanelView()->size(), QSize(93, 721));
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/touch-screen-window.png"));
            EXPECT_TRUE(QSettings().value("Windowed Touchscreen").toBool());
            EXPECT_TRUE(cDrawingUtility::mAllowUpdates && cBasicMeterWidget::mAllowUpdates);

            application->setTouchscreenSettings(false, application->windowedTouchScreenSize());
            EXPECT_EQ(application->GetTouchScreenWindow(), nullptr);
            EXPECT_FALSE(cDrawingUtility::mAllowUpdates || cBasicMeterWidget::mAllowUpdates);
            EXPECT_FALSE(QSettings().value("Windowed Touchscreen Geometry").toByteArray().isEmpty());
            EXPECT_EQ(application->GetUserInterfaceDialog()->parentWidget(), mLauncher->GetMainWindow());
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

TEST_F(LauncherPassTest, ASafeShutdownDuringAPassEndsItOnce)
{
    const int result = Run({
        [&] { cApplication::Get()->ShutDownRequested(true, 0); },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mLauncher->GetPassCount(), 1);
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Event, "System Shutdown"), 1);
    EXPECT_EQ(mLog.CountErrors("Inconsistent state"), 0) << "the heartbeat is stopped once";
}

} // namespace
