#include <gtest/gtest.h>

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The QML views of the editor's window need OpenGL, which Qt's offscreen platform lacks: the
// tests run on a virtual X display of their own, 1920 x 1080, rendered by Mesa in software, so
// they need no display of the machine's and none of theirs is seen. Listing the tests (at build
// time) needs no display.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGLX_mesa.so\n"
           "leak:libGLdispatch.so\n"
           "leak:swrast_dri.so\n"
           "leak:libxcb\n"
           "leak:libX11\n"
           "leak:libfontconfig\n"
           "leak:QThread::QThread\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n";
}

namespace {

pid_t sDisplayServer = -1;

// Starts Xvfb on the first free display; its number, or -1.
int StartDisplayServer()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    sDisplayServer = fork();
    if (sDisplayServer == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char number[16] = {};
    ssize_t length = 0;
    while (length < ssize_t(sizeof(number) - 1)) {
        const ssize_t got = read(pipeEnds[0], number + length, 1);
        if (got <= 0 || number[length] == '\n')
            break;
        ++length;
    }
    close(pipeEnds[0]);
    return length > 0 ? std::atoi(number) : -1;
}

void StopDisplayServer()
{
    if (sDisplayServer <= 0)
        return;
    kill(sDisplayServer, SIGTERM);
    waitpid(sDisplayServer, nullptr, 0);
    sDisplayServer = -1;
}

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
        const int display = StartDisplayServer();
        if (display < 0) {
            std::fprintf(stderr, "Xvfb could not start: the window tests need it (package xvfb)\n");
            return 1;
        }
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    StopDisplayServer();
    return result;
}
