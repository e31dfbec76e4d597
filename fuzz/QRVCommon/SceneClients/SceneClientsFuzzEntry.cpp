#include "fuzz/QRVCommon/SceneClients/SceneClientsFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/FuzzFollowedSender.h"

#include <QTemporaryDir>

namespace {

constexpr ULONG kSceneClientsFuzzDeliveries = 100000;
constexpr int kActions = 16;
constexpr UWORD kShowMethods[] = {0x107, 0x109, 0x10A, 0x10B, 0x10C, 0x10D, 0x1000, 0x1001, 0x1002, 0x1003};

void Deliver()
{
    DeliverQueuedUntilSettled(kSceneClientsFuzzDeliveries);
}

// The managers' end: the source of every message the clients receive.
class cFuzzPeer : public cNetObject
{
public:
    cFuzzPeer()
        : cNetObject("Scene Clients Fuzz Peer", 1, false, false)
    {
    }
    ~cFuzzPeer() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    void Send(const cNetObject& client, UWORD method, std::pair<const UBYTE*, size_t> payload)
    {
        cKVNetMessage message{UWORD(payload.second)};
        if (payload.second != 0)
            message.SetDataBufferBytes(payload.first, int(payload.second), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = client.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        Deliver();
    }
};

bool ListIsSound(const QList<sShowKey>& shows)
{
    for (int i = 0; i < shows.size(); ++i) {
        if (i > 0 && sShowKey::CaseInsensitiveShowCompare(shows[i], shows[i - 1]))
            return false;
        for (int j = i + 1; j < shows.size(); ++j)
            if (shows[i] == shows[j])
                return false;
    }
    return true;
}

} // namespace

sSceneClientsFuzzOutcome RunSceneClientsFuzzInput(const UBYTE* data, size_t size)
{
    static QTemporaryDir folder;
    sSceneClientsFuzzOutcome outcome;
    cFuzzPeer peer;
    cSystemBusyStatusClient busy;
    cShowRecallActivationClient recall;
    cShowManagerClient shows(QString(), nullptr, folder.filePath("PartialRecallEnabled.dat"));
    Deliver();
    for (cNetObject* client : {static_cast<cNetObject*>(&busy), static_cast<cNetObject*>(&recall),
                               static_cast<cNetObject*>(&shows)})
        FollowFuzzSender(*client, peer.GetHandle());

    cFuzzByteReader reader(data, size);
    while (!reader.AtEnd()) {
        const int action = reader.Byte() % kActions;
        const UWORD length = reader.Word();
        const std::pair<const UBYTE*, size_t> payload = reader.Bytes(length);
        ++outcome.mRecords;
        if (action <= 1) {
            peer.Send(busy, UWORD(PARAMETER_BASE + action), payload);
        } else if (action <= 3) {
            peer.Send(recall, UWORD(PARAMETER_BASE + action - 2), payload);
        } else if (action == 4) {
            recall.ShowRecallActivationReady();
            Deliver();
        } else if (action <= 14) {
            peer.Send(shows, kShowMethods[action - 5], payload);
        } else {
            cKVNetMessage tick;
            MakeTickMessage(tick);
            SyscallSendMessage(tick);
            Deliver();
        }
    }

    for (eShowLocation location :
         {SHOW_LOCATION_FACTORY, SHOW_LOCATION_USER, SHOW_LOCATION_USB, SHOW_LOCATION_INTERNAL}) {
        QList<sShowKey> list;
        shows.GetShows(list, location);
        outcome.mListsSound = outcome.mListsSound && ListIsSound(list);
        outcome.mShows += list.size();
    }
    return outcome;
}
