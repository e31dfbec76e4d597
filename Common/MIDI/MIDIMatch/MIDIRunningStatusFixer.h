#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

// Rewrites a MIDI stream so that every channel message carries its own status byte, which is
// what the pattern matcher expects. The state carries over between calls, so a stream can be
// fed in pieces of any size, down to single bytes.
class cMIDIRunningStatusFixer
{
public:
    // Empties output and writes the repaired bytes of input into it.
    void FixRunningStatus(const std::vector<UBYTE>& input, std::vector<UBYTE>& output);
    static bool IsSystemRealTime(UBYTE byte) { return byte >= 0xF8; }

private:
    void ForgetRunningStatus(bool inSysEx);

    UBYTE mRunningStatus = 0;
    int mDataBytesPerMessage = -1;
    int mDataBytesSinceStatus = 0;
    bool mInSysEx = false;
};
