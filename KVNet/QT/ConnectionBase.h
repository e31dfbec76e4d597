#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <atomic>
#include <memory>

// The framing every KVNet connection speaks, TCP stream or UDP datagrams alike. A message frame
// is 0xF0, the four header fields and the payload length (each high byte first), the payload
// and 0xF7; a utility frame is 0xE0, the payload length, the payload and 0xE7. There is no
// escaping: the receiver finds a frame's end by its length and the end byte only confirms it.
//
// The receiving half is a state machine over plain bytes with no socket behind it, so it can be
// driven by tests and fuzzers through MessageReceived and DatagramReceived. Every byte it is
// given is untrusted: a frame whose end byte is wrong, an empty utility frame or a frame cut
// short is dropped with an error trace, and the bytes are never copied beyond the payload length
// announced in the frame, to which the receive buffers have been grown.
class cConnectionBase
{
public:
    static constexpr UBYTE kMessageStartByte = 0xF0;
    static constexpr UBYTE kMessageEndByte = 0xF7;
    static constexpr UBYTE kUtilityStartByte = 0xE0;
    static constexpr UBYTE kUtilityEndByte = 0xE7;
    // A message frame is its payload length plus this many bytes, a utility frame plus kUtilityFrameOverhead.
    static constexpr ULONG kMessageFrameOverhead = 12;
    static constexpr ULONG kUtilityFrameOverhead = 4;

    cConnectionBase();
    virtual ~cConnectionBase();

    cConnectionBase(const cConnectionBase&) = delete;
    cConnectionBase& operator=(const cConnectionBase&) = delete;

    // Queue a message, or a utility payload, for sending.
    virtual void SendMessage(const cKVNetMessage& message) = 0;
    virtual void SendMessage(const UBYTE* payload, UWORD length) = 0;
    // A complete message frame has arrived; the message is reused for the next frame.
    virtual void KVNetMessageReceived(cKVNetMessage& message) = 0;
    // A utility payload (never empty) that the subclass has not consumed itself.
    virtual void UtilMessageReceived(UBYTE* payload, UWORD length) = 0;
    // A complete utility frame (never empty) has arrived.
    virtual void CheckDisconnectMessage(UBYTE* payload, UWORD length) = 0;
    // Every frame of the bytes handed to MessageReceived has been passed on; a subclass that
    // gathers received messages hands them over here.
    virtual void ReceivedDataConsumed() {}

    // Writes the message frame into the connection's one package buffer and returns its length.
    ULONG PackageMessage(const cKVNetMessage& message);
    const UBYTE* GetPackageBuffer() const { return mPackageBuffer.get(); }

    // Feeds received stream bytes, cut anywhere; the receiver state carries over between calls.
    void MessageReceived(const UBYTE* data, ULONG length);
    // Feeds one datagram, which holds whole frames: a frame still open at its end is dropped.
    void DatagramReceived(const UBYTE* data, ULONG length);
    // The stream has ended: a frame still being collected is reported and dropped.
    void EndOfStream();

    bool IsInsideFrame() const { return mReceivingMessageType != kBetweenFrames; }
    UWORD GetConnectionId() const { return mConnectionId; }

    // The frame of a message (payload length + 12 bytes) or of a utility payload (length + 4
    // bytes), written into a buffer of at least that size.
    static void WriteMessageFrame(const cKVNetMessage& message, UBYTE* frame);
    static void WriteUtilityFrame(const UBYTE* payload, UWORD length, UBYTE* frame);

protected:
    static constexpr int kBetweenFrames = 0;
    static constexpr int kInsideMessageFrame = 1;
    static constexpr int kInsideUtilityFrame = 2;

    // The receiver's steps inside a frame: each returns how many bytes it consumed. A wrong end
    // byte is not consumed, so that a start byte in its place begins the next frame.
    ULONG StoringKVNetMessage(const UBYTE* data, ULONG length);
    ULONG StoringUtilMessage(const UBYTE* data, ULONG length);
    // At a message frame's end byte, found at index: hands the message on, or drops it when the
    // byte is wrong, leaving that byte for the next frame; returns the bytes consumed up to there.
    ULONG EndKVNetMessage(UBYTE endByte, ULONG index);
    // Makes the utility buffer hold at least mUtilLength bytes.
    UBYTE* CreateSpaceForUtilMessData();
    void ResetReceiver();

    int mReceivingMessageType = kBetweenFrames;
    ULONG mReceivePosition = 0;
    UWORD mReceiveLengthHigh = 0;
    cKVNetMessage mReceivedMessage;
    std::unique_ptr<UBYTE[]> mUtilBuffer;
    UWORD mUtilBufferSize = 0;
    UWORD mUtilLength = 0;
    std::unique_ptr<UBYTE[]> mPackageBuffer;
    // A frame is up to 65547 bytes long, more than a 16-bit size can count.
    ULONG mPackageBufferSize = 0;
    // Set once when the connection starts closing; read by senders on other threads.
    std::atomic<bool> mDisconnected{false};
    UWORD mConnectionId = INVALID_CONNECTION_ID;
};
