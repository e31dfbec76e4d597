#include "Common/MIDI/MIDIMatch/MIDIMatchProcessState.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"

#include <algorithm>

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE firstNibble)
    : mCurrentNode(node)
    , mNibblesSeen{firstNibble}
{
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& nibblesSeen,
                                               const std::vector<cMIDIMatchBranchNodeEndpoint*>& blockedEndpoints)
    : mCurrentNode(node)
    , mNibblesSeen(nibblesSeen)
    , mBlockedEndpoints(blockedEndpoints)
{
}

void cMIDIMatchProcessState::ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newStates,
                                           std::vector<cMIDIMatchBranchNodeEndpoint*>& fired)
{
    if (mCurrentNode == nullptr)
        return;
    mNibblesSeen.push_back(nibble);
    std::vector<cMIDIMatchBranchNodeEndpoint*> reached;
    const std::vector<cMIDIMatchBranchNode*> next = mCurrentNode->GetNextBranchNodes(nibble, reached);
    for (cMIDIMatchBranchNodeEndpoint* endpoint : reached) {
        if (IsIllegalEndpoint(endpoint))
            continue;
        endpoint->TriggerAction(mNibblesSeen);
        fired.push_back(endpoint);
    }
    if (next.empty()) {
        mCurrentNode = nullptr;
        return;
    }
    mCurrentNode = next.front();
    for (size_t index = 1; index < next.size(); ++index)
        newStates.emplace_back(next[index], mNibblesSeen, mBlockedEndpoints);
}

void cMIDIMatchProcessState::UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& fired)
{
    if (mCurrentNode == nullptr)
        return;
    for (cMIDIMatchBranchNodeEndpoint* endpoint : fired) {
        if (mCurrentNode->HasDescendantEndpoint(endpoint) && !IsIllegalEndpoint(endpoint))
            mBlockedEndpoints.push_back(endpoint);
    }
}

void cMIDIMatchProcessState::RemoveImpossibleEndpoints()
{
    cMIDIMatchBranchNode* node = mCurrentNode;
    mBlockedEndpoints.erase(std::remove_if(mBlockedEndpoints.begin(), mBlockedEndpoints.end(),
                                           [node](const cMIDIMatchBranchNodeEndpoint* endpoint) {
                                               return node == nullptr || !node->HasDescendantEndpoint(endpoint);
                                           }),
                            mBlockedEndpoints.end());
}

bool cMIDIMatchProcessState::IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mBlockedEndpoints.begin(), mBlockedEndpoints.end(), endpoint) != mBlockedEndpoints.end();
}
