#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <QByteArray>

#include <algorithm>

namespace {

constexpr UWORD kRequestFactory = 0x100;
constexpr UWORD kRequestUser = 0x101;
constexpr UWORD kRequestUSB = 0x102;
constexpr UWORD kFactoryRecord = 0x103;
// A change of this client's that the file manager could not store: what puts the cache back as
// it was, then the word that it was not stored.
constexpr UWORD kNotStored = 0x105;
constexpr UWORD kPutBack = 0x106;
constexpr UWORD kTakenBack = 0x107;
constexpr UWORD kRenamedBack = 0x108;
constexpr UWORD kUserCleared = 0x1000;
constexpr UWORD kUserDeleted = 0x1001;
constexpr UWORD kUserAdded = 0x1002;
constexpr UWORD kUserUpdated = 0x1003;
constexpr UWORD kUSBCleared = 0x1005;
constexpr UWORD kUSBDeleted = 0x1006;
constexpr UWORD kUSBAdded = 0x1007;
constexpr UWORD kUSBUpdated = 0x1008;

constexpr int kDeleteLength = 21;
constexpr int kNewNameOffset = 21;
constexpr int kNewLocationOffset = 40;
constexpr int kUpdateLength = cLibraryData::kUpdateMessageLength;

bool IsKnownLocation(int location)
{
    return location >= LIBRARY_LOCATION_FACTORY && location <= LIBRARY_LOCATION_USB;
}

// A name field of the wire: the name cut to 18 bytes and its NUL, in 19 bytes.
void PutName(cKVNetMessage& message, const QString& name, int offset)
{
    const QByteArray bytes = cLibraryData::MessageName(name);
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(bytes.constData()), bytes.size(), offset);
    for (int i = bytes.size(); i < cLibraryData::kLocationOffset; ++i)
        message.SetDataBufferUBYTE(0, offset + i);
}

// A delete or rename request of that length, the key in its first 21 bytes.
void PutKey(cKVNetMessage& message, UWORD method, UWORD length, const sLibraryKey& key)
{
    message.mMethod = method;
    message.SetLength(length);
    PutName(message, key.mName, 0);
    message.SetDataBufferUBYTE(UBYTE(key.mLocation), cLibraryData::kLocationOffset);
    message.SetDataBufferUBYTE(UBYTE(key.mType), cLibraryData::kTypeOffset);
}

} // namespace

cLibraryManagerClient::cLibraryManagerClient(const QString& surfaceHostName, QObject* parent)
    : QObject(parent)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mFileManagerPath(surfaceHostName + QLatin1String(kFileManagerName))
{
    // The forms on the GUI thread get the signal queued from the syscall thread.
    qRegisterMetaType<eLibraryLocation>("eLibraryLocation");
    // The lists are the file manager's.
    for (UWORD parameter : {kUserCleared, kUserDeleted, kUserAdded, kUserUpdated, kUSBCleared, kUSBDeleted, kUSBAdded,
                            kUSBUpdated})
        FollowLinkedSources(parameter);
    CreateAssignments();
    // Then the file manager is looked up. No other lookup of this object can be out yet; later
    // ones (the store and recall targets, a file manager looked for again) start on the tick.
    mFileManagerSeekStarted = true;
    SeekObject(mFileManagerPath.toLocal8Bit().constData());
}

cLibraryManagerClient::~cLibraryManagerClient()
{
    // First, so that no answer reaches the object while its lists go.
    Unregister();
}

void cLibraryManagerClient::CreateAssignments()
{
    const QByteArray path = mFileManagerPath.toLocal8Bit();
    for (UWORD parameter : {kUserCleared, kUSBCleared})
        CreateAssignmentsUtility(path.constData(), parameter, GetName(), parameter, false, 0, 0);
    for (UWORD parameter : {kUserDeleted, kUserAdded, kUserUpdated, kUSBDeleted, kUSBAdded, kUSBUpdated})
        CreateAssignmentsUtility(path.constData(), parameter, GetName(), parameter, true, 0, 0);
}

void cLibraryManagerClient::TraceNotFound(const sLibraryKey& key)
{
    DebugErrTrace(TRACE_HERE, "Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(key.mName),
                  int(key.mLocation), qPrintable(key.GetTypeAlias(false)));
}

void cLibraryManagerClient::TraceNotUnique(const sLibraryKey& key)
{
    DebugErrTrace(TRACE_HERE, "Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(key.mName),
                  int(key.mLocation), qPrintable(key.GetTypeAlias(false)));
}

cLibraryManagerClient::tLibraries* cLibraryManagerClient::ListOf(int location)
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY: return &mFactoryLibraries;
    case LIBRARY_LOCATION_USER: return &mUserLibraries;
    case LIBRARY_LOCATION_USB: return &mUSBLibraries;
    default: return nullptr;
    }
}

const cLibraryManagerClient::tLibraries* cLibraryManagerClient::ListOf(int location) const
{
    return const_cast<cLibraryManagerClient*>(this)->ListOf(location);
}

const cLibraryManagerClient::tLibraries* cLibraryManagerClient::GetLibrariesList(eLibraryLocation location) const
{
    return ListOf(location);
}

cLibraryData* cLibraryManagerClient::Find(const sLibraryKey& key) const
{
    const tLibraries* list = ListOf(key.mLocation);
    if (list == nullptr)
        return nullptr;
    for (const std::unique_ptr<cLibraryData>& library : *list) {
        if (library->GetKey() == key)
            return library.get();
    }
    return nullptr;
}

std::unique_ptr<cLibraryData> cLibraryManagerClient::Take(const sLibraryKey& key)
{
    tLibraries* list = ListOf(key.mLocation);
    if (list == nullptr)
        return nullptr;
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&](const std::unique_ptr<cLibraryData>& library) { return library->GetKey() == key; });
    if (found == list->end())
        return nullptr;
    std::unique_ptr<cLibraryData> library = std::move(*found);
    list->erase(found);
    return library;
}

void cLibraryManagerClient::GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location) const
{
    tLock lock(mMutex);
    if (const tLibraries* list = ListOf(location)) {
        keys.reserve(keys.size() + int(list->size()));
        for (const std::unique_ptr<cLibraryData>& library : *list)
            keys.append(library->GetKey());
    }
}

void cLibraryManagerClient::GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location, eLibraryType type) const
{
    tLock lock(mMutex);
    if (const tLibraries* list = ListOf(location)) {
        for (const std::unique_ptr<cLibraryData>& library : *list) {
            if (library->GetKey().mType == type)
                keys.append(library->GetKey());
        }
    }
}

QList<QList<UBYTE>> cLibraryManagerClient::GetCopyOfLibraryDataList(const sLibraryKey& key) const
{
    tLock lock(mMutex);
    if (const cLibraryData* library = Find(key))
        return library->GetAllLibraryData();
    TraceNotFound(key);
    return {};
}

cLibraryData* cLibraryManagerClient::GetLibraryData(const sLibraryKey& key) const
{
    tLock lock(mMutex);
    return Find(key);
}

bool cLibraryManagerClient::GetLocalLibraryMemoryFree() const
{
    tLock lock(mMutex);
    return mUserLibraries.size() < size_t(kMaximumUserLibraries);
}

bool cLibraryManagerClient::CheckLibraryIsUnique(const sLibraryKey& key) const
{
    tLock lock(mMutex);
    return Find(key) == nullptr;
}

bool cLibraryManagerClient::AddLibrary(std::unique_ptr<cLibraryData>& library)
{
    tLock lock(mMutex);
    tLibraries* list = ListOf(library->GetKey().mLocation);
    if (list == nullptr || Find(library->GetKey()) != nullptr)
        return false;
    list->push_back(std::move(library));
    return true;
}

void cLibraryManagerClient::DeleteLibrary(const sLibraryKey& key)
{
    tLock lock(mMutex);
    if (!Take(key)) {
        TraceNotFound(key);
        return;
    }
    SendDeleteLibraryMessage(key);
    Q_EMIT LibraryChangedSignal(key.mLocation);
}

cLibraryManagerClient::eLibraryCopyResult cLibraryManagerClient::CopyLibrary(const sLibraryKey& key,
                                                                            eLibraryLocation location)
{
    tLock lock(mMutex);
    const cLibraryData* source = Find(key);
    if (source == nullptr) {
        TraceNotFound(key);
        return LMC_COPY_NOT_FOUND;
    }
    const sLibraryKey target(key.mName, location, key.mType);
    if (!CheckLibraryIsUnique(target) || ListOf(location) == nullptr)
        return LMC_COPY_NOT_UNIQUE;
    auto copy = std::make_unique<cLibraryData>(target);
    copy->AddAllLibraryData(source->GetAllLibraryData());
    AddLibrary(copy);
    SendAddLibraryMessage(target);
    Q_EMIT LibraryChangedSignal(location);
    return LMC_COPY_OK;
}

cLibraryManagerClient::eLibraryCopyResult cLibraryManagerClient::ReNameLibrary(const sLibraryKey& key,
                                                                              const QString& newName)
{
    tLock lock(mMutex);
    cLibraryData* library = Find(key);
    if (library == nullptr)
        return LMC_COPY_NOT_FOUND;
    const sLibraryKey newKey(newName, key.mLocation, key.mType);
    if (!CheckLibraryIsUnique(newKey))
        return LMC_COPY_NOT_UNIQUE;
    library->UpdateKey(newName, key.mLocation);
    SendUpdateLibraryMessage(key, newKey);
    Q_EMIT LibraryChangedSignal(key.mLocation);
    return LMC_COPY_OK;
}

void cLibraryManagerClient::RemoveLibrariesByLocation(eLibraryLocation location)
{
    tLock lock(mMutex);
    if (tLibraries* list = ListOf(location))
        list->clear();
    Q_EMIT LibraryChangedSignal(location);
}

void cLibraryManagerClient::QueueTask(eTransmitTask task, const sLibraryKey& key, const sLibraryKey& newKey)
{
    {
        tLock lock(mMutex);
        mTransmitTasks.push_back(sTransmitTask{task, key, newKey});
        mTransmitPending = true;
    }
    // Tasks are queued from the GUI thread, without the messages-poll lock.
    WakeForTicksFromAnyThread();
}

void cLibraryManagerClient::SendDeleteLibraryMessage(const sLibraryKey& key)
{
    QueueTask(LMC_TASK_DELETE, key);
}

void cLibraryManagerClient::SendAddLibraryMessage(const sLibraryKey& key)
{
    QueueTask(LMC_TASK_ADD, key);
}

void cLibraryManagerClient::SendUpdateLibraryMessage(const sLibraryKey& oldKey, const sLibraryKey& newKey)
{
    QueueTask(LMC_TASK_UPDATE, oldKey, newKey);
}

void cLibraryManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case kFactoryRecord:
    case kUserAdded:
    case kUSBAdded:
    case kPutBack:
        AddLibrary(static_cast<const cKVNetMessage&>(message));
        break;
    case kUserCleared:
        RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
        break;
    case kUSBCleared:
        RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
        break;
    case kUserDeleted:
    case kUSBDeleted:
    case kTakenBack:
        DeleteLibrary(static_cast<const cKVNetMessage&>(message));
        break;
    case kUserUpdated:
    case kUSBUpdated:
    case kRenamedBack:
        UpdateLibrary(static_cast<const cKVNetMessage&>(message));
        break;
    case kNotStored: {
        sLibraryKey key;
        if (cLibraryData::GetKeyFromMessage(message, key))
            Q_EMIT LibraryNotStored(key.mName, int(key.mType));
        break;
    }
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        HandleReply(message);
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}

void cLibraryManagerClient::AddLibrary(const cKVNetMessage& message)
{
    sLibraryKey key;
    QList<QList<UBYTE>> data;
    if (!cLibraryData::GetKeyFromMessage(message, key) || !cLibraryData::GetDataFromMessage(message, data))
        return;
    if (!IsKnownLocation(key.mLocation)) {
        DebugErrTrace(TRACE_HERE, "Library record for location %d refused", int(key.mLocation));
        return;
    }
    tLock lock(mMutex);
    if (cLibraryData* cached = Find(key)) {
        cached->AddAllLibraryData(data);
        Q_EMIT LibraryChangedSignal(key.mLocation);
        return;
    }
    auto library = std::make_unique<cLibraryData>(key);
    library->AddAllLibraryData(data);
    if (!AddLibrary(library)) {
        TraceNotUnique(key);
        return;
    }
    Q_EMIT LibraryChangedSignal(key.mLocation);
}

void cLibraryManagerClient::DeleteLibrary(const cKVNetMessage& message)
{
    sLibraryKey key;
    if (!cLibraryData::GetKeyFromMessage(message, key))
        return;
    tLock lock(mMutex);
    if (Take(key))
        Q_EMIT LibraryChangedSignal(key.mLocation);
}

void cLibraryManagerClient::UpdateLibrary(const cKVNetMessage& message)
{
    sLibraryKey oldKey;
    sLibraryKey newKey;
    if (!cLibraryData::GetUpdateKeysFromMessage(message, oldKey, newKey))
        return;
    if (!IsKnownLocation(newKey.mLocation)) {
        DebugErrTrace(TRACE_HERE, "Library update to location %d refused", int(newKey.mLocation));
        return;
    }

    tLock lock(mMutex);
    if (Find(oldKey) == nullptr) {
        TraceNotFound(oldKey);
        return;
    }
    if (Find(newKey) != nullptr) {
        TraceNotUnique(newKey);
        return;
    }
    std::unique_ptr<cLibraryData> library = Take(oldKey);
    library->UpdateKey(newKey.mName, newKey.mLocation);
    ListOf(newKey.mLocation)->push_back(std::move(library));
    Q_EMIT LibraryChangedSignal(oldKey.mLocation);
    if (newKey.mLocation != oldKey.mLocation)
        Q_EMIT LibraryChangedSignal(newKey.mLocation);
}

void cLibraryManagerClient::ActionTick()
{
    if (mTransmitPending.load())
        SendTasks();
    // A waiting command's lookup first: the file manager may be looked for without end.
    if (mCommandsPending.load())
        TickCommand();
    if (mInitialRequestsPending && !mFileManagerSeekStarted && !IsSeekPending()) {
        mFileManagerSeekStarted = true;
        SeekObject(mFileManagerPath.toLocal8Bit().constData());
    }
    // Once the file manager has answered, it rests while no task or command waits.
    if (!mInitialRequestsPending && !mTransmitPending.load() && !mCommandsPending.load())
        RestFromTicks();
}

void cLibraryManagerClient::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    // One lookup is out at a time: this answers the file manager's while that one is out.
    if (mFileManagerSeekStarted) {
        mFileManagerSeekStarted = false;
        if (connectionId == INVALID_CONNECTION_ID) {
            // Asked again on the next tick: the surface may not have made its manager yet.
            DebugTrace(TRACE_HERE, "%s not found; looking again", path);
            mFileManagerWasMissing = true;
            return;
        }
        mInitialRequestsPending = false;
        // It answers the requests below on the lists' parameters.
        FollowFoundObject(connectionId, handle);
        if (mFileManagerWasMissing)
            CreateAssignments();
        for (UWORD request : {kRequestFactory, kRequestUser, kRequestUSB}) {
            mMessage.mConnectionId = connectionId;
            mMessage.mDestination = handle;
            mMessage.mSource = GetHandle();
            mMessage.mMethod = request;
            mMessage.SetLength(0);
            SyscallSendMessage(mMessage);
        }
        return;
    }
    tLock lock(mMutex);
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
    ProcessEvent(connectionId == INVALID_CONNECTION_ID ? LMC_EVENT_FAIL : LMC_EVENT_OK, nullptr);
}

void cLibraryManagerClient::SendTasks()
{
    tLock lock(mMutex);
    mTransmitPending = false;
    while (!mTransmitTasks.empty()) {
        const sTransmitTask task = mTransmitTasks.front();
        mTransmitTasks.pop_front();
        switch (task.mTask) {
        case LMC_TASK_DELETE: SendDeleteTask(task); break;
        case LMC_TASK_ADD: SendAddTask(task); break;
        case LMC_TASK_UPDATE: SendUpdateTask(task); break;
        case LMC_TASK_NONE: break;
        }
    }
}

void cLibraryManagerClient::SendDeleteTask(const sTransmitTask& task)
{
    const int location = task.mKey.mLocation;
    if (location != LIBRARY_LOCATION_USER && location != LIBRARY_LOCATION_USB) {
        DebugErrTrace(TRACE_HERE, "Invalid lovation for delete: %d", location);
        return;
    }
    PutKey(mMessage, location == LIBRARY_LOCATION_USER ? kUserDeleted : kUSBDeleted, kDeleteLength, task.mKey);
    InformFileManager();
}

void cLibraryManagerClient::SendAddTask(const sTransmitTask& task)
{
    static const UWORD kMethods[] = {kFactoryRecord, kUserAdded, kUSBAdded};
    const int location = task.mKey.mLocation;
    if (!IsKnownLocation(location)) {
        DebugErrTrace(TRACE_HERE, "Unhandled Location: %d", location);
        return;
    }
    const cLibraryData* library = Find(task.mKey);
    if (library == nullptr || !library->PutLibraryInMessage(mMessage, kMethods[location]))
        return;
    // The factory record is none of this object's parameters: informing sends it nowhere.
    InformFileManager();
}

void cLibraryManagerClient::SendUpdateTask(const sTransmitTask& task)
{
    const int location = task.mKey.mLocation;
    if (location == LIBRARY_LOCATION_FACTORY) {
        DebugErrTrace(TRACE_HERE, "Cannot rename factory libraries");
        return;
    }
    if (location != LIBRARY_LOCATION_USER && location != LIBRARY_LOCATION_USB) {
        DebugErrTrace(TRACE_HERE, "Unhandled Location: %d", location);
        return;
    }
    PutKey(mMessage, location == LIBRARY_LOCATION_USER ? kUserUpdated : kUSBUpdated, kUpdateLength, task.mKey);
    PutName(mMessage, task.mNewKey.mName, kNewNameOffset);
    mMessage.SetDataBufferUBYTE(UBYTE(task.mNewKey.mLocation), kNewLocationOffset);
    InformFileManager();
}

void cLibraryManagerClient::InformFileManager()
{
    // No inform entry matches this as its sender, so every linked object gets the copy.
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    InformOtherObjects(mMessage);
}

#include "moc_LibraryManagerClient.cpp"
