#pragma once

#include "QRVCommon/MIDIManager.h"

// Where the surface's MIDI strips learn what arrives: every byte, before the MIDI manager parses
// it, so a strip matches the raw stream it was taught.
class cMIDIStripMatcherInput
{
public:
    virtual ~cMIDIStripMatcherInput() = default;
    virtual void MatchMIDIByte(UBYTE byte) = 0;
};

// "Surface MIDI Manager": the surface's MIDI, with no port of its own; its bytes reach the strip
// matcher first and then the parser of the MIDI manager.
class cSurfaceMIDIManager : public cMIDIManager
{
public:
    static constexpr const char* kObjectName = "Surface MIDI Manager";

    // The matcher may be null: until the MIDI strips exist nothing matches.
    explicit cSurfaceMIDIManager(cMIDIStripMatcherInput* matcher);
    ~cSurfaceMIDIManager() override;

    void SetStripMatcher(cMIDIStripMatcherInput* matcher) { mMatcher = matcher; }
    void ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(cKVNetMessage& message) override;

private:
    cMIDIStripMatcherInput* mMatcher;
};
