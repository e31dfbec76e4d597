#pragma once

#include "QRVCommon/MIDIManager.h"

#include <memory>

class cMasterMIDIStripMatcher;

// "Surface MIDI Manager": the surface's MIDI, with no port of its own. It owns the master MIDI
// strip matcher, which sees every byte before the MIDI manager parses it, so that a strip
// matches the raw stream it was taught.
class cSurfaceMIDIManager : public cMIDIManager
{
public:
    static constexpr const char* kObjectName = "Surface MIDI Manager";

    cSurfaceMIDIManager();
    ~cSurfaceMIDIManager() override;

    void ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(cKVNetMessage& message) override;

    cMasterMIDIStripMatcher& GetStripMatcher() const { return *mMatcher; }

private:
    std::unique_ptr<cMasterMIDIStripMatcher> mMatcher;
};
