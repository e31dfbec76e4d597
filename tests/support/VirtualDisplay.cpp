#include "tests/support/VirtualDisplay.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t sDisplayServer = -1;
}

bool StartVirtualDisplay()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    sDisplayServer = fork();
    if (sDisplayServer == 0) {
        // The server must not outlive a test that crashed, nor hold the test's output open:
        // CTest waits for every writer of that output before it counts the test done.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            close(quiet);
        }
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    // Xvfb writes the number of the display it took once it is ready.
    char number[16] = {};
    ssize_t length = 0;
    while (length < ssize_t(sizeof(number) - 1)) {
        const ssize_t got = read(pipeEnds[0], number + length, 1);
        if (got <= 0 || number[length] == '\n')
            break;
        ++length;
    }
    close(pipeEnds[0]);
    if (length == 0)
        return false;
    qputenv("DISPLAY", QByteArray(":") + QByteArray(number, int(length)));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    return true;
}

void StopVirtualDisplay()
{
    if (sDisplayServer <= 0)
        return;
    kill(sDisplayServer, SIGTERM);
    // A server that does not end within two seconds of being asked is ended.
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(sDisplayServer, nullptr, WNOHANG) == sDisplayServer) {
            sDisplayServer = -1;
            return;
        }
        const timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    kill(sDisplayServer, SIGKILL);
    waitpid(sDisplayServer, nullptr, 0);
    sDisplayServer = -1;
}
