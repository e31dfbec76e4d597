#include "Common/Qt/UnixSignalManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

// Closed until a manager opens the pair, so a handler never writes to a descriptor that
// belongs to something else.
std::atomic<int> cUnixSignalManager::SignalFileDescriptor[2] = {{-1}, {-1}};
std::atomic<int> cUnixSignalManager::HandlersWriting{0};

cUnixSignalManager::cUnixSignalManager(QObject* parent)
    : QObject(parent)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
        DebugErrTrace(TRACE_HERE, "Couldn't create signal socketpair");
        return;
    }
    mDescriptors[0] = pair[0];
    mDescriptors[1] = pair[1];
    SignalFileDescriptor[1].store(pair[1]);
    SignalFileDescriptor[0].store(pair[0]);
    mNotifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
}

cUnixSignalManager::~cUnixSignalManager()
{
    delete mNotifier;
    if (mDescriptors[0] < 0)
        return;
    // Handlers that come later find no descriptor; one that has already read ours finishes its
    // write before the pair is closed, so it never writes into a descriptor reused meanwhile.
    int writeEnd = mDescriptors[0];
    SignalFileDescriptor[0].compare_exchange_strong(writeEnd, -1);
    int readEnd = mDescriptors[1];
    SignalFileDescriptor[1].compare_exchange_strong(readEnd, -1);
    while (HandlersWriting.load() != 0)
        sched_yield();
    ::close(mDescriptors[0]);
    ::close(mDescriptors[1]);
}

int cUnixSignalManager::SetUpUnixHandler()
{
    static const int kUnixSignalManagerSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1};
    struct sigaction action = {};
    action.sa_handler = &cUnixSignalManager::UnixSignalHandler;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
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
    ++HandlersWriting;
    const int descriptor = SignalFileDescriptor[0].load();
    if (descriptor >= 0) {
        const ssize_t written = ::write(descriptor, &signal, sizeof(signal));
        static_cast<void>(written);
    }
    --HandlersWriting;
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

#include "moc_UnixSignalManager.cpp"
