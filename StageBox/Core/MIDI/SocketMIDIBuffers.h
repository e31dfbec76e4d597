#pragma once

#include "QRVCommon/AbstractMIDISendReceiver.h"

#include <QByteArray>

#include <atomic>
#include <mutex>

class QObject;

// The bytes between one MIDI-over-TCP client's socket (server thread) and the connection's MIDI
// net object (syscall thread): what the client sent, waiting for the net object's tick, and what
// the net object sends, waiting for the socket. Each buffer has a standard mutex of its own; the
// two are never held together.
//
// The buffers outlive the socket: when the connection ends they go with the MIDI net object to
// whoever deletes it, so a tick that runs meanwhile still reads and writes valid memory.
class cSocketMIDIBuffers : public cAbstractMIDISendReceiver
{
public:
    // Received bytes not yet taken by the MIDI net object: at 1024 bytes a tick this is several
    // seconds of a client sending flat out.
    static constexpr int kMaximumReceiveBuffer = 64 * 1024;
    // Bytes for the client that the socket has not taken yet.
    static constexpr int kMaximumSendBuffer = 256 * 1024;

    // socketSide's signal "MIDIDataToSend" is emitted when bytes wait for the client.
    explicit cSocketMIDIBuffers(QObject* socketSide);
    ~cSocketMIDIBuffers() override;

    // The MIDI net object's side.
    UWORD GetData(UBYTE* buffer, UWORD capacity) override;
    void SendData(const UBYTE* bytes, UWORD count) override;

    // The socket's side. False, keeping nothing, when the bytes would pass the receive bound.
    bool AddReceived(const QByteArray& bytes);
    // Everything waiting for the client; overflow tells whether bytes were refused since the last
    // call because the client did not take them.
    QByteArray TakeToSend(bool& overflow);
    // No more wake-ups: the socket side is going away.
    void DetachSocketSide();

private:
    std::mutex mReceiveMutex;
    QByteArray mReceiveBuffer;
    // A hint read without the mutex, so an idle connection's tick costs nothing.
    std::atomic<bool> mReceiveDataWaiting{false};

    std::mutex mSendMutex;
    QByteArray mSendBuffer;
    bool mSendOverflow = false;
    // One wake-up is enough until the socket side has taken the buffer.
    bool mWakePending = false;
    QObject* mSocketSide;
};
