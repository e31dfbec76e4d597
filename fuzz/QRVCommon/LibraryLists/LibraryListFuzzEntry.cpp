#include "fuzz/QRVCommon/LibraryLists/LibraryListFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "fuzz/FuzzFollowedSender.h"

#include <algorithm>
#include <memory>

namespace {

constexpr ULONG kLibraryFuzzDeliveries = 100000;
constexpr UWORD kMethods[] = {0x103, 0x1000, 0x1001, 0x1002, 0x1003, 0x1005, 0x1006, 0x1007, 0x1008};
constexpr int kSelectors = 10;
// A handle no object of the run has: the messages come from a peer.
constexpr UWORD kPeerHandle = 0x7FFE;

void Deliver()
{
    DeliverQueuedUntilSettled(kLibraryFuzzDeliveries);
}

void AbortLinks()
{
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AbortAllLinksAndExitbusy();
}

void Tick()
{
    cKVNetMessage tick;
    MakeTickMessage(tick);
    SyscallSendMessage(tick);
    Deliver();
}

void Send(const cNetObject& client, UWORD method, const UBYTE* payload, size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length != 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = client.GetHandle();
    message.mSource = kPeerHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
    Deliver();
}

void ChangeAsTheFormsDo(cLibraryManagerClient& client, int record)
{
    QList<sLibraryKey> keys;
    client.GetLibraries(keys, LIBRARY_LOCATION_USER);
    if (keys.isEmpty())
        return;
    switch (record % 3) {
    case 0: client.ReNameLibrary(keys.first(), keys.first().mName + QLatin1Char('+')); break;
    case 1: client.CopyLibrary(keys.first(), LIBRARY_LOCATION_USB); break;
    default: client.DeleteLibrary(keys.first()); break;
    }
}

bool CheckCache(const cLibraryManagerClient& client, int& libraries)
{
    for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB}) {
        const cLibraryManagerClient::tLibraries* list = client.GetLibrariesList(location);
        for (size_t i = 0; i < list->size(); ++i) {
            const sLibraryKey& key = (*list)[i]->GetKey();
            if (key.mLocation != location)
                return false;
            for (size_t j = i + 1; j < list->size(); ++j) {
                if ((*list)[j]->GetKey() == key)
                    return false;
            }
        }
        libraries += int(list->size());
    }
    return true;
}

} // namespace

sLibraryListFuzzOutcome RunLibraryListFuzzInput(const UBYTE* data, size_t size)
{
    sLibraryListFuzzOutcome outcome;
    std::unique_ptr<cLibraryManagerClient> client;
    {
        cMessagesPollLocker locker;
        client = std::make_unique<cLibraryManagerClient>(QString());
    }
    // No file manager in this run: its links would be retried without end.
    AbortLinks();
    Deliver();
    cNetObject& object = *gRegistryRouter->FindObjectByName(cLibraryManagerClient::kObjectName);
    FollowFuzzSender(object, kPeerHandle);

    size_t offset = 0;
    while (offset + 3 <= size) {
        const int selector = data[offset] % kSelectors;
        const size_t wanted = size_t(data[offset + 1] << 8 | data[offset + 2]);
        offset += 3;
        const size_t length = std::min(wanted, size - offset);
        if (selector == kSelectors - 1)
            Tick();
        else
            Send(object, kMethods[selector], data + offset, length);
        offset += length;
        if (++outcome.mRecords % 5 == 0)
            ChangeAsTheFormsDo(*client, outcome.mRecords / 5);
    }
    Tick();
    outcome.mConsistent = CheckCache(*client, outcome.mLibraries);
    {
        cMessagesPollLocker locker;
        client.reset();
    }
    AbortLinks();
    Deliver();
    return outcome;
}
