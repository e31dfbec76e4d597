#include "fuzz/QRVCommon/TouchScreen/EventLogs/EventLogClientFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;
} // namespace

bool RunEventLogClientFuzzInput(const UBYTE* data, size_t size)
{
    const QString archive = QDir::tempPath() + "/EventLogClientFuzzArchive.tar.gz";
    cEventLogClient client("Fuzz Event Log Client");
    int taken = 0;
    QObject::connect(&client, &cEventLogClient::EventOccurred, [&] { ++taken; });
    QObject::connect(&client, &cEventLogClient::RecentEventsOccurred, [&] { ++taken; });
    QObject::connect(&client, &cEventLogClient::HistoricEventsOccurred, [&] { ++taken; });
    client.GetEventLogs(archive);
    bool sound = true;
    size_t at = 0;
    while (at + 3 <= size) {
        const UWORD method = UWORD(PARAMETER_BASE + data[at] % cEventLogClient::kNumberOfParameters);
        const size_t length = std::min<size_t>((size_t(data[at + 1]) << 8) | data[at + 2], size - (at + 3));
        const UBYTE* payload = data + at + 3;
        cKVNetMessage message{UWORD(length)};
        if (length > 0)
            message.SetDataBufferBytes(payload, int(length), 0);
        message.mConnectionId = 0;
        message.mDestination = client.GetHandle();
        message.mSource = kSenderHandle;
        message.mMethod = method;
        const int before = taken;
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(kMessagesPerInput);
        QCoreApplication::processEvents();
        if (taken != before) {
            const size_t textAt = method == cEventLogClient::kNewEventParameter ? 0 : 3;
            if (length <= textAt || std::memchr(payload + textAt, 0, length - textAt) == nullptr)
                sound = false;
        }
        at += 3 + length;
    }
    QFile::remove(archive);
    return sound;
}
