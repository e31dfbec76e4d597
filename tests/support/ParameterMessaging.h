#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

// Driving the parameter objects the way the rest of the system does: by messages delivered on
// the test thread.

// Queues a message with the payload for the object as if from (connectionId, source): one with a
// connection id is delivered as a peer's message over that connection is.
inline void PostAs(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload, UWORD connectionId,
                   UWORD source)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connectionId;
    message.mDestination = object.GetHandle();
    message.mSource = source;
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    gRegistryRouter->PostLocalMessage(message);
}

// The same, and delivers everything.
inline void PostToObjectAs(cKVNetTestSystem& system, const cNetObject& object, UWORD method,
                           const std::vector<UBYTE>& payload, UWORD connectionId, UWORD source)
{
    PostAs(object, method, payload, connectionId, source);
    system.DeliverAll();
}

// Posts a message with the payload to the object, from the source handle (INVALID_HANDLE: from a
// sender on no inform list), and delivers everything.
inline void PostToObject(cKVNetTestSystem& system, const cNetObject& object, UWORD method,
                         const std::vector<UBYTE>& payload, UWORD source = INVALID_HANDLE)
{
    PostToObjectAs(system, object, method, payload, LOCAL_CONNECTION_ID, source);
}

// Posts raw payload bytes to a parameter of the object, from a sender that is on no inform
// list, and delivers everything.
inline void SendParameterBytes(cKVNetTestSystem& system, const cNetObject& object, UWORD method,
                               std::initializer_list<UBYTE> bytes)
{
    PostToObject(system, object, method, std::vector<UBYTE>(bytes));
}

// The same, as from the source: the object the receiver follows on that parameter.
inline void SendParameterBytes(cKVNetTestSystem& system, const cNetObject& object, UWORD method,
                               std::initializer_list<UBYTE> bytes, const cNetObject& source)
{
    PostToObject(system, object, method, std::vector<UBYTE>(bytes), source.GetHandle());
}

// Tells the follower that the source is linked to count of its methods from method on, as the
// system builder does when it makes those links, for a test whose source stands in for an object
// the follower would link to.
inline void LinkAsSource(cNetObject& follower, const cNetObject& source, UWORD method, UWORD count = 1)
{
    cMessagesPollLocker lock;
    for (UWORD n = 0; n < count; ++n)
        follower.SourceLinked(UWORD(method + n), LOCAL_CONNECTION_ID, source.GetHandle());
}

// Puts the listener's destinationMethod on the inform list of the object's sourceMethod, as
// the system builder does for a one-way link, and delivers everything (a sync-up reply too).
inline void AddListener(cKVNetTestSystem& system, const cNetObject& object, UWORD sourceMethod,
                        const cNetObject& listener, UWORD destinationMethod, bool sync)
{
    {
        // The builder tells the listener its source too, so that a parameter it follows takes it.
        cMessagesPollLocker lock;
        if (cNetObject* informed = gRegistryRouter->GetObject(listener.GetHandle()))
            informed->SourceLinked(destinationMethod, LOCAL_CONNECTION_ID, object.GetHandle());
    }
    cKVNetMessage message;
    MakeLocalLinkRequest(message, object.GetHandle(), sourceMethod, listener.GetHandle(), destinationMethod, sync);
    SyscallSendMessage(message);
    system.DeliverAll();
}

// The two bytes of a parameter word as they travel, high byte first.
inline std::vector<UBYTE> WordBytes(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

inline std::vector<UBYTE> PayloadOf(const cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    return bytes != nullptr ? std::vector<UBYTE>(bytes, bytes + message.GetLength()) : std::vector<UBYTE>();
}

// A message whose payload is the bytes, for code that reads records out of messages.
inline cKVNetMessage MessageWithPayload(const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    if (!bytes.empty())
        message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
    return message;
}

// Who must not set a parameter that follows the object at followedHandle: another object of this
// unit (strangerHandle), a sender with no handle, and the followed object's handle from a peer's
// connection.
struct sForeignSender
{
    const char* mWhat;
    UWORD mConnectionId;
    UWORD mSource;
};
inline std::vector<sForeignSender> ForeignSendersOf(UWORD followedHandle, UWORD strangerHandle)
{
    return {{"another local object", LOCAL_CONNECTION_ID, strangerHandle},
            {"no sender", LOCAL_CONNECTION_ID, INVALID_HANDLE},
            {"the followed handle from a peer", 5, followedHandle}};
}

// Sends the payload to the follower's method from each foreign sender of the source, expecting
// unchanged() to hold after each; then take() sends it as the source does, and unchanged() no
// longer holds.
template <typename tUnchanged, typename tTake>
void ExpectTakenOnlyFromSource(cKVNetTestSystem& system, const cNetObject& follower, UWORD method,
                               const std::vector<UBYTE>& payload, const cNetObject& source,
                               const cNetObject& stranger, tUnchanged unchanged, tTake take)
{
    for (const sForeignSender& sender : ForeignSendersOf(source.GetHandle(), stranger.GetHandle())) {
        SCOPED_TRACE(sender.mWhat);
        PostToObjectAs(system, follower, method, payload, sender.mConnectionId, sender.mSource);
        EXPECT_TRUE(unchanged());
    }
    take();
    EXPECT_FALSE(unchanged()) << "the source's is taken";
}

// Sends a store-protocol request from the requester and delivers everything; gives what the
// requester received in answer, oldest first.
inline std::vector<cKVNetMessage> RequestFromObject(cKVNetTestSystem& system, const cNetObject& object, UWORD method,
                                                    const std::vector<UBYTE>& payload, cRecordingNetObject& requester)
{
    requester.ClearReceived();
    PostToObject(system, object, method, payload, requester.GetHandle());
    return requester.Received();
}

// The method and payload of the last answer, method 0 when there was none.
inline std::pair<UWORD, std::vector<UBYTE>> LastReplyOf(const std::vector<cKVNetMessage>& replies)
{
    if (replies.empty())
        return {UWORD(0), {}};
    return {replies.back().mMethod, PayloadOf(replies.back())};
}
