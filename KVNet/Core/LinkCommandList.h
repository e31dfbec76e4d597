#pragma once

#include "KVNet/Core/ParameterLinkingCommand.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// An ordered list of link commands with an index by object name, so that the commands naming one
// object are found, and taken out, without walking the list: a show recall deletes thousands of
// objects while thousands of links are queued, and each deletion asks for the commands naming
// it. A command's paths must not change while it is listed. Not locked: its owner's lock guards
// it.
class cLinkCommandList
{
public:
    struct sNode;

private:
    // The commands naming one object, in the list's order.
    struct sNameChain
    {
        std::string mName;
        sNode* mFirst = nullptr;
        sNode* mLast = nullptr;
    };
    // A node's place in the chain of one of its two objects.
    struct sNameLink
    {
        sNameChain* mChain = nullptr;
        sNode* mPrevious = nullptr;
        sNode* mNext = nullptr;
    };

public:
    // The links first: an erase touches them, and the command's 280 bytes only to free them.
    struct sNode
    {
        sNode* mPrevious = nullptr;
        sNode* mNext = nullptr;
        // Source, then destination; one when the two paths are the same.
        sNameLink mNameLinks[2];
        int mNameCount = 0;
        sParameterLinkingCommand mCommand;
    };

    cLinkCommandList() = default;
    cLinkCommandList(const cLinkCommandList&) = delete;
    cLinkCommandList& operator=(const cLinkCommandList&) = delete;
    ~cLinkCommandList();

    sNode* Front() const { return mLinkListHead; }
    bool IsEmpty() const { return mLinkListHead == nullptr; }
    size_t Size() const { return mSize; }

    // Appends a copy of the command.
    sNode* PushBack(const sParameterLinkingCommand& command);
    // Unlinks and frees a node of this list.
    void Erase(sNode* node);
    void Clear();
    // Calls visit(node) for every command whose source or destination path is the name, in the
    // list's order; visit may erase the node it is given.
    template <typename Visit>
    void ForEachNaming(const char* name, Visit&& visit);

private:
    static sNameLink& LinkIn(sNode* node, const sNameChain* chain)
    {
        return node->mNameLinks[node->mNameLinks[0].mChain == chain ? 0 : 1];
    }
    sNameChain& ChainFor(const char* name);
    sNode* TakeNode();
    void FreeSpareNodes();
    void DropEmptyChains();

    sNode* mLinkListHead = nullptr;
    sNode* mLinkListTail = nullptr;
    size_t mSize = 0;
    // Each key views its own chain's name.
    std::unordered_map<std::string_view, sNameChain> mByName;
    // Erased nodes and emptied chains are kept for the next commands, and freed whenever the
    // list empties: a restore deletes thousands of objects with a link queued for each, and an
    // erase then costs no free and no second lookup. Emptied chains are also dropped once they
    // outnumber twice the nodes the list has held, for a list that seldom empties.
    sNode* mSpareNodes = nullptr;
    size_t mSpareCount = 0;
    size_t mEmptyChains = 0;
    static constexpr size_t kEmptyChainsKept = 256;
};

template <typename Visit>
void cLinkCommandList::ForEachNaming(const char* name, Visit&& visit)
{
    if (mByName.empty())
        return;
    const auto found = mByName.find(std::string_view(name));
    if (found == mByName.end())
        return;
    const sNameChain* chain = &found->second;
    // The next node is taken first: visit may erase this one. A chain is dropped only once it is
    // empty, when the walk has no next node to go to.
    for (sNode* node = chain->mFirst; node != nullptr;) {
        sNode* next = LinkIn(node, chain).mNext;
        visit(node);
        node = next;
    }
}
