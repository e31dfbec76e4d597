#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchProcessState.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class cMIDIMatchTriggerListener;

// Recognises received MIDI bytes against many registered patterns at once, nibble by nibble as
// they arrive. Patterns share the nodes of their common prefixes; a match can only start at a
// byte boundary. Used from one thread; the listener must not register or remove patterns from
// inside its callback.
class cMIDIMatchManager
{
public:
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener* listener);
    virtual ~cMIDIMatchManager();

    cMIDIMatchManager(const cMIDIMatchManager&) = delete;
    cMIDIMatchManager& operator=(const cMIDIMatchManager&) = delete;

    // Refuses, with an error trace, an identifier already in use and a pattern that is not a
    // whole number of bytes of valid nibbles.
    bool AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern);
    // Removes the pattern, the branch that only it used and the matches in progress there.
    void RemoveMIDIMatchIdentifierFromTree(int identifier);
    bool EndpointIdentifierExists(int identifier) const;

    void ProcessByte(UBYTE byte);

    const cMIDIMatchBranchNode& GetRootBranchNode() const { return mRoot; }
    const std::vector<cMIDIMatchProcessState>& GetProcessStates() const { return mProcessStates; }

private:
    // With a start node, matches also begin there.
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* startNode);
    bool IsValidPattern(const sMIDIMatchByteListIdentifier& pattern) const;

    cMIDIMatchTriggerListener* mListener;
    cMIDIMatchBranchNode mRoot;
    std::vector<cMIDIMatchProcessState> mProcessStates;
    std::map<int, std::pair<cMIDIMatchBranchNode*, cMIDIMatchBranchNodeEndpoint*>> mRegistry;
    bool mProcessing = false;
};
