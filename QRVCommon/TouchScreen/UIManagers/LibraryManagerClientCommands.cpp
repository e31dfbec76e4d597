// The store and recall half of the library client: the command queue and its state machine.

#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <QByteArray>

namespace {

using tClient = cLibraryManagerClient;

// A lookup path of the registry: 127 bytes and its NUL.
constexpr int kMaximumPathBytes = 127;

bool IsStore(const tClient::sLibraryCommand& command)
{
    return dynamic_cast<const tClient::sLibraryStoreCommand*>(&command) != nullptr;
}

} // namespace

const cLibraryManagerClient::sTransition cLibraryManagerClient::FSM[LMC_IDLE + 1][LMC_EVENT_FAIL + 1] = {
    {{LMC_GET_STORE, LMC_SEND_GET_STATUS}, {LMC_IDLE, LMC_TARGET_NOT_FOUND}},
    {{LMC_IDLE, LMC_STORE_STATUS}, {LMC_IDLE, LMC_GET_STATUS_FAILED}},
    {{LMC_IDLE, LMC_SEND_SET_STATUS}, {LMC_IDLE, LMC_SET_STATUS_FAILED}},
    {{LMC_IDLE, LMC_NO_ACTION}, {LMC_IDLE, LMC_NO_ACTION}},
    {{LMC_IDLE, LMC_NO_ACTION}, {LMC_IDLE, LMC_NO_ACTION}},
};

cLibraryManagerClient::eState cLibraryManagerClient::GetState() const
{
    tLock lock(mMutex);
    return mState;
}

int cLibraryManagerClient::GetNumberOfQueuedCommands() const
{
    tLock lock(mMutex);
    return int(mCommandQueue.size());
}

void cLibraryManagerClient::CreateLibrary(const sLibraryKey& key, const QList<QString>& objectPaths)
{
    tLock lock(mMutex);
    auto library = std::make_unique<cLibraryData>(key);
    if (!AddLibrary(library)) {
        TraceNotUnique(key);
        return;
    }
    AddObjects(key, objectPaths);
}

void cLibraryManagerClient::UpdateLibrary(const sLibraryKey& key, const QList<QString>& objectPaths)
{
    tLock lock(mMutex);
    cLibraryData* library = Find(key);
    if (library == nullptr) {
        TraceNotFound(key);
        return;
    }
    library->ResetData();
    AddObjects(key, objectPaths);
}

void cLibraryManagerClient::AddObjects(const sLibraryKey& key, const QList<QString>& objectPaths)
{
    const QList<eLibraryObject> objects = key.GetLibraryObjects();
    if (objectPaths.size() != objects.size()) {
        DebugErrTrace(TRACE_HERE, "Unexpected data sizes, %d != %d", int(objectPaths.size()), int(objects.size()));
        return;
    }
    for (int i = 0; i < objects.size(); ++i) {
        if (!objectPaths[i].isEmpty())
            AppendCommand(std::make_unique<sLibraryStoreCommand>(key, objects[i], objectPaths[i]));
    }
}

void cLibraryManagerClient::RecallObjectFromLibrary(const sLibraryKey& key, eLibraryObject object,
                                                    const QString& objectPath)
{
    tLock lock(mMutex);
    const cLibraryData* library = Find(key);
    if (library == nullptr) {
        TraceNotFound(key);
        return;
    }
    const int index = key.GetLibraryObjectIndex(object);
    if (index >= library->GetAllLibraryData().size() || library->GetAllLibraryData()[index].isEmpty())
        return;
    AppendCommand(std::make_unique<sLibraryRecallCommand>(key, object, objectPath));
}

void cLibraryManagerClient::AppendCommand(std::unique_ptr<sLibraryCommand> command)
{
    const bool wasEmpty = mCommandQueue.empty();
    mCommandQueue.push_back(std::move(command));
    mCommandsPending = true;
    WakeForTicksFromAnyThread();
    if (wasEmpty)
        StartHeadCommand();
}

void cLibraryManagerClient::StartHeadCommand()
{
    mState = IsStore(*mCommandQueue.front()) ? LMC_SEEK_STORE_TARGET : LMC_SEEK_RECALL_TARGET;
    mCommandTicks = 0;
    // Started from the tick, on the syscall thread, which owns the seek object.
    mLookupToStart = true;
}

void cLibraryManagerClient::StartLookup()
{
    if (IsSeekPending())
        return; // the file manager's lookup, or another still out: tried again next tick
    QByteArray path = mCommandQueue.front()->mObjectName.toLocal8Bit();
    path.truncate(kMaximumPathBytes);
    mLookupToStart = false;
    SeekObject(path.constData());
}

void cLibraryManagerClient::TickCommand()
{
    tLock lock(mMutex);
    if (mCommandQueue.empty()) {
        mCommandsPending = false;
        return;
    }
    // Counted from the command's start, so that one whose lookup never gets its turn ends too.
    ++mCommandTicks;
    if (mLookupToStart)
        StartLookup();
    if (mCommandTicks < kCommandTimeoutTicks)
        return;
    const sLibraryCommand& head = *mCommandQueue.front();
    DebugErrTrace(TRACE_HERE, "Library Manager gave up on %s after %d ticks in state %d",
                  qPrintable(head.mObjectName), mCommandTicks, int(mState));
    if (mState != LMC_GET_STORE && !mLookupToStart)
        ClearSeekPending(); // the lookup's answer is lost: a late one finds nothing pending
    // A store that got no record leaves its slot empty, as one whose object was not found.
    mWaitingForStoreReply = false;
    ProcessNextCommand();
}

void cLibraryManagerClient::HandleReply(cKVNetMessage& message)
{
    // The registry answers lookups from handle 0; a store reply comes from the object itself.
    if (message.mSource == 0) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    tLock lock(mMutex);
    if (!mWaitingForStoreReply || message.mSource != mTargetHandle || message.mConnectionId != mTargetConnectionId) {
        DebugErrTrace(TRACE_HERE, "Unexpected store reply from handle %d dropped", int(message.mSource));
        return;
    }
    ProcessEvent(message.mMethod == M_REPLY_OK ? LMC_EVENT_OK : LMC_EVENT_FAIL, &message);
}

void cLibraryManagerClient::ProcessEvent(eEvent event, const cKVNetMessage* message)
{
    tLock lock(mMutex);
    if (mCommandQueue.empty())
        return; // a command abandoned on its time-out
    const sTransition transition = FSM[mState][event];
    mState = transition.mNextState;
    mCommandTicks = 0;
    switch (transition.mAction) {
    case LMC_NO_ACTION:
        break;
    case LMC_TARGET_NOT_FOUND:
        DebugErrTrace(TRACE_HERE, "Could Not Find Object Handle in Library Manager");
        ProcessNextCommand();
        break;
    case LMC_SEND_GET_STATUS:
        SendGetStatus();
        break;
    case LMC_STORE_STATUS:
        StoreStatus(*message);
        break;
    case LMC_GET_STATUS_FAILED:
        GetStatusFailed();
        break;
    case LMC_SEND_SET_STATUS:
        SendSetStatus();
        break;
    case LMC_SET_STATUS_FAILED:
        SetStatusFailed();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Action in Library Manager");
        break;
    }
}

void cLibraryManagerClient::SetStatusFailed()
{
    DebugErrTrace(TRACE_HERE, "Object Could not be Found by Library Manager %s during SetStatus",
                  qPrintable(mCommandQueue.front()->mObjectName));
    ProcessNextCommand();
}

void cLibraryManagerClient::SendGetStatus()
{
    mMessage.mConnectionId = mTargetConnectionId;
    mMessage.mDestination = mTargetHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_ALL_GET_CURRENT_STORE;
    mMessage.SetLength(0);
    mWaitingForStoreReply = true;
    SyscallSendMessage(mMessage);
}

void cLibraryManagerClient::StoreStatus(const cKVNetMessage& reply)
{
    mWaitingForStoreReply = false;
    QList<UBYTE> bytes;
    bytes.reserve(reply.GetLength());
    for (int i = 0; i < reply.GetLength(); ++i)
        bytes.append(reply.GetDataBufferPointer()[i]);

    const sLibraryCommand& head = *mCommandQueue.front();
    cLibraryData* library = Find(head.mKey);
    if (library == nullptr) {
        TraceNotFound(head.mKey);
        ProcessNextCommand();
        return;
    }
    const bool hadData = library->IsDataSet();
    library->AddLibraryData(bytes, head.mLibraryObject);
    if (head.mKey.mLocation == LIBRARY_LOCATION_USER || head.mKey.mLocation == LIBRARY_LOCATION_USB)
        SendAddLibraryMessage(head.mKey);
    if (!hadData)
        Q_EMIT LibraryChangedSignal(head.mKey.mLocation);
    ProcessNextCommand();
}

void cLibraryManagerClient::GetStatusFailed()
{
    const sLibraryCommand& head = *mCommandQueue.front();
    DebugErrTrace(TRACE_HERE, "Object Could not be Found by Library Manager %s during GetStatus",
                  qPrintable(head.mObjectName));
    mWaitingForStoreReply = false;
    if (Take(head.mKey)) {
        Q_EMIT LibraryChangedSignal(head.mKey.mLocation);
    } else {
        DebugErrTrace(TRACE_HERE, "Error removing Library for unfound object from List %s ",
                      qPrintable(head.mObjectName));
        TraceNotFound(head.mKey);
    }
    ProcessNextCommand();
}

void cLibraryManagerClient::SendSetStatus()
{
    const sLibraryCommand& head = *mCommandQueue.front();
    const QList<QList<UBYTE>> slots = GetCopyOfLibraryDataList(head.mKey);
    const int index = head.GetLibraryDataIndex();
    if (index >= slots.size()) {
        DebugErrTrace(TRACE_HERE, "Library Data Index does not exist in library!");
    } else if (slots[index].isEmpty()) {
        DebugErrTrace(TRACE_HERE, "Library Data does not exist in library!");
    } else {
        const QList<UBYTE>& bytes = slots[index];
        mMessage.mConnectionId = mTargetConnectionId;
        mMessage.mDestination = mTargetHandle;
        mMessage.mSource = GetHandle();
        mMessage.mMethod = M_ALL_SET_CURRENT_STORE;
        mMessage.SetLength(UWORD(bytes.size()));
        for (int i = 0; i < bytes.size(); ++i)
            mMessage.SetDataBufferUBYTE(bytes[i], i);
        SyscallSendMessage(mMessage);
    }
    ProcessNextCommand();
}

void cLibraryManagerClient::ProcessNextCommand()
{
    mCommandQueue.pop_front();
    mCommandTicks = 0;
    mLookupToStart = false;
    if (mCommandQueue.empty()) {
        mState = LMC_IDLE;
        return;
    }
    StartHeadCommand();
    // On the syscall thread already (an answer or the tick): no need to wait for the next tick.
    StartLookup();
}
