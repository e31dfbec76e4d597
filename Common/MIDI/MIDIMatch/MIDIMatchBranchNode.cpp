#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNode.h"

#include "KVNet/Core/DebugTrace.h"

#include <algorithm>

cMIDIMatchBranchNode::cMIDIMatchBranchNode(const sMIDIMatchNibble& nibble, unsigned depth)
    : mNibble(nibble)
    , mDepth(depth)
{
}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode() = default;

cMIDIMatchBranchNode* cMIDIMatchBranchNode::AddChildBranchNode(std::unique_ptr<cMIDIMatchBranchNode> child)
{
    if (!child) {
        DebugErrTrace(TRACE_HERE, "No MIDI match node to add at depth %u", mDepth);
        return nullptr;
    }
    child->mParent = this;
    cMIDIMatchBranchNode* added = child.get();
    if (added->mNibble.mWildcard)
        mChildren.insert(mChildren.begin(), std::move(child));
    else
        mChildren.push_back(std::move(child));
    // A child normally arrives empty; one that brings endpoints makes them ours and our ancestors'.
    for (cMIDIMatchBranchNode* node = this; node != nullptr; node = node->mParent) {
        for (const auto& endpoint : added->mEndpoints)
            node->mDescendantEndpoints.push_back(endpoint.get());
        node->mDescendantEndpoints.insert(node->mDescendantEndpoints.end(), added->mDescendantEndpoints.begin(),
                                          added->mDescendantEndpoints.end());
    }
    return added;
}

void cMIDIMatchBranchNode::RemoveChildBranchNode(cMIDIMatchBranchNode* child)
{
    auto found = std::find_if(mChildren.begin(), mChildren.end(),
                              [child](const std::unique_ptr<cMIDIMatchBranchNode>& node) { return node.get() == child; });
    if (found == mChildren.end()) {
        DebugErrTrace(TRACE_HERE, "MIDI match node is not a child of the node at depth %u", mDepth);
        return;
    }
    ForgetEndpointsOf(*child);
    mChildren.erase(found);
}

void cMIDIMatchBranchNode::RemoveAllChildBranchNodes()
{
    for (const auto& child : mChildren)
        ForgetEndpointsOf(*child);
    mChildren.clear();
}

cMIDIMatchBranchNodeEndpoint* cMIDIMatchBranchNode::AddBranchNodeEndpoint(
    std::unique_ptr<cMIDIMatchBranchNodeEndpoint> endpoint)
{
    if (!endpoint) {
        DebugErrTrace(TRACE_HERE, "No MIDI match endpoint to add at depth %u", mDepth);
        return nullptr;
    }
    cMIDIMatchBranchNodeEndpoint* added = endpoint.get();
    mEndpoints.push_back(std::move(endpoint));
    for (cMIDIMatchBranchNode* node = mParent; node != nullptr; node = node->mParent)
        node->mDescendantEndpoints.push_back(added);
    return added;
}

void cMIDIMatchBranchNode::RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    auto found = std::find_if(
        mEndpoints.begin(), mEndpoints.end(),
        [endpoint](const std::unique_ptr<cMIDIMatchBranchNodeEndpoint>& own) { return own.get() == endpoint; });
    if (found == mEndpoints.end()) {
        DebugErrTrace(TRACE_HERE, "MIDI match endpoint is not held by the node at depth %u", mDepth);
        return;
    }
    if (mParent != nullptr)
        mParent->ForgetDescendantEndpoint(endpoint);
    mEndpoints.erase(found);
}

void cMIDIMatchBranchNode::RemoveAllBranchNodeEndpoints()
{
    if (mParent != nullptr) {
        for (const auto& endpoint : mEndpoints)
            mParent->ForgetDescendantEndpoint(endpoint.get());
    }
    mEndpoints.clear();
}

cMIDIMatchBranchNode* cMIDIMatchBranchNode::GetFurthestBranchNodeForNibbleList(
    const std::vector<sMIDIMatchNibble>& nibbles)
{
    cMIDIMatchBranchNode* node = this;
    for (size_t position = mDepth; position < nibbles.size(); ++position) {
        const sMIDIMatchNibble& wanted = nibbles[position];
        cMIDIMatchBranchNode* next = nullptr;
        for (const auto& child : node->mChildren) {
            const sMIDIMatchNibble& held = child->mNibble;
            if (held.mWildcard == wanted.mWildcard && (held.mWildcard || held.mValue == wanted.mValue)) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr)
            break;
        node = next;
    }
    return node;
}

std::vector<cMIDIMatchBranchNode*> cMIDIMatchBranchNode::GetNextBranchNodes(
    UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const
{
    std::vector<cMIDIMatchBranchNode*> next;
    for (const auto& child : mChildren) {
        if (!child->TestNibbleMatches(nibble, reached))
            continue;
        if (child->HasChildBranchNodes())
            next.push_back(child.get());
        if (!child->mNibble.mWildcard)
            break;
    }
    return next;
}

bool cMIDIMatchBranchNode::TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const
{
    if (!mNibble.mWildcard && mNibble.mValue != nibble)
        return false;
    for (const auto& endpoint : mEndpoints)
        reached.push_back(endpoint.get());
    return true;
}

bool cMIDIMatchBranchNode::HasDescendantEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mDescendantEndpoints.begin(), mDescendantEndpoints.end(), endpoint) != mDescendantEndpoints.end();
}

void cMIDIMatchBranchNode::ForgetEndpointsOf(const cMIDIMatchBranchNode& subtree)
{
    for (const auto& endpoint : subtree.mEndpoints)
        ForgetDescendantEndpoint(endpoint.get());
    for (cMIDIMatchBranchNodeEndpoint* endpoint : subtree.mDescendantEndpoints)
        ForgetDescendantEndpoint(endpoint);
}

void cMIDIMatchBranchNode::ForgetDescendantEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint)
{
    for (cMIDIMatchBranchNode* node = this; node != nullptr; node = node->mParent) {
        auto found = std::find(node->mDescendantEndpoints.begin(), node->mDescendantEndpoints.end(), endpoint);
        if (found != node->mDescendantEndpoints.end())
            node->mDescendantEndpoints.erase(found);
    }
}
