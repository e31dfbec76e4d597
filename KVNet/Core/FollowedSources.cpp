#include "KVNet/Core/FollowedSources.h"

#include <algorithm>

void cFollowedSources::Follow(UWORD method)
{
    mSources.emplace(method, std::vector<sSource>());
}

bool cFollowedSources::IsFollowed(UWORD method) const
{
    return mSources.find(method) != mSources.end();
}

void cFollowedSources::Linked(UWORD method, UWORD connectionId, UWORD handle)
{
    const auto found = mSources.find(method);
    if (found == mSources.end())
        return;
    for (sSource& source : found->second) {
        if (source.mConnectionId == connectionId && source.mHandle == handle) {
            if (source.mLinks != 0xFFFF)
                ++source.mLinks;
            return;
        }
    }
    found->second.push_back(sSource{connectionId, handle, 1});
}

void cFollowedSources::Unlinked(UWORD method, UWORD connectionId, UWORD handle)
{
    const auto found = mSources.find(method);
    if (found == mSources.end())
        return;
    std::vector<sSource>& sources = found->second;
    for (auto source = sources.begin(); source != sources.end(); ++source) {
        if (source->mConnectionId == connectionId && source->mHandle == handle) {
            if (--source->mLinks == 0)
                sources.erase(source);
            return;
        }
    }
}

void cFollowedSources::Found(UWORD connectionId, UWORD handle)
{
    mHasFound = true;
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
}

template <typename Matches>
void cFollowedSources::Forget(Matches matches)
{
    if (mHasFound && matches(sSource{mFoundConnectionId, mFoundHandle, 1}))
        mHasFound = false;
    for (auto& followed : mSources) {
        std::vector<sSource>& sources = followed.second;
        sources.erase(std::remove_if(sources.begin(), sources.end(), matches), sources.end());
    }
}

void cFollowedSources::ForgetConnection(UWORD connectionId)
{
    Forget([connectionId](const sSource& source) { return source.mConnectionId == connectionId; });
}

void cFollowedSources::ForgetObject(UWORD connectionId, UWORD handle)
{
    Forget([connectionId, handle](const sSource& source) {
        return source.mConnectionId == connectionId && source.mHandle == handle;
    });
}

bool cFollowedSources::IsSource(UWORD method, UWORD connectionId, UWORD handle) const
{
    const auto found = mSources.find(method);
    if (found == mSources.end())
        return false;
    if (mHasFound && mFoundConnectionId == connectionId && mFoundHandle == handle)
        return true;
    return std::any_of(found->second.begin(), found->second.end(), [connectionId, handle](const sSource& source) {
        return source.mConnectionId == connectionId && source.mHandle == handle;
    });
}
