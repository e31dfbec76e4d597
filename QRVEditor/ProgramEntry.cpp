#include "QRVEditor/ProgramEntry.h"

#include "IPController/Common/IPCtlrContinuousControllerFunction.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/Graphics/RenderPath.h"
#include "QRVEditor/InitialSystemSetupDialog.h"
#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/QmlGeneralUtility.h"
#include "QRVEditor/OnScreenSurface/QmlUnit.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/PlainMessageBoxButtons.h"
#include "QRVEditor/RemoteConnectionManagerInterface.h"
#include "QRVEditor/ScreenTypeRegistrations.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QRVEditor/TouchScreenImageCopy.h"
#include "QRVEditor/USBDriveSelector.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "QRVEditor/UserInterfaceDialogWrapper.h"
#include "TouchScreen/Core/Common/ApplicationUtility.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IO/IOMatrixTypes.h"
#include "TouchScreen/Forms/IO/IOPatchingQmlTypes.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QSettings>
#include <QSharedMemory>
#include <QSurfaceFormat>
#include <QtQml>

#include <cstdio>
#include <cstdlib>
#include <memory>


qint64 gApplicationStartTime = 0;

// The editor's own QML, linked in with the program.
extern int qInitResources_EditorQml();
// The QML gain library "qrc:/Gains.js".
extern int qInitResources_AESResources();

namespace {

// Registered when the program is loaded, before main runs.
const int gAESResourcesRegistered = qInitResources_AESResources();

// A refused second instance: says so and shows the box, touching nothing of the first.
int RefuseSecondInstance(int argc, char** argv, QSharedMemory& marker)
{
    qDebug() << "An instance of Orvex Vantor is already running.";
    {
        QApplication application(argc, argv);
        QMessageBox box;
        box.setText(QObject::tr("Orvex Vantor is already running. Only one instance of Orvex Vantor can run at once."));
        // The button a box without buttons gets when it opens, made now so its picture can go.
        box.setStandardButtons(QMessageBox::Ok);
        ShowPlainMessageBoxButtons(box);
        box.exec();
    }
    marker.detach();
    return 0;
}

void SetDefaultSurfaceFormat()
{
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setVersion(2, 0);
    if (QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGL)
        format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
}

// False when the user left the dialog other than with OK.
bool RunInitialSystemSetup()
{
    auto dialog = std::make_unique<QDialog>(nullptr, Qt::WindowFlags());
    auto* content = new cInitialSystemSetupDialog(dialog.get());
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setFixedSize(content->sizeHint());
    dialog->exec();
    const int result = dialog->result();
    delete content;
    return result != 0;
}

// The program's end after its last pass: once the launcher has stopped the threads and written
// what is kept, the system takes back the memory, the windows and the connections of the
// process. Deleting them first held a close after a long session for most of a second. A
// sanitised build keeps the whole teardown, so that what the program frees is still checked.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kEndsWithoutTeardown = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kEndsWithoutTeardown = false;
#else
constexpr bool kEndsWithoutTeardown = true;
#endif
#else
constexpr bool kEndsWithoutTeardown = true;
#endif

// What the teardown would still have done that outlives the process: the temporary folder goes,
// the single-instance marker goes with its segment and its semaphore (the system keeps both past
// the process), and what was printed is written out.
[[noreturn]] void EndProcess(int result, std::unique_ptr<QSharedMemory>& marker)
{
    cFileLocations::RemoveTempDirectory();
    marker.reset();
    std::fflush(nullptr);
    std::_Exit(result);
}

} // namespace

QString ProgramApplicationName()
{
    QString version = QString::fromLatin1(kProgramVersion);
    version.remove(QLatin1Char('V'));
    return QString::fromLatin1(cApplication::kProductName) + QLatin1Char(' ') + version;
}

void RegisterMetaTypes()
{
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eIPCtlrContinuousControllerFunction>("eIPCtlrContinuousControllerFunction");
    InstallScreenTypeRegistrations();
    RegisterTouchScreenMetaTypes();
    RegisterIOPatchingQmlTypes();
    // The I/O screen's four matrices and their pages, which the screen loads by name.
    RegisterIOMatrixTypes();
    qmlRegisterSingletonType<cQmlAssignmentsUtility>("KVQml", 1, 0, "QmlAssignmentsUtility",
                                                     &cQmlAssignmentsUtility::GetQmlAssignmentUtility);
    qmlRegisterUncreatableType<cSurfaceQmlBackEnd>("KVQml", 1, 0, "SurfaceQmlBackEnd",
                                                   QStringLiteral("This type should not be created directly in qml"));
    qRegisterMetaType<cSurfaceQmlBank*>("cSurfaceQmlBank*");
    qRegisterMetaType<cSurfaceQmlStrip*>("cSurfaceQmlStrip*");
    qRegisterMetaType<QQmlObjectListModel<cSurfaceQmlBank>*>("QQmlObjectListModel<cSurfaceQmlBank>*");
    qRegisterMetaType<QQmlObjectListModel<cSurfaceQmlStrip>*>("QQmlObjectListModel<cSurfaceQmlStrip>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>*>(
        "QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>("QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQmlUnit>*>("QQmlObjectListModel<cQmlUnit>*");
    qRegisterMetaType<QQmlObjectListModel<cUserProfileLoginInfoQObject>*>(
        "QQmlObjectListModel<cUserProfileLoginInfoQObject>*");
    qRegisterMetaType<QQmlObjectListModel<cUnitType>*>("QQmlObjectListModel<cUnitType>*");
    qRegisterMetaType<QQmlObjectListModel<cLinxaCard>*>("QQmlObjectListModel<cLinxaCard>*");
    qRegisterMetaType<QQmlObjectListModel<cIOPortCardType>*>("QQmlObjectListModel<cIOPortCardType>*");
    qRegisterMetaType<eUnitType>("eUnitType");
    qmlRegisterType<cQtSignalSlotSwitchNonPollingDriver>("KVDrivers", 1, 0, "QtSignalSlotSwitchNonPollingDriver");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*>(
        "QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*");
    qmlRegisterType<cUserInterfaceDialogWrapper>("KVQml", 1, 0, "UserInterfaceDialogWrapper");
    qmlRegisterType<cQtSignalSlotStringDriver>("KVDrivers", 1, 0, "QtSignalSlotStringDriver");
    qmlRegisterType<cQmlGeneralUtility>("KVQml", 1, 0, "QmlGeneralUtility");
    qmlRegisterType<cRemoteConnectionManagerInterface>("KVQml", 1, 0, "RemoteConnectionManagerInterface");
    qmlRegisterType<cTouchScreenImageCopy>("KVQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUSBDriveSelector>("KVQml", 1, 0, "USBDriveSelector");
    qmlRegisterType<cOfflineSystemManager>("KVQml", 1, 0, "OfflineSystemManager");
}

void Clearup()
{
    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
    cImageManager::DeleteInstance();
    cApplicationUtility::UnRegisterFonts();
    cQMLEngineManager::DeleteInstance();
}

void ApplicationStopping()
{
    SyscallSetStartTicks(false);
}

bool DisplayErrorSplash(const QString& text, QApplication& application)
{
    const QPixmap splash(QStringLiteral("://Backgrounds/Splash screen.png"));
    auto* picture = new QLabel;
    picture->setPixmap(splash);
    picture->setFixedSize(splash.width(), splash.height());
    auto* message = new QLabel(picture);
    message->setFixedSize(splash.width(), int(splash.height() * 1.5));
    message->setText(text);
    message->setFont(QFont(QStringLiteral("Arial"), 20));
    message->setStyleSheet(QStringLiteral("QLabel { color : white; }"));
    message->setAlignment(Qt::AlignCenter);
    picture->show();
    const int result = application.exec();
    delete picture;
    return result != 0;
}

int RunProgram(int argc, char** argv)
{
    qInitResources_EditorQml();
    // Held by pointer: the quick end takes it down before the process ends, its semaphore with it.
    auto marker = std::make_unique<QSharedMemory>(QString::fromLatin1(kSingleInstanceKey));
    // A segment left by an instance that crashed goes away when its last user detaches.
    if (marker->attach(QSharedMemory::ReadOnly))
        marker->detach();
    if (marker->attach(QSharedMemory::ReadOnly) || !marker->create(1, QSharedMemory::ReadWrite))
        return RefuseSecondInstance(argc, argv, *marker);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();

    int result = 0;
    {
        RenderPath::PrepareBeforeApplication();
        QApplication application(argc, argv);
        RegisterMetaTypes();
        std::unique_ptr<cEventLoggerController> logger(cEventLoggerController::InitEventLogger());
        QCoreApplication::setOrganizationName(QStringLiteral("Kelvane"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setApplicationName(ProgramApplicationName());
        SetDefaultSurfaceFormat();
        RenderPath::Apply();
        InitGraphicsGlobals();
        // Before the first pass makes the UI manager holder, which builds the names at once.
        cProjectUIConfigurationNames::Install();
        {
            const bool showSetup = EditorSettings::ReadBool(kShowInitialSetupKey, true);
            if (!showSetup || RunInitialSystemSetup()) {
                auto launcher = std::make_unique<cApplicationLauncher>(nullptr);
                launcher->SetEventLoggerController(logger.release());
                launcher->Begin();
                result = launcher->RunPasses();
                if (kEndsWithoutTeardown) {
                    launcher->FinishForExit();
                    EndProcess(result, marker);
                }
                launcher->Finish();
            }
        }
        QElapsedTimer phase;
        phase.start();
        UnInitGraphicsGlobals();
        Clearup();
        qDebug() << "Stopped the graphics, the fonts and the QML engine in:" << phase.elapsed() << "ms";
    }
    if (marker->isAttached())
        marker->detach();
    return result;
}
