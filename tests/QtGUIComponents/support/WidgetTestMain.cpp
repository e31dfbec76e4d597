#include <gtest/gtest.h>

#include <QApplication>

// The leak checker of the sanitizer build reads these: Qt's offscreen platform keeps its screen
// and integration objects until the process ends, which is not a leak of ours. A finished
// QThread's thread data is released by its thread's own exit after wait() has returned; when the
// process ends in between (the messaging threads of the last test), the checker finds it held by
// nothing. A QThread object itself that leaked is still reported, from the code that made it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:QThread::QThread\n";
}

int main(int argc, char** argv)
{
    // Death tests re-run the executable, which builds its own application again.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // Test discovery runs the executable at build time, without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
