#pragma once

#include "QRVCommon/AbstractMIDISendReceiver.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QTcpSocket>

#include <atomic>
#include <memory>

class cMIDIManager;

// One MIDI-over-TCP connection: owns the socket (on the server thread) and the connection's
// own MIDI net object "TCP MIDI Manager %02d" (ticked on the syscall thread), which reads what
// the client sent and writes what the rack's MIDI Manager passes on. The two threads meet only
// in the receive and send buffers, each under its own mutex, never both held.
//
// The client is not trusted to read or to stop writing: a connection whose buffers pass their
// bounds is closed, and nothing ever waits on the socket.
class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT

public:
    static constexpr const char* kMIDIManagerName = "MIDI Manager";
    // Received bytes not yet taken by the MIDI net object: at 1024 bytes a tick this is several
    // seconds of a client sending flat out.
    static constexpr int kMaximumReceiveBuffer = 64 * 1024;
    // Bytes for the client that it has not read yet.
    static constexpr qint64 kMaximumSendBacklog = 256 * 1024;

    cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE slot, QObject* parent = nullptr);
    ~cSocketMIDISendReceiver() override;

    UWORD GetData(UBYTE* buffer, UWORD capacity) override;
    void SendData(const UBYTE* bytes, UWORD count) override;

    // Whether the connection is over; its slot may then be given to another.
    bool GetFinished();
    // Marks the connection over and stops its MIDI net object.
    void Disconnect();

    UBYTE GetSlot() const { return mSlot; }
    cMIDIManager* GetMIDIManager() const { return mMIDIManager.get(); }

Q_SIGNALS:
    void MIDIDataToSend();

private Q_SLOTS:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);

private:
    // Ends a connection the client misuses.
    void Close(const char* reason);

    qintptr mSocketDescriptor;
    UBYTE mSlot;
    QTcpSocket* mSocket;
    std::atomic<bool> mFinished{false};
    std::unique_ptr<cMIDIManager> mMIDIManager;
    QMutex mReceiveMutex;
    QByteArray mReceiveBuffer;
    std::atomic<bool> mReceiveDataWaiting{false};
    QMutex mSendMutex;
    QByteArray mSendBuffer;
    bool mSendOverflow = false;
};
