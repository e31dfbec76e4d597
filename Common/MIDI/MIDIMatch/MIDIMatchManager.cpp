#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <algorithm>

cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener* listener)
    : mListener(listener)
{
}

cMIDIMatchManager::~cMIDIMatchManager() = default;

bool cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern)
{
    if (mProcessing) {
        DebugErrTrace(TRACE_HERE, "MIDI match %d cannot be added while a byte is processed", pattern.mIdentifier);
        return false;
    }
    if (mRegistry.count(pattern.mIdentifier) != 0) {
        DebugErrTrace(TRACE_HERE, "Identifier %d is alread in use", pattern.mIdentifier);
        return false;
    }
    if (!IsValidPattern(pattern))
        return false;

    cMIDIMatchBranchNode* node = mRoot.GetFurthestBranchNodeForNibbleList(pattern.mNibbles);
    for (size_t position = node->GetDepth(); position < pattern.mNibbles.size(); ++position)
        node = node->AddChildBranchNode(
            std::make_unique<cMIDIMatchBranchNode>(pattern.mNibbles[position], node->GetDepth() + 1));
    cMIDIMatchBranchNodeEndpoint* endpoint = node->AddBranchNodeEndpoint(
        std::make_unique<cMIDIMatchBranchNodeEndpoint>(mListener, pattern.mIdentifier, pattern.mNibbles));
    mRegistry[pattern.mIdentifier] = {node, endpoint};
    return true;
}

bool cMIDIMatchManager::IsValidPattern(const sMIDIMatchByteListIdentifier& pattern) const
{
    const size_t count = pattern.mNibbles.size();
    if (count == 0 || count % 2 != 0) {
        DebugErrTrace(TRACE_HERE, "MIDI match %d has %u nibbles, not whole bytes", pattern.mIdentifier,
                      static_cast<unsigned>(count));
        return false;
    }
    for (const sMIDIMatchNibble& nibble : pattern.mNibbles) {
        if (nibble.mValue > 0x0F) {
            DebugErrTrace(TRACE_HERE, "MIDI match %d has the nibble value %u", pattern.mIdentifier, nibble.mValue);
            return false;
        }
    }
    return true;
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifierFromTree(int identifier)
{
    if (mProcessing) {
        DebugErrTrace(TRACE_HERE, "MIDI match %d cannot be removed while a byte is processed", identifier);
        return;
    }
    auto found = mRegistry.find(identifier);
    if (found == mRegistry.end())
        return;
    cMIDIMatchBranchNode* node = found->second.first;
    cMIDIMatchBranchNodeEndpoint* endpoint = found->second.second;
    mRegistry.erase(found);
    node->RemoveBranchNodeEndpoint(endpoint);

    // The nodes only this pattern used: each has no endpoint and no child but the one below it.
    std::vector<const cMIDIMatchBranchNode*> unused;
    cMIDIMatchBranchNode* topUnused = nullptr;
    for (cMIDIMatchBranchNode* candidate = node; candidate != &mRoot && !candidate->HasBranchNodeEndpoints();
         candidate = candidate->GetParentBranchNode()) {
        const auto& children = candidate->GetChildBranchNodes();
        const bool onlyTheUnusedBelow =
            children.empty() || (children.size() == 1 && children.front().get() == topUnused);
        if (!onlyTheUnusedBelow)
            break;
        unused.push_back(candidate);
        topUnused = candidate;
    }

    mProcessStates.erase(std::remove_if(mProcessStates.begin(), mProcessStates.end(),
                                        [&unused](const cMIDIMatchProcessState& state) {
                                            return std::find(unused.begin(), unused.end(),
                                                             state.GetCurrentMatchBranchNode()) != unused.end();
                                        }),
                         mProcessStates.end());
    if (topUnused != nullptr)
        topUnused->GetParentBranchNode()->RemoveChildBranchNode(topUnused);
    for (cMIDIMatchProcessState& state : mProcessStates)
        state.RemoveImpossibleEndpoints();
}

bool cMIDIMatchManager::EndpointIdentifierExists(int identifier) const
{
    return mRegistry.count(identifier) != 0;
}

void cMIDIMatchManager::ProcessByte(UBYTE byte)
{
    if (mProcessing) {
        DebugErrTrace(TRACE_HERE, "MIDI byte 0x%02X arrived while another is processed", byte);
        return;
    }
    mProcessing = true;
    ProcessNibble(static_cast<UBYTE>(byte >> 4), &mRoot);
    ProcessNibble(static_cast<UBYTE>(byte & 0x0F), nullptr);
    mProcessing = false;
}

void cMIDIMatchManager::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* startNode)
{
    std::vector<cMIDIMatchBranchNodeEndpoint*> fired;
    std::vector<cMIDIMatchProcessState> newStates;
    if (startNode != nullptr) {
        // Patterns are whole bytes, so nothing ends one nibble below the start.
        std::vector<cMIDIMatchBranchNodeEndpoint*> reached;
        for (cMIDIMatchBranchNode* next : startNode->GetNextBranchNodes(nibble, reached))
            newStates.emplace_back(next, nibble);
    }
    for (cMIDIMatchProcessState& state : mProcessStates)
        state.ProcessNibble(nibble, newStates, fired);

    mProcessStates.erase(std::remove_if(mProcessStates.begin(), mProcessStates.end(),
                                        [](const cMIDIMatchProcessState& state) {
                                            return state.GetCurrentMatchBranchNode() == nullptr;
                                        }),
                         mProcessStates.end());
    mProcessStates.insert(mProcessStates.end(), newStates.begin(), newStates.end());
    for (cMIDIMatchProcessState& state : mProcessStates) {
        state.RemoveImpossibleEndpoints();
        state.UpdateIllegalEndpoints(fired);
    }
}
