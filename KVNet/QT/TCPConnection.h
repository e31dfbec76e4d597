#pragma once

#include "KVNet/QT/ConnectionBaseQt.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <chrono>

// One KVNet connection's TCP stream, on the connection's own thread: frames queued from any
// thread are written out by Transmit, received bytes are framed back into messages for the
// registry, HELLO and HELLO ACK announce the UDP ports, and BYE closes the connection in order.
// The socket belongs to the connection worker; an unconnected socket makes a connection that
// can be driven by bytes alone (tests, fuzzing).
//
// Memory stays bounded both ways, and a connection that stays up never loses a frame. While the
// registry's queue holds more than kReceivePauseQueuedMessages, the connection stops reading its
// socket (whose own buffer is bounded too), so TCP flow control slows the peer down; it reads
// again once the queue is down to kReceiveResumeQueuedMessages. What waits to be sent is bounded
// by kTransmitBacklogBytes: the socket is given at most kSocketWriteAheadBytes at a time, the
// rest waits in the transmit queue, where a newer whole value of a parameter replaces an older
// one (cTransmitQueue). A frame that would still pass the bound ends the connection: it is
// closed and reported lost, as a heartbeat loss is, so the peer links again with sync.
class cTCPConnection : public cConnectionBaseQt
{
    Q_OBJECT

public:
    static constexpr quint16 kKVNetTCPPort = 51321;
    static constexpr int kByeWriteTimeoutMs = 30000;
    static constexpr int kReceiveChunkSize = 256;
    // Below the static pool's 25000 messages, so a flood never makes it grow; high enough that
    // delivery, looked at every kReceivePausePollMs, never runs dry while reading is paused.
    static constexpr ULONG kReceivePauseQueuedMessages = 20000;
    static constexpr ULONG kReceiveResumeQueuedMessages = 15000;
    static constexpr int kReceivePausePollMs = 1;
    static constexpr qint64 kSocketReadBufferBytes = 64 * 1024;
    // The largest bursts a unit makes by itself, measured on the largest system (every bus in
    // use) with one peer linked to every parameter of the rack, 264,338 of them on 5,936 objects
    // (tests/KVNet/RackBursts): the peer's own link-up, each link answered with its delete-list
    // entry and, where the object can, its value, is 450,738 messages in 5.8 MB; a
    // configuration change 89,466 messages in 1.2 MB; a full scene recall 17,041 messages (whole
    // records) in 6.2 MB. The bound holds the largest of them five times over, so bursts that
    // meet and a peer that falls behind for a while lose nothing; only a peer that keeps falling
    // behind reaches it.
    static constexpr ULONG kTransmitBacklogBytes = 32 * 1024 * 1024;
    // What the socket is given ahead of what it has written; the rest waits in the queue, where
    // it can still be replaced by newer values.
    static constexpr qint64 kSocketWriteAheadBytes = 128 * 1024;
    // At a close, how long what is queued and the BYE may take to leave, and how long the peer
    // may take none of it before the connection is aborted instead.
    static constexpr int kCloseWriteTimeoutMs = kByeWriteTimeoutMs;
    static constexpr int kCloseStallTimeoutMs = 1000;
    // After a write or a read that came soon after the one before (the connection is busy, as
    // in a set-and-answer exchange), the thread watches its queue and socket for a while before
    // it goes back to sleep in the event loop: what comes within the watch costs no wake-up.
    // After a read that handed messages to the registry, the watch waits for this unit's answer,
    // and ends once it is written: the peer's next frame cannot come before that answer has
    // reached it, and a thread still watching then would only hold a core that the unit's
    // other threads need; a read that handed nothing on does not watch. A connection that is
    // quiet for longer than kBusyGap pays a wake-up for its next frame and no watch, so an idle
    // or slowly ticking unit spends nothing on it.
    static constexpr std::chrono::microseconds kBusyGap{500};
    static constexpr std::chrono::microseconds kWatchAfterActivity{100};
    // However busy, the event loop gets its turn this often (the UDP channel, timers).
    static constexpr std::chrono::microseconds kLongestWatch{1000};
    // A write to the socket costs nearly as much for a few frames as for a socket's worth, and
    // while frames come faster than they are written each write would carry only the few that
    // came during the last. So when frames were already waiting as a write of fewer than
    // kStreamWriteBytes ended, the next write waits until kStreamWriteGap after it, giving the
    // core to the unit's other threads meanwhile. A lone frame, or an answer (nothing waits
    // after its write), goes out at once.
    static constexpr std::chrono::microseconds kStreamWriteGap{20};
    static constexpr size_t kStreamWriteBytes = 8192;

    cTCPConnection(QTcpSocket& socket, UWORD connectionId);
    ~cTCPConnection() override;

    // Whether received messages should wait: the registry's queue is above its high-water mark.
    static bool RegistryQueueAboveHighWater();

    // Queued unless this side has started closing; dropped otherwise.
    void SendMessage(const cKVNetMessage& message) override;
    void SendMessage(const UBYTE* payload, UWORD length) override;
    void QueueMessage(const cKVNetMessage& message, eTransmitKind kind);
    void SendHello(UWORD udpPort);
    void SendHelloAck(UWORD udpPort);

    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE* payload, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* payload, UWORD length) override;

    // Closes once: without BYE when the heartbeat ran out, otherwise after writing what is
    // queued and BYE. Reports the end with TCPConnectionDisconnected.
    void TCPDisconnect(bool lostComms);
    // The peer's socket failed: nothing more is transmitted.
    void SetSocketError() { mSocketError = true; }

    QTcpSocket& GetSocket() { return mSocket; }
    bool WasByeSent() const { return mByeSent; }
    bool WasByeReceived() const { return mByeReceived; }
    // This side has started closing the connection.
    bool HasStartedClosing() const { return mDisconnected; }
    bool IsReceivePaused() const { return mReceivePaused; }

Q_SIGNALS:
    // Never emitted: a BYE that went out is read through WasByeSent; kept because the
    // connection's signal list is part of its interface.
    void SignalByeSent();
    void TCPConnectionDisconnected();
    void HelloReceived(ushort RemoteUDPPort);
    void HelloAckReceived(ushort RemoteUDPPort);

public Q_SLOTS:
    void Transmit() override;
    void Receive();

private Q_SLOTS:
    void ResumeReceivingWhenQueueDrained();
    void SocketBytesWritten();
    void CloseAsLost();

private:
    // Writes the whole frame; false on a write error.
    bool WriteFrame(const UBYTE* frame, ULONG length);
    // Hands queued frames to the socket while it holds less than writeAhead bytes.
    void WriteQueuedFrames(qint64 writeAhead);
    // Writes everything queued and BYE, and waits for the peer to take them (kCloseWriteTimeoutMs
    // at most, kCloseStallTimeoutMs without progress); aborts the socket when it does not.
    void FlushQueueAndByeToSocket();
    enum eWatch
    {
        WATCH_AFTER_WRITE, // frames may follow the ones written: watch until quiet
        WATCH_FOR_ANSWER,  // messages went to the registry: watch until their answer is written
    };
    // Ends a write or a read on the connection's thread: watches, when the connection is busy,
    // until the socket has bytes to read or nothing has come for kWatchAfterActivity, writing
    // what is queued meanwhile.
    void WatchBeforeSleeping(eWatch watch);
    // Hands the frame's first bytes to the system at once when the socket holds none of its own
    // (its buffer, and the notification it arms for writing, cost each frame a wake-up of this
    // thread's event loop); returns how many it took, which may be none.
    ULONG SendWithoutBuffering(const UBYTE* frame, ULONG length);
    // Before a take from the queue: the wait of a stream of small writes (kStreamWriteGap).
    void WaitForMoreFramesWhileStreaming();
    bool SocketHasBytesToRead() const;

    QTcpSocket& mSocket;
    std::atomic<bool> mByeSent{false};
    std::atomic<bool> mByeReceived{false};
    std::atomic<bool> mSocketError{false};
    // Only the connection's own thread touches these.
    cTransmitBatch mTransmitBatch;
    bool mReceivePaused = false;
    QTimer mResumeTimer;
    // When this thread last went back to its event loop from a write or a read.
    std::chrono::steady_clock::time_point mBackToEventLoop{};
    // A write inside the watch may run Transmit again (bytesWritten): that one does not watch.
    bool mWatching = false;
    // The last write of queued frames: when it ended, whether it was small and frames waited.
    std::chrono::steady_clock::time_point mLastWriteEnd{};
    bool mLastWriteSmallWithFramesWaiting = false;
};
