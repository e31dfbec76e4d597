#pragma once

#include <QThread>

class cTCPMidiServer;

// The thread MIDI over TCP runs on: its event loop owns the server and every connection.
class cTCPMidiServerThread : public QThread
{
    Q_OBJECT

public:
    // How long stopping waits for the event loop to end.
    static constexpr unsigned long kStopTimeoutMs = 5000;

    explicit cTCPMidiServerThread(QObject* parent = nullptr, quint16 port = 51325);
    ~cTCPMidiServerThread() override;

    // Ends the event loop and waits for it, within kStopTimeoutMs; true when the thread ended.
    bool Stop();
    // Whether the server listens; false until the thread has started it.
    bool IsListening() const { return mListening.loadAcquire() != 0; }

protected:
    void run() override;

private:
    quint16 mPort;
    QAtomicInt mListening;
};
