#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"

#include <memory>
#include <vector>

// One node of the pattern tree shared by all registered MIDI patterns. The node at depth k + 1
// stands for pattern position k; the root (depth 0) is never tested. Every node knows all the
// endpoints below it, so a match in progress can tell which patterns it can still complete.
class cMIDIMatchBranchNode
{
public:
    cMIDIMatchBranchNode() = default;
    cMIDIMatchBranchNode(const sMIDIMatchNibble& nibble, unsigned depth);
    virtual ~cMIDIMatchBranchNode();

    cMIDIMatchBranchNode(const cMIDIMatchBranchNode&) = delete;
    cMIDIMatchBranchNode& operator=(const cMIDIMatchBranchNode&) = delete;

    // Takes the child; wildcard children stand in front of the exact ones.
    cMIDIMatchBranchNode* AddChildBranchNode(std::unique_ptr<cMIDIMatchBranchNode> child);
    // Deletes the child with everything below it.
    void RemoveChildBranchNode(cMIDIMatchBranchNode* child);
    void RemoveAllChildBranchNodes();

    cMIDIMatchBranchNodeEndpoint* AddBranchNodeEndpoint(std::unique_ptr<cMIDIMatchBranchNodeEndpoint> endpoint);
    void RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveAllBranchNodeEndpoints();

    // The deepest node reachable from this one along the pattern, this node's depth being the
    // pattern position to continue at.
    cMIDIMatchBranchNode* GetFurthestBranchNodeForNibbleList(const std::vector<sMIDIMatchNibble>& nibbles);
    // The children that match the received nibble and can go further; the endpoints of every
    // matching child are appended to reached. The first matching exact child ends the scan.
    std::vector<cMIDIMatchBranchNode*> GetNextBranchNodes(UBYTE nibble,
                                                          std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const;
    bool TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const;

    unsigned GetDepth() const { return mDepth; }
    const sMIDIMatchNibble& GetMIDIMatchByte() const { return mNibble; }
    cMIDIMatchBranchNode* GetParentBranchNode() const { return mParent; }
    const std::vector<std::unique_ptr<cMIDIMatchBranchNode>>& GetChildBranchNodes() const { return mChildren; }
    const std::vector<std::unique_ptr<cMIDIMatchBranchNodeEndpoint>>& GetBranchNodeEndpoints() const { return mEndpoints; }
    // Every endpoint held by a node below this one.
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetAllChildrensBranchNodeEndpoints() const { return mDescendantEndpoints; }
    bool HasDescendantEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;
    bool HasChildBranchNodes() const { return !mChildren.empty(); }
    bool HasBranchNodeEndpoints() const { return !mEndpoints.empty(); }

private:
    // Takes the endpoints of a subtree about to go out of this node's and its ancestors' lists.
    void ForgetEndpointsOf(const cMIDIMatchBranchNode& subtree);
    void ForgetDescendantEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint);

    sMIDIMatchNibble mNibble;
    unsigned mDepth = 0;
    cMIDIMatchBranchNode* mParent = nullptr;
    std::vector<std::unique_ptr<cMIDIMatchBranchNode>> mChildren;
    std::vector<std::unique_ptr<cMIDIMatchBranchNodeEndpoint>> mEndpoints;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mDescendantEndpoints;
};
