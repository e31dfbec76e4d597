#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"

#include <atomic>
#include <memory>
#include <vector>

class cFollowedSources;

// The base of every addressable object: a unique name, a 16-bit handle from the registry
// router, one inform list per parameter and a delete list. A link on a parameter's inform list
// receives every change of that parameter; the delete list names the objects that inform this
// one, so that they can be told when it goes away.
//
// Another unit may link to any parameter of any object, so what a connection may hold is
// bounded: at most kMaximumInformEntriesPerConnection entries on one parameter for one
// connection (local links are the program's own and unbounded), and adding, finding and removing
// an entry costs the same however long the list is.
//
// Every operation runs on the syscall thread or under the messages-poll lock; the object has no
// lock of its own.
class cNetObject
{
public:
    // A surface links a parameter to a handful of its own objects (the strip's control, its
    // display, a touch-screen driver, a meter); this leaves room for several surfaces behind one
    // connection and still stops a peer that asks for links without end.
    static constexpr UWORD kMaximumInformEntriesPerConnection = 32;

    cNetObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan);
    virtual ~cNetObject();

    cNetObject(const cNetObject&) = delete;
    cNetObject& operator=(const cNetObject&) = delete;

    virtual void EntrypointMessage(cKVNetMessage& message);
    virtual void ActionTick();
    virtual void ActionTock();
    // Drops every link and delete entry reached through the lost connection.
    virtual void ConnectionTerminated(UWORD connectionId, bool lostComms);
    // Sends the current value of sourceMethod to a newly linked object (a synchronised link).
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);

    // Called by the registry when registration succeeded.
    void YourHandleIs(UWORD handle, const char* name);
    // Takes the object out of the registry and tells every object that informs it; every derived
    // class calls it in its destructor before its own state goes away.
    void Unregister();

    // Any thread may ask: it takes the messages-poll lock. Wide enough for any list; signed, as
    // the callers count with plain integers.
    SLONG GetNumberOfInformListItems(UWORD method) const;
    void AddObjectToInformList(cKVNetMessage* message);
    void RemoveObjectFromInformList(cKVNetMessage* message);
    void AddObjectToDeleteList(cKVNetMessage* message);
    void DecrementDeleteListRefCount(cKVNetMessage* message);
    void ObjectDeleted(cKVNetMessage* message);

    // Sends a parameter change to every object linked to that parameter except its sender.
    void InformOtherObjects(const cKVNetMessage& message);

    UWORD GetHandle() const { return mHandle; }
    // The registered name, or "" while the object has none.
    const char* GetName() const { return mName != nullptr ? mName : ""; }
    bool HasValidHandle() const { return mHandle != INVALID_HANDLE; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }
    bool IsRegistered() const { return mRegistered; }
    // Whether the registry's tick (or tock) walk calls this object: recorded by the registry
    // when it adds the object to the walk, so it leaves only the lists it joined.
    bool IsTickScanned() const { return mTickScanned; }
    bool IsTockScanned() const { return mTockScanned; }
    // Whether a tick-scanned object is left out of the tick walk until it wakes again.
    bool IsRestingFromTicks() const;
    // The reference count of the delete entry for (connection id, handle), 0 when none.
    UWORD GetDeleteListCount(UWORD connectionId, UWORD handle) const;
    // Whether a change of the parameter carries its whole value (a level, a meter), so that a
    // newer change may replace an older one still waiting to go to another unit. A switch's is
    // not: a quick press and release must both arrive.
    bool IsWholeValueParameter(UWORD method) const;

    // This program's system builder tells the object it links to whom it asked to inform which of
    // its methods (connection id and handle, as this unit reaches the source), and when it asked
    // that source to stop. Kept only for a method that follows its links.
    void SourceLinked(UWORD method, UWORD connectionId, UWORD handle);
    void SourceUnlinked(UWORD method, UWORD connectionId, UWORD handle);

protected:
    // True when method is a parameter of this object (0x1000 + n, n below the count).
    bool IsOwnParameter(UWORD method) const
    {
        return method >= PARAMETER_BASE && UWORD(method - PARAMETER_BASE) < mNumberOfParameters;
    }
    // Answers a request with M_REPLY_FAIL and no payload.
    void ReplyFail(const cKVNetMessage& request);
    // Answers a request with M_REPLY_OK and the payload already written into mMessage.
    void ReplyOK(const cKVNetMessage& request);
    // Readies mMessage as this object's own change of one of its parameters, with length payload
    // bytes for the caller to write before informing: the connection id matches no link, so no
    // linked object is skipped as its sender.
    void PrepareOwnParameterMessage(UWORD method, UWORD length);
    // Addresses mMessage from this object to one object, as the answer to a newly linked one.
    void AddressMessageTo(UWORD connectionId, UWORD handle, UWORD method);
    // Declares that every change of the parameter carries its whole value (see
    // IsWholeValueParameter). Never for a parameter whose messages address part of it, count
    // steps or carry commands.
    void MarkWholeValueParameter(UWORD method);
    // Marks count methods from method on as following their links: a change of one counts only
    // from an object this program's system builder linked to it (see cFollowedSources). For
    // parameters that mirror another object's state, not a person's control; marked before the
    // object asks for its links. Any thread: it takes the messages-poll lock.
    void FollowLinkedSources(UWORD method, UWORD count = 1);
    // The object this one found itself and asks (its manager) may set every following parameter
    // too, in answer to a request before the system builder has linked it; in place of the one
    // found before.
    void FollowFoundObject(UWORD connectionId, UWORD handle);
    // False, with a refusal trace, for a message to a following method from anyone but its linked
    // sources (or the object itself); the caller then leaves its state alone. True for every other
    // message.
    bool IsFromFollowedSource(const cKVNetMessage& message) const;
    // A tick-scanned object with nothing to do on its ticks rests, so that an idle system's tick
    // walks past it, and wakes as soon as something gives it tick work again (a countdown
    // started, a change to pass on). It keeps its place in the walk. Only for work that starts
    // under the messages-poll lock (a message, a call from a thread that holds it): both take it.
    void RestFromTicks();
    void WakeForTicks();

public:
    // The same wake for a driver that stores a new value on any thread without the
    // messages-poll lock: it takes no lock, and the object is called again from the next tick on.
    void WakeForTicksFromAnyThread();

protected:

    // Scratch message for protocol sends and replies; its source is this object's handle.
    cKVNetMessage mMessage;

private:
    // An entry is on its parameter's list (most recent first) and in the object's link index.
    struct sInformEntry
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mDestinationMethod;
        UBYTE mDataGram;
        sInformEntry* mNext;
        sInformEntry* mPrevious;
    };
    struct sDeleteEntry
    {
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mReferenceCount;
        sDeleteEntry* mNext;
        sDeleteEntry* mPrevious;
    };
    class cLinkIndex;

    void SendLibraryMessage(UWORD connectionId, UWORD handle, UWORD method);
    cLinkIndex& LinkIndex();
    void UnlinkInformEntry(UWORD parameterIndex, sInformEntry* entry);
    void UnlinkDeleteEntry(sDeleteEntry* entry);
    // Drops every inform entry and delete entry that matches.
    template <typename Matches>
    void DropLinks(Matches matches);
    void FreeInformLists();

    const char* mName;
    sDeleteEntry* mDeleteList;
    bool mRegistered;
    // Set by cRegistryRouter::AddObjectToScan and AddObjectToTockScan.
    bool mTickScanned = false;
    bool mTockScanned = false;
    // The object's place in the registry's tick walk, kept by the registry.
    size_t mTickScanIndex = 0;
    // Set by WakeForTicksFromAnyThread; the registry's next tick wakes the object.
    std::atomic<bool> mTickWakeRequested{false};
    friend class cRegistryRouter;
    UWORD mNumberOfParameters;
    sInformEntry** mInformLists;
    cKVNetMessage mInformMessage;
    UWORD mHandle;
    // Made with the first link; the lists stay the order of record.
    std::unique_ptr<cLinkIndex> mLinkIndex;
    // One flag per parameter, empty while no parameter is marked.
    std::vector<bool> mWholeValueParameters;
    // Made by FollowLinkedSources; null for an object that follows nothing.
    std::unique_ptr<cFollowedSources> mFollowedSources;
};
