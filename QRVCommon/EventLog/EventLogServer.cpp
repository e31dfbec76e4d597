#include "QRVCommon/EventLog/EventLogServer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogText.h"
#include "QRVEditor/FileLocations.h"

#include <QFile>

namespace {
constexpr UWORD kInvalidAddress = 0xFFFF;
constexpr int kPageHeaderBytes = 3;
} // namespace

cEventLogServer::cEventLogServer(const char* name, const QString& archiveTempFilePath)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mArchiveTempFilePath(archiveTempFilePath.isEmpty() ? cFileLocations::EventLogsTarTempFilePath()
                                                          : archiveTempFilePath)
{
    RegisterEventLogMetaTypes();
    connect(this, &cEventLogServer::Ticked, this, &cEventLogServer::ProcessEventQueue, Qt::QueuedConnection);
    cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance();
    if (logger == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no event logger to serve", GetName());
        return;
    }
    connect(logger, &cBaseEventLogger::EventOccurred, this, &cEventLogServer::NewEvents, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::ErrorEventOccurred, this, &cEventLogServer::NewEvents, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogServer::LogsCleared, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::EventLogsCopied, this, &cEventLogServer::LogsCopied, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::EventLogsArchived, this, &cEventLogServer::LogsArchived, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::RecentEventList, this, &cEventLogServer::SendEventList, Qt::QueuedConnection);
    connect(logger, &cBaseEventLogger::HistoricEventList, this, &cEventLogServer::SendEventList,
            Qt::QueuedConnection);
}

cEventLogServer::~cEventLogServer()
{
    Unregister();
}

bool cEventLogServer::IsValidAddress(UWORD connectionId, UWORD handle)
{
    return connectionId != kInvalidAddress && handle != kInvalidAddress;
}

void cEventLogServer::EntrypointMessage(cKVNetMessage& message)
{
    cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance();
    switch (message.mMethod) {
    case kSendListsParameter:
        SendEventHistory(message.mConnectionId, message.mSource, kRecentListParameter);
        SendEventHistory(message.mConnectionId, message.mSource, kHistoricListParameter);
        return;
    case kRemoveAllParameter:
        if (logger != nullptr)
            logger->PermanentlyRemoveAllLogs();
        return;
    case kCopyParameter:
        if (logger != nullptr)
            logger->CopyEventLogs();
        return;
    case kGetArchiveParameter:
        // An invalid reply address is reported once the archive is made, as the newest request.
        {
            std::lock_guard<std::mutex> lock(mArchiveMutex);
            mArchiveConnectionId = message.mConnectionId;
            mArchiveHandle = message.mSource;
        }
        if (logger != nullptr)
            logger->ArchiveEventLogs(mArchiveTempFilePath.toUtf8().constData());
        return;
    default:
        // What the server itself sends comes back over two-way links; it asks nothing.
        if (IsOwnParameter(message.mMethod))
            return;
        cNetObject::EntrypointMessage(message);
    }
}

void cEventLogServer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == kRecentListParameter || sourceMethod == kHistoricListParameter)
        SendEventHistory(connectionId, handle, destinationMethod);
}

void cEventLogServer::SendEventHistory(UWORD connectionId, UWORD handle, UWORD destinationMethod)
{
    cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance();
    if (logger == nullptr || !IsValidAddress(connectionId, handle))
        return;
    if (destinationMethod == kHistoricListParameter)
        logger->RequestHistoricEventList(connectionId, handle, destinationMethod);
    else if (destinationMethod == kRecentListParameter)
        logger->RequestRecentEventList(connectionId, handle, destinationMethod);
}

void cEventLogServer::LinkToClient(const char* clientPath)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr || clientPath == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: cannot link to a client without a system builder", GetName());
        return;
    }
    struct sLink
    {
        UWORD mParameter;
        bool mFromServer;
        bool mSync;
        bool mBidirectional;
    };
    const sLink links[] = {
        {kHistoricListParameter, true, true, false}, {kRecentListParameter, true, false, false},
        {kNewEventParameter, true, false, false},    {kSendListsParameter, true, false, true},
        {kLogsClearedParameter, true, false, false}, {kRemoveAllParameter, true, false, true},
        {kLogsCopiedParameter, true, false, false},  {kCopyParameter, false, false, false},
    };
    for (const sLink& link : links) {
        sParameterLinkingCommand command;
        command.mSourceParam = link.mParameter;
        command.mDestParam = link.mParameter;
        command.SetSourcePath(link.mFromServer ? GetName() : clientPath);
        command.SetDestinationPath(link.mFromServer ? clientPath : GetName());
        command.mSync = link.mSync ? 1 : 0;
        builder->AddLinkCommandToList(command, link.mBidirectional);
    }
}

// Rests while no event waits; a new event wakes it.
void cEventLogServer::ActionTick()
{
    if (mEventsWaiting.load(std::memory_order_relaxed))
        Q_EMIT Ticked();
    else
        RestFromTicks();
}

void cEventLogServer::NewEvents(sTraceEvent NewEvent)
{
    if (mSendQueue.size() >= kMaximumQueuedEvents)
        ++mDroppedEvents;
    else
        mSendQueue.append(NewEvent);
    mEventsWaiting.store(true, std::memory_order_relaxed);
    WakeForTicksFromAnyThread();
}

void cEventLogServer::ProcessEventQueue()
{
    mEventsWaiting.store(false, std::memory_order_relaxed);
    if (mDroppedEvents > 0) {
        mSendQueue.append(DroppedEventsNotice(mDroppedEvents));
        mDroppedEvents = 0;
    }
    if (mSendQueue.isEmpty())
        return;
    QByteArray line;
    cMessagesPollLocker lock;
    while (!mSendQueue.isEmpty()) {
        line.clear();
        AppendEventLine(line, mSendQueue.takeFirst());
        PrepareOwnParameterMessage(kNewEventParameter, UWORD(line.size() + 1));
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(line.constData()), line.size(), 0);
        mMessage.SetDataBufferUBYTE(0, line.size());
        InformOtherObjects(mMessage);
    }
}

void cEventLogServer::ForEachPage(const QList<sTraceEvent>& events,
                                  const std::function<void(const QByteArray& text, UWORD count, bool last)>& page)
{
    if (events.isEmpty())
        return;
    QByteArray text;
    text.reserve(kMaximumPageBytes + 1024);
    UWORD count = 0;
    for (const sTraceEvent& event : events) {
        const int before = text.size();
        AppendEventLine(text, event);
        if (text.size() > kMaximumPageBytes) {
            page(QByteArray::fromRawData(text.constData(), before), count, false);
            text.remove(0, before);
            count = 0;
        }
        ++count;
    }
    page(text, count, true);
}

void cEventLogServer::SendEventList(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                                    UWORD DestinationMethod)
{
    if (!IsValidAddress(ConnectionId, DestinationHandle))
        return;
    cMessagesPollLocker lock;
    ForEachPage(EventList, [&](const QByteArray& text, UWORD count, bool last) {
        mSendMessage.SetLength(UWORD(text.size() + kPageHeaderBytes + 1));
        mSendMessage.SetDataBufferUBYTE(last ? 1 : 0, 0);
        mSendMessage.SetDataBufferUWORD(count, 1);
        mSendMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(text.constData()), text.size(),
                                        kPageHeaderBytes);
        mSendMessage.SetDataBufferUBYTE(0, kPageHeaderBytes + text.size());
        mSendMessage.mConnectionId = ConnectionId;
        mSendMessage.mDestination = DestinationHandle;
        mSendMessage.mSource = GetHandle();
        mSendMessage.mMethod = DestinationMethod;
        SyscallSendMessage(mSendMessage);
    });
}

void cEventLogServer::InformEmpty(UWORD parameter)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(parameter, 0);
    InformOtherObjects(mMessage);
}

void cEventLogServer::LogsCleared()
{
    InformEmpty(kLogsClearedParameter);
}

void cEventLogServer::LogsCopied(bool)
{
    InformEmpty(kLogsCopiedParameter);
}

void cEventLogServer::LogsArchived(bool Success)
{
    UWORD connectionId = kInvalidAddress;
    UWORD handle = kInvalidAddress;
    {
        std::lock_guard<std::mutex> lock(mArchiveMutex);
        connectionId = mArchiveConnectionId;
        handle = mArchiveHandle;
        mArchiveConnectionId = kInvalidAddress;
        mArchiveHandle = kInvalidAddress;
    }
    if (!IsValidAddress(connectionId, handle))
        DebugErrTrace(TRACE_HERE, "Invalid reply destination for event log archive");
    else
        SendArchive(connectionId, handle, Success);
    if (QFile::exists(mArchiveTempFilePath) && !QFile::remove(mArchiveTempFilePath))
        DebugErrTrace(TRACE_HERE, "Unable to remove event logs temp file");
}

void cEventLogServer::SendArchive(UWORD connectionId, UWORD handle, bool archived)
{
    cMessagesPollLocker lock;
    mSendMessage.mConnectionId = connectionId;
    mSendMessage.mDestination = handle;
    mSendMessage.mSource = GetHandle();
    QFile archive(mArchiveTempFilePath);
    if (!archived || !archive.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Cannot open logs export file");
        mSendMessage.SetLength(0);
        mSendMessage.mMethod = kNoArchiveParameter;
        SyscallSendMessage(mSendMessage);
        return;
    }
    qint64 remaining = archive.size();
    QByteArray chunk(kMaximumPageBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = archive.read(chunk.data(), kMaximumPageBytes);
        if (read <= 0) {
            if (remaining != 0)
                DebugErrTrace(TRACE_HERE, "Expected more bytes");
            return;
        }
        remaining = qMax<qint64>(0, remaining - read);
        mSendMessage.SetLength(UWORD(read + 4));
        mSendMessage.SetDataBufferULONG(ULONG(remaining), 0);
        mSendMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(chunk.constData()), int(read), 4);
        mSendMessage.mMethod = kArchiveChunkParameter;
        SyscallSendMessage(mSendMessage);
        if (remaining == 0) {
            if (!archive.atEnd())
                DebugErrTrace(TRACE_HERE, "No bytes remaining but not at end of file");
            return;
        }
    }
}

#include "moc_EventLogServer.cpp"
