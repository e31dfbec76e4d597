#include "tests/QtGUIComponents/support/QuickWidgetTextures.h"
#include "tests/support/ThreadStartRecord.h"
#include "tests/support/TraceOutputPerTest.h"

#include <gtest/gtest.h>

#include <QApplication>

// The leak checker of the sanitizer build reads these: Qt's offscreen platform keeps its screen
// and integration objects until the process ends, which is not a leak of ours. QThread::wait()
// returns before Qt frees a joined thread's data in that thread's exit handlers, so a test that
// ends right after a join can be checked before they ran. Qt Quick keeps the pointer device it
// makes for every touch device, and touch devices live as long as the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QThread::QThread\n"
           "leak:QScreen::QScreen\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:QQuickPointerDevice::touchDevice\n";
}

int main(int argc, char** argv)
{
    // Death tests re-run the executable, which builds its own application again.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // Test discovery runs the executable at build time, without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    LeaveOutQuickWidgetPictureTextures();
    ::testing::InitGoogleTest(&argc, argv);
    RecordThreadStartsOfEverySuite(argv[0]);
    ResetTraceOutputBeforeEveryTest();
    return RUN_ALL_TESTS();
}
