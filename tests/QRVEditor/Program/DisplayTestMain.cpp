#include "tests/QtGUIComponents/support/QuickWidgetTextures.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/ThreadStartRecord.h"
#include "tests/support/TraceOutputPerTest.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <dlfcn.h>
#include <string>

// The QML views of the editor's window need OpenGL, which Qt's offscreen platform lacks: the
// tests run on a virtual X display of their own, 1920 x 1080, rendered by Mesa in software, so
// they need no display of the machine's and none of theirs is seen. Listing the tests (at build
// time) needs no display. Qt Quick keeps the pointer device it makes for every touch device a
// test touches with for as long as the process runs.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:libqxcb.so\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libGLdispatch.so\n"
           "leak:swrast_dri.so\n"
           "leak:libxcb\n"
           "leak:libX11\n"
           "leak:libfontconfig\n"
           "leak:libdbus-1.so\n"
           "leak:libLLVM\n"
           "leak:QQuickPointerDevice::touchDevice\n"
           "leak:QThread::QThread\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n";
}

// Mesa's software renderer and Xlib hold more locks at once than the thread sanitizer's deadlock
// detector can follow (it stops the process); races are still reported. A default only: the
// variable TSAN_OPTIONS adds to it.
extern "C" const char* __tsan_default_options()
{
    return "detect_deadlocks=0";
}

namespace {

bool IsListing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--gtest_list_tests")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (IsListing(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        // Mesa's driver is unloaded at exit, before the leak checker names what it kept: loaded
        // here for good, its allocations stay attributable to it.
        dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        if (!StartVirtualDisplay()) {
            std::fprintf(stderr, "Xvfb could not start: the window tests need it (package xvfb)\n");
            return 1;
        }
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        LeaveOutQuickWidgetPictureTextures();
        ::testing::InitGoogleTest(&argc, argv);
        RecordThreadStartsOfEverySuite(argv[0]);
        ResetTraceOutputBeforeEveryTest();
        result = RUN_ALL_TESTS();
    }
    StopVirtualDisplay();
    return result;
}
