#include "tests/support/UI/LauncherPassTest.h"

#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The program a suite's cases share, with the settings folder and event log it started with.
struct sSharedProgram
{
    bool mShare = false;
    std::unique_ptr<QTemporaryDir> mFolder;
    std::unique_ptr<cRecordingEventLogger> mLog;
    std::unique_ptr<cApplicationLauncher> mLauncher;
};

sSharedProgram& Shared()
{
    static sSharedProgram shared;
    return shared;
}

cRecordingEventLogger& SharedLog()
{
    sSharedProgram& shared = Shared();
    if (!shared.mLog)
        shared.mLog = std::make_unique<cRecordingEventLogger>();
    return *shared.mLog;
}

void UseSharedFolder()
{
    sSharedProgram& shared = Shared();
    if (!shared.mFolder)
        shared.mFolder = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, shared.mFolder->path() + "/settings");
    cFileLocations::SetRootDirectory(shared.mFolder->path() + "/home");
}

// A new pass's first step waits for its window to be built and for the system builder to have
// made the links that were queued with it: the screen keys and the screen's objects restate the
// state they link with, and a key pressed or a form shown before that is taken back. A pass that
// does not settle within a while runs its steps anyway.
struct sSettling
{
    const cApplication* mPass = nullptr;
    QElapsedTimer mSince;
    bool mSettled = false;
};

bool PassHasSettled(const cApplication* application, sSettling& settling)
{
    constexpr qint64 kLongestSettlingMs = 15000;
    if (settling.mPass != application) {
        settling = sSettling{};
        settling.mPass = application;
        settling.mSince.start();
    }
    if (settling.mSettled)
        return true;
    const cUserInterfaceDialog* window = application->GetUserInterfaceDialog();
    const bool built = window != nullptr && window->IsUserInterfaceBuilt();
    settling.mSettled = (built && EveryLinkMade()) || settling.mSince.elapsed() > kLongestSettlingMs;
    return settling.mSettled;
}

} // namespace

bool EveryLinkMade()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder == nullptr || (builder->GetLinksQueued() == 0 && builder->GetState() == cSystemBuilder::SBS_IDLE);
}

QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

LauncherPassTest::LauncherPassTest()
    : mOwnLog(Shared().mShare ? nullptr : std::make_unique<cRecordingEventLogger>())
    , mLog(mOwnLog ? *mOwnLog : SharedLog())
{
}

void LauncherPassTest::ShareOneStart()
{
    Shared().mShare = true;
}

void LauncherPassTest::TearDownTestSuite()
{
    sSharedProgram& shared = Shared();
    if (shared.mLauncher) {
        UseSharedFolder();
        EndSharedProgram();
        cFileLocations::SetRootDirectory(QString());
    }
    shared.mFolder.reset();
    shared.mLog.reset();
    shared.mShare = false;
}

void LauncherPassTest::InitProgramGlobals()
{
    RegisterMetaTypes();
    QSettings().setValue("Setup/ShowInitialSetup", false);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    InitGraphicsGlobals();
    // As the program's entry does, before the pass makes the UI manager holder: the holder builds
    // the names and value lists (the PEQ widths among them) from it.
    cProjectUIConfigurationNames::Install();
}

void LauncherPassTest::ReleaseProgramGlobals()
{
    cUIManagerHolder::SetConfigurationNames(nullptr);
    UnInitGraphicsGlobals();
    // The engine stays for the next test: its providers are installed once per process.
    cQMLEngineManager::Instance()->Cleanup();
    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
}

void LauncherPassTest::EndSharedProgram()
{
    sSharedProgram& shared = Shared();
    if (!shared.mLauncher)
        return;
    shared.mLauncher->Finish();
    shared.mLauncher.reset();
    ReleaseProgramGlobals();
    // The next start is a first start again.
    shared.mFolder.reset();
}

void LauncherPassTest::SetUp()
{
    EditorSettingsFixture::SetUp();
    if (Shared().mShare) {
        UseSharedFolder();
        mLog.Clear();
        if (Shared().mLauncher)
            return;
    }
    InitProgramGlobals();
}

void LauncherPassTest::TearDown()
{
    if (cApplicationLauncher* shared = Shared().mLauncher.get()) {
        if (HasFailure() || mLeaveANewProgram || !shared->IsApplicationRunning() || cApplication::Get() == nullptr)
            EndSharedProgram();
    } else {
        ReleaseProgramGlobals();
        // A case on a start of its own in a sharing suite leaves the next start a fresh folder.
        Shared().mFolder.reset();
    }
    EditorSettingsFixture::TearDown();
}

int LauncherPassTest::Run(std::vector<tStep> steps)
{
    return RunSteps(std::move(steps), Shared().mShare);
}

int LauncherPassTest::RunOnItsOwnStart(std::vector<tStep> steps)
{
    if (Shared().mLauncher) {
        // This case's globals are the shared program's: they go with it and come back for this start.
        EndSharedProgram();
        UseSharedFolder();
        InitProgramGlobals();
    }
    return RunSteps(std::move(steps), false);
}

int LauncherPassTest::RunSteps(std::vector<tStep> steps, bool shared)
{
    if (shared) {
        if (!Shared().mLauncher) {
            Shared().mLauncher = std::make_unique<cApplicationLauncher>(nullptr);
            Shared().mLauncher->Begin();
        }
        mLauncher = Shared().mLauncher.get();
    } else {
        mOwnLauncher = std::make_unique<cApplicationLauncher>(nullptr);
        mLauncher = mOwnLauncher.get();
    }
    auto remaining = std::make_shared<std::vector<tStep>>(std::move(steps));
    sSettling settling;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&, remaining] {
        cApplication* application = cApplication::Get();
        if (application == nullptr || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK) {
            if (waited.elapsed() > 30000) {
                ADD_FAILURE() << "no pass came up";
                QCoreApplication::quit();
            }
            return;
        }
        waited.restart();
        if (remaining->empty())
            return;
        if (!PassHasSettled(application, settling))
            return;
        const tStep step = remaining->front();
        remaining->erase(remaining->begin());
        step();
        // On a shared start the pass outlives the case: the case's last step ends its part, even
        // one whose checks stopped it before it closed the window. On a start of its own the last
        // step closes the window, unless its checks stopped it first: then the pass would turn
        // until the test's process was stopped, saying nothing more.
        if (remaining->empty() && (shared || ::testing::Test::HasFatalFailure()))
            QCoreApplication::quit();
    });
    poll.start(20);
    const int result = shared ? mLauncher->RunPasses() : mLauncher->exec(QCoreApplication::instance());
    EXPECT_TRUE(remaining->empty()) << remaining->size() << " steps left";
    return result;
}

void LauncherPassTest::CloseMainWindow()
{
    QCloseEvent close;
    QCoreApplication::sendEvent(mLauncher->GetMainWindow(), &close);
}
