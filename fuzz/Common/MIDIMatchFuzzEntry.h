#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the fuzzer's property checks and for the replay test.
struct sMIDIMatchFuzzOutcome
{
    int mPatternsRegistered = 0;
    unsigned long mMatches = 0;
    // Every match named a pattern registered at the time and carried bytes that fit it.
    bool mMatchesFitTheirPatterns = true;
    // The running status repair gave the same bytes whether the stream came whole or one byte
    // at a time.
    bool mSameWhenSplit = true;
};

// Feeds one input of untrusted bytes to the MIDI pattern matcher. The input starts with the
// patterns: a count byte (low three bits), then for each a nibble count byte and one byte per
// nibble (bit 7 a wildcard, the low five bits the value, so that values beyond a nibble and odd
// counts reach the checks). Then a byte naming the patterns (by bit) to remove halfway through
// the stream, and the stream: it is repaired by the running status fixer and matched byte by
// byte.
sMIDIMatchFuzzOutcome RunMIDIMatchFuzzInput(const UBYTE* data, size_t size);
