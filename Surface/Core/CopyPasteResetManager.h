#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// "Copy Paste Reset Manager": copies, pastes and resets a target of a channel (the whole
// channel, its mix assignments or one processing block) by moving whole status records of the
// net objects that hold the target's blocks with the store protocol. A request becomes a queue
// of commands worked one object at a time; a copy's records stay in the clipboard for any number
// of pastes until the next copy or a configuration change. Results go out on 0x1003, refusals
// on 0x1004. Runs on the syscall thread.
class cCopyPasteResetManager : public cSeekObject
{
public:
    static constexpr const char* kObjectName = "Copy Paste Reset Manager";
    static constexpr UWORD kCopyParameter = 0x1000;
    static constexpr UWORD kPasteParameter = 0x1001;
    static constexpr UWORD kResetParameter = 0x1002;
    static constexpr UWORD kCompleteParameter = 0x1003;
    static constexpr UWORD kStatusParameter = 0x1004;
    static constexpr UWORD kPreampSetStatusCommand = 0x100;
    // Ticks of 20 ms an object has to answer a status request before it counts as refused.
    static constexpr int kStatusReplyTimeoutTicks = 50;

    enum eState : UBYTE {
        STATE_IDLE,
        STATE_SEEKING_GET_STATUS,
        STATE_WAITING_FOR_STATUS,
        STATE_SEEKING_SET_STATUS,
        STATE_SEEKING_RESET_STATUS,
        STATE_CLEARING_COPY_STATE,
        STATE_UPDATING_COPY_STATE,
    };
    enum eCommandType : UBYTE {
        GET_STATUS_COMMAND,
        SET_STATUS_COMMAND,
        RESET_STATUS_COMMAND,
        CLEAR_COPY_STATE_COMMAND,
        UPDATE_COPY_STATE_COMMAND,
        COPY_COMPLETE_COMMAND,
        PASTE_COMPLETE_COMMAND,
        RESET_COMPLETE_COMMAND,
    };
    using tDataTypes = std::vector<eCopyPasteResetDataType>;

    cCopyPasteResetManager();
    ~cCopyPasteResetManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;

    // A configuration change drops the queue and the clipboard: every paste is refused until the
    // next copy.
    void NewMixerConfiguration() { ResetStateMachine(); }
    void NewInputConfiguration() { ResetStateMachine(); }

    eState GetState() const { return mState; }

    static tDataTypes GetDataTypesForTarget(eCopyPasteResetTarget target, const sChannelStripKey& key);
    static tDataTypes GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target, const sChannelStripKey& key);
    static tDataTypes GetPasteableDataTypes(eCopyPasteResetTarget toTarget, const sChannelStripKey& toKey,
                                            eCopyPasteResetTarget fromTarget, const sChannelStripKey& fromKey,
                                            const tDataTypes& copied);
    static bool CanPasteTo(eCopyPasteResetTarget toTarget, const sChannelStripKey& toKey,
                           eCopyPasteResetTarget fromTarget, const sChannelStripKey& fromKey, const tDataTypes& copied);
    static void RemoveUnpermittedDataTypesFromList(tDataTypes& types, const sChannelStripKey& key);
    static bool IsCPRChannelCommandAllowed(eCopyPasteResetTarget target, const sChannelStripKey& key,
                                           eCopyPasteResetTask task);
    static sChannelStripKey AdjustChannel(const sChannelStripKey& key);

private:
    enum eEvent : UBYTE { EVENT_SUCCESS, EVENT_FAILURE };
    enum eAction : UBYTE {
        ACTION_NONE,
        ACTION_REPORT_NOT_FOUND,
        ACTION_SEND_GET_STATUS,
        ACTION_REPORT_GET_STATUS_FAILED,
        ACTION_STORE_STATUS,
        ACTION_SEND_SET_STATUS,
        ACTION_REPORT_SET_STATUS_FAILED,
        ACTION_SEND_RESET_STATUS,
        ACTION_REPORT_RESET_STATUS_FAILED,
        ACTION_CLEAR_COPY_STATE,
        ACTION_UPDATE_COPY_STATE,
    };
    struct sTransition
    {
        eState mNext;
        eAction mAction;
    };
    // By state, then success and failure.
    static const sTransition mFSM[7][2];
    // A node of the queue, owned by the node before it (the head by the manager).
    struct sCopyPasteResetCommand
    {
        std::unique_ptr<sCopyPasteResetCommand> mNext;
        eCommandType mCommandType;
        eCopyPasteResetTarget mTarget;
        eCopyPasteResetDataType mDataType;
        sChannelStripKey mChannel;
        std::string mObjectName;
    };
    struct sCopiedStatus
    {
        UBYTE mVersion = 0;
        std::vector<UBYTE> mData;
    };

    // The request's target and channel; false, traced, for a payload too short.
    static bool GetCPRMessageDetails(const cKVNetMessage& message, eCopyPasteResetTarget& target,
                                     sChannelStripKey& key);
    // The checks every request starts with; false when it ended there.
    bool AcceptRequest(const cKVNetMessage& message, eCopyPasteResetTask task, eCopyPasteResetTarget& target,
                       sChannelStripKey& key);
    void CopyMessage(const cKVNetMessage& message);
    void PasteMessage(const cKVNetMessage& message);
    void ResetMessage(const cKVNetMessage& message);

    void AddCommand(eCommandType type, eCopyPasteResetTarget target, eCopyPasteResetDataType dataType,
                    const sChannelStripKey& key, const std::string& path = std::string());
    // Appends at the tail; a null command is traced and left out.
    void AddCommandToList(std::unique_ptr<sCopyPasteResetCommand> command);
    void AddCommandsForTarget(eCopyPasteResetTarget target, const sChannelStripKey& key, eCommandType type,
                              bool stereo, const tDataTypes& types);
    // Frees the command and every one after it; a command not in the queue frees nothing.
    void DeleteLinkedListFrom(sCopyPasteResetCommand* from);
    // Frees the head command; the next one becomes the head.
    void RemoveHeadCommand();
    // The head command's target and channel become the completed copy's.
    void UpdateCopyState();
    void StartProcessingCommands();
    void ProcessCommand();
    void ProcessEvent(eEvent event, const cKVNetMessage* message);
    void ProcessNextCommand();
    void ResetStateMachine();
    void ClearCopyState();
    void StatusReply(const cKVNetMessage& message, eEvent event);

    void SendGetStatus(const sCopyPasteResetCommand& command);
    void StoreStatus(const cKVNetMessage& reply);
    void SendSetStatus(const sCopyPasteResetCommand& command);
    void SendResetStatus(const sCopyPasteResetCommand& command);
    void SendStatusMessage(eCopyPasteResetStatus status);
    void SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target, const sChannelStripKey& key);
    void AddressFoundObject(UWORD method, UWORD length);

    eState mState = STATE_IDLE;
    // The queue, in order of arrival.
    std::unique_ptr<sCopyPasteResetCommand> mCommandListHead;
    sCopyPasteResetCommand* mCommandListTail = nullptr;
    eCopyPasteResetTarget mCompletedCopyTarget = NO_TARGET;
    sChannelStripKey mCompletedCopyChannel;
    eCopyPasteResetTarget mCopiedTarget = NO_TARGET;
    sChannelStripKey mCopiedChannel;
    tDataTypes mCopiedDataTypes;
    UWORD mFoundConnectionId = INVALID_CONNECTION_ID;
    UWORD mFoundHandle = INVALID_HANDLE;
    std::unique_ptr<sCopiedStatus> mClipboard[NUMBER_OF_COPY_PASTE_RESET_DATA_TYPES];
    // Answers still to come for commands a configuration change dropped: registry answers to
    // seeks, and status replies by the object that was asked. They are never taken for the
    // answers of newer commands.
    int mDroppedSeeks = 0;
    int mStatusWaitTicks = 0;
    std::vector<std::pair<UWORD, UWORD>> mDroppedStatusRequests;
};
