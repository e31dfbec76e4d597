#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/PartialRecallFlagFile.h"
#include "QRVEditor/FileLocations.h"

#include <QFile>

#include <algorithm>

namespace {

// Requests to the manager.
constexpr UWORD kRequestShowLists = 0x100;
constexpr UWORD kRequestAdd = 0x101;
constexpr UWORD kRequestRecall = 0x102;
constexpr UWORD kRequestDelete = 0x103;
constexpr UWORD kRequestRename = 0x104;
constexpr UWORD kRequestCopy = 0x105;
constexpr UWORD kRequestDiskSpace = 0x106;

// The manager's answers.
constexpr UWORD kArchiveResult = 0x107;
constexpr UWORD kRecallResult = 0x109;
constexpr UWORD kDeleteResult = 0x10A;
constexpr UWORD kRenameResult = 0x10B;
constexpr UWORD kCopyResult = 0x10C;
constexpr UWORD kDiskSpaceResult = 0x10D;

// The manager's parameters, linked to the same ones here.
constexpr UWORD kShowsCleared = 0x1000;
constexpr UWORD kShowAdded = 0x1001;
constexpr UWORD kShowRemoved = 0x1002;
constexpr UWORD kShowArchived = 0x1003;
constexpr UWORD kShowRecalled = 0x1004;
// The result the last show is told with when a show a person stored became it.
constexpr UBYTE kLastShowStored = 2;
constexpr UWORD kArchiveProgress = 0x1007;
constexpr UWORD kRestoreProgress = 0x1008;
constexpr UWORD kLinkedParameters[] = {kShowsCleared, kShowAdded,       kShowRemoved,    kShowArchived,
                                       kShowRecalled, kArchiveProgress, kRestoreProgress};

bool SortsBefore(const sShowKey& first, const sShowKey& second)
{
    return sShowKey::CaseInsensitiveShowCompare(first, second);
}

} // namespace

cShowManagerClient::cShowManagerClient(const QString& surfaceHostName, QObject* parent,
                                       const QString& partialRecallFilePath)
    : QObject(parent)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mFileManager(surfaceHostName, kFileManagerName, mFileManagerHandle, mFileManagerConnectionId)
    , mPartialRecallFilePath(partialRecallFilePath.isEmpty() ? cFileLocations::PartialRecallFilePath()
                                                             : partialRecallFilePath)
{
    // The show lists and the progress are the file manager's: a peer's would show shows that
    // are not there.
    for (UWORD parameter : kLinkedParameters)
        FollowLinkedSources(parameter);
    CreateAssignments();
    SeekObject(mFileManager.Path());
    InitialisePartialRecall();
}

void cShowManagerClient::InitialisePartialRecall()
{
    mPartialRecallOn = false;
    if (QFile::exists(mPartialRecallFilePath))
        ReadPartialRecall();
    else
        WritePartialRecall();
}

void cShowManagerClient::ReadPartialRecall()
{
    mPartialRecallOn = PartialRecallFlagFile::Read(mPartialRecallFilePath);
}

void cShowManagerClient::WritePartialRecall()
{
    PartialRecallFlagFile::Write(mPartialRecallFilePath, mPartialRecallOn);
}

void cShowManagerClient::CreateAssignments()
{
    for (UWORD parameter : kLinkedParameters)
        CreateAssignmentsUtility(mFileManager.Path(), parameter, GetName(), parameter, false, 0, 0);
}

cShowManagerClient::~cShowManagerClient()
{
    Unregister();
}

void cShowManagerClient::CreateShow(sShowKey key)
{
    Queue(sTransmitTask(SMC_TASK_ADD, key, false, false));
}

void cShowManagerClient::RecallShow(sShowKey key, bool legacy, bool partial)
{
    Queue(sTransmitTask(SMC_TASK_RECALL, key, legacy, partial));
}

void cShowManagerClient::DeleteShow(sShowKey key)
{
    Queue(sTransmitTask(SMC_TASK_DELETE, key, false, false));
}

void cShowManagerClient::RenameShow(sShowKey key, QString newName)
{
    Queue(sTransmitTask(key, newName));
}

void cShowManagerClient::CopyShow(sShowKey key)
{
    Queue(sTransmitTask(SMC_TASK_COPY, key, false, false));
}

void cShowManagerClient::Queue(const sTransmitTask& task)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
        mTransmitTasks.append(task);
        mTasksPending = true;
    }
    // Requests are queued from the GUI thread, without the messages-poll lock.
    WakeForTicksFromAnyThread();
}

// Its ticks start a lookup again after a failed one and send the queued requests once the
// manager is found; with neither to do it rests, and a request or a lookup's answer wakes it.
void cShowManagerClient::ActionTick()
{
    if (mFileManager.TakeSeekAgain())
        SeekObject(mFileManager.Path());
    // Queued requests wait for the manager.
    if (!mTasksPending || !IsFileManagerFound()) {
        RestFromTicks();
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
    mTasksPending = false;
    while (!mTransmitTasks.isEmpty()) {
        const sTransmitTask task = mTransmitTasks.takeFirst();
        if (BuildRequest(task, mMessage) && SendToFileManager(mMessage))
            NoteSent(task);
    }
}

void cShowManagerClient::NoteSent(const sTransmitTask& task)
{
    if (task.mTask == SMC_TASK_ADD)
        mShowLastSentToStore = task.mKey;
    else if (task.mTask == SMC_TASK_COPY)
        mShowLastSentToCopy = task.mKey;
}

sShowKey cShowManagerClient::GetShowLastSentToStore() const
{
    std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
    return mShowLastSentToStore;
}

sShowKey cShowManagerClient::GetShowLastSentToCopy() const
{
    std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
    return mShowLastSentToCopy;
}

bool cShowManagerClient::BuildRequest(const sTransmitTask& task, cKVNetMessage& message)
{
    switch (task.mTask) {
    case SMC_TASK_ADD:
        task.mKey.PutShowKeyInMessage(message, kRequestAdd);
        return true;
    case SMC_TASK_RECALL:
        task.mKey.PutShowKeyInMessage(message, kRequestRecall, task.mLegacy, task.mPartial);
        return true;
    case SMC_TASK_DELETE:
        task.mKey.PutShowKeyInMessage(message, kRequestDelete);
        return true;
    case SMC_TASK_RENAME:
        task.mKey.PutShowKeyInMessage(message, kRequestRename, task.mNewName);
        return true;
    case SMC_TASK_COPY:
        task.mKey.PutShowKeyInMessage(message, kRequestCopy);
        return true;
    case SMC_TASK_NONE:
        break;
    }
    return false;
}

bool cShowManagerClient::SendToFileManager(cKVNetMessage& message)
{
    if (!mFileManager.Address(message, GetHandle())) {
        DebugErrTrace(TRACE_HERE, "Show request 0x%X dropped: \"%s\" not found", unsigned(message.mMethod),
                      mFileManager.Path());
        return false;
    }
    SyscallSendMessage(message);
    return true;
}

void cShowManagerClient::SendNow(const sTransmitTask& task)
{
    // The object's own message belongs to the tick.
    cKVNetMessage message(sShowKey::kRenameMessageLength);
    std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
    if (BuildRequest(task, message) && SendToFileManager(message))
        NoteSent(task);
}

void cShowManagerClient::SendDiskSpaceQuery()
{
    cKVNetMessage message(0);
    message.mMethod = kRequestDiskSpace;
    SendToFileManager(message);
}

void cShowManagerClient::SendDeleteTask(const sShowKey& key)
{
    SendNow(sTransmitTask(SMC_TASK_DELETE, key, false, false));
}

void cShowManagerClient::SendAddTask(const sShowKey& key)
{
    SendNow(sTransmitTask(SMC_TASK_ADD, key, false, false));
}

void cShowManagerClient::SendRenameTask(const sShowKey& key, const QString& newName)
{
    SendNow(sTransmitTask(key, newName));
}

void cShowManagerClient::SendCopyTask(const sShowKey& key)
{
    SendNow(sTransmitTask(SMC_TASK_COPY, key, false, false));
}

void cShowManagerClient::SendRecallTask(const sShowKey& key, bool legacy, bool partial)
{
    SendNow(sTransmitTask(SMC_TASK_RECALL, key, legacy, partial));
}

void cShowManagerClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    // Found after a failed lookup: the links were given up with the missing manager.
    if (mFileManager.Found(connectionId, handle))
        CreateAssignments();
    // A failed lookup asks for another on the next tick; a found manager takes the waiting requests.
    WakeForTicks();
    if (!mFileManager.IsFound())
        return;
    // It answers the request below on the lists' parameters.
    FollowFoundObject(connectionId, handle);
    // Asks for every show list, one report per show.
    mMessage.SetLength(0);
    mMessage.mMethod = kRequestShowLists;
    SendToFileManager(mMessage);
}

void cShowManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case kArchiveResult:
    case kRecallResult:
    case kDeleteResult:
    case kRenameResult:
    case kCopyResult:
    case kDiskSpaceResult:
        EmitResult(message);
        return;
    case kShowsCleared:
        ClearLocation(message);
        return;
    case kShowAdded:
        AddShow(message);
        return;
    case kShowRemoved:
        RemoveShow(message);
        return;
    case kShowArchived:
        if (CheckParameterPayloadLength(*this, message, 1))
            Q_EMIT ShowArchived(message.GetDataBufferUBYTE(0));
        return;
    case kShowRecalled:
        ReceiveRecallComplete(message);
        return;
    case kArchiveProgress:
        if (CheckParameterPayloadLength(*this, message, 1))
            Q_EMIT ArchiveProgressUpdated(message.GetDataBufferUBYTE(0));
        return;
    case kRestoreProgress:
        if (CheckParameterPayloadLength(*this, message, 1))
            Q_EMIT RestoreProgressUpdated(message.GetDataBufferUBYTE(0));
        return;
    default:
        cSeekObject::EntrypointMessage(message);
    }
}

void cShowManagerClient::EmitResult(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Show result 0x%X without a result byte", unsigned(message.mMethod));
        return;
    }
    const UBYTE result = message.GetDataBufferUBYTE(0);
    switch (message.mMethod) {
    case kArchiveResult:
        Q_EMIT ShowArchiveResultRecieved(result);
        break;
    case kRecallResult:
        Q_EMIT ShowRecallResultRecieved(result);
        break;
    case kDeleteResult:
        Q_EMIT ShowDeleteResultRecieved(result);
        break;
    case kRenameResult:
        Q_EMIT ShowRenameResultRecieved(result);
        break;
    case kCopyResult:
        Q_EMIT ShowCopyResultRecieved(result);
        break;
    default:
        Q_EMIT QueryShowSpaceResponseReceived(result == 1);
        break;
    }
}

QList<sShowKey>* cShowManagerClient::ListOf(eShowLocation location)
{
    switch (location) {
    case SHOW_LOCATION_FACTORY:
        return &mFactoryShows;
    case SHOW_LOCATION_USER:
        return &mUserShows;
    case SHOW_LOCATION_USB:
        return &mUSBShows;
    case SHOW_LOCATION_INTERNAL:
        return &mInternalShows;
    case SHOW_LOCATION_INVALID:
        break;
    }
    return nullptr;
}

const QList<sShowKey>* cShowManagerClient::GetShowsList(eShowLocation location) const
{
    return const_cast<cShowManagerClient*>(this)->ListOf(location);
}

void cShowManagerClient::GetShows(QList<sShowKey>& shows, eShowLocation location) const
{
    std::lock_guard<std::recursive_mutex> lock(mShowListMutex);
    if (const QList<sShowKey>* list = GetShowsList(location))
        shows.append(*list);
}

QString cShowManagerClient::GetLastShowRecalled() const
{
    std::lock_guard<std::recursive_mutex> lock(mShowListMutex);
    return mLastShowRecalled;
}

void cShowManagerClient::ClearLocation(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const eShowLocation location = eShowLocation(message.GetDataBufferUBYTE(0));
    std::lock_guard<std::recursive_mutex> lock(mShowListMutex);
    QList<sShowKey>* list = ListOf(location);
    if (list == nullptr)
        return;
    list->clear();
    Q_EMIT ShowsChanged(location);
}

void cShowManagerClient::AddShow(const cKVNetMessage& message)
{
    sShowKey key;
    if (!key.GetShowKeyFromMessage(message))
        return;
    std::lock_guard<std::recursive_mutex> lock(mShowListMutex);
    QList<sShowKey>* list = ListOf(key.mLocation);
    if (list == nullptr || list->contains(key))
        return;
    list->append(key);
    std::stable_sort(list->begin(), list->end(), SortsBefore);
    Q_EMIT ShowsChanged(key.mLocation);
}

void cShowManagerClient::RemoveShow(const cKVNetMessage& message)
{
    sShowKey key;
    if (!key.GetShowKeyFromMessage(message))
        return;
    std::lock_guard<std::recursive_mutex> lock(mShowListMutex);
    QList<sShowKey>* list = ListOf(key.mLocation);
    if (list == nullptr)
        return;
    list->removeAll(key);
    Q_EMIT ShowsChanged(key.mLocation);
}

void cShowManagerClient::ReceiveRecallComplete(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    QByteArray name;
    int offset = 1;
    for (; offset < message.GetLength(); ++offset) {
        const UBYTE byte = message.GetDataBufferUBYTE(offset);
        if (byte == 0)
            break;
        name.append(char(byte));
    }
    if (offset == message.GetLength()) {
        DebugErrTrace(TRACE_HERE, "Show recall report refused: the show name is not terminated");
        return;
    }
    // As UTF-8, this system's 8-bit encoding that the show keys travel in: read as Latin-1, the
    // last show's name would not match its key in the lists when it has an accent.
    const QString showName = QString::fromUtf8(name);
    {
        std::lock_guard<std::recursive_mutex> lock(mShowListMutex);
        mLastShowRecalled = showName;
    }
    Q_EMIT ShowRecalled(showName);
    // A show stored and so become the last show ends no recall.
    if (message.GetDataBufferUBYTE(0) != kLastShowStored)
        Q_EMIT ShowRecallComplete(message.GetDataBufferUBYTE(0));
}

void cShowManagerClient::UpdatePartialRecallEnabled(bool enabled)
{
    mPartialRecallOn = enabled;
    WritePartialRecall();
}

#include "moc_ShowManagerClient.cpp"
