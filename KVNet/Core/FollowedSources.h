#pragma once

#include "KVNet/Core/KVTypes.h"

#include <unordered_map>
#include <vector>

// The objects a net object's following parameters take their changes from. A parameter that
// mirrors another object's state (a manager's count, a status, a report) rather than a person's
// control follows its links: this program's system builder records here each object it asks to
// inform the parameter, as this unit reaches it (connection id and handle), and a change of the
// parameter counts only from one of them. Any peer may send any object anything; without this,
// one message straight to a follower would stand for the state of the object it follows.
//
// A source is recorded per link, so that two links from one source need two removals; it is
// forgotten when its connection ends or it goes away. The object a follower found itself and
// asks (its manager) counts for every following parameter: it answers requests on them, and may
// do so before the system builder has made the links.
class cFollowedSources
{
public:
    void Follow(UWORD method);
    bool IsFollowed(UWORD method) const;

    // Nothing for a method that does not follow.
    void Linked(UWORD method, UWORD connectionId, UWORD handle);
    void Unlinked(UWORD method, UWORD connectionId, UWORD handle);
    // Replaces the object found before, if any.
    void Found(UWORD connectionId, UWORD handle);
    void ForgetConnection(UWORD connectionId);
    void ForgetObject(UWORD connectionId, UWORD handle);

    bool IsSource(UWORD method, UWORD connectionId, UWORD handle) const;

private:
    struct sSource
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mLinks;
    };
    template <typename Matches>
    void Forget(Matches matches);

    // A following method's sources; a method that follows has an entry, empty until linked.
    std::unordered_map<UWORD, std::vector<sSource>> mSources;
    bool mHasFound = false;
    UWORD mFoundConnectionId = 0;
    UWORD mFoundHandle = 0;
};
