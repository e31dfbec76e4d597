#include "Common/Qt/UnixSignalManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

// Closed until a manager opens the pair, so a handler never writes to a descriptor that
// belongs to something else.
int cUnixSignalManager::SignalFileDescriptor[2] = {-1, -1};

cUnixSignalManager::cUnixSignalManager(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalFileDescriptor) != 0) {
        DebugErrTrace(TRACE_HERE, "Couldn't create signal socketpair");
        SignalFileDescriptor[0] = -1;
        SignalFileDescriptor[1] = -1;
        return;
    }
    mNotifier = new QSocketNotifier(SignalFileDescriptor[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
}

cUnixSignalManager::~cUnixSignalManager()
{
    delete mNotifier;
}

int cUnixSignalManager::SetUpUnixHandler()
{
    static const int kUnixSignalManagerSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1};
    struct sigaction action = {};
    action.sa_handler = &cUnixSignalManager::UnixSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signalNumber : kUnixSignalManagerSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            DebugErrTrace(TRACE_HERE, "Error setting up unix signal handler");
            return 1;
        }
    }
    return 0;
}

void cUnixSignalManager::UnixSignalHandler(int signal)
{
    if (signal == SIGUSR1)
        return;
    // The interrupted code may be about to read errno.
    const int savedErrno = errno;
    const ssize_t written = ::write(SignalFileDescriptor[0], &signal, sizeof(signal));
    static_cast<void>(written);
    errno = savedErrno;
}

void cUnixSignalManager::HandleSigInt()
{
    if (mNotifier == nullptr)
        return;
    mNotifier->setEnabled(false);
    int signalNumber = 0;
    // The descriptor this notifier watches, even if a later manager has opened a new pair.
    const ssize_t received = ::read(static_cast<int>(mNotifier->socket()), &signalNumber, sizeof(signalNumber));
    if (received == static_cast<ssize_t>(sizeof(signalNumber)))
        QCoreApplication::quit();
    else
        DebugErrTrace(TRACE_HERE, "Signal socket gave %d bytes", static_cast<int>(received));
    mNotifier->setEnabled(true);
}
