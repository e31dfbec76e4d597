#include "fuzz/QRVCommon/TouchScreen/EventLogs/EventLogArchiveFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogArchiveExtraction.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {
constexpr UWORD kArchiveSenderHandle = 0xFFF0;
constexpr ULONG kArchiveMessagesPerPart = 1000;
constexpr int kExtractionWaitMs = 10000;

// Plain files and directories only, every file inside one of the units' folders, no more bytes
// than an event log archive may hold.
bool ExportContained(const QString& scratch, const QString& archive)
{
    const QString base = QDir(scratch).absoluteFilePath("base") + '/';
    const QStringList allowed = {base + "ExportedEventLogs/Surface/", base + "ExportedEventLogs/TouchScreen/"};
    const QStringList folders = {base.chopped(1), base + "ExportedEventLogs", base + "ExportedEventLogs/Surface",
                                 base + "ExportedEventLogs/TouchScreen"};
    qint64 bytes = 0;
    QDirIterator walk(scratch, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QFileInfo info(path);
        if (info.isSymLink() || !(info.isFile() || info.isDir()))
            return false;
        if (path == archive || folders.contains(path))
            continue;
        const auto inside = [&](const QString& folder) { return path.startsWith(folder); };
        if (!std::any_of(allowed.begin(), allowed.end(), inside))
            return false;
        if (info.isFile())
            bytes += info.size();
    }
    return bytes <= cEventLogArchiveExtraction::kMaximumTotalBytes;
}
} // namespace

sEventLogArchiveFuzzOutcome RunEventLogArchiveFuzzInput(const UBYTE* data, size_t size)
{
    sEventLogArchiveFuzzOutcome outcome;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return outcome;
    const QString archive = scratch.filePath("EventLogs.tar.gz");
    bool received = false;
    bool taken = false;
    {
        cEventLogClient client("Fuzz Surface Event Log Client");
        QObject::connect(&client, &cEventLogClient::EventLogsReceived, [&](bool success) {
            received = true;
            taken = success;
        });
        client.GetEventLogs(archive);
        size_t at = 0;
        while (at + 6 <= size && !received) {
            const size_t length = std::min<size_t>((size_t(data[at + 4]) << 8) | data[at + 5], size - (at + 6));
            cKVNetMessage message{UWORD(length + 4)};
            message.SetDataBufferBytes(data + at, 4, 0);
            if (length > 0)
                message.SetDataBufferBytes(data + at + 6, int(length), 4);
            message.mConnectionId = 0;
            message.mDestination = client.GetHandle();
            message.mSource = kArchiveSenderHandle;
            message.mMethod = cEventLogClient::kArchivePartParameter;
            SyscallSendMessage(message);
            DeliverQueuedUntilSettled(kArchiveMessagesPerPart);
            QCoreApplication::processEvents();
            if (QFileInfo(archive).size() > cEventLogClient::kMaximumArchiveBytes)
                outcome.mBounded = false;
            at += 6 + length;
        }
    }
    if (received && !taken && QFileInfo::exists(archive))
        outcome.mBounded = false;
    if (taken) {
        cEventLogArchiveExtraction extraction;
        bool finished = false;
        QObject::connect(&extraction, &cEventLogArchiveExtraction::Finished, [&](bool success) {
            finished = true;
            outcome.mExtracted = success;
        });
        extraction.Start(archive, scratch.filePath("base"), {QStringLiteral("Surface"), QStringLiteral("TouchScreen")});
        QElapsedTimer clock;
        clock.start();
        while (!finished && clock.elapsed() < kExtractionWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!finished)
            outcome.mContained = false;
    }
    if (!ExportContained(scratch.path(), archive))
        outcome.mContained = false;
    return outcome;
}
