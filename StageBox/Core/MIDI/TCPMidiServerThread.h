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
// the caller holds it) after the thread has ended. A stop that cannot finish is traced and the
// thread left running, never terminated.
class cTCPMidiServerThread : public QThread
{
    Q_OBJECT

public:
    // How long stopping waits for the event loop to end.
    static constexpr unsigned long kStopTimeoutMs = 5000;
    // The thread's name, as the system shows it.
    static constexpr const char* kThreadName = "MIDI over TCP";

    // Listens on the address its owner gives, on every IPv4 address unless told otherwise.
    explicit cTCPMidiServerThread(QObject* parent = nullptr, quint16 port = 51325,
                                  const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    // Stops the thread; the owner must not delete a thread whose Stop() failed.
    ~cTCPMidiServerThread() override;

    // Ends the event loop, waits for it within kStopTimeoutMs and deletes the connections' MIDI
    // net objects; true when the thread ended (or never ran). May be called with the
    // messages-poll lock held.
    bool Stop();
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
