#pragma once

#include "KVNet/Core/NetObject.h"

#include <atomic>
#include <vector>

class cAbstractMIDISendReceiver;

// The MIDI net object shared by every unit. It reads the bytes of its port on each tick and the
// MIDI that other nodes send it on its off-node parameters, cuts them into messages and offers
// each to a handler. What no handler claims is passed on: port MIDI goes to the links of 0x1001
// once per tick, off-node MIDI out of the port. The base handlers claim nothing, so a plain
// object joins its port to the other nodes.
class cMIDIManager : public cNetObject
{
public:
    static constexpr UWORD kBaseChannelParameter = 0x1000;
    static constexpr UWORD kOffNodeMIDIParameter = 0x1001;
    static constexpr UWORD kOffNodeMIDIParameter2 = 0x1002;
    static constexpr UWORD kNumberOfBaseParameters = 3;
    static constexpr UBYTE kDefaultBaseChannel = 11;
    static constexpr UBYTE kNumberOfMIDIChannels = 16;
    // Bytes read from the port in one tick.
    static constexpr UWORD kPortReadSize = 1024;
    // The message being received from the port, and the last whole exclusive message.
    static constexpr UWORD kMessageBufferSize = 1024;
    // Unclaimed port MIDI of one tick goes out in messages of fewer than this many bytes.
    static constexpr size_t kMaximumBatchLength = 40000;

    cMIDIManager(const char* name, cAbstractMIDISendReceiver* port, UWORD numberOfParameters = kNumberOfBaseParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // One byte from the port, parsed with running status. Messages no handler takes join the
    // echo block, which goes to the links of 0x1001 at the end of the tick; real-time bytes go
    // at once.
    virtual void ProcessMessage(UBYTE byte);
    // A block of MIDI bytes from another object: each message is offered to the handlers and
    // what none takes is written to the port as it stood in the block.
    virtual void OffNodeMessage(cKVNetMessage& message);

    // Informs 0x1001 at once with the bytes.
    void SendOffNodeMessage(const UBYTE* bytes, UWORD length);

    UBYTE GetMIDIChannel() const { return mBaseChannel; }
    // Whether the status byte's channel is the base channel.
    bool MIDIChannelIsBaseChannel(UBYTE status) const { return (status & 0x0F) == mBaseChannel; }
    // The length of a system common message, its status byte included; 0 for any other status.
    static UBYTE GetExpectedSysCommonLength(UBYTE status);

    // A stopped object ignores its ticks and the off-node MIDI it is sent. Its owner may stop it
    // from another thread: a MIDI connection that has ended keeps its manager until the manager
    // can be deleted under the messages-poll lock, and until then nothing may read the ended
    // connection's bytes or queue more for it.
    void Stop() { mStopped.store(true); }
    bool IsStopped() const { return mStopped.load(); }

protected:
    // Whether its ticks have work: a port to read or an echo block to send. Else, or stopped,
    // it rests.
    virtual bool HasTickWork() const { return !IsStopped() && (mPort != nullptr || mEchoCount > 0); }
    // The handlers answer whether they took the message; the base takes none.
    virtual bool ProcessNoteOff(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessPolyphonicKeyPressure(UBYTE channel, UBYTE note, UBYTE pressure);
    virtual bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromOtherNode);
    virtual bool ProcessProgramChange(UBYTE program);
    virtual bool ProcessChannelPressure(UBYTE channel, UBYTE pressure);
    virtual bool ProcessPitchChange(UBYTE channel, UBYTE data1, UBYTE data2);
    virtual bool ProcessMTCQFrame(UBYTE data);
    virtual bool ProcessSongPositionPointer(UBYTE first, UBYTE second);
    virtual bool ProcessSongSelect(UBYTE song);
    virtual bool TuneRequest();
    virtual bool SystemRealtime(UBYTE status);
    // The whole message, F0 to F7, is in the exclusive buffer.
    virtual bool ProcessSysex();
    // The pending system common message of the port, offered to its handler.
    virtual bool ProcessSysCommon();
    // Out through the port; nothing without one.
    virtual void TxMIDIData(const UBYTE* bytes, UWORD length);
    virtual bool MIDIChannelIsValid(UBYTE status) const { return MIDIChannelIsBaseChannel(status); }

    // The last whole exclusive message, F0 first and F7 last.
    const UBYTE* GetExclusiveBuffer() const { return mExclusiveBuffer; }
    UWORD GetExclusiveLength() const { return mExclusiveLength; }
    // Appends the port message received so far to the echo block.
    void EchoOffNodeMessage();
    // Sets the base channel; a value the object cannot use is the caller's to refuse.
    void SetBaseChannel(UBYTE channel) { mBaseChannel = channel; }

private:
    // The block reader of this class, whatever a subclass makes of OffNodeMessage.
    void ReadOffNodeBlock(const cKVNetMessage& message);
    // A whole channel message, offered to its handler after its channel test.
    bool DispatchChannelMessage(UBYTE status, UBYTE data1, UBYTE data2, bool fromOtherNode);
    // Reads count data bytes of a block message from position on, passing real-time bytes among
    // them on at once. False, with position at the byte that cut it short or at the block's end,
    // when another status byte comes or the block ends before the message is whole.
    bool ReadBlockDataBytes(const UBYTE* block, UWORD length, UWORD& position, int count, UBYTE* data);
    void StoreExclusive(const UBYTE* bytes, UWORD length);
    void SendEchoBlock();

    cAbstractMIDISendReceiver* mPort;
    std::atomic<bool> mStopped{false};
    UBYTE mBaseChannel = kDefaultBaseChannel;

    UBYTE mMessageBuffer[kMessageBufferSize] = {};
    UWORD mMessageCount = 0;
    bool mInExclusive = false;
    bool mSysCommonPending = false;
    UBYTE mExpectedSysCommonLength = 0;
    UBYTE mExclusiveBuffer[kMessageBufferSize] = {};
    UWORD mExclusiveLength = 0;
    UBYTE mReceiveBuffer[kPortReadSize] = {};
    std::vector<UBYTE> mEchoBlock;
    UWORD mEchoCount = 0;
};
