#include "KVNet/Core/NetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/FollowedSources.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

#include <unordered_map>

// Finds an object's links without walking its lists: another unit decides how long they grow.
class cNetObject::cLinkIndex
{
public:
    static uint64_t InformKey(UWORD parameterIndex, UWORD connectionId, UWORD handle, UWORD destinationMethod)
    {
        return (uint64_t(parameterIndex) << 48) | (uint64_t(connectionId) << 32) | (uint64_t(handle) << 16)
               | destinationMethod;
    }
    static uint32_t PairKey(UWORD high, UWORD low) { return (uint32_t(high) << 16) | low; }

    std::unordered_map<uint64_t, sInformEntry*> mInformEntries;
    // Entries each other unit holds on each parameter: (parameter index, connection id).
    std::unordered_map<uint32_t, UWORD> mRemoteEntryCounts;
    // Delete entries by (connection id, handle).
    std::unordered_map<uint32_t, sDeleteEntry*> mDeleteEntries;
};

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan)
    : mName(nullptr)
    , mDeleteList(nullptr)
    , mRegistered(false)
    , mNumberOfParameters(numberOfParameters)
    , mInformLists(nullptr)
    , mHandle(INVALID_HANDLE)
{
    if (numberOfParameters > MAXIMUM_NUMBER_OF_PARAMETERS) {
        DebugInternalErrTrace(TRACE_HERE, "%s - NumberOfParameters  = 0x%X, exceeds maximum", name != nullptr ? name : "",
                              unsigned(numberOfParameters));
    }
    if (numberOfParameters != 0)
        mInformLists = new sInformEntry* [numberOfParameters] {};

    if (gRegistryRouter != nullptr) {
        gRegistryRouter->RegisterNetworkObject(this, name != nullptr ? name : "");
        if (tickScan)
            gRegistryRouter->AddObjectToScan(this);
        if (tockScan)
            gRegistryRouter->AddObjectToTockScan(this);
    } else {
        DebugInternalErrTrace(TRACE_HERE, "Net object \"%s\" created without a registry", name != nullptr ? name : "");
    }
    mRegistered = true;
}

cNetObject::~cNetObject()
{
    if (mRegistered) {
        DebugInternalErrTrace(TRACE_HERE, "This object (%s) should have been unregistered by now", GetName());
        // Tell the objects that inform this one as well, so none keeps a link to a handle that
        // will be given to another object.
        Unregister();
    }
    FreeInformLists();
}

void cNetObject::YourHandleIs(UWORD handle, const char* name)
{
    mHandle = handle;
    mMessage.mSource = handle;
    mName = name;
}

void cNetObject::Unregister()
{
    if (mRegistered) {
        if (gRegistryRouter != nullptr)
            gRegistryRouter->UnRegisterNetworkObject(this);
        mRegistered = false;
    }
    while (mDeleteList != nullptr) {
        sDeleteEntry* entry = mDeleteList;
        mDeleteList = entry->mNext;
        if (gRegistryRouter != nullptr)
            SendLibraryMessage(entry->mConnectionId, entry->mHandle, M_OBJECT_DELETED);
        delete entry;
    }
    FreeInformLists();
    mLinkIndex.reset();
    mFollowedSources.reset();
}

void cNetObject::FreeInformLists()
{
    if (mInformLists == nullptr)
        return;
    for (UWORD i = 0; i < mNumberOfParameters; ++i) {
        sInformEntry* entry = mInformLists[i];
        while (entry != nullptr) {
            sInformEntry* next = entry->mNext;
            delete entry;
            entry = next;
        }
    }
    delete[] mInformLists;
    mInformLists = nullptr;
    if (mLinkIndex) {
        mLinkIndex->mInformEntries.clear();
        mLinkIndex->mRemoteEntryCounts.clear();
    }
}

cNetObject::cLinkIndex& cNetObject::LinkIndex()
{
    if (!mLinkIndex)
        mLinkIndex = std::make_unique<cLinkIndex>();
    return *mLinkIndex;
}

void cNetObject::UnlinkInformEntry(UWORD parameterIndex, sInformEntry* entry)
{
    if (entry->mPrevious != nullptr)
        entry->mPrevious->mNext = entry->mNext;
    else
        mInformLists[parameterIndex] = entry->mNext;
    if (entry->mNext != nullptr)
        entry->mNext->mPrevious = entry->mPrevious;
    cLinkIndex& links = LinkIndex();
    links.mInformEntries.erase(
        cLinkIndex::InformKey(parameterIndex, entry->mConnectionId, entry->mHandle, entry->mDestinationMethod));
    if (entry->mConnectionId != LOCAL_CONNECTION_ID) {
        auto held = links.mRemoteEntryCounts.find(cLinkIndex::PairKey(parameterIndex, entry->mConnectionId));
        if (held != links.mRemoteEntryCounts.end() && --held->second == 0)
            links.mRemoteEntryCounts.erase(held);
    }
    delete entry;
}

void cNetObject::UnlinkDeleteEntry(sDeleteEntry* entry)
{
    if (entry->mPrevious != nullptr)
        entry->mPrevious->mNext = entry->mNext;
    else
        mDeleteList = entry->mNext;
    if (entry->mNext != nullptr)
        entry->mNext->mPrevious = entry->mPrevious;
    LinkIndex().mDeleteEntries.erase(cLinkIndex::PairKey(entry->mConnectionId, entry->mHandle));
    delete entry;
}

template <typename Matches>
void cNetObject::DropLinks(Matches matches)
{
    for (UWORD i = 0; mInformLists != nullptr && i < mNumberOfParameters; ++i) {
        for (sInformEntry* entry = mInformLists[i]; entry != nullptr;) {
            sInformEntry* next = entry->mNext;
            if (matches(entry->mConnectionId, entry->mHandle))
                UnlinkInformEntry(i, entry);
            entry = next;
        }
    }
    for (sDeleteEntry* entry = mDeleteList; entry != nullptr;) {
        sDeleteEntry* next = entry->mNext;
        if (matches(entry->mConnectionId, entry->mHandle))
            UnlinkDeleteEntry(entry);
        entry = next;
    }
}

void cNetObject::MarkWholeValueParameter(UWORD method)
{
    if (!IsOwnParameter(method)) {
        DebugErrTrace(TRACE_HERE, "Whole value parameter out of range Object Name: \"%s\" Parameter: %d", GetName(),
                      int(method) - PARAMETER_BASE);
        return;
    }
    if (mWholeValueParameters.empty())
        mWholeValueParameters.resize(mNumberOfParameters, false);
    mWholeValueParameters[method - PARAMETER_BASE] = true;
}

bool cNetObject::IsWholeValueParameter(UWORD method) const
{
    return IsOwnParameter(method) && !mWholeValueParameters.empty() && mWholeValueParameters[method - PARAMETER_BASE];
}

void cNetObject::FollowLinkedSources(UWORD method, UWORD count)
{
    if (method < NON_PARAMETER_BASE || ULONG(method) + count > 0x10000UL) {
        DebugErrTrace(TRACE_HERE, "Object \"%s\" cannot follow methods 0x%X to 0x%X", GetName(), unsigned(method),
                      unsigned(method + count - 1));
        return;
    }
    // Objects that start following once they link (as their unit is found) do so on any thread.
    cMessagesPollLocker locker;
    if (!mFollowedSources)
        mFollowedSources = std::make_unique<cFollowedSources>();
    for (ULONG followed = method; followed < ULONG(method) + count; ++followed)
        mFollowedSources->Follow(UWORD(followed));
}

bool cNetObject::IsFromFollowedSource(const cKVNetMessage& message) const
{
    // What the object posts to itself is its own doing.
    if (!mFollowedSources || !mFollowedSources->IsFollowed(message.mMethod)
        || (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == mHandle)
        || mFollowedSources->IsSource(message.mMethod, message.mConnectionId, message.mSource))
        return true;
    DebugInputRefusalTrace(TRACE_HERE, "\"%s\" refused 0x%X from connection %u, handle %u: not an object it follows",
                           GetName(), unsigned(message.mMethod), unsigned(message.mConnectionId),
                           unsigned(message.mSource));
    return false;
}

void cNetObject::FollowFoundObject(UWORD connectionId, UWORD handle)
{
    cMessagesPollLocker locker;
    if (mFollowedSources)
        mFollowedSources->Found(connectionId, handle);
}

void cNetObject::SourceLinked(UWORD method, UWORD connectionId, UWORD handle)
{
    if (mFollowedSources)
        mFollowedSources->Linked(method, connectionId, handle);
}

void cNetObject::SourceUnlinked(UWORD method, UWORD connectionId, UWORD handle)
{
    if (mFollowedSources)
        mFollowedSources->Unlinked(method, connectionId, handle);
}

void cNetObject::SendLibraryMessage(UWORD connectionId, UWORD handle, UWORD method)
{
    mMessage.SetLength(0);
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = mHandle;
    mMessage.mMethod = method;
    SyscallSendMessage(mMessage);
}

void cNetObject::ReplyFail(const cKVNetMessage& request)
{
    SendLibraryMessage(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

void cNetObject::ReplyOK(const cKVNetMessage& request)
{
    mMessage.mConnectionId = request.mConnectionId;
    mMessage.mDestination = request.mSource;
    mMessage.mSource = mHandle;
    mMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mMessage);
}

void cNetObject::AddressMessageTo(UWORD connectionId, UWORD handle, UWORD method)
{
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = mHandle;
    mMessage.mMethod = method;
}

void cNetObject::PrepareOwnParameterMessage(UWORD method, UWORD length)
{
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = mHandle;
    mMessage.mMethod = method;
    mMessage.SetLength(length);
}

void cNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(&message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(&message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(&message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(&message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        DecrementDeleteListRefCount(&message);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        DebugErrTrace(TRACE_HERE, "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for %s on %d", GetName(), int(message.mMethod));
        ReplyFail(message);
        break;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        DebugErrTrace(TRACE_HERE, "NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for %s on %d", GetName(), int(message.mMethod));
        ReplyFail(message);
        break;
    default:
        DebugInputRefusalTrace(TRACE_HERE, "Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d",
                      int(message.mMethod), int(message.mSource), int(message.mConnectionId), GetName(), int(mHandle));
        break;
    }
}

bool cNetObject::IsRestingFromTicks() const
{
    return gRegistryRouter != nullptr && gRegistryRouter->IsRestingFromTicks(this);
}

void cNetObject::RestFromTicks()
{
    if (gRegistryRouter != nullptr)
        gRegistryRouter->SetRestingFromTicks(this, true);
}

void cNetObject::WakeForTicks()
{
    if (gRegistryRouter != nullptr)
        gRegistryRouter->SetRestingFromTicks(this, false);
}

void cNetObject::WakeForTicksFromAnyThread()
{
    cRegistryRouter* router = gRegistryRouter;
    // Listed once until the tick takes it: a driver that stores values fast asks again and again,
    // and finds the request already made without a lock.
    if (router == nullptr || mTickWakeRequested.load(std::memory_order_acquire))
        return;
    router->NoteWakeForTicks(this);
}

void cNetObject::ActionTick()
{
    DebugErrTrace(TRACE_HERE, "Object %s, scanned with no ActionTick?", GetName());
}

void cNetObject::ActionTock()
{
    DebugErrTrace(TRACE_HERE, "Object %s, tock scanned with no ActionTock?", GetName());
}

SLONG cNetObject::GetNumberOfInformListItems(UWORD method) const
{
    if (!IsOwnParameter(method) || mInformLists == nullptr) {
        DebugErrTrace(TRACE_HERE, "Parameter out of range Object Name: \"%s\" Parameter: %d", GetName(),
                      int(method) - PARAMETER_BASE);
        return 0;
    }
    // Asked from other threads too (forms, tests), so under the messages-poll lock.
    cMessagesPollLocker lock;
    SLONG count = 0;
    for (const sInformEntry* entry = mInformLists[method - PARAMETER_BASE]; entry != nullptr; entry = entry->mNext)
        ++count;
    return count;
}

void cNetObject::AddObjectToInformList(cKVNetMessage* message)
{
    if (message->GetLength() < INFORM_LIST_PAYLOAD_LENGTH) {
        DebugErrTrace(TRACE_HERE, "Add to inform list of \"%s\" refused: payload length %d, expected %d", GetName(),
                      int(message->GetLength()), int(INFORM_LIST_PAYLOAD_LENGTH));
        return;
    }
    const UWORD connectionId = message->GetDataBufferUWORD(0);
    const UWORD handle = message->GetDataBufferUWORD(2);
    const UWORD destinationMethod = message->GetDataBufferUWORD(4);
    const UWORD sourceMethod = message->GetDataBufferUWORD(6);
    const UBYTE dataGram = message->GetDataBufferUBYTE(8);
    const UBYTE sync = message->GetDataBufferUBYTE(9);

    if (!IsOwnParameter(sourceMethod) || mInformLists == nullptr) {
        DebugErrTrace(TRACE_HERE, "Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d",
                      GetName(), int(sourceMethod) - PARAMETER_BASE, int(mNumberOfParameters));
        DebugErrTrace(TRACE_HERE, "ConnectionId: %d, Handle: %d, DestinationMethod: %d, SourceMethod: %d",
                      int(connectionId), int(handle), int(destinationMethod), int(sourceMethod));
        return;
    }

    const UWORD index = UWORD(sourceMethod - PARAMETER_BASE);
    cLinkIndex& links = LinkIndex();
    const uint64_t key = cLinkIndex::InformKey(index, connectionId, handle, destinationMethod);
    if (links.mInformEntries.count(key) != 0)
        return;
    if (connectionId != LOCAL_CONNECTION_ID) {
        UWORD& held = links.mRemoteEntryCounts[cLinkIndex::PairKey(index, connectionId)];
        if (held >= kMaximumInformEntriesPerConnection) {
            // A peer that floods one object floods many: the report is the connection's, once.
            if (gRegistryRouter != nullptr && gRegistryRouter->TakeLinkRefusalReport(connectionId)) {
                DebugErrTrace(TRACE_HERE,
                              "Link refused: ConnectionId %d holds %d links on Parameter: %d of Object Name: \"%s\"; "
                              "further refusals for this connection are not reported",
                              int(connectionId), int(held), int(index), GetName());
            }
            return;
        }
        ++held;
    }
    sInformEntry*& list = mInformLists[index];
    sInformEntry* entry = new sInformEntry{connectionId, handle, destinationMethod, dataGram, list, nullptr};
    if (list != nullptr)
        list->mPrevious = entry;
    list = entry;
    links.mInformEntries.emplace(key, entry);

    SendLibraryMessage(connectionId, handle, M_OBJECT_ADD_TO_DELETE_LIST);
    if (sync != 0)
        UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cNetObject::RemoveObjectFromInformList(cKVNetMessage* message)
{
    if (message->GetLength() < 8) {
        DebugErrTrace(TRACE_HERE, "Remove from inform list of \"%s\" refused: payload length %d, expected 8", GetName(),
                      int(message->GetLength()));
        return;
    }
    const UWORD connectionId = message->GetDataBufferUWORD(0);
    const UWORD handle = message->GetDataBufferUWORD(2);
    const UWORD destinationMethod = message->GetDataBufferUWORD(4);
    const UWORD sourceMethod = message->GetDataBufferUWORD(6);

    if (!IsOwnParameter(sourceMethod) || mInformLists == nullptr) {
        DebugErrTrace(TRACE_HERE,
                      "Remove Parameter out of range Object Name: \"%s\" Parameter: %d Adjusted: %d, mNumberOfParameters: %d",
                      GetName(), int(sourceMethod), int(sourceMethod) - PARAMETER_BASE, int(mNumberOfParameters));
        DebugErrTrace(TRACE_HERE, "ConnectionId: %d, Handle: %d, Method: %d", int(connectionId), int(handle),
                      int(destinationMethod));
        return;
    }

    const UWORD index = UWORD(sourceMethod - PARAMETER_BASE);
    if (!mLinkIndex)
        return;
    const auto found = mLinkIndex->mInformEntries.find(cLinkIndex::InformKey(index, connectionId, handle, destinationMethod));
    if (found == mLinkIndex->mInformEntries.end())
        return;
    UnlinkInformEntry(index, found->second);
    SendLibraryMessage(connectionId, handle, M_OBJECT_REMOVE_FROM_DELETE_LIST);
}

void cNetObject::AddObjectToDeleteList(cKVNetMessage* message)
{
    cLinkIndex& links = LinkIndex();
    const uint32_t key = cLinkIndex::PairKey(message->mConnectionId, message->mSource);
    const auto found = links.mDeleteEntries.find(key);
    if (found != links.mDeleteEntries.end()) {
        ++found->second->mReferenceCount;
        return;
    }
    sDeleteEntry* entry = new sDeleteEntry{message->mConnectionId, message->mSource, 1, mDeleteList, nullptr};
    if (mDeleteList != nullptr)
        mDeleteList->mPrevious = entry;
    mDeleteList = entry;
    links.mDeleteEntries.emplace(key, entry);
}

void cNetObject::DecrementDeleteListRefCount(cKVNetMessage* message)
{
    if (!mLinkIndex)
        return;
    const auto found = mLinkIndex->mDeleteEntries.find(cLinkIndex::PairKey(message->mConnectionId, message->mSource));
    if (found == mLinkIndex->mDeleteEntries.end())
        return;
    sDeleteEntry* entry = found->second;
    if (entry->mReferenceCount <= 1)
        UnlinkDeleteEntry(entry);
    else
        --entry->mReferenceCount;
}

void cNetObject::ObjectDeleted(cKVNetMessage* message)
{
    const UWORD connectionId = message->mConnectionId;
    const UWORD handle = message->mSource;
    DropLinks([connectionId, handle](UWORD entryConnectionId, UWORD entryHandle) {
        return entryConnectionId == connectionId && entryHandle == handle;
    });
    if (mFollowedSources)
        mFollowedSources->ForgetObject(connectionId, handle);
}

void cNetObject::ConnectionTerminated(UWORD connectionId, bool)
{
    DropLinks([connectionId](UWORD entryConnectionId, UWORD) { return entryConnectionId == connectionId; });
    // The connection's id may come back for another peer.
    if (mFollowedSources)
        mFollowedSources->ForgetConnection(connectionId);
}

UWORD cNetObject::GetDeleteListCount(UWORD connectionId, UWORD handle) const
{
    if (!mLinkIndex)
        return 0;
    const auto found = mLinkIndex->mDeleteEntries.find(cLinkIndex::PairKey(connectionId, handle));
    return found != mLinkIndex->mDeleteEntries.end() ? found->second->mReferenceCount : 0;
}

void cNetObject::InformOtherObjects(const cKVNetMessage& message)
{
    const UWORD index = UWORD(message.mMethod - PARAMETER_BASE);
    if (mInformLists == nullptr || index >= mNumberOfParameters || mInformLists[index] == nullptr)
        return;

    mInformMessage = message;
    mInformMessage.mSource = mHandle;
    const bool wholeValue = !mWholeValueParameters.empty() && mWholeValueParameters[index];
    for (const sInformEntry* entry = mInformLists[index]; entry != nullptr; entry = entry->mNext) {
        // A change is never echoed to the object it came from.
        if (entry->mHandle == message.mSource && entry->mConnectionId == message.mConnectionId)
            continue;
        mInformMessage.mConnectionId = entry->mConnectionId;
        mInformMessage.mDestination = entry->mHandle;
        mInformMessage.mMethod = entry->mDestinationMethod;
        if (entry->mDataGram != 0)
            SyscallSendDatagramMessage(mInformMessage);
        else if (wholeValue)
            SyscallSendReplaceableMessage(mInformMessage);
        else
            SyscallSendMessage(mInformMessage);
    }
}

void cNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    DebugErrTrace(TRACE_HERE, "UpdateNewObject needs overloading to enable sync-up");
    DebugErrTrace(TRACE_HERE, "Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  ConnectionId: %d", GetName(),
                  unsigned(sourceMethod), unsigned(handle), int(connectionId));
    if (sourceMethod >= NON_PARAMETER_BASE && sourceMethod < PARAMETER_BASE)
        DebugErrTrace(TRACE_HERE, "NON_PARAMETER_BASE Adjusted SourceMethod: %d,", int(sourceMethod) - NON_PARAMETER_BASE);
    else if (sourceMethod >= PARAMETER_BASE)
        DebugErrTrace(TRACE_HERE, "PARAMETER_BASE Adjusted SourceMethod: %d,", int(sourceMethod) - PARAMETER_BASE);
}
