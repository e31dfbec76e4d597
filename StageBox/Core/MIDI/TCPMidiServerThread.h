#pragma once

#include <QHostAddress>
#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

struct sMIDIConnectionObjects;

// The thread MIDI over TCP runs on: its event loop owns the server and every connection.
//
// The thread never needs a lock its stopper may hold: when it ends, the connections' MIDI net
// objects are handed to Stop(), which deletes them under the messages-poll lock (taken again if
// the caller holds it) after the thread has ended. So Stop() can wait for the thread without a
// time limit.
class cTCPMidiServerThread : public QThread
{
    Q_OBJECT

public:
    // The thread's name, as the system shows it.
    static constexpr const char* kThreadName = "MIDI over TCP";

    // Listens on the address its owner gives, on every IPv4 address unless told otherwise.
    explicit cTCPMidiServerThread(QObject* parent = nullptr, quint16 port = 51325,
                                  const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    // Stops the thread.
    ~cTCPMidiServerThread() override;

    // Ends the event loop, waits for the thread to end and deletes the connections' MIDI net
    // objects; harmless when the thread has ended or never ran. May be called with the
    // messages-poll lock held.
    void Stop();
    // Whether the server listens; false until the thread has started it.
    bool IsListening() const { return mListening.load(); }

protected:
    void run() override;

private:
    void DeleteReleasedConnections();

    quint16 mPort;
    QHostAddress mAddress;
    std::atomic<bool> mListening{false};
    std::atomic<bool> mStopping{false};
    std::mutex mReleasedMutex;
    std::vector<sMIDIConnectionObjects> mReleased;
};
