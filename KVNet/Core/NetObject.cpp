#include "KVNet/Core/NetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan)
    : mName(nullptr)
    , mDeleteList(nullptr)
    , mRegistered(false)
    , mNumberOfParameters(numberOfParameters)
    , mInformLists(nullptr)
    , mHandle(INVALID_HANDLE)
{
    if (numberOfParameters > MAXIMUM_NUMBER_OF_PARAMETERS) {
        DebugErrTrace(TRACE_HERE, "%s - NumberOfParameters  = 0x%X, exceeds maximum", name != nullptr ? name : "",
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
        DebugErrTrace(TRACE_HERE, "Net object \"%s\" created without a registry", name != nullptr ? name : "");
    }
    mRegistered = true;
}

cNetObject::~cNetObject()
{
    if (mRegistered) {
        DebugErrTrace(TRACE_HERE, "This object (%s) should have been unregistered by now", GetName());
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
        DebugErrTrace(TRACE_HERE, "Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d",
                      int(message.mMethod), int(message.mSource), int(message.mConnectionId), GetName(), int(mHandle));
        break;
    }
}

void cNetObject::ActionTick()
{
    DebugErrTrace(TRACE_HERE, "Object %s, scanned with no ActionTick?", GetName());
}

void cNetObject::ActionTock()
{
    DebugErrTrace(TRACE_HERE, "Object %s, tock scanned with no ActionTock?", GetName());
}

UWORD cNetObject::GetNumberOfInformListItems(UWORD method) const
{
    if (!IsOwnParameter(method) || mInformLists == nullptr) {
        DebugErrTrace(TRACE_HERE, "Parameter out of range Object Name: \"%s\" Parameter: %d", GetName(),
                      int(method) - PARAMETER_BASE);
        return 0;
    }
    // Asked from other threads too (forms, tests), so under the messages-poll lock.
    cMessagesPollLocker lock;
    UWORD count = 0;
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
        DebugErrTrace(TRACE_HERE, "ConnectionId: %d, Handle: %d, DestinationMethod: %d, SourceMethod: %d", int(connectionId),
                      int(handle), int(destinationMethod), int(sourceMethod));
        return;
    }

    sInformEntry*& list = mInformLists[sourceMethod - PARAMETER_BASE];
    for (const sInformEntry* entry = list; entry != nullptr; entry = entry->mNext) {
        if (entry->mConnectionId == connectionId && entry->mHandle == handle && entry->mDestinationMethod == destinationMethod)
            return;
    }
    list = new sInformEntry{connectionId, handle, destinationMethod, dataGram, list};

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

    for (sInformEntry** link = &mInformLists[sourceMethod - PARAMETER_BASE]; *link != nullptr; link = &(*link)->mNext) {
        sInformEntry* entry = *link;
        if (entry->mConnectionId == connectionId && entry->mHandle == handle && entry->mDestinationMethod == destinationMethod) {
            *link = entry->mNext;
            delete entry;
            SendLibraryMessage(connectionId, handle, M_OBJECT_REMOVE_FROM_DELETE_LIST);
            return;
        }
    }
}

void cNetObject::AddObjectToDeleteList(cKVNetMessage* message)
{
    for (sDeleteEntry* entry = mDeleteList; entry != nullptr; entry = entry->mNext) {
        if (entry->mConnectionId == message->mConnectionId && entry->mHandle == message->mSource) {
            ++entry->mReferenceCount;
            return;
        }
    }
    mDeleteList = new sDeleteEntry{message->mConnectionId, message->mSource, 1, mDeleteList};
}

void cNetObject::DecrementDeleteListRefCount(cKVNetMessage* message)
{
    for (sDeleteEntry** link = &mDeleteList; *link != nullptr; link = &(*link)->mNext) {
        sDeleteEntry* entry = *link;
        if (entry->mConnectionId == message->mConnectionId && entry->mHandle == message->mSource) {
            if (entry->mReferenceCount <= 1) {
                *link = entry->mNext;
                delete entry;
            } else {
                --entry->mReferenceCount;
            }
            return;
        }
    }
}

void cNetObject::ObjectDeleted(cKVNetMessage* message)
{
    const UWORD connectionId = message->mConnectionId;
    const UWORD handle = message->mSource;
    for (UWORD i = 0; mInformLists != nullptr && i < mNumberOfParameters; ++i) {
        for (sInformEntry** link = &mInformLists[i]; *link != nullptr;) {
            sInformEntry* entry = *link;
            if (entry->mConnectionId == connectionId && entry->mHandle == handle) {
                *link = entry->mNext;
                delete entry;
            } else {
                link = &entry->mNext;
            }
        }
    }
    for (sDeleteEntry** link = &mDeleteList; *link != nullptr; link = &(*link)->mNext) {
        sDeleteEntry* entry = *link;
        if (entry->mConnectionId == connectionId && entry->mHandle == handle) {
            *link = entry->mNext;
            delete entry;
            break;
        }
    }
}

void cNetObject::ConnectionTerminated(UWORD connectionId, bool)
{
    for (UWORD i = 0; mInformLists != nullptr && i < mNumberOfParameters; ++i) {
        for (sInformEntry** link = &mInformLists[i]; *link != nullptr;) {
            sInformEntry* entry = *link;
            if (entry->mConnectionId == connectionId) {
                *link = entry->mNext;
                delete entry;
            } else {
                link = &entry->mNext;
            }
        }
    }
    for (sDeleteEntry** link = &mDeleteList; *link != nullptr;) {
        sDeleteEntry* entry = *link;
        if (entry->mConnectionId == connectionId) {
            *link = entry->mNext;
            delete entry;
        } else {
            link = &entry->mNext;
        }
    }
}

UWORD cNetObject::GetDeleteListCount(UWORD connectionId, UWORD handle) const
{
    for (const sDeleteEntry* entry = mDeleteList; entry != nullptr; entry = entry->mNext) {
        if (entry->mConnectionId == connectionId && entry->mHandle == handle)
            return entry->mReferenceCount;
    }
    return 0;
}

void cNetObject::InformOtherObjects(const cKVNetMessage& message)
{
    const UWORD index = UWORD(message.mMethod - PARAMETER_BASE);
    if (mInformLists == nullptr || index >= mNumberOfParameters || mInformLists[index] == nullptr)
        return;

    mInformMessage = message;
    mInformMessage.mSource = mHandle;
    for (const sInformEntry* entry = mInformLists[index]; entry != nullptr; entry = entry->mNext) {
        // A change is never echoed to the object it came from.
        if (entry->mHandle == message.mSource && entry->mConnectionId == message.mConnectionId)
            continue;
        mInformMessage.mConnectionId = entry->mConnectionId;
        mInformMessage.mDestination = entry->mHandle;
        mInformMessage.mMethod = entry->mDestinationMethod;
        if (entry->mDataGram != 0)
            SyscallSendDatagramMessage(mInformMessage);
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
