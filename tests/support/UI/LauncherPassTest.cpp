#include "tests/support/UI/LauncherPassTest.h"

#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>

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

void LauncherPassTest::SetUp()
{
    EditorSettingsFixture::SetUp();
    RegisterMetaTypes();
    QSettings().setValue("Setup/ShowInitialSetup", false);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    InitGraphicsGlobals();
    // As the program's entry does, before the pass makes the UI manager holder: the holder builds
    // the names and value lists (the PEQ widths among them) from it.
    cProjectUIConfigurationNames::Install();
}

void LauncherPassTest::TearDown()
{
    cUIManagerHolder::SetConfigurationNames(nullptr);
    UnInitGraphicsGlobals();
    // The engine stays for the next test: its providers are installed once per process.
    cQMLEngineManager::Instance()->Cleanup();
    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
    EditorSettingsFixture::TearDown();
}

int LauncherPassTest::Run(std::vector<tStep> steps)
{
    mLauncher = std::make_unique<cApplicationLauncher>(nullptr);
    auto remaining = std::make_shared<std::vector<tStep>>(std::move(steps));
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
        const tStep step = remaining->front();
        remaining->erase(remaining->begin());
        step();
    });
    poll.start(20);
    const int result = mLauncher->exec(QCoreApplication::instance());
    EXPECT_TRUE(remaining->empty()) << remaining->size() << " steps left";
    return result;
}

void LauncherPassTest::CloseMainWindow()
{
    QCloseEvent close;
    QCoreApplication::sendEvent(mLauncher->GetMainWindow(), &close);
}
