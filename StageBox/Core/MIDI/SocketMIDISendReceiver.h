#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QAbstractSocket>
#include <QObject>

#include <atomic>
#include <memory>

class cMIDIManager;
class cSocketMIDIBuffers;
class QTcpSocket;

// What a MIDI-over-TCP connection leaves behind when its socket goes: its MIDI net object and
// the buffers that object reads and writes. Deleting it deletes the net object first, which
// needs the messages-poll lock.
struct sMIDIConnectionObjects
{
    sMIDIConnectionObjects();
    ~sMIDIConnectionObjects();
    sMIDIConnectionObjects(sMIDIConnectionObjects&&) noexcept;
    sMIDIConnectionObjects& operator=(sMIDIConnectionObjects&&) noexcept;

    std::unique_ptr<cSocketMIDIBuffers> mBuffers;
    std::unique_ptr<cMIDIManager> mMIDIManager;
};

// One MIDI-over-TCP connection on the server thread: owns the socket and, until the connection
// is released, the connection's own MIDI net object "TCP MIDI Manager %02d" (ticked on the
// syscall thread), which reads what the client sent and writes what the rack's MIDI Manager
// passes on, through the connection's buffers.
//
// The client is not trusted to read or to stop writing: a connection whose buffers pass their
// bounds is closed, and nothing ever waits on the socket. TCP keep-alive finds a client that went
// away without a word: otherwise four such clients would hold every slot and lock MIDI control
// out until a restart.
class cSocketMIDISendReceiver : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kMIDIManagerName = "MIDI Manager";
    // A client that sent nothing for this long is gone (TCP keep-alive): the first probe after
    // kKeepAliveIdleSeconds, then one every kKeepAliveIntervalSeconds, kKeepAliveProbes in all.
    static constexpr int kKeepAliveIdleSeconds = 10;
    static constexpr int kKeepAliveIntervalSeconds = 5;
    static constexpr int kKeepAliveProbes = 3;

    // Creates the MIDI net object under the messages-poll lock and asks for its links.
    cSocketMIDISendReceiver(qintptr socketDescriptor, UBYTE slot, QObject* parent = nullptr);
    // Deletes the MIDI net object, under the messages-poll lock, unless it was released.
    ~cSocketMIDISendReceiver() override;

    // Whether the connection is over; its slot may then be given to another.
    bool GetFinished();
    // Marks the connection over and stops its MIDI net object.
    void Disconnect();
    // Ends the connection, closing the socket; the reason is traced.
    void Close(const char* reason);
    // Hands the MIDI net object and its buffers to the caller, stopped, without taking a lock.
    sMIDIConnectionObjects Release();

    UBYTE GetSlot() const { return mSlot; }
    cMIDIManager* GetMIDIManager() const;

Q_SIGNALS:
    // Emitted by the buffers, on the sending thread, when bytes wait for the client.
    void MIDIDataToSend();

private Q_SLOTS:
    void TCPReadReady();
    // MIDIDataToSend's slot, queued to the socket's thread.
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);

private:
    void EnableKeepAlive();
    void LinkToMIDIManager(const char* name);

    qintptr mSocketDescriptor;
    UBYTE mSlot;
    QTcpSocket* mSocket;
    std::atomic<bool> mFinished{false};
    sMIDIConnectionObjects mObjects;
};
