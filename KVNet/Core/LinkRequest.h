#pragma once

#include "KVNet/Core/KVNetMessage.h"

// The library's own requests as every sender builds them: asking an object to add a link to
// one of its parameters' inform lists (or to remove it), and the registry's tick.

// One inform-list entry as a request names it: the object to inform, as the receiver of the
// request reaches it, the method that object is sent, and the receiver's parameter whose changes
// are sent.
struct sInformListEntry
{
    UWORD mConnectionId = LOCAL_CONNECTION_ID;
    UWORD mHandle = INVALID_HANDLE;
    UWORD mDestinationMethod = 0;
    UWORD mSourceMethod = 0;
    // Add requests only: changes travel as datagrams; the current value is sent at once.
    UBYTE mDataGram = 0;
    UBYTE mSync = 0;
};

// Makes the message the request (M_OBJECT_ADD_TO_INFORM_LIST or
// M_OBJECT_REMOVE_FROM_INFORM_LIST) to the object (toConnectionId, toHandle), sent from
// fromHandle. A remove request leaves the two flag bytes as the message held them: nobody reads
// them.
void MakeInformListRequest(cKVNetMessage& message, UWORD method, UWORD toConnectionId, UWORD toHandle, UWORD fromHandle,
                           const sInformListEntry& entry);

// The add request of a one-way link between two local objects, sent as from the listener: the
// listener's destinationMethod goes on the inform list of the object's sourceMethod.
void MakeLocalLinkRequest(cKVNetMessage& message, UWORD objectHandle, UWORD sourceMethod, UWORD listenerHandle,
                          UWORD destinationMethod, bool sync);

// The registry's tick, as the action-tick thread posts it: to handle 0 from no object.
void MakeTickMessage(cKVNetMessage& message);
