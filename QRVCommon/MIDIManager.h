#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MIDIMessageParser.h"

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
    // Unclaimed port MIDI of one tick goes out in messages of at most this many bytes.
    static constexpr size_t kMaximumBatchLength = 40000;

    cMIDIManager(const char* name, cAbstractMIDISendReceiver* port, UWORD numberOfParameters = kNumberOfBaseParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Informs 0x1001 with the bytes.
    void SendOffNodeMessage(const UBYTE* bytes, UWORD length);
    // One byte received by a unit whose MIDI comes in a byte at a time, parsed as port MIDI; what
    // no handler claims goes to the other nodes at once.
    virtual void ProcessMessage(UBYTE byte);
    // The MIDI another node sent on an off-node parameter.
    virtual void OffNodeMessage(cKVNetMessage& message);

    UBYTE GetMIDIChannel() const { return mBaseChannel; }
    bool MIDIChannelIsBaseChannel(UBYTE channel) const { return channel == mBaseChannel; }

    // A stopped object ignores its ticks and the off-node MIDI it is sent. Its owner may stop it
    // from another thread.
    void Stop() { mStopped.store(true); }
    bool IsStopped() const { return mStopped.load(); }

protected:
    // Whether its ticks have work: a port to read. Without one, or stopped, it rests.
    virtual bool HasTickWork() const { return !IsStopped() && mPort != nullptr; }
    // The handlers answer whether they claimed the message.
    virtual bool ProcessNoteOff(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessPolyphonicKeyPressure(UBYTE channel, UBYTE note, UBYTE pressure);
    virtual bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromAnotherNode);
    virtual bool ProcessProgramChange(UBYTE channel, UBYTE program);
    virtual bool ProcessChannelPressure(UBYTE channel, UBYTE pressure);
    virtual bool ProcessPitchChange(UBYTE channel, UBYTE data1, UBYTE data2);
    virtual bool SystemRealtime(UBYTE status);
    // The whole message, F0 to F7.
    virtual bool ProcessSysex(const UBYTE* message, UWORD length);
    // Song position, song select, tune request, time code and the undefined ones.
    virtual bool ProcessSystemCommon(const UBYTE* message, UWORD length);
    virtual bool MIDIChannelIsValid(UBYTE channel) const { return MIDIChannelIsBaseChannel(channel); }

    // Out through the port; nothing without one.
    void TxMIDIData(const UBYTE* bytes, UWORD length);
    // Sets the base channel; a value the object cannot use is the caller's to refuse.
    void SetBaseChannel(UBYTE channel) { mBaseChannel = channel; }

private:
    bool Dispatch(const UBYTE* message, UWORD length, bool fromAnotherNode);
    void ParsePortBytes(const UBYTE* bytes, UWORD count);
    void FlushBatch();

    cAbstractMIDISendReceiver* mPort;
    std::atomic<bool> mStopped{false};
    UBYTE mBaseChannel = kDefaultBaseChannel;
    cMIDIMessageParser mPortParser;
    std::vector<UBYTE> mBatch;
    std::vector<UBYTE> mReadBuffer;
};
