#pragma once

#include <QObject>

#include <atomic>

class QSocketNotifier;

// Turns the termination signals of the process into an orderly quit of the application's event
// loop. The signal handler only writes the signal number into a socket pair; a notifier in the
// event loop reads it and quits. The handlers are installed separately (SetUpUnixHandler), so
// until then the signals keep their default actions and the manager stays idle.
class cUnixSignalManager : public QObject
{
    Q_OBJECT

public:
    explicit cUnixSignalManager(QObject* parent = nullptr);
    ~cUnixSignalManager() override;

    // Installs the handler for SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGUSR1; 0 on success, 1
    // at the first signal that fails (the later ones keep their previous handlers).
    static int SetUpUnixHandler();
    // Signal context: SIGUSR1 is swallowed, any other signal number is passed to the notifier.
    static void UnixSignalHandler(int signal);

public Q_SLOTS:
    void HandleSigInt();

private:
    // The pair of the newest manager: the handler writes to the first, the notifier watches the
    // second. Atomic, so the handler reads them safely in signal context.
    static std::atomic<int> SignalFileDescriptor[2];
    // Handlers between reading the descriptor and finishing their write; a manager closes its
    // pair only when none is.
    static std::atomic<int> HandlersWriting;

    // This manager's own pair, closed with it.
    int mDescriptors[2] = {-1, -1};
    QSocketNotifier* mNotifier = nullptr;
};
