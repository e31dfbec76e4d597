#include "KVNet/Core/LinkCommandList.h"

#include <cstring>
#include <utility>

cLinkCommandList::~cLinkCommandList()
{
    Clear();
}

cLinkCommandList::sNameChain& cLinkCommandList::ChainFor(const char* name)
{
    const auto found = mByName.find(std::string_view(name));
    if (found != mByName.end()) {
        if (found->second.mFirst == nullptr)
            --mEmptyChains;
        return found->second;
    }
    // Keyed first by the caller's text, then by the chain's own copy; the chain does not move.
    auto added = mByName.try_emplace(std::string_view(name)).first;
    sNameChain& chain = added->second;
    chain.mName = name;
    auto entry = mByName.extract(added);
    entry.key() = std::string_view(chain.mName);
    mByName.insert(std::move(entry));
    return chain;
}

cLinkCommandList::sNode* cLinkCommandList::PushBack(const sParameterLinkingCommand& command)
{
    sNode* node = TakeNode();
    node->mCommand = command;
    node->mPrevious = mLinkListTail;
    node->mNext = nullptr;
    if (mLinkListTail != nullptr)
        mLinkListTail->mNext = node;
    else
        mLinkListHead = node;
    mLinkListTail = node;
    ++mSize;

    const char* source = node->mCommand.mSourcePath;
    const char* destination = node->mCommand.mDestinationPath;
    node->mNameCount = std::strcmp(source, destination) == 0 ? 1 : 2;
    for (int index = 0; index < node->mNameCount; ++index) {
        sNameChain& chain = ChainFor(index == 0 ? source : destination);
        sNameLink& link = node->mNameLinks[index];
        link.mChain = &chain;
        link.mPrevious = chain.mLast;
        link.mNext = nullptr;
        if (chain.mLast != nullptr)
            LinkIn(chain.mLast, &chain).mNext = node;
        else
            chain.mFirst = node;
        chain.mLast = node;
    }
    return node;
}

void cLinkCommandList::Erase(sNode* node)
{
    for (int index = 0; index < node->mNameCount; ++index) {
        const sNameLink& link = node->mNameLinks[index];
        sNameChain* chain = link.mChain;
        if (link.mPrevious != nullptr)
            LinkIn(link.mPrevious, chain).mNext = link.mNext;
        else
            chain->mFirst = link.mNext;
        if (link.mNext != nullptr)
            LinkIn(link.mNext, chain).mPrevious = link.mPrevious;
        else
            chain->mLast = link.mPrevious;
        if (chain->mFirst == nullptr)
            ++mEmptyChains;
    }
    if (node->mPrevious != nullptr)
        node->mPrevious->mNext = node->mNext;
    else
        mLinkListHead = node->mNext;
    if (node->mNext != nullptr)
        node->mNext->mPrevious = node->mPrevious;
    else
        mLinkListTail = node->mPrevious;
    --mSize;
    node->mNext = mSpareNodes;
    mSpareNodes = node;
    ++mSpareCount;
    if (mSize == 0)
        Clear();
    else if (mEmptyChains > kEmptyChainsKept + 2 * (mSize + mSpareCount))
        DropEmptyChains();
}

void cLinkCommandList::DropEmptyChains()
{
    for (auto chain = mByName.begin(); chain != mByName.end();) {
        if (chain->second.mFirst == nullptr)
            chain = mByName.erase(chain);
        else
            ++chain;
    }
    mEmptyChains = 0;
}

cLinkCommandList::sNode* cLinkCommandList::TakeNode()
{
    if (mSpareNodes == nullptr)
        return new sNode;
    sNode* node = mSpareNodes;
    mSpareNodes = node->mNext;
    --mSpareCount;
    return node;
}

void cLinkCommandList::FreeSpareNodes()
{
    while (mSpareNodes != nullptr) {
        sNode* next = mSpareNodes->mNext;
        delete mSpareNodes;
        mSpareNodes = next;
    }
    mSpareCount = 0;
}

void cLinkCommandList::Clear()
{
    mByName.clear();
    mEmptyChains = 0;
    while (mLinkListHead != nullptr) {
        sNode* next = mLinkListHead->mNext;
        delete mLinkListHead;
        mLinkListHead = next;
    }
    mLinkListTail = nullptr;
    mSize = 0;
    FreeSpareNodes();
}
