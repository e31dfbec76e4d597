#include "QRVEditor/ApplicationLauncher.h"

#include "Common/Qt/UnixSignalManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogArchiveExtraction.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServicesAdapter.h"
#include "QRVEditor/RemoteConnectionManagerControl.h"
#include "QRVEditor/RemoteConnectionManagerInterface.h"
#include "QRVEditor/RemoteConnectionProgramSides.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "TouchScreen/Core/Common/ApplicationUtility.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogPacking.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

extern qint64 gApplicationStartTime;

namespace {

// The live units whose event logs a copy fetches: none offline; while the editor mirrors a live
// system, the rack at the address its discovery reported and the surface when one is connected.
sLiveEventLogUnits LiveEventLogUnits(const cRemoteConnectionManager& connection)
{
    sLiveEventLogUnits live;
    if (!connection.IsRemoteConnectionActive())
        return live;
    QString unitName;
    QString address;
    if (connection.GetLiveRackIdentity(unitName, address))
        live.mRackAddress = address;
    live.mSurfaceConnected = connection.GetConnectionType() == cRemoteConnectionManager::CT_SURFACE_AND_STAGEBOX;
    return live;
}

// A pass frees nearly all it made, but the C library kept it. The first pass's large blocks (the
// message pools, the registry's tables, images) are mapped and unmapped on their own, and
// freeing them raises the library's threshold for that, so from the second pass on blocks of
// that size come from the heap; the heap freed at the end of a pass is handed back only from its
// top. Each pass left a few megabytes more of it resident. A fixed threshold keeps large blocks
// mapped, and the rest of the freed heap goes back to the system before the next pass.
void KeepLargeBlocksMapped()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// A pass's teardown frees hundreds of thousands of small blocks with large ones among them. Kept
// in the C library's small-block lists, the small ones were swept into the heap again at every
// large free: deleting the window's QML views alone took 0.4 s of a 1.2 s teardown. While a pass
// is torn down small blocks go straight back to the heap; the lists serve the next pass again
// (the library's own limit, 64 machine words' worth over four).
void FreeSmallBlocksDirectly(bool directly)
{
#ifdef __GLIBC__
    constexpr int kLibraryFastBlockLimit = int(64 * sizeof(size_t) / 4);
    mallopt(M_MXFAST, directly ? 0 : kLibraryFastBlockLimit);
#else
    Q_UNUSED(directly);
#endif
}

} // namespace

bool cApplicationLauncher::mRestartApplication = false;
int cApplicationLauncher::mRestartRequests = 0;

const char* const cApplicationLauncher::kFindStrings[9] = {
    "Tornel Stagebox Find", "PNX Find",   "QRV Find",   "Pellix Find", "QRV Surface Find",
    "Remta Find",           "Remvo Find", "Remko Find", "Remgo Find",
};

cApplicationLauncher::cApplicationLauncher(QObject* parent)
    : QObject(parent)
    , mMainWindow(new QWidget(nullptr))
{
    KeepLargeBlocksMapped();
    mMainWindow->setObjectName(QStringLiteral("MainWindow"));
    mMainWindow->setWindowTitle(QCoreApplication::applicationName());
    SetMainWindowGeometry();
    mMainWindow->installEventFilter(this);
    // A window shown full screen while it was placed is followed from its window system window
    // on, as a window shown later is from its Show event.
    if (mMainWindow->isVisible() && mMainWindow->windowHandle() != nullptr)
        mMainWindow->windowHandle()->installEventFilter(this);
    auto* layout = new QVBoxLayout(mMainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
}

cApplicationLauncher::~cApplicationLauncher()
{
    SaveMainWindowGeometry();
    if (mMainWindow->parent() == nullptr)
        delete mMainWindow;
}

void cApplicationLauncher::SetEventLoggerController(cEventLoggerController* controller)
{
    if (mEventLoggerController) {
        DebugErrTrace(TRACE_HERE, "EventLoggerController already set!");
        return;
    }
    mEventLoggerController.reset(controller);
}

void cApplicationLauncher::RequestApplicationRestart()
{
    mRestartApplication = true;
    ++mRestartRequests;
    QCoreApplication::quit();
}

int cApplicationLauncher::exec(QCoreApplication*)
{
    Begin();
    const int result = RunPasses();
    Finish();
    return result;
}

void cApplicationLauncher::Begin()
{
    mRemoteConnectionManager = new cRemoteConnectionManager(this);
    // The connection's steps, over whatever pass is running when each is taken.
    mConnectionServices = std::make_unique<cRemoteConnectionServicesAdapter>(EditorRemoteConnectionSides());
    mRemoteConnectionManager->SetServices(mConnectionServices.get());
    // Every pass's connection page reaches the manager through it.
    mConnectionControl = std::make_unique<cRemoteConnectionManagerControl>(mRemoteConnectionManager);
    cRemoteConnectionManagerInterface::SetControlProvider([control = mConnectionControl.get()] { return control; });
    cEventLogAggregator::SetLiveUnitsProvider(
        [connection = mRemoteConnectionManager] { return LiveEventLogUnits(*connection); });
    gMultiUnitFinder = new cMultiUnitFinder(this);
    for (const char* findString : kFindStrings)
        gMultiUnitFinder->StartFindingUnits(QString::fromLatin1(findString));
    cApplication::SetScreenScalingFactor();
    // Left to their default action, a terminating signal (Ctrl+C where the program was started)
    // would end the process at once and lose the settings not yet written, the window's place,
    // the event log's last entries and the unsynced stored state; handled, it quits the pass's
    // event loop, which tears the pass down and writes them as a close of the window does.
    cUnixSignalManager::SetUpUnixHandler();
    StartPass(true);
}

int cApplicationLauncher::RunPasses()
{
    for (;;) {
        const int result = QCoreApplication::exec();
        if (!mRestartApplication)
            return result;
        EndPass();
        StartPass(false);
    }
}

void cApplicationLauncher::Finish()
{
    EndPass();
    cRemoteConnectionManagerInterface::SetControlProvider({});
    cEventLogAggregator::SetLiveUnitsProvider({});
    mRemoteConnectionManager->SetServices(nullptr);
    delete mRemoteConnectionManager;
    mRemoteConnectionManager = nullptr;
    mConnectionControl.reset();
    mConnectionServices.reset();
    delete gMultiUnitFinder;
    gMultiUnitFinder = nullptr;
    mEventLoggerController.reset();
}

void cApplicationLauncher::FinishForExit(std::chrono::milliseconds archiveWait)
{
    QElapsedTimer phase;
    phase.start();
    mPassUp = false;
    mApplicationRunning = false;
    SyscallSetStartTicks(false);
    if (cApplication* application = cApplication::Get())
        application->StopForExit();
    SaveMainWindowGeometry();
    // The process's end runs no exit handler: a copy of the event logs still packed onto a drive,
    // and a unit's logs being unpacked, are waited for here, as the full teardown waits for them,
    // but only for so long.
    const auto deadline = std::chrono::steady_clock::now() + archiveWait;
    const bool packed = cEventLogPacking::WaitForAllUntil(deadline);
    const bool unpacked = cEventLogArchiveExtraction::WaitForAllUntil(deadline);
    if (!packed || !unpacked)
        DebugRefusalTrace(TRACE_HERE, "The close waited %lld ms for %s and went on without it",
                          static_cast<long long>(archiveWait.count()),
                          !packed ? "a copy of the event logs being packed onto the drive"
                                  : "a unit's event logs being unpacked");
    // Last, so that what the stops reported is in the file.
    mEventLoggerController.reset();
    qDebug() << "Stopped the threads and stored the settings, the memories and the log in:" << phase.elapsed()
             << "ms";
}

void cApplicationLauncher::StartPass(bool first)
{
    mRestartApplication = false;
    ++mPasses;
    QElapsedTimer passTime;
    passTime.start();
    cApplication::ClearSafeShutDown();
    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, false);
    mBusyStatus = std::make_unique<cSystemBusyStatusManager>();
    SetSystemBuilder(new cSystemBuilderOrvex(SYSTEM_BUSY_DEVICE_EDITOR, mRemoteConnectionManager));
    mShowRecall = std::make_unique<cShowRecallActivationManager>(*mBusyStatus);
    mRemoteConnectionManager->SetShowRecallActivationManager(mShowRecall.get());
    if (cNetworkConnection* connections = cNetworkConnection::Instance())
        connections->InitialiseLostComms();
    cApplication::CreateInstance();
    cApplication::Get()->StartApplication(mMainWindow, mRemoteConnectionManager);
    ApplicationStarted(first);
    mApplicationRunning = true;
    mPassUp = true;
    mRemoteConnectionManager->ConnectNetworkConnectionSignals();
    qDebug() << "Booted in:" << passTime.elapsed() << "ms";
    qDebug() << "Booted";
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent("System Started");
    SyscallSetStartTicks(true);
}

void cApplicationLauncher::EndPass()
{
    if (!mPassUp)
        return;
    mPassUp = false;
    FreeSmallBlocksDirectly(true);
    mApplicationRunning = false;
    SyscallSetStartTicks(false);
    if (mRestartApplication)
        mRemoteConnectionManager->DeleteNetObjects();
    else
        mRemoteConnectionManager->ClearupConnectionObjects();
    // The last pass says what its teardown took, for a close of the window to be measured by.
    const bool last = !mRestartApplication;
    QElapsedTimer phase;
    phase.start();
    // A safe shutdown during the pass took the application object and the connection table
    // already; what it left to delete goes now, and nothing is stopped twice.
    if (cApplication* application = cApplication::Get()) {
        application->StopApplication();
        application->QuitSyscallAndWait();
    }
    if (last)
        qDebug() << "Stopped the touch screen and the views in:" << phase.restart() << "ms";
    if (!cApplication::WasSafelyShutDown()) {
        if (cNetworkConnection* connections = cNetworkConnection::Instance())
            connections->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
    }
    cNetworkConnection::AllowInstanceOf(false);
    cApplication::DeleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mRemoteConnectionManager->SetShowRecallActivationManager(nullptr);
    mShowRecall.reset();
    mBusyStatus.reset();
    UninitialiseSyscall();
    if (last)
        qDebug() << "Stopped the application and the rack in:" << phase.elapsed() << "ms";
    // Only a pass that another follows gives the freed heap back: at the last one the process
    // ends, and trimming a heap of a few hundred megabytes held the close for a good part of it.
    if (mRestartApplication) {
        ReturnFreedMemory();
        FreeSmallBlocksDirectly(false);
    }
}

void cApplicationLauncher::ApplicationStarted(bool first)
{
    if (first)
        cApplicationUtility::RegisterFonts();
    qDebug() << "Booted in:" << (QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime) << "ms";
    const QString marker = cFileLocations::BootedDirectory() + ".booted_successfully";
    QDir().mkpath(cFileLocations::BootedDirectory());
    QFile file(marker);
    // A data folder that takes no file (a read-only disk) only loses the marker of a good start,
    // which the program does without: a refusal, not a fault of the program.
    if (!file.open(QIODevice::ReadWrite))
        DebugRefusalTrace(TRACE_HERE, "Could not open file %s", marker.toLocal8Bit().constData());
    file.close();
    qDebug() << "Booted";
    DebugDiagnosticTrace(TRACE_HERE, "System Started");
    SyscallSetStartTicks(true);
}

bool cApplicationLauncher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == nullptr || event == nullptr)
        return false;
    // The window system's window of the main window: its first exposure is the window mapped.
    if (watched != mMainWindow) {
        if (event->type() == QEvent::Expose && !mWindowMapped && mMainWindow->windowHandle() == watched
            && mMainWindow->windowHandle()->isExposed()) {
            mWindowMapped = true;
            watched->removeEventFilter(this);
            qDebug() << "Window mapped in:" << (QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime) << "ms";
        }
        return false;
    }
    if (event->type() == QEvent::Show && !mWindowMapped && mMainWindow->windowHandle() != nullptr)
        mMainWindow->windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::Close) {
        event->ignore();
        QCoreApplication::quit();
        return true;
    }
    return false;
}

namespace {

// Whether the window's own area lies whole on one screen: a window placed under a title bar the
// server never drew (a bare X server) hangs its bottom off the screen.
bool FitsAScreen(const QRect& area)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&area](const QScreen* screen) { return screen->geometry().contains(area); });
}

// The screen a window at that place shows on: the one under its centre, else the primary one.
QScreen* ScreenOf(const QRect& area)
{
    QScreen* screen = QGuiApplication::screenAt(area.center());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

void cApplicationLauncher::SetMainWindowGeometry()
{
    const QByteArray geometry = QSettings().value(kMainWindowGeometryKey).toByteArray();
    // A stored geometry Qt cannot read (a hand-edited or truncated settings file) is as good as
    // none: the window opens as on a first start rather than at its minimum size.
    bool restored = !geometry.isEmpty() && mMainWindow->restoreGeometry(geometry);
    if (!geometry.isEmpty() && !restored)
        DebugErrTrace(TRACE_HERE, "Setting %s holds no window geometry Qt can read: the window opens full screen",
                      kMainWindowGeometryKey);
    // A place that does not fit the screens of this start (another screen, or a frame the server
    // did not draw) is not kept either. A full-screen window's place is its screen: Qt restores it
    // at its normal place moved down under a title bar it guesses, which only a window manager's
    // full-screen state would cover, and a bare X server has none.
    const bool fullScreen = restored && (mMainWindow->windowState() & Qt::WindowFullScreen);
    if (restored && !fullScreen && !FitsAScreen(mMainWindow->geometry())) {
        const QRect area = mMainWindow->geometry();
        DebugNotifTrace(TRACE_HERE, "The stored window place %d,%d %dx%d does not fit the screen: the window opens full "
                        "screen", area.x(), area.y(), area.width(), area.height());
        restored = false;
    }
    if (!restored || fullScreen) {
        QScreen* screen = fullScreen ? ScreenOf(mMainWindow->geometry()) : QGuiApplication::primaryScreen();
        // Out of full screen first, so the screen's area is also the place stored as the normal one.
        mMainWindow->setWindowState(mMainWindow->windowState()
                                    & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        mMainWindow->setGeometry(screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768));
        // Without a place of its own the window shows full screen at once; a restored one shows
        // when both sides have answered their enquiry.
        if (restored)
            mMainWindow->setWindowState(mMainWindow->windowState() | Qt::WindowFullScreen);
        else
            mMainWindow->showFullScreen();
    }
    mMainWindow->setMinimumSize(800, 600);
}

void cApplicationLauncher::SaveMainWindowGeometry()
{
    EditorSettings::Write(kMainWindowGeometryKey, mMainWindow->saveGeometry());
}

#include "moc_ApplicationLauncher.cpp"
