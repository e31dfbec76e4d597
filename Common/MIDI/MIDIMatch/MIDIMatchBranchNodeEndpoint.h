#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"

#include <string>
#include <vector>

class cMIDIMatchTriggerListener;

// A registered pattern where it ends in the pattern tree.
class cMIDIMatchBranchNodeEndpoint
{
public:
    cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                 const std::vector<sMIDIMatchNibble>& nibbles);

    // Packs the received nibbles into bytes, high nibble first, and tells the listener.
    void TriggerAction(const std::vector<UBYTE>& nibbles) const;
    // One character per nibble: an upper-case hexadecimal digit, or "*" for a wildcard.
    std::string GetStringToMatch() const;

    int GetIdentifier() const { return mIdentifier; }

private:
    cMIDIMatchTriggerListener* mListener;
    int mIdentifier;
    std::vector<sMIDIMatchNibble> mNibbles;
};
