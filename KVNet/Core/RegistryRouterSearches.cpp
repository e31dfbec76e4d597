#include "KVNet/Core/RegistryRouter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/NetObjectHashMap.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/SeekObject.h"
#include "KVNet/Core/StringUtilities.h"
#include "KVNet/Core/Syscall.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The registry's searches by name: answered here, sent on to the unit a path names, or kept
// until the connection to it is made; and the bookkeeping that gives every search that went out
// exactly one answer, however its connection ends.

void cRegistryRouter::FindObject(cKVNetMessage& request)
{
    mRegistryMessage.mConnectionId = request.mConnectionId;
    mRegistryMessage.mDestination = request.mSource;
    mRegistryMessage.mSource = 0;

    const char* path = request.GetDataBufferString(0);
    const char* slash = std::strchr(path, '/');
    if (slash != nullptr) {
        char hostName[kSearchPathSize];
        const size_t hostLength = std::min(size_t(slash - path), sizeof(hostName) - 1);
        std::memcpy(hostName, path, hostLength);
        hostName[hostLength] = '\0';
        char objectName[kSearchPathSize];
        strlcpy(objectName, slash + 1, sizeof(objectName));

        // Another unit's search names no host here: sent on, it would make this unit dial out
        // for a peer, or, over a connection that is up, the third unit's answer would come back
        // from that connection to this unit's own object of the asker's handle.
        if (request.mConnectionId != LOCAL_CONNECTION_ID) {
            DebugDiagnosticTrace(TRACE_HERE, "Search for \"%s\" from connection %d refused: it names another unit, \"%s\"",
                                 objectName, int(request.mConnectionId), hostName);
            mRegistryMessage.mMethod = M_REPLY_FAIL;
            mRegistryMessage.SetLength(0);
            SyscallSendMessage(mRegistryMessage);
            return;
        }
        // Only a connection that is up: opening one waits for the other unit, and this runs
        // under the messages-poll lock.
        const UWORD connectionId = NetworkFindOpenConnection(hostName);
        if (connectionId != INVALID_CONNECTION_ID) {
            // The other unit's registry answers the requester directly, over this connection.
            NoteForwardedSearch(connectionId, request.mSource);
            request.mConnectionId = connectionId;
            request.SetLength(UWORD(std::strlen(objectName) + 1));
            request.SetDataBufferString(objectName, 0);
            SendNetworkMessage(request);
            return;
        }
        // This unit's own search waits for the connection it starts.
        if (AwaitConnection(hostName, objectName, request.mSource))
            return;
        mRegistryMessage.mMethod = M_REPLY_FAIL;
        mRegistryMessage.SetLength(0);
    } else if (cNetObject* object = mNameMap->Find(path)) {
        mRegistryMessage.mMethod = M_REPLY_OK;
        mRegistryMessage.SetLength(2);
        mRegistryMessage.SetDataBufferUWORD(object->GetHandle(), 0);
    } else {
        mRegistryMessage.mMethod = M_REPLY_FAIL;
        mRegistryMessage.SetLength(0);
    }
    SyscallSendMessage(mRegistryMessage);
}

bool cRegistryRouter::AwaitConnection(const char* hostName, const char* objectName, UWORD asker)
{
    if (mSearchesAwaitingConnection.size() >= kMostSearchesAwaitingConnection)
        return false;
    // One attempt per host: later searches for it wait for the same one.
    UWORD attemptId = INVALID_CONNECTION_ID;
    for (const sSearchAwaitingConnection& search : mSearchesAwaitingConnection) {
        if (std::strcmp(search.mHostName, hostName) == 0) {
            attemptId = search.mAttemptId;
            break;
        }
    }
    if (attemptId == INVALID_CONNECTION_ID)
        attemptId = NetworkStartConnection(hostName);
    if (attemptId == INVALID_CONNECTION_ID)
        return false;
    sSearchAwaitingConnection search;
    strlcpy(search.mHostName, hostName, sizeof(search.mHostName));
    strlcpy(search.mObjectName, objectName, sizeof(search.mObjectName));
    search.mAttemptId = attemptId;
    search.mAsker = asker;
    mSearchesAwaitingConnection.push_back(search);
    return true;
}

void cRegistryRouter::ConnectionAttemptFinished(UWORD attemptId, const char* hostName)
{
    const size_t hostLength = std::strlen(hostName);
    cKVNetMessage note(UWORD(2 + hostLength + 1));
    note.mConnectionId = LOCAL_CONNECTION_ID;
    note.mDestination = 0;
    note.mSource = 0;
    note.mMethod = M_REG_CONNECTION_ATTEMPT_FINISHED;
    note.SetDataBufferUWORD(attemptId, 0);
    note.SetDataBufferString(hostName, 2);
    PostLocalMessage(note);
}

// The note of a finished attempt (ConnectionAttemptFinished): each search waiting for it goes
// out on the connection to its host, which may be another than the attempt's if that one has
// already ended, or is answered as failed when there is none.
void cRegistryRouter::AnswerSearchesAwaitingConnection(const cKVNetMessage& note)
{
    if (note.GetLength() < 3 || mSearchesAwaitingConnection.empty())
        return;
    const UWORD attemptId = note.GetDataBufferUWORD(0);
    const char* hostName = note.GetDataBufferString(2);
    std::vector<sSearchAwaitingConnection> waiting;
    size_t kept = 0;
    for (const sSearchAwaitingConnection& search : mSearchesAwaitingConnection) {
        if (search.mAttemptId == attemptId && std::strcmp(search.mHostName, hostName) == 0)
            waiting.push_back(search);
        else
            mSearchesAwaitingConnection[kept++] = search;
    }
    mSearchesAwaitingConnection.resize(kept);
    if (waiting.empty())
        return;
    const UWORD connectionId = NetworkFindOpenConnection(hostName);
    cKVNetMessage message(0);
    for (const sSearchAwaitingConnection& search : waiting) {
        message.mSource = search.mAsker;
        if (connectionId != INVALID_CONNECTION_ID) {
            NoteForwardedSearch(connectionId, search.mAsker);
            message.mConnectionId = connectionId;
            message.mDestination = 0;
            message.mMethod = M_REG_FIND_OBJECT;
            message.SetLength(UWORD(std::strlen(search.mObjectName) + 1));
            message.SetDataBufferString(search.mObjectName, 0);
            SendNetworkMessage(message);
        } else {
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = search.mAsker;
            message.mSource = 0;
            message.mMethod = M_REPLY_FAIL;
            message.SetLength(0);
            SyscallSendMessage(message);
        }
    }
}

void cRegistryRouter::NoteForwardedSearch(UWORD connectionId, UWORD asker)
{
    // Past the bound the oldest search still waiting is given up: its asker is answered as
    // failed, as a search that finds no connection is, and the answer the peer may still send is
    // not delivered, so that every search gets exactly one answer.
    if (mForwardedSearches.size() >= kMostForwardedSearches) {
        const sForwardedSearch oldest = mForwardedSearches.front();
        mForwardedSearches.erase(mForwardedSearches.begin());
        if (!oldest.mConnectionEnded) {
            if (mGivenUpSearches.size() >= kMostForwardedSearches)
                mGivenUpSearches.erase(mGivenUpSearches.begin());
            mGivenUpSearches.push_back(oldest);
        }
        cKVNetMessage failed(0);
        failed.mConnectionId = LOCAL_CONNECTION_ID;
        failed.mDestination = oldest.mAsker;
        failed.mSource = 0;
        failed.mMethod = M_REPLY_FAIL;
        SyscallSendMessage(failed);
    }
    mForwardedSearches.push_back({connectionId, asker, false});
}

bool cRegistryRouter::NoteForwardedSearchAnswered(const cKVNetMessage& answer)
{
    // A seek object's answer from its cache names the connection of the object it found, but
    // answers no search that went out.
    const bool fromThePeer = answer.mMethod == M_REPLY_FAIL
        || (answer.mMethod == M_REPLY_OK && answer.GetLength() != cSeekObject::kCachedReplyLength);
    if (answer.mConnectionId == LOCAL_CONNECTION_ID || !fromThePeer)
        return true;
    auto answers = [&answer](const sForwardedSearch& search) {
        return search.mConnectionId == answer.mConnectionId && search.mAsker == answer.mDestination;
    };
    // Oldest first: an answer the ended connection delivered before its end is that connection's,
    // and any search on a later connection of the same id was sent after it.
    const auto found = std::find_if(mForwardedSearches.begin(), mForwardedSearches.end(), answers);
    if (found != mForwardedSearches.end()) {
        mForwardedSearches.erase(found);
        return true;
    }
    const auto givenUp = std::find_if(mGivenUpSearches.begin(), mGivenUpSearches.end(), answers);
    if (givenUp != mGivenUpSearches.end()) {
        mGivenUpSearches.erase(givenUp);
        return false;
    }
    // Only the search's own connection answers it: another peer's reply, taken by a seek object
    // looking for another unit's object, would end that lookup with a handle of the peer's choice.
    DebugInputRefusalTrace(TRACE_HERE,
                           "Reply 0x%X from connection %d to handle %d dropped: no search of it went there",
                           unsigned(answer.mMethod), int(answer.mConnectionId), int(answer.mDestination));
    return false;
}

// The end is told on the thread that closes the connection, while answers it delivered may still
// be queued: the note goes behind them, and ahead of anything the objects send when told of the
// end below, so an asker that gives its search up and starts another gets this answer first.
void cRegistryRouter::EndForwardedSearches(UWORD connectionId)
{
    bool ended = false;
    for (sForwardedSearch& search : mForwardedSearches) {
        if (search.mConnectionId == connectionId && !search.mConnectionEnded) {
            search.mConnectionEnded = true;
            ended = true;
        }
    }
    if (!ended)
        return;
    mRegistryMessage.SetLength(0);
    mRegistryMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mRegistryMessage.mDestination = 0;
    mRegistryMessage.mSource = 0;
    mRegistryMessage.mMethod = M_REG_FORWARDED_SEARCHES_ENDED;
    PostLocalMessage(mRegistryMessage);
}

// Delivered here and now rather than queued, so that no answer can come between; each asker gets
// the answer a search for an object nowhere gets, over the connection its search went out on.
void cRegistryRouter::AnswerSearchesOfEndedConnections()
{
    std::vector<sForwardedSearch> unanswered;
    size_t kept = 0;
    for (const sForwardedSearch& search : mForwardedSearches) {
        if (search.mConnectionEnded)
            unanswered.push_back(search);
        else
            mForwardedSearches[kept++] = search;
    }
    mForwardedSearches.resize(kept);
    cKVNetMessage answer(0);
    for (const sForwardedSearch& search : unanswered) {
        answer.SetLength(0);
        answer.mConnectionId = search.mConnectionId;
        answer.mDestination = search.mAsker;
        answer.mSource = 0;
        answer.mMethod = M_REPLY_FAIL;
        if (cNetObject* asker = GetObject(search.mAsker))
            asker->EntrypointMessage(answer);
    }
}
