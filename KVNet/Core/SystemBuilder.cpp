#include "KVNet/Core/SystemBuilder.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

#include <cstdio>
#include <cstring>

const cSystemBuilder::sTransition cSystemBuilder::FSM[3][3] = {
    // SBS_IDLE
    {{SBS_IDLE, ACTION_ERROR}, {SBS_IDLE, ACTION_ERROR}, {SBS_FINDING_SOURCE, ACTION_FIND_SOURCE}},
    // SBS_FINDING_SOURCE
    {{SBS_FINDING_DESTINATION, ACTION_STORE_SOURCE_AND_FIND_DESTINATION},
     {SBS_FINDING_SOURCE, ACTION_FIND_SOURCE},
     {SBS_FINDING_SOURCE, ACTION_FIND_SOURCE}},
    // SBS_FINDING_DESTINATION
    {{SBS_IDLE, ACTION_STORE_DESTINATION_AND_LINK},
     {SBS_FINDING_DESTINATION, ACTION_FIND_DESTINATION},
     {SBS_FINDING_SOURCE, ACTION_FIND_SOURCE}},
};

namespace {

// The host part of a path: what stands before its first slash, or the whole path.
std::string HostPartOfLinkPath(const char* path)
{
    const char* slash = std::strchr(path, '/');
    return slash != nullptr ? std::string(path, size_t(slash - path)) : std::string(path);
}

bool IsPathOfThisUnit(const char* path)
{
    return std::strchr(path, '/') == nullptr;
}

bool IsPathOfUnit(const char* path, const char* hostName)
{
    const size_t length = std::strlen(hostName);
    return std::strncmp(path, hostName, length) == 0 && path[length] == '/';
}

// Whether the remove command takes away the link the command would make.
bool RemoveUndoes(const sParameterLinkingCommand& remove, const sParameterLinkingCommand& link)
{
    return remove.mSourceParam == link.mSourceParam && remove.mDestParam == link.mDestParam
        && std::strcmp(remove.mSourcePath, link.mSourcePath) == 0
        && std::strcmp(remove.mDestinationPath, link.mDestinationPath) == 0;
}

// The callback is handed a copy: the listed command's paths are its keys in the list's index.
void GiveUpWithCallBack(const sParameterLinkingCommand& command)
{
    sParameterLinkingCommand copy = command;
    copy.mCallBackFunction(&copy);
}

const char* TrueFalseText(UBYTE flag)
{
    return flag != 0 ? "True" : "False";
}
} // namespace

cSystemBuilder::cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize,
                               eConnectionTerminatedBehaviour behaviour,
                               cConnectionTerminatedBehaviourDelegate* behaviourDelegate)
    : cSeekObject(name, numberOfParameters, false, cacheSize)
    , mState(SBS_IDLE)
    , mSourceConnectionId(INVALID_CONNECTION_ID)
    , mSourceHandle(INVALID_HANDLE)
    , mDestinationConnectionId(INVALID_CONNECTION_ID)
    , mDestinationHandle(INVALID_HANDLE)
    , mConnectionTerminatedBehaviour(behaviour)
    , mBehaviourDelegate(behaviourDelegate)
    , mLinkErrorReported(false)
    , mLinksQueued(0)
    , mBusy(false)
    , mLinksRequested(0)
    , mLinksMade(0)
{
}

cSystemBuilder::~cSystemBuilder()
{
    Unregister();
}

void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect)
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    ++mLinksRequested;
    sParameterLinkingCommand copy = command;
    copy.mBidirect = bidirect ? 1 : 0;
    // A link set aside would otherwise be made after the remove that came later.
    if (copy.mRemove != 0)
        DropSetAsideLinksRemovedBy(copy);
    QueueCommand(copy);
}

bool cSystemBuilder::WithdrawLinkCommand(const sParameterLinkingCommand& command)
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    // The last command for the link decides what it becomes; the head is under way already.
    const cLinkCommandList::sNode* head = mQueue.Front();
    cLinkCommandList::sNode* last = nullptr;
    mQueue.ForEachNaming(command.mSourcePath, [&](cLinkCommandList::sNode* node) {
        if (node != head && RemoveUndoes(node->mCommand, command))
            last = node;
    });
    if (last != nullptr) {
        if (last->mCommand.mRemove != 0)
            return false;
        DropQueued(last);
        return true;
    }
    if (head != nullptr && RemoveUndoes(head->mCommand, command))
        return false;
    cLinkCommandList::sNode* setAside = nullptr;
    mSetAsideLinks.ForEachNaming(command.mSourcePath, [&](cLinkCommandList::sNode* node) {
        if (RemoveUndoes(node->mCommand, command))
            setAside = node;
    });
    if (setAside == nullptr)
        return false;
    mSetAsideLinks.Erase(setAside);
    mSetAsideCount.store(mSetAsideLinks.Size());
    ++mLinksMade;
    return true;
}

void cSystemBuilder::ForgetLinksTo(const char* destinationPath)
{
    if (destinationPath == nullptr || destinationPath[0] == '\0')
        return;
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    const auto names = [destinationPath](const sParameterLinkingCommand& command) {
        return std::strcmp(command.mDestinationPath, destinationPath) == 0;
    };
    const cLinkCommandList::sNode* head = mQueue.Front();
    mQueue.ForEachNaming(destinationPath, [&](cLinkCommandList::sNode* node) {
        if (node != head && names(node->mCommand))
            DropQueued(node);
    });
    mSetAsideLinks.ForEachNaming(destinationPath, [&](cLinkCommandList::sNode* node) {
        if (names(node->mCommand))
            DropSetAside(node);
    });
    mSetAsideCount.store(mSetAsideLinks.Size());
    if (head == nullptr || !names(head->mCommand))
        return;
    DiscardHeadLookup();
    GiveUpHead();
}

void cSystemBuilder::GiveUpLinksOfUnit(const char* hostName)
{
    if (hostName == nullptr || hostName[0] == '\0')
        return;
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    const auto namesUnit = [hostName](const sParameterLinkingCommand& command) {
        return IsPathOfUnit(command.mSourcePath, hostName) || IsPathOfUnit(command.mDestinationPath, hostName);
    };
    const auto giveUpFrom = [this, &namesUnit](cLinkCommandList::sNode* node,
                                               void (cSystemBuilder::*drop)(cLinkCommandList::sNode*)) {
        while (node != nullptr) {
            cLinkCommandList::sNode* next = node->mNext;
            if (namesUnit(node->mCommand)) {
                if (node->mCommand.mCallBackFunction != nullptr)
                    GiveUpWithCallBack(node->mCommand);
                (this->*drop)(node);
            }
            node = next;
        }
    };
    cLinkCommandList::sNode* head = mQueue.Front();
    giveUpFrom(head != nullptr ? head->mNext : nullptr, &cSystemBuilder::DropQueued);
    giveUpFrom(mSetAsideLinks.Front(), &cSystemBuilder::DropSetAside);
    mSetAsideCount.store(mSetAsideLinks.Size());
    if (head == nullptr || !namesUnit(head->mCommand))
        return;
    DiscardHeadLookup();
    if (head->mCommand.mCallBackFunction != nullptr)
        GiveUpWithCallBack(head->mCommand);
    GiveUpHead();
}

void cSystemBuilder::DropQueued(cLinkCommandList::sNode* node)
{
    mQueue.Erase(node);
    if (mLinksQueued != 0)
        --mLinksQueued;
    ++mLinksMade;
}

void cSystemBuilder::DropSetAside(cLinkCommandList::sNode* node)
{
    mSetAsideLinks.Erase(node);
    ++mLinksMade;
}

void cSystemBuilder::QueueCommand(const sParameterLinkingCommand& command)
{
    ++mLinksQueued;
    const bool wasEmpty = mQueue.IsEmpty();
    mQueue.PushBack(command);

    if (!wasEmpty)
        return;
    if (mState != SBS_IDLE) {
        DebugInternalErrTrace(TRACE_HERE, "Empty linking list but not idle");
        return;
    }
    ClearObjectCache();
    EnterBusy();
    ProcessEvent(SBE_NEXT_LINK, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSystemBuilder::ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    // Runs iteratively: finishing or giving up a command starts the next one in this loop
    // instead of a nested call, however many commands finish in a row.
    for (;;) {
        const sTransition& cell = FSM[mState][event];
        mState = cell.mNextState;
        bool lookedUp = false;
        switch (cell.mAction) {
        case ACTION_NONE:
            return;
        case ACTION_ERROR:
            DebugErrTrace(TRACE_HERE, "ACTION_ERROR");
            return;
        case ACTION_FIND_SOURCE:
            lookedUp = FindSource();
            break;
        case ACTION_STORE_SOURCE_AND_FIND_DESTINATION:
            StoreSource(connectionId, handle);
            lookedUp = FindDestination();
            break;
        case ACTION_FIND_DESTINATION:
            lookedUp = FindDestination();
            break;
        case ACTION_STORE_DESTINATION_AND_LINK:
            StoreDestination(connectionId, handle);
            if (!mQueue.IsEmpty()) {
                if (mQueue.Front()->mCommand.mRemove != 0)
                    RemoveLink();
                else
                    MakeLink();
                NextLinkingCommand();
            }
            break;
        default:
            DebugInternalErrTrace(TRACE_HERE, "Unhandle action in system builder, %d", int(cell.mAction));
            return;
        }
        if (lookedUp)
            return;
        // A link made, or the head given up for a unit just lost: the next command starts.
        if (mQueue.IsEmpty()) {
            ExitBusy();
            return;
        }
        event = SBE_NEXT_LINK;
        connectionId = INVALID_CONNECTION_ID;
        handle = INVALID_HANDLE;
    }
}

bool cSystemBuilder::FindSource()
{
    return SeekHeadObject(false);
}

bool cSystemBuilder::FindDestination()
{
    return SeekHeadObject(true);
}

bool cSystemBuilder::SeekHeadObject(bool destination)
{
    if (CheckParamHeadForTerminatedUnit())
        return false;
    if (!mQueue.IsEmpty()) {
        const sParameterLinkingCommand& head = mQueue.Front()->mCommand;
        SeekObject(destination ? head.mDestinationPath : head.mSourcePath);
    }
    return true;
}

void cSystemBuilder::StoreSource(UWORD connectionId, UWORD handle)
{
    mSourceConnectionId = connectionId;
    mSourceHandle = handle;
}

void cSystemBuilder::StoreDestination(UWORD connectionId, UWORD handle)
{
    mDestinationConnectionId = connectionId;
    mDestinationHandle = handle;
}

void cSystemBuilder::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    if (mHeadObjectGone && !mQueue.IsEmpty()) {
        GiveUpHead();
        return;
    }
    if (handle == INVALID_HANDLE) {
        ObjectNotFound(connectionId, handle);
        return;
    }
    mHeadLookupsMissed = 0;
    ProcessEvent(SBE_OBJECT_FOUND, connectionId, handle);
}

void cSystemBuilder::ObjectNotFound(UWORD connectionId, UWORD handle)
{
    if (mQueue.IsEmpty()) {
        ProcessEvent(SBE_OBJECT_NOT_FOUND, connectionId, handle);
        return;
    }
    sParameterLinkingCommand& head = mQueue.Front()->mCommand;
    if (head.mCallBackFunction != nullptr) {
        GiveUpWithCallBack(head);
        GiveUpHead();
        return;
    }
    const char* path = mState == SBS_FINDING_SOURCE ? head.mSourcePath : head.mDestinationPath;
    // An object made a moment later (start-up builds objects while their links are queued) is
    // simply looked up again; a remove has nothing to wait for.
    if (head.mRemove == 0 && ++mHeadLookupsMissed < kLookupsBeforeSetAside) {
        ProcessEvent(SBE_OBJECT_NOT_FOUND, connectionId, handle);
        return;
    }
    if (!mLinkErrorReported) {
        DebugErrTrace(TRACE_HERE, "Can't find = %s", path);
        ReportCurrentLinkAsAnError();
        mLinkErrorReported = true;
    }
    if (head.mRemove != 0) {
        // Nothing to remove, and no link set aside to make later.
        DropSetAsideLinksRemovedBy(head);
        GiveUpHead();
        return;
    }
    if (IsPathOfThisUnit(path)) {
        SetHeadAside();
        return;
    }
    ProcessEvent(SBE_OBJECT_NOT_FOUND, connectionId, handle);
}

void cSystemBuilder::SetHeadAside()
{
    mSetAsideLinks.PushBack(mQueue.Front()->mCommand);
    mSetAsideCount.store(mSetAsideLinks.Size());
    mState = SBS_IDLE;
    if (mLinksQueued != 0)
        --mLinksQueued;
    NextLinkingCommand();
    if (!mQueue.IsEmpty())
        ProcessEvent(SBE_NEXT_LINK, INVALID_CONNECTION_ID, INVALID_HANDLE);
    else
        ExitBusy();
}

void cSystemBuilder::DropSetAsideLinksRemovedBy(const sParameterLinkingCommand& remove)
{
    mSetAsideLinks.ForEachNaming(remove.mSourcePath, [&](cLinkCommandList::sNode* node) {
        if (RemoveUndoes(remove, node->mCommand))
            DropSetAside(node);
    });
    mSetAsideCount.store(mSetAsideLinks.Size());
}

void cSystemBuilder::ObjectRegistered(const char* name)
{
    if (mSetAsideCount.load() == 0 || name == nullptr || name[0] == 0)
        return;
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    std::vector<sParameterLinkingCommand> ready;
    mSetAsideLinks.ForEachNaming(name, [&](cLinkCommandList::sNode* node) {
        ready.push_back(node->mCommand);
        mSetAsideLinks.Erase(node);
    });
    mSetAsideCount.store(mSetAsideLinks.Size());
    // In the order they were set aside; the lookups are answered once the object is built.
    for (const sParameterLinkingCommand& link : ready)
        QueueCommand(link);
}

void cSystemBuilder::ObjectUnregistered(const char* name)
{
    if (name == nullptr || name[0] == 0)
        return;
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    // The cache keeps answers for the whole busy spell: a link asked later for the next object of
    // that name would otherwise go to the gone one's handle, and to whatever object gets it next.
    ForgetCachedObject(name);
    // Found through the lists' index by name: a restore takes out thousands of objects while
    // thousands of links are queued.
    mSetAsideLinks.ForEachNaming(name, [this](cLinkCommandList::sNode* node) { DropSetAside(node); });
    mSetAsideCount.store(mSetAsideLinks.Size());
    // Behind the head nothing is under way: those commands simply go.
    const cLinkCommandList::sNode* head = mQueue.Front();
    mQueue.ForEachNaming(name, [this, head](cLinkCommandList::sNode* node) {
        if (node == head)
            mHeadObjectGone = true;
        else
            DropQueued(node);
    });
}

void cSystemBuilder::DropHead()
{
    mState = SBS_IDLE;
    if (mLinksQueued != 0)
        --mLinksQueued;
    ++mLinksMade;
    NextLinkingCommand();
}

void cSystemBuilder::NextLinkingCommand()
{
    if (!mQueue.IsEmpty())
        mQueue.Erase(mQueue.Front());
    mLinkErrorReported = false;
    mHeadLookupsMissed = 0;
    mHeadObjectGone = false;
}

void cSystemBuilder::GiveUpHead()
{
    DropHead();
    if (!mQueue.IsEmpty())
        ProcessEvent(SBE_NEXT_LINK, INVALID_CONNECTION_ID, INVALID_HANDLE);
    else
        ExitBusy();
}

bool cSystemBuilder::CheckParamHeadForTerminatedUnit()
{
    bool droppedAny = false;
    for (const sTerminatedConnection& terminated : mTerminatedConnections) {
        const std::string hostName = terminated.mHostName;
        if (hostName.empty())
            continue;
        while (!mQueue.IsEmpty()) {
            sParameterLinkingCommand& head = mQueue.Front()->mCommand;
            if (HostPartOfLinkPath(head.mSourcePath) != hostName && HostPartOfLinkPath(head.mDestinationPath) != hostName)
                break;
            DiscardHeadLookup();
            if (head.mCallBackFunction != nullptr)
                GiveUpWithCallBack(head);
            DropHead();
            droppedAny = true;
        }
    }
    return droppedAny;
}

void cSystemBuilder::SendLinkRequest(UWORD method, UWORD toConnectionId, UWORD toHandle, UWORD informConnectionId,
                                     UWORD informHandle, UWORD destinationMethod, UWORD sourceMethod, UBYTE sync)
{
    sInformListEntry entry;
    entry.mConnectionId = informConnectionId;
    entry.mHandle = informHandle;
    entry.mDestinationMethod = destinationMethod;
    entry.mSourceMethod = sourceMethod;
    entry.mDataGram = mQueue.Front()->mCommand.mDataGram;
    entry.mSync = sync;
    MakeInformListRequest(mMessage, method, toConnectionId, toHandle, GetHandle(), entry);
    SyscallSendMessage(mMessage);
    // A local object to inform is told its source here, for one-way and two-way links alike: an
    // inform-list request reaches it only as the reverse of a two-way link, and a peer may send
    // it one of those too.
    if (informConnectionId != LOCAL_CONNECTION_ID || gRegistryRouter == nullptr)
        return;
    if (cNetObject* informed = gRegistryRouter->GetObject(informHandle)) {
        if (method == M_OBJECT_ADD_TO_INFORM_LIST)
            informed->SourceLinked(destinationMethod, toConnectionId, toHandle);
        else
            informed->SourceUnlinked(destinationMethod, toConnectionId, toHandle);
    }
}

void cSystemBuilder::MakeLink()
{
    const sParameterLinkingCommand& head = mQueue.Front()->mCommand;
    SendLinkRequest(M_OBJECT_ADD_TO_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                    mDestinationHandle, head.mDestParam, head.mSourceParam, head.mSync);
    if (head.mBidirect != 0) {
        // The reverse link is never synchronised.
        SendLinkRequest(M_OBJECT_ADD_TO_INFORM_LIST, mDestinationConnectionId, mDestinationHandle, mSourceConnectionId,
                        mSourceHandle, head.mSourceParam, head.mDestParam, 0);
    }
    if (mLinksQueued != 0)
        --mLinksQueued;
    ++mLinksMade;
}

void cSystemBuilder::RemoveLink()
{
    const sParameterLinkingCommand& head = mQueue.Front()->mCommand;
    SendLinkRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, mSourceConnectionId, mSourceHandle, mDestinationConnectionId,
                    mDestinationHandle, head.mDestParam, head.mSourceParam, 0);
    if (head.mBidirect != 0) {
        SendLinkRequest(M_OBJECT_REMOVE_FROM_INFORM_LIST, mDestinationConnectionId, mDestinationHandle,
                        mSourceConnectionId, mSourceHandle, head.mSourceParam, head.mDestParam, 0);
    }
    if (mLinksQueued != 0)
        --mLinksQueued;
    ++mLinksMade;
}

void cSystemBuilder::EnterBusy()
{
    mBusy.store(true);
}

void cSystemBuilder::ExitBusy()
{
    mBusy.store(false);
}

void cSystemBuilder::AbortAllLinksAndExitbusy()
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    DiscardHeadLookup();
    mQueue.Clear();
    mState = SBS_IDLE;
    mSourceConnectionId = INVALID_CONNECTION_ID;
    mSourceHandle = INVALID_HANDLE;
    mDestinationConnectionId = INVALID_CONNECTION_ID;
    mDestinationHandle = INVALID_HANDLE;
    mLinksQueued = 0;
    mLinkErrorReported = false;
    mHeadLookupsMissed = 0;
    mSetAsideLinks.Clear();
    mSetAsideCount.store(0);
    ExitBusy();
    mTerminatedConnections.clear();
}

void cSystemBuilder::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    // The handle cache is used under the link mutex by links queued from other threads, so it
    // is cleared under it too. The builder's own links through that connection are gone as well.
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    cSeekObject::ConnectionTerminated(connectionId, lostComms);

    const eConnectionTerminatedBehaviour behaviour = mBehaviourDelegate != nullptr
        ? mBehaviourDelegate->GetConnectionTerminatedBehaviour(connectionId)
        : mConnectionTerminatedBehaviour;

    const char* hostName = NetworkGetHostNameFromConnId(connectionId);
    sTerminatedConnection terminated;
    std::snprintf(terminated.mHostName, sizeof(terminated.mHostName), "%s", hostName != nullptr ? hostName : "");
    mTerminatedConnections.push_back(terminated);

    if (behaviour == CTB_ABORT_ALL_LINKS) {
        AbortAllLinksAndExitbusy();
    } else if (behaviour == CTB_GIVE_UP_UNIT_LINKS && !mQueue.IsEmpty()) {
        ClearObjectCache();
        if (CheckParamHeadForTerminatedUnit()) {
            if (!mQueue.IsEmpty())
                ProcessEvent(SBE_NEXT_LINK, INVALID_CONNECTION_ID, INVALID_HANDLE);
            else
                ExitBusy();
        }
    }
    mTerminatedConnections.clear();
}

// Every lookup is answered once: by this unit's registry, from the cache, or by the other unit's
// registry, and by this one as failed when the connection it went out on ends first.
void cSystemBuilder::DiscardHeadLookup()
{
    if (IsSeekPending())
        ++(IsPathOfThisUnit(GetSeekName()) ? mStaleLocalLookupAnswers : mStaleRemoteLookupAnswers);
    ClearSeekPending();
}

void cSystemBuilder::EntrypointMessage(cKVNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    // Only a registry's answer stands for the one a lookup given up still awaits, and only one
    // that can answer that lookup: an answer over a connection is for a lookup of another
    // unit's object, whatever the lookup under way looks for now. This unit's registry answers
    // lookups of its own objects, and those of another unit's it could not send on.
    if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && message.mSource == 0) {
        const bool overAConnection = message.mConnectionId != LOCAL_CONNECTION_ID;
        int& stale = overAConnection || mStaleLocalLookupAnswers == 0 ? mStaleRemoteLookupAnswers : mStaleLocalLookupAnswers;
        if (stale > 0) {
            --stale;
            return;
        }
    }
    cSeekObject::EntrypointMessage(message);
}

sParameterLinkingCommand cSystemBuilder::GetHead()
{
    cMessagesPollLocker pollLock;
    if (mQueue.IsEmpty())
        return sParameterLinkingCommand();
    return mQueue.Front()->mCommand;
}

cSystemBuilder::eSystemBuilderState cSystemBuilder::GetState() const
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    return mState;
}

ULONG cSystemBuilder::GetLinksQueued() const
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    return mLinksQueued;
}

ULONG cSystemBuilder::GetLinksRequested() const
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    return mLinksRequested;
}

ULONG cSystemBuilder::GetLinksMade() const
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    return mLinksMade;
}

ULONG cSystemBuilder::GetLinksSetAside() const
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    return ULONG(mSetAsideLinks.Size());
}

bool cSystemBuilder::IsWaitingForMissingObject() const
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    return !mQueue.IsEmpty() && mLinkErrorReported;
}

void cSystemBuilder::ReportLinkPerformance()
{
    std::lock_guard<std::recursive_mutex> locker(mLinkMutex);
    if (mBusy.load()) {
        DebugInternalErrTrace(TRACE_HERE, "SysBuild is busy. Current link is:");
        ReportCurrentLinkAsAnError();
    }
    DebugInternalErrTrace(TRACE_HERE, "SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu",
                          static_cast<unsigned long>(mLinksRequested), static_cast<unsigned long>(mLinksMade),
                          static_cast<unsigned long>(mLinksQueued));
}

void cSystemBuilder::ReportCurrentLinkAsAnError()
{
    if (mQueue.IsEmpty())
        return;
    const sParameterLinkingCommand& head = mQueue.Front()->mCommand;
    DebugErrTrace(TRACE_HERE, "mSourcePath = %s, mDestinationPath = %s", head.mSourcePath, head.mDestinationPath);
    DebugErrTrace(TRACE_HERE, "SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  Bidirect: %s,  DataGram: %s,",
                  int(head.mSourceParam), int(head.mDestParam), TrueFalseText(head.mRemove), TrueFalseText(head.mSync),
                  TrueFalseText(head.mBidirect), TrueFalseText(head.mDataGram));
}
