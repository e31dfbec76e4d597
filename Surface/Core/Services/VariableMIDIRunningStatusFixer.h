#pragma once

#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "KVNet/Core/KVTypes.h"

#include <vector>

// Expands running status in a MIDI strip's pattern, where the byte 0xFF stands for any value.
// The plain fixer would take 0xFF for a real-time byte and count no data for it, so a pattern
// such as B1 01 FF 02 FF would lose the status byte before 02; here each 0xFF counts as the data
// byte it stands for and comes out unchanged where it stood.
class cVariableMIDIRunningStatusFixer
{
public:
    static constexpr UBYTE kVariableByte = 0xFF;
    static bool IsVariableByte(UBYTE byte) { return byte == kVariableByte; }

    // Empties output and writes the pattern into it, every message with its status byte.
    void FixRunningStatus(const std::vector<UBYTE>& pattern, std::vector<UBYTE>& output);

private:
    cMIDIRunningStatusFixer mFixer;
};
