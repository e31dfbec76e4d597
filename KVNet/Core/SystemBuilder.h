#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/LinkCommandList.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/SeekObject.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// Wires the system together: queues link commands and works them off strictly one at a time,
// looking up the source object, then the destination, then asking the source to add the
// destination to (or remove it from) the source parameter's inform list, and for a two-way link
// the reverse as well. A link to an object that does not exist yet waits, looking it up again,
// until the object is registered. The builder is busy while commands are queued.
//
// A link to an object of this unit that a few lookups in a row do not find is reported once and
// set aside, so that the commands behind it go on; it is queued again as soon as an object of
// that name is registered. Looked up again at the head for ever, a link whose object never comes
// (a misspelt name, a unit built without it) would keep the syscall thread busy with lookups and
// hold every later link, and the busy indication, with it. A link to another unit's object waits at the head as before: its
// connection's arrival or loss decides it.
class cSystemBuilder : public cSeekObject
{
public:
    enum eSystemBuilderState { SBS_IDLE = 0, SBS_FINDING_SOURCE = 1, SBS_FINDING_DESTINATION = 2 };
    enum eSystemBuilderEvent { SBE_OBJECT_FOUND = 0, SBE_OBJECT_NOT_FOUND = 1, SBE_NEXT_LINK = 2 };
    enum eSystemBuilderAction {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_FIND_SOURCE = 2,
        ACTION_STORE_SOURCE_AND_FIND_DESTINATION = 3,
        ACTION_FIND_DESTINATION = 4,
        ACTION_STORE_DESTINATION_AND_LINK = 5,
    };
    struct sTransition
    {
        eSystemBuilderState mNextState;
        eSystemBuilderAction mAction;
    };
    static const sTransition FSM[3][3];

    cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize, eConnectionTerminatedBehaviour behaviour,
                   cConnectionTerminatedBehaviourDelegate* behaviourDelegate);
    ~cSystemBuilder() override;

    // Queues a copy of the command, its two-way flag taken from bidirect. Any thread.
    void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect);
    void ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle);
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void MakeLink();
    void RemoveLink();
    virtual void EnterBusy();
    virtual void ExitBusy();
    // Discards every queued command without calling callbacks and ends busy. The answer to a
    // lookup still under way is discarded when it arrives, so that no later command takes it
    // for its own.
    void AbortAllLinksAndExitbusy();
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override {}

    // Takes a link that is still waiting back: a command to make it that is queued and not yet
    // started, or that was set aside. True when it was there (the last such command is taken), so
    // that the link is never made and needs no remove; false when it is made, being made or was
    // never asked for. Any thread.
    bool WithdrawLinkCommand(const sParameterLinkingCommand& command);
    // Forgets every command naming this destination, queued or set aside, makes and removes alike,
    // the one being worked on too (the answer to its lookup is discarded when it arrives). For an
    // object about to go: its going takes the links made to it down with it, and a command left
    // behind would look for it in vain or, once an object of that name comes again, join that one
    // to a source meant for its predecessor. Any thread.
    void ForgetLinksTo(const char* destinationPath);
    // Gives up every command naming an object of that unit ("unit/object" on either side),
    // queued, set aside or under way, calling the callbacks of those that have one. For a unit
    // its user has given up: a lost unit's commands queued after its connection ended would
    // otherwise look for it until it comes back, and keep the builder busy meanwhile. Any thread.
    void GiveUpLinksOfUnit(const char* hostName);

    // A copy of the command being worked on, or an empty command.
    sParameterLinkingCommand GetHead();
    void ReportCurrentLinkAsAnError();
    // Under the link mutex: the current link when busy, then the three link counters, as error
    // traces. For the registry's report of full message pools, from any thread.
    void ReportLinkPerformance();
    // Called by the registry, under the messages-poll lock, for every object it registers:
    // queues again the links set aside for want of that name.
    void ObjectRegistered(const char* name);
    // Called by the registry for every object it takes out: the links still to be made or
    // removed that name it go too. They were asked for that object, which told its linked objects
    // as it went; made later, they would land on the next object of that name (a form built again)
    // beside that one's own, and two such links relay a value between two objects for ever.
    void ObjectUnregistered(const char* name);

    // Any thread may ask.
    bool IsBusy() const { return mBusy.load(); }
    // Under the link mutex, so any thread may ask.
    eSystemBuilderState GetState() const;
    ULONG GetLinksQueued() const;
    ULONG GetLinksRequested() const;
    ULONG GetLinksMade() const;
    // Links set aside for an object of this unit that is not registered; not counted as queued.
    ULONG GetLinksSetAside() const;
    // Whether the command at the head waits for an object its last lookup did not find: the
    // builder then looks it up again at once, over and over, until it is registered. Under the
    // link mutex, so any thread may ask.
    bool IsWaitingForMissingObject() const;

    // Lookups in a row that may miss the object of a link of this unit before it is set aside.
    static constexpr int kLookupsBeforeSetAside = 16;

private:
    // Removes the head and counts it as finished; the machine goes idle.
    void DropHead();
    // Unlinks and frees the head command, and starts the next one's lookups afresh.
    void NextLinkingCommand();
    // The lookup steps: unless the head is given up for a unit just lost, its source or its
    // destination is looked up. False when the head was given up; the caller starts the next.
    bool FindSource();
    bool FindDestination();
    bool SeekHeadObject(bool destination);
    // Where the head's source and destination were found.
    void StoreSource(UWORD connectionId, UWORD handle);
    void StoreDestination(UWORD connectionId, UWORD handle);
    // Gives the head up and starts the next command, or ends busy.
    void GiveUpHead();
    // Unlinks a queued command that is not the head and frees it, counted as finished.
    void DropQueued(cLinkCommandList::sNode* node);
    // Forgets a link set aside, counted as made; the caller stores the new count.
    void DropSetAside(cLinkCommandList::sNode* node);
    // Gives up every head command that names a unit whose connection just ended; true when it
    // gave up at least one (the next command, if any, then has to be started).
    bool CheckParamHeadForTerminatedUnit();
    void ObjectNotFound(UWORD connectionId, UWORD handle);
    // Moves the head to the links set aside and starts the next command, or ends busy.
    void SetHeadAside();
    // Forgets the links set aside that the remove command takes away again, counted as made.
    void DropSetAsideLinksRemovedBy(const sParameterLinkingCommand& remove);
    // Appends a command to the list; starts the machine when the list was empty.
    void QueueCommand(const sParameterLinkingCommand& command);
    // Sends an inform-list request for the head command in one direction: the object found at
    // (toConnectionId, toHandle) is asked to inform (informConnectionId, informHandle).
    void SendLinkRequest(UWORD method, UWORD toConnectionId, UWORD toHandle, UWORD informConnectionId,
                         UWORD informHandle, UWORD destinationMethod, UWORD sourceMethod, UBYTE sync);
    // The head's lookup under way, if any, is given up: its answer, when it comes, is dropped
    // unread rather than taken for the next command's.
    void DiscardHeadLookup();

    mutable std::recursive_mutex mLinkMutex;
    eSystemBuilderState mState;
    // The commands in the order they were queued; the front one is being worked on.
    cLinkCommandList mQueue;
    UWORD mSourceConnectionId;
    UWORD mSourceHandle;
    UWORD mDestinationConnectionId;
    UWORD mDestinationHandle;
    eConnectionTerminatedBehaviour mConnectionTerminatedBehaviour;
    cConnectionTerminatedBehaviourDelegate* mBehaviourDelegate;
    bool mLinkErrorReported;
    // Lookups in a row that have missed the head's current object.
    int mHeadLookupsMissed = 0;
    // The object the head command names went while its lookup was under way: the command is
    // given up when the lookup's answer comes.
    bool mHeadObjectGone = false;
    cLinkCommandList mSetAsideLinks;
    // The size of mSetAsideLinks, for the registry's check of every registration without the
    // link mutex.
    std::atomic<size_t> mSetAsideCount{0};
    // The host name of a unit whose connection has just ended, cut to 63 characters.
    struct sTerminatedConnection
    {
        char mHostName[64] = {};
    };
    std::vector<sTerminatedConnection> mTerminatedConnections;
    // Answers of aborted lookups still to arrive; each is dropped unread. Counted by what the
    // aborted lookup looked for, not by the lookup under way when the answer comes: a lookup of
    // another unit's object is answered over that unit's connection (as failed once it ends),
    // and that answer arriving once a lookup of this unit's own objects has started would
    // otherwise be refused, leaving the count to swallow that lookup's answer instead.
    int mStaleLocalLookupAnswers = 0;
    int mStaleRemoteLookupAnswers = 0;
    ULONG mLinksQueued;
    std::atomic<bool> mBusy;
    ULONG mLinksRequested;
    ULONG mLinksMade;
};
