#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// What a MIDI strip learns from: every MIDI byte the surface receives, raw, before any parsing.
class cMIDIStripMatcher
{
public:
    virtual ~cMIDIStripMatcher() = default;
    virtual void ProcessByte(UBYTE byte) = 0;
};

// "MIDI Strip Matcher": hands each received byte to the matchers of the MIDI strips, in the
// order the strips were added.
class cMasterMIDIStripMatcher : public cNetObject, public cMIDIStripMatcher
{
public:
    static constexpr const char* kObjectName = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher();
    ~cMasterMIDIStripMatcher() override;

    void ProcessByte(UBYTE byte) override;
    // A strip's matcher stays added until it is removed, before it is destroyed.
    void AddStripMatcher(cMIDIStripMatcher* matcher);
    void RemoveStripMatcher(cMIDIStripMatcher* matcher);

private:
    std::vector<cMIDIStripMatcher*> mStripMatchers;
};
