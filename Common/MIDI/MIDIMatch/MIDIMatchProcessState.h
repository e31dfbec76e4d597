#pragma once

#include "KVNet/Core/KVTypes.h"

#include <vector>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;

// One match in progress through the pattern tree. It remembers the nibbles it has consumed, to
// hand the matched bytes to the listener, and the endpoints that another match has already
// fired, so that each complete match fires once.
class cMIDIMatchProcessState
{
public:
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble);
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& nibblesSeen,
                           const std::vector<cMIDIMatchBranchNodeEndpoint*>& blockedEndpoints);

    // Advances by one received nibble, firing the endpoints it reaches that are not blocked and
    // adding them to fired. Every further branch that also matches becomes a new state. A state
    // that cannot go on is left without a current node.
    void ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newStates,
                       std::vector<cMIDIMatchBranchNodeEndpoint*>& fired);
    // Blocks the fired endpoints this state could still reach.
    void UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& fired);
    // Forgets the blocked endpoints this state can no longer reach.
    void RemoveImpossibleEndpoints();
    bool IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;

    cMIDIMatchBranchNode* GetCurrentMatchBranchNode() const { return mCurrentNode; }
    const std::vector<UBYTE>& GetNibblesSeen() const { return mNibblesSeen; }

private:
    cMIDIMatchBranchNode* mCurrentNode;
    std::vector<UBYTE> mNibblesSeen;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mBlockedEndpoints;
};
