#include "QRVCommon/TouchScreen/EventLogs/EventLogClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/EventLog/EventLogText.h"

#include <QFile>
#include <QStringList>

#include <cstring>

namespace {
constexpr int kListHeaderBytes = 3;
constexpr int kArchiveHeaderBytes = 4;

// The NUL-terminated text at the offset, or false when the message ends before its NUL.
bool ReadTerminatedText(const cKVNetMessage& message, int offset, QByteArray& text)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    const int length = message.GetLength();
    if (bytes == nullptr || offset >= length)
        return false;
    const void* end = std::memchr(bytes + offset, 0, size_t(length - offset));
    if (end == nullptr)
        return false;
    text = QByteArray(reinterpret_cast<const char*>(bytes + offset),
                      int(static_cast<const UBYTE*>(end) - (bytes + offset)));
    return true;
}
} // namespace

cEventLogClient::cEventLogClient(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, kNumberOfParameters, false, false)
{
    RegisterEventLogMetaTypes();
    connect(this, &cEventLogClient::EventLogPartReceived, this, &cEventLogClient::EventLogPartReceivedSlot);
    mArchiveTimer.setSingleShot(true);
    mArchiveTimer.setInterval(kDefaultArchiveTimeoutMs);
    connect(&mArchiveTimer, &QTimer::timeout, this, &cEventLogClient::ArchiveTimedOut);
    connect(this, &cEventLogClient::NoArchiveReceived, this, &cEventLogClient::NoArchiveReceivedSlot);
}

cEventLogClient::~cEventLogClient()
{
    Unregister();
}

bool cEventLogClient::ReadListPart(const cKVNetMessage& message, bool& lastPart, QList<sTraceEvent>& events)
{
    QByteArray text;
    if (message.GetLength() < kListHeaderBytes + 1 || !ReadTerminatedText(message, kListHeaderBytes, text)) {
        DebugErrTrace(TRACE_HERE, "Event log list part of %d bytes is short or unterminated", message.GetLength());
        return false;
    }
    const int count = message.GetDataBufferUWORD(1);
    const QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    if (count > lines.size()) {
        DebugErrTrace(TRACE_HERE, "Event log list part claims %d events but holds %d", count, int(lines.size()));
        return false;
    }
    lastPart = message.GetDataBufferUBYTE(0) != 0;
    events.reserve(count);
    for (int line = 0; line < count; ++line) {
        sTraceEvent event;
        ParseEventLine(lines.at(line), event);
        events.append(event);
    }
    return true;
}

void cEventLogClient::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kNewEventParameter: {
        QByteArray text;
        if (!ReadTerminatedText(message, 0, text)) {
            DebugErrTrace(TRACE_HERE, "Event of %d bytes is unterminated", message.GetLength());
            return;
        }
        const QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
        sTraceEvent event;
        ParseEventLine(lines.isEmpty() ? QString() : lines.first(), event);
        Q_EMIT EventOccurred(event);
        return;
    }
    case kRecentListParameter:
    case kHistoricListParameter: {
        const bool recent = message.mMethod == kRecentListParameter;
        bool& complete = recent ? mRecentListComplete : mHistoricListComplete;
        if (complete)
            return;
        bool lastPart = false;
        QList<sTraceEvent> events;
        if (!ReadListPart(message, lastPart, events))
            return;
        complete = lastPart;
        if (recent)
            Q_EMIT RecentEventsOccurred(events, lastPart);
        else
            Q_EMIT HistoricEventsOccurred(events, lastPart);
        return;
    }
    case kLogsClearedParameter:
        Q_EMIT EventLogsCleared();
        return;
    case kLogsCopiedParameter:
        Q_EMIT EventLogsCopied();
        return;
    case kArchivePartParameter: {
        if (message.GetLength() < kArchiveHeaderBytes) {
            DebugErrTrace(TRACE_HERE, "Event log archive part of %d bytes is short", message.GetLength());
            return;
        }
        if (!MayHandOnPart(message.GetLength() - kArchiveHeaderBytes))
            return;
        const UBYTE* bytes = message.GetDataBufferPointer();
        Q_EMIT EventLogPartReceived(message.GetDataBufferULONG(0),
                                    QByteArray(reinterpret_cast<const char*>(bytes + kArchiveHeaderBytes),
                                               message.GetLength() - kArchiveHeaderBytes));
        return;
    }
    case kNoArchiveParameter:
        Q_EMIT NoArchiveReceived();
        return;
    default:
        // What the client sends comes back over the two-way links; it asks nothing.
        if (IsOwnParameter(message.mMethod))
            return;
        cNetObject::EntrypointMessage(message);
    }
}

void cEventLogClient::QueueLink(const char* serverPath, UWORD parameter, bool toServer, bool sync, bool bidirectional)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr || serverPath == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: cannot link to a server without a system builder", GetName());
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = parameter;
    command.mDestParam = parameter;
    command.SetSourcePath(toServer ? GetName() : serverPath);
    command.SetDestinationPath(toServer ? serverPath : GetName());
    command.mSync = sync ? 1 : 0;
    builder->AddLinkCommandToList(command, bidirectional);
}

void cEventLogClient::LinkToServer(const char* serverPath, bool historic, bool copyControls)
{
    QueueLink(serverPath, kRecentListParameter, false, true, true);
    QueueLink(serverPath, kNewEventParameter, false, false, true);
    QueueLink(serverPath, kLogsClearedParameter, false, false, false);
    QueueLink(serverPath, kRemoveAllParameter, true, false, false);
    if (historic)
        LinkHistoric(serverPath);
    if (copyControls)
        LinkCopyControls(serverPath);
}

void cEventLogClient::LinkHistoric(const char* serverPath)
{
    QueueLink(serverPath, kHistoricListParameter, false, true, true);
}

void cEventLogClient::LinkCopyControls(const char* serverPath)
{
    QueueLink(serverPath, kLogsCopiedParameter, false, false, false);
    QueueLink(serverPath, kCopyParameter, true, false, false);
}

void cEventLogClient::SendRequest(UWORD method)
{
    cMessagesPollLocker lock;
    PrepareOwnParameterMessage(method, 0);
    InformOtherObjects(mMessage);
}

void cEventLogClient::RemoveAllEvents()
{
    SendRequest(kRemoveAllParameter);
}

void cEventLogClient::SafeCopyEvents()
{
    SendRequest(kCopyParameter);
}

void cEventLogClient::GetEventLogs(const QString& filePath)
{
    mArchiveFilePath = filePath;
    mArchiveExpected = true;
    mFirstArchivePart = true;
    mArchiveError = false;
    mUnexpectedTraced = false;
    mArchiveBytes = 0;
    mArchiveParts = 0;
    mLastBytesToCome = 0;
    mHandedOnBytes = 0;
    mHandedOnParts = 0;
    mUnexpectedHandedOn = false;
    mArchiveOpen = true;
    mArchiveTimer.start();
    SendRequest(kGetArchiveParameter);
}

bool cEventLogClient::MayHandOnPart(int bytes)
{
    // The part that passes a bound is still handed on: the main thread refuses the archive. Of
    // parts nobody asked for, one is handed on, to be traced.
    if (!mArchiveOpen.load())
        return !mUnexpectedHandedOn.exchange(true);
    const qint64 before = mHandedOnBytes.fetch_add(bytes);
    const int parts = mHandedOnParts.fetch_add(1);
    return before <= kMaximumArchiveBytes && parts <= kMaximumArchiveParts;
}

void cEventLogClient::RefuseArchive(const char* reason)
{
    DebugErrTrace(TRACE_HERE, "Event log archive %s refused: %s", qPrintable(mArchiveFilePath), reason);
    CloseArchive(true);
    // The rest of a refused archive is dropped without a word.
    mUnexpectedTraced = true;
    mUnexpectedHandedOn = true;
    Q_EMIT EventLogsReceived(false);
}

void cEventLogClient::CloseArchive(bool removeFile)
{
    mArchiveTimer.stop();
    mArchiveExpected = false;
    mArchiveOpen = false;
    mUnexpectedTraced = false;
    mUnexpectedHandedOn = false;
    if (removeFile && QFile::exists(mArchiveFilePath) && !QFile::remove(mArchiveFilePath))
        DebugErrTrace(TRACE_HERE, "Unable to remove event log temp file");
}

void cEventLogClient::NoArchiveReceivedSlot()
{
    if (mArchiveExpected)
        CloseArchive(true);
    Q_EMIT EventLogsReceived(false);
}

void cEventLogClient::ArchiveTimedOut()
{
    if (mArchiveExpected)
        RefuseArchive("it did not arrive in time");
}

void cEventLogClient::EventLogPartReceivedSlot(quint32 BytesToCome, QByteArray Bytes)
{
    if (!mArchiveExpected) {
        if (!mUnexpectedTraced)
            DebugErrTrace(TRACE_HERE, "Received unexpected event log data");
        mUnexpectedTraced = true;
        return;
    }
    mArchiveBytes += Bytes.size();
    ++mArchiveParts;
    if (mArchiveParts > kMaximumArchiveParts) {
        RefuseArchive("it comes in more parts than any log");
        return;
    }
    if (mArchiveBytes > kMaximumArchiveBytes || qint64(BytesToCome) > kMaximumArchiveBytes - mArchiveBytes) {
        RefuseArchive("it is larger than any log");
        return;
    }
    if (!mFirstArchivePart && BytesToCome >= mLastBytesToCome) {
        RefuseArchive("its bytes still to come do not shrink");
        return;
    }
    mLastBytesToCome = BytesToCome;
    QFile file(mArchiveFilePath);
    if (mFirstArchivePart) {
        mFirstArchivePart = false;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            DebugErrTrace(TRACE_HERE, "Unable to open event log temp file");
            mArchiveError = true;
        }
    } else if (!mArchiveError && !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        mArchiveError = true;
    }
    if (!mArchiveError && file.write(Bytes) != Bytes.size())
        mArchiveError = true;
    file.close();
    if (BytesToCome == 0) {
        CloseArchive(mArchiveError);
        Q_EMIT EventLogsReceived(!mArchiveError);
    }
}

#include "moc_EventLogClient.cpp"
