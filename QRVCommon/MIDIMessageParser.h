#pragma once

#include "KVNet/Core/KVTypes.h"

#include <functional>
#include <vector>

// Cuts a MIDI byte stream into whole messages: channel messages with running status, system
// common messages with their lengths, system exclusive from F0 up to its F7, and system
// real-time bytes wherever they stand (even inside another message, which they leave intact).
// The state carries over between calls, so a stream may arrive cut anywhere. Every
// message is handed on whole, its status byte first.
class cMIDIMessageParser
{
public:
    // A system exclusive message longer than this is dropped: nothing this system exchanges comes
    // near it, and the bytes of a stream that never sends F7 must not pile up.
    static constexpr size_t kMaximumSysExLength = 1024;

    using tMessageHandler = std::function<void(const UBYTE* message, UWORD length)>;

    void Parse(const UBYTE* bytes, size_t count, const tMessageHandler& handler);
    void Reset();

    // The system exclusive message begun and not ended yet, F0 first; empty when there is none
    // or it has grown too long to keep.
    std::vector<UBYTE> UnfinishedSysEx() const;

    // The number of data bytes that follow a channel or system common status byte.
    static int DataBytesFor(UBYTE status);

private:
    void TakeStatus(UBYTE status, const tMessageHandler& handler);

    UBYTE mRunningStatus = 0;
    UBYTE mMessage[3] = {};
    int mDataExpected = 0;
    int mDataReceived = 0;
    bool mInSysEx = false;
    bool mSysExTooLong = false;
    std::vector<UBYTE> mSysEx;
};
