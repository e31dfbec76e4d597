#include "fuzz/KVNet/RegistryFind/RegistryFindFuzzEntry.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr UWORD kRegistryFindFuzzConnectionId = 5;
constexpr UWORD kRegistryFindFuzzPeerAsker = 0x0033;

// The object that searches for this unit, counting the answers it gets.
class cRegistryFindFuzzAsker : public cNetObject
{
public:
    cRegistryFindFuzzAsker()
        : cNetObject("Show File Manager", 0, false, false)
    {
    }
    ~cRegistryFindFuzzAsker() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) {
            ++mAnswers;
            mFound = message.mMethod == M_REPLY_OK;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    ULONG mAnswers = 0;
    bool mFound = false;
};

// Names a search may find besides the asker's own.
class cRegistryFindFuzzTarget : public cNetObject
{
public:
    explicit cRegistryFindFuzzTarget(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cRegistryFindFuzzTarget() override { Unregister(); }
};

} // namespace

sRegistryFindFuzzOutcome RunRegistryFindFuzzInput(const UBYTE* data, size_t size)
{
    sRegistryFindFuzzOutcome outcome;
    cRegistryRouter* registry = gRegistryRouter;
    if (registry == nullptr)
        return outcome;
    // Made for each input: the tests that replay inputs bring a registry up for each test.
    cRegistryFindFuzzAsker asker;
    cRegistryFindFuzzTarget mixer("Input Mixer");
    const std::string longestName(cRegistryRouter::kMaximumNameLength, 'N');
    cRegistryFindFuzzTarget longest(longestName.c_str());
    // A payload is at most what the 16-bit length of a message can announce.
    const UWORD length = UWORD(std::min<size_t>(size, 0xFFFF));
    cKVNetMessage search(length);
    search.SetDataBufferBytes(data, int(length), 0);
    search.mDestination = 0;
    search.mMethod = M_REG_FIND_OBJECT;

    // Every attempt takes a connection id, and gives it back when it fails.
    int idsTaken = 0;
    QMetaObject::Connection counting;
    if (cNetworkConnection* table = cNetworkConnection::Instance())
        counting = QObject::connect(table, &cNetworkConnection::NumberOfConnectionsChanged, [&idsTaken] { ++idsTaken; });
    search.mConnectionId = kRegistryFindFuzzConnectionId;
    search.mSource = kRegistryFindFuzzPeerAsker;
    registry->SendLocalMessage(search);
    QObject::disconnect(counting);
    outcome.mDialled = idsTaken != 0;

    // A path naming another unit would have this unit dial it for its own search.
    const void* end = std::memchr(data, 0, length);
    const size_t pathLength = end != nullptr ? size_t(static_cast<const UBYTE*>(end) - data) : length;
    if (std::memchr(data, '/', pathLength) == nullptr) {
        outcome.mSearchedLocally = true;
        asker.mAnswers = 0;
        search.SetLength(length);
        search.SetDataBufferBytes(data, int(length), 0);
        search.mConnectionId = LOCAL_CONNECTION_ID;
        search.mDestination = 0;
        search.mSource = asker.GetHandle();
        search.mMethod = M_REG_FIND_OBJECT;
        registry->SendLocalMessage(search);
        registry->DeliverQueuedMessages(0);
        outcome.mLocalAnswers = asker.mAnswers;
        outcome.mFound = asker.mFound;
    }
    registry->DiscardQueuedMessages();
    return outcome;
}
