#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

class cKVNetTestSystem;
class cStageBoxMIDIManager;

// What the rack's MIDI manager sends, as another MIDI node receives it: one byte string per
// off-node message. Its room is set aside up front, so recording allocates nothing.
class cMIDIOutput : public cNetObject
{
public:
    cMIDIOutput(cKVNetTestSystem& system, cStageBoxMIDIManager& manager);
    ~cMIDIOutput() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Delivers what is queued first.
    std::vector<std::vector<UBYTE>> Messages();
    void Clear();

private:
    cKVNetTestSystem& mSystem;
    std::vector<UBYTE> mBytes;
    std::vector<size_t> mLengths;
};

// The messages the manager sends, written out. The base channel of a new manager is 11.
std::vector<UBYTE> MIDIMute(UBYTE channel, UBYTE note, bool mute);
std::vector<UBYTE> MIDINRPN(UBYTE channel, UBYTE number, UBYTE parameter, UBYTE value);
std::vector<UBYTE> MIDISendLevel(UBYTE channel, UBYTE number, UBYTE destinationChannel, UBYTE destinationNumber,
                                 UBYTE value);
