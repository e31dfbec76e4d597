#pragma once

#include <QThread>

#include <atomic>

// The one thread that delivers queued messages: it empties the registry's queue and sleeps
// until the next post.
class cSyscallThread : public QThread
{
public:
    cSyscallThread();
    ~cSyscallThread() override;

    // Starts the thread once; a second call does nothing.
    void StartSyscall();
    // Stops delivery after the current message, ends the thread, then discards every queued link
    // of the system builder.
    void QuitSyscallAndWait();

protected:
    void run() override;

private:
    std::atomic<bool> mRunning{false};
};
