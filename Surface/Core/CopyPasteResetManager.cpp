#include "Surface/Core/CopyPasteResetManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"

#include <algorithm>

namespace {

constexpr UWORD kBandGainParameter = 0x100A;
constexpr UWORD kAutoMicMixerPriorityParameter = 0x1086;
constexpr UWORD kZeroDecibels = 0x8000;
// The registry answers seeks from this handle; objects answer from their own.
constexpr UWORD kRegistryHandle = 0;

bool IsBandGainTarget(eCopyPasteResetTarget target)
{
    return (target >= CHANNEL_PEQ_LF_GAIN_TARGET && target <= CHANNEL_PEQ_HF_GAIN_TARGET) ||
           (target >= FX_UNIT_PEQ_LF_GAIN_TARGET && target <= FX_UNIT_PEQ_HF_GAIN_TARGET);
}

bool IsOneOf(eChannelStripType type, std::initializer_list<eChannelStripType> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Inputs, groups, auxes, mains and matrices: the channels with processing.
bool IsProcessedChannel(eChannelStripType type)
{
    return IsOneOf(type, {CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX, CST_MAIN,
                          CST_MONO_MATRIX, CST_STEREO_MATRIX});
}

bool IsProcessedMix(eChannelStripType type)
{
    return type != CST_INPUT && IsProcessedChannel(type);
}

bool IsKindA(eChannelStripType type)
{
    return IsOneOf(type, {CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP});
}

bool IsKindB(eChannelStripType type)
{
    return IsOneOf(type, {CST_MONO_AUX, CST_STEREO_AUX, CST_MAIN, CST_MONO_MATRIX, CST_STEREO_MATRIX});
}

} // namespace

// By state, then success and failure.
const cCopyPasteResetManager::sTransition cCopyPasteResetManager::mFSM[7][2] = {
    {{STATE_IDLE, ACTION_NONE}, {STATE_IDLE, ACTION_NONE}},
    {{STATE_WAITING_FOR_STATUS, ACTION_SEND_GET_STATUS}, {STATE_IDLE, ACTION_REPORT_NOT_FOUND}},
    {{STATE_IDLE, ACTION_STORE_STATUS}, {STATE_IDLE, ACTION_REPORT_GET_STATUS_FAILED}},
    {{STATE_IDLE, ACTION_SEND_SET_STATUS}, {STATE_IDLE, ACTION_REPORT_SET_STATUS_FAILED}},
    {{STATE_IDLE, ACTION_SEND_RESET_STATUS}, {STATE_IDLE, ACTION_REPORT_RESET_STATUS_FAILED}},
    {{STATE_IDLE, ACTION_CLEAR_COPY_STATE}, {STATE_IDLE, ACTION_REPORT_NOT_FOUND}},
    {{STATE_IDLE, ACTION_UPDATE_COPY_STATE}, {STATE_IDLE, ACTION_REPORT_NOT_FOUND}},
};

cCopyPasteResetManager::cCopyPasteResetManager()
    : cSeekObject(kObjectName, 11, true, 0)
{
}

cCopyPasteResetManager::~cCopyPasteResetManager()
{
    Unregister();
    DeleteLinkedListFrom(mCommandListHead.get());
}

// --- Data types -------------------------------------------------------------------------------

cCopyPasteResetManager::tDataTypes cCopyPasteResetManager::GetDataTypesForTarget(eCopyPasteResetTarget target,
                                                                                 const sChannelStripKey& key)
{
    const eChannelStripType type = key.mChannelStripType;
    const bool input = type == CST_INPUT;
    const bool fxSend = type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
    switch (target) {
    case CHANNEL_TARGET:
        if (input)
            return {DIGITAL_ATTENUATOR_DATA, STEREO_IMAGE_DATA, PREAMP_MODEL_DATA, HPF_DATA, LPF_DATA,
                    GATE_DATA,               GATE_SC_DATA,      PEQ_DATA,          COMPRESSOR_DATA, DELAY_DATA};
        if (IsProcessedMix(type))
            return {DIGITAL_ATTENUATOR_DATA, PEQ_DATA, GEQ_DATA, COMPRESSOR_DATA, DELAY_DATA};
        if (type == CST_FX_RETURN)
            return {FX_UNIT_PEQ_DATA};
        if (type == CST_MIDI_STRIP)
            return {MIDI_STRIP_DATA};
        return {};
    case MIX_ASSIGNMENTS_TARGET:
        if (input)
            return {MIX_ASSIGNMENTS_DATA, DIRECT_OUT_DATA};
        return {MIX_ASSIGNMENTS_DATA};
    case INPUT_DIRECT_OUT_TARGET:
        return input ? tDataTypes{DIRECT_OUT_DATA} : tDataTypes{};
    case PREAMP_AND_DIGITAL_ATTENUATOR_TARGET:
        if (IsProcessedChannel(type))
            return {PREAMP_DATA, DIGITAL_ATTENUATOR_DATA};
        return fxSend ? tDataTypes{DIGITAL_ATTENUATOR_DATA} : tDataTypes{};
    case PREAMP_TARGET:
        return IsProcessedChannel(type) ? tDataTypes{PREAMP_DATA} : tDataTypes{};
    case DIGITAL_ATTENUATOR_TARGET:
        return IsProcessedChannel(type) || fxSend ? tDataTypes{DIGITAL_ATTENUATOR_DATA} : tDataTypes{};
    case STEREO_IMAGE_TARGET:
        return input ? tDataTypes{STEREO_IMAGE_DATA} : tDataTypes{};
    case PREAMP_MODEL_TARGET:
        return input ? tDataTypes{PREAMP_MODEL_DATA} : tDataTypes{};
    case HPF_LPF_TARGET:
        return input ? tDataTypes{HPF_DATA, LPF_DATA} : tDataTypes{};
    case HPF_TARGET:
        return input ? tDataTypes{HPF_DATA} : tDataTypes{};
    case LPF_TARGET:
        return input ? tDataTypes{LPF_DATA} : tDataTypes{};
    case GATE_TARGET:
        return input ? tDataTypes{GATE_DATA, GATE_SC_DATA} : tDataTypes{};
    case GATE_SC_TARGET:
        return input ? tDataTypes{GATE_SC_DATA} : tDataTypes{};
    case CHANNEL_PEQ_TARGET:
        return IsProcessedChannel(type) ? tDataTypes{PEQ_DATA} : tDataTypes{};
    case CHANNEL_PEQ_LF_GAIN_TARGET:
    case CHANNEL_PEQ_LM_GAIN_TARGET:
    case CHANNEL_PEQ_HM_GAIN_TARGET:
    case CHANNEL_PEQ_HF_GAIN_TARGET:
        if (!IsProcessedChannel(type))
            return {};
        return {eCopyPasteResetDataType(PEQ_LF_GAIN_DATA + (target - CHANNEL_PEQ_LF_GAIN_TARGET))};
    case GEQ_TARGET:
        return IsProcessedMix(type) ? tDataTypes{GEQ_DATA} : tDataTypes{};
    case COMPRESSOR_TARGET:
        return IsProcessedChannel(type) ? tDataTypes{COMPRESSOR_DATA} : tDataTypes{};
    case FX_UNIT_PEQ_TARGET:
        return type == CST_FX_RETURN ? tDataTypes{FX_UNIT_PEQ_DATA} : tDataTypes{};
    case FX_UNIT_PEQ_LF_GAIN_TARGET:
    case FX_UNIT_PEQ_LM_GAIN_TARGET:
    case FX_UNIT_PEQ_HM_GAIN_TARGET:
    case FX_UNIT_PEQ_HF_GAIN_TARGET:
        if (type != CST_FX_RETURN)
            return {};
        return {eCopyPasteResetDataType(FX_UNIT_PEQ_LF_GAIN_DATA + (target - FX_UNIT_PEQ_LF_GAIN_TARGET))};
    case METERING_BALLISTICS_TARGET:
        return {METERING_DATA};
    case DYNAMICS_INSERT_A_TARGET:
        return IsProcessedChannel(type) && cCopyPasteResetHelpers::Instance()->ChannelHasDynamicsInsertATarget(key)
                   ? tDataTypes{DYNAMICS_INSERT_A_DATA}
                   : tDataTypes{};
    case DYNAMICS_INSERT_B_TARGET:
        return IsProcessedChannel(type) && cCopyPasteResetHelpers::Instance()->ChannelHasDynamicsInsertBTarget(key)
                   ? tDataTypes{DYNAMICS_INSERT_B_DATA}
                   : tDataTypes{};
    case AMM_PRIORITY_TARGET:
        return input ? tDataTypes{AMM_DATA} : tDataTypes{};
    default:
        return {};
    }
}

cCopyPasteResetManager::tDataTypes cCopyPasteResetManager::GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target,
                                                                                         const sChannelStripKey& key)
{
    tDataTypes types = GetDataTypesForTarget(target, key);
    auto holds = [&types](eCopyPasteResetDataType type) {
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    // A dynamics unit copied from one insert may be pasted on the other.
    if (holds(DYNAMICS_INSERT_A_DATA))
        types.push_back(DYNAMICS_INSERT_B_DATA);
    else if (holds(DYNAMICS_INSERT_B_DATA))
        types.push_back(DYNAMICS_INSERT_A_DATA);
    return types;
}

cCopyPasteResetManager::tDataTypes cCopyPasteResetManager::GetPasteableDataTypes(eCopyPasteResetTarget toTarget,
                                                                                 const sChannelStripKey& toKey,
                                                                                 eCopyPasteResetTarget fromTarget,
                                                                                 const sChannelStripKey& fromKey,
                                                                                 const tDataTypes& copied)
{
    if (fromTarget == NO_TARGET)
        return {};
    if (toTarget == CHANNEL_TARGET && fromTarget == CHANNEL_TARGET &&
        cCopyPasteResetHelpers::IsMixChannel(toKey.mChannelStripType) !=
            cCopyPasteResetHelpers::IsMixChannel(fromKey.mChannelStripType))
        return {};
    if (toTarget == MIX_ASSIGNMENTS_TARGET && fromTarget == MIX_ASSIGNMENTS_TARGET &&
        !cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(fromKey.mChannelStripType,
                                                                         toKey.mChannelStripType))
        return {};
    tDataTypes pasteable;
    if (toTarget == CHANNEL_TARGET && (fromTarget == PREAMP_AND_DIGITAL_ATTENUATOR_TARGET || fromTarget == PREAMP_TARGET) &&
        cCopyPasteResetHelpers::Instance()->ChannelHasPreamp(toKey))
        pasteable.push_back(PREAMP_DATA);
    for (eCopyPasteResetDataType type : GetDataTypesForTarget(toTarget, toKey)) {
        if (std::find(copied.begin(), copied.end(), type) != copied.end() &&
            std::find(pasteable.begin(), pasteable.end(), type) == pasteable.end())
            pasteable.push_back(type);
    }
    return pasteable;
}

bool cCopyPasteResetManager::CanPasteTo(eCopyPasteResetTarget toTarget, const sChannelStripKey& toKey,
                                        eCopyPasteResetTarget fromTarget, const sChannelStripKey& fromKey,
                                        const tDataTypes& copied)
{
    return !GetPasteableDataTypes(toTarget, toKey, fromTarget, fromKey, copied).empty();
}

void cCopyPasteResetManager::RemoveUnpermittedDataTypesFromList(tDataTypes& types, const sChannelStripKey& key)
{
    const eChannelStripType channel = key.mChannelStripType;
    auto permissionFor = [channel](eCopyPasteResetDataType type) -> int {
        const bool a = IsKindA(channel);
        const bool b = IsKindB(channel);
        switch (type) {
        case PREAMP_DATA:
            return a ? 10 : b ? 17 : -1;
        case HPF_DATA:
        case LPF_DATA:
            return 12;
        case GATE_DATA:
        case GATE_SC_DATA:
            return 13;
        case PEQ_DATA:
            return a ? 12 : b ? 18 : -1;
        case FX_UNIT_PEQ_DATA:
            return channel == CST_FX_RETURN ? 26 : -1;
        case GEQ_DATA:
            return 19;
        case COMPRESSOR_DATA:
            return a ? 13 : b ? 20 : -1;
        case MIDI_STRIP_DATA:
            return channel == CST_MIDI_STRIP ? 36 : -1;
        case DELAY_DATA:
            return a ? 14 : b ? 21 : -1;
        default:
            return -1;
        }
    };
    types.erase(std::remove_if(types.begin(), types.end(),
                               [&](eCopyPasteResetDataType type) {
                                   const int permission = permissionFor(type);
                                   return permission >= 0 && !cSurfaceUserAccess::HasPermission(UBYTE(permission));
                               }),
                types.end());
}

bool cCopyPasteResetManager::IsCPRChannelCommandAllowed(eCopyPasteResetTarget target, const sChannelStripKey& key,
                                                        eCopyPasteResetTask task)
{
    const eChannelStripType type = key.mChannelStripType;
    if (target == MIX_ASSIGNMENTS_TARGET)
        return task == RESET_TASK ? cMixAssignmentsCopyPasteResetManager::CanResetChannelType(type)
                                  : cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(type);
    if (type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND)
        return false;
    if (target == CHANNEL_TARGET)
        return !IsOneOf(type, {CST_DCA, CST_MONO_WEDGE, CST_STEREO_IEM});
    return true;
}

sChannelStripKey cCopyPasteResetManager::AdjustChannel(const sChannelStripKey& key)
{
    sChannelStripKey adjusted = key;
    if ((key.mChannelStripType == CST_INPUT || key.mChannelStripType == CST_MAIN) &&
        cCopyPasteResetHelpers::Instance()->ChannelIsStereo(key))
        adjusted.mChannelStripTypeNumber = UBYTE(key.mChannelStripTypeNumber & ~1u);
    return adjusted;
}

// --- Requests ---------------------------------------------------------------------------------

bool cCopyPasteResetManager::GetCPRMessageDetails(const cKVNetMessage& message, eCopyPasteResetTarget& target,
                                                  sChannelStripKey& key)
{
    if (message.GetLength() < 3) {
        DebugErrTrace(TRACE_HERE, "Copy, paste or reset request of %d bytes", int(message.GetLength()));
        return false;
    }
    target = eCopyPasteResetTarget(message.GetDataBufferUBYTE(0));
    key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(1));
    key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(2);
    return true;
}

bool cCopyPasteResetManager::AcceptRequest(const cKVNetMessage& message, eCopyPasteResetTask task,
                                           eCopyPasteResetTarget& target, sChannelStripKey& key)
{
    if (!GetCPRMessageDetails(message, target, key))
        return false;
    const bool bandGainRefused = task != RESET_TASK && IsBandGainTarget(target);
    if (bandGainRefused || !IsCPRChannelCommandAllowed(target, key, task)) {
        SendStatusMessage(task == COPY_TASK    ? COPY_FAILED_STATUS
                          : task == PASTE_TASK ? PASTE_FAILED_STATUS
                                               : RESET_FAILED_STATUS);
        return false;
    }
    const bool anyChannel = task == RESET_TASK && target == METERING_BALLISTICS_TARGET;
    if (!anyChannel && !cCopyPasteResetHelpers::Instance()->ChannelExists(key)) {
        DebugErrTrace(TRACE_HERE, "Requested channel does not exist. Type: %d Number: %d", int(key.mChannelStripType),
                      int(key.mChannelStripTypeNumber));
        return false;
    }
    key = AdjustChannel(key);
    return true;
}

void cCopyPasteResetManager::CopyMessage(const cKVNetMessage& message)
{
    eCopyPasteResetTarget target = NO_TARGET;
    sChannelStripKey key;
    if (!AcceptRequest(message, COPY_TASK, target, key))
        return;
    AddCommand(CLEAR_COPY_STATE_COMMAND, target, NO_DATA_TYPE, key);
    AddCommandsForTarget(target, key, GET_STATUS_COMMAND, false, GetDataTypesForTarget(target, key));
    AddCommand(UPDATE_COPY_STATE_COMMAND, target, NO_DATA_TYPE, key);
    AddCommand(COPY_COMPLETE_COMMAND, target, NO_DATA_TYPE, key);
    mCopiedTarget = target;
    mCopiedChannel = key;
    mCopiedDataTypes = GetExpandedCopiedDataTypeList(target, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::PasteMessage(const cKVNetMessage& message)
{
    eCopyPasteResetTarget target = NO_TARGET;
    sChannelStripKey key;
    if (!AcceptRequest(message, PASTE_TASK, target, key))
        return;
    tDataTypes types = GetPasteableDataTypes(target, key, mCopiedTarget, mCopiedChannel, mCopiedDataTypes);
    if (types.empty()) {
        SendStatusMessage(PASTE_FAILED_STATUS);
        return;
    }
    RemoveUnpermittedDataTypesFromList(types, key);
    AddCommandsForTarget(target, key, SET_STATUS_COMMAND, true, types);
    AddCommand(PASTE_COMPLETE_COMMAND, target, NO_DATA_TYPE, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::ResetMessage(const cKVNetMessage& message)
{
    eCopyPasteResetTarget target = NO_TARGET;
    sChannelStripKey key;
    if (!AcceptRequest(message, RESET_TASK, target, key))
        return;
    tDataTypes types = GetDataTypesForTarget(target, key);
    RemoveUnpermittedDataTypesFromList(types, key);
    AddCommandsForTarget(target, key, RESET_STATUS_COMMAND, true, types);
    AddCommand(RESET_COMPLETE_COMMAND, target, NO_DATA_TYPE, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kCopyParameter:
        CopyMessage(message);
        return;
    case kPasteParameter:
        PasteMessage(message);
        return;
    case kResetParameter:
        ResetMessage(message);
        return;
    case M_REPLY_OK:
    case M_REPLY_FAIL: {
        const eEvent event = message.mMethod == M_REPLY_OK ? EVENT_SUCCESS : EVENT_FAILURE;
        if (message.mSource != kRegistryHandle) {
            StatusReply(message, event);
            return;
        }
        if (mDroppedSeeks > 0) {
            --mDroppedSeeks;
            return;
        }
        cSeekObject::EntrypointMessage(message);
        return;
    }
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cCopyPasteResetManager::StatusReply(const cKVNetMessage& message, eEvent event)
{
    const std::pair<UWORD, UWORD> from(message.mConnectionId, message.mSource);
    const auto dropped = std::find(mDroppedStatusRequests.begin(), mDroppedStatusRequests.end(), from);
    if (dropped != mDroppedStatusRequests.end()) {
        mDroppedStatusRequests.erase(dropped);
        return;
    }
    if (mState != STATE_WAITING_FOR_STATUS || from != std::make_pair(mFoundConnectionId, mFoundHandle)) {
        DebugErrTrace(TRACE_HERE, "Unexpected status reply from handle %d", int(message.mSource));
        return;
    }
    ProcessEvent(event, &message);
}

void cCopyPasteResetManager::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    ProcessEvent(connectionId == INVALID_CONNECTION_ID ? EVENT_FAILURE : EVENT_SUCCESS, nullptr);
}

void cCopyPasteResetManager::ActionTick()
{
    if (mState != STATE_WAITING_FOR_STATUS) {
        mStatusWaitTicks = 0;
        RestFromTicks();
        return;
    }
    // An object that never answers would hold every later request: its read counts as refused,
    // and its answer, should it come, is dropped.
    if (++mStatusWaitTicks < kStatusReplyTimeoutTicks)
        return;
    mStatusWaitTicks = 0;
    mDroppedStatusRequests.emplace_back(mFoundConnectionId, mFoundHandle);
    ProcessEvent(EVENT_FAILURE, nullptr);
}

// --- Queue ------------------------------------------------------------------------------------

void cCopyPasteResetManager::AddCommand(eCommandType type, eCopyPasteResetTarget target,
                                        eCopyPasteResetDataType dataType, const sChannelStripKey& key,
                                        const std::string& path)
{
    auto command = std::make_unique<sCopyPasteResetCommand>();
    command->mCommandType = type;
    command->mTarget = target;
    command->mDataType = dataType;
    command->mChannel = key;
    command->mObjectName = path;
    AddCommandToList(std::move(command));
}

void cCopyPasteResetManager::AddCommandToList(std::unique_ptr<sCopyPasteResetCommand> command)
{
    if (command == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot add a NULL command");
        return;
    }
    command->mNext.reset();
    sCopyPasteResetCommand* added = command.get();
    if (mCommandListTail == nullptr)
        mCommandListHead = std::move(command);
    else
        mCommandListTail->mNext = std::move(command);
    mCommandListTail = added;
}

void cCopyPasteResetManager::DeleteLinkedListFrom(sCopyPasteResetCommand* from)
{
    std::unique_ptr<sCopyPasteResetCommand>* link = &mCommandListHead;
    sCopyPasteResetCommand* previous = nullptr;
    while (*link != nullptr && link->get() != from) {
        previous = link->get();
        link = &previous->mNext;
    }
    if (*link == nullptr)
        return;
    mCommandListTail = previous;
    // One node at a time: letting each node free the next would recurse once per command.
    std::unique_ptr<sCopyPasteResetCommand> node = std::move(*link);
    while (node != nullptr)
        node = std::move(node->mNext);
}

void cCopyPasteResetManager::RemoveHeadCommand()
{
    if (mCommandListHead == nullptr)
        return;
    mCommandListHead = std::move(mCommandListHead->mNext);
    if (mCommandListHead == nullptr)
        mCommandListTail = nullptr;
}

void cCopyPasteResetManager::UpdateCopyState()
{
    if (mCommandListHead == nullptr)
        return;
    mCompletedCopyTarget = mCommandListHead->mTarget;
    mCompletedCopyChannel = mCommandListHead->mChannel;
}

void cCopyPasteResetManager::AddCommandsForTarget(eCopyPasteResetTarget target, const sChannelStripKey& key,
                                                  eCommandType type, bool stereo, const tDataTypes& types)
{
    cCopyPasteResetHelpers& helpers = *cCopyPasteResetHelpers::Instance();
    for (eCopyPasteResetDataType dataType : types) {
        char left[cCopyPasteResetHelpers::kNameLength] = {};
        if (!helpers.GetDataNetObjectName(dataType, key, false, left)) {
            DebugErrTrace(TRACE_HERE, "Could not get object name for target");
            continue;
        }
        AddCommand(type, target, dataType, key, left);
        // A paste or reset reaches both preamps and trims of a stereo channel.
        if (stereo && (dataType == PREAMP_DATA || dataType == DIGITAL_ATTENUATOR_DATA) && helpers.ChannelIsStereo(key)) {
            char right[cCopyPasteResetHelpers::kNameLength] = {};
            if (helpers.GetDataNetObjectName(dataType, key, true, right) && std::string(right) != left)
                AddCommand(type, target, dataType, key, right);
        }
    }
}

void cCopyPasteResetManager::StartProcessingCommands()
{
    if (mState == STATE_IDLE)
        ProcessCommand();
}

void cCopyPasteResetManager::ProcessCommand()
{
    while (mCommandListHead != nullptr) {
        const sCopyPasteResetCommand& command = *mCommandListHead;
        switch (command.mCommandType) {
        case GET_STATUS_COMMAND:
            mState = STATE_SEEKING_GET_STATUS;
            SeekObject(command.mObjectName.c_str());
            return;
        case SET_STATUS_COMMAND:
            mState = STATE_SEEKING_SET_STATUS;
            SeekObject(command.mObjectName.c_str());
            return;
        case RESET_STATUS_COMMAND:
            mState = STATE_SEEKING_RESET_STATUS;
            SeekObject(command.mObjectName.c_str());
            return;
        case CLEAR_COPY_STATE_COMMAND:
            mState = STATE_CLEARING_COPY_STATE;
            ProcessEvent(EVENT_SUCCESS, nullptr);
            return;
        case UPDATE_COPY_STATE_COMMAND:
            mState = STATE_UPDATING_COPY_STATE;
            ProcessEvent(EVENT_SUCCESS, nullptr);
            return;
        case COPY_COMPLETE_COMMAND:
        case PASTE_COMPLETE_COMMAND:
        case RESET_COMPLETE_COMMAND:
            SendStatusCompleteMessage(eCopyPasteResetTask(command.mCommandType - COPY_COMPLETE_COMMAND + COPY_TASK),
                                      command.mTarget, command.mChannel);
            RemoveHeadCommand();
            continue;
        }
        DebugErrTrace(TRACE_HERE, "Unknown command type: %d", int(command.mCommandType));
        return;
    }
    mState = STATE_IDLE;
}

void cCopyPasteResetManager::ProcessNextCommand()
{
    RemoveHeadCommand();
    ProcessCommand();
}

void cCopyPasteResetManager::ProcessEvent(eEvent event, const cKVNetMessage* message)
{
    // Nothing waits for an answer while idle.
    if (mState == STATE_IDLE)
        return;
    const sTransition transition = mFSM[mState][event];
    mState = transition.mNext;
    // Its ticks time only the wait for a status answer.
    if (mState == STATE_WAITING_FOR_STATUS)
        WakeForTicks();
    if (mCommandListHead == nullptr) {
        mState = STATE_IDLE;
        return;
    }
    const sCopyPasteResetCommand& command = *mCommandListHead;
    switch (transition.mAction) {
    case ACTION_NONE:
        break;
    case ACTION_REPORT_NOT_FOUND:
        DebugErrTrace(TRACE_HERE, "Failed to find object: %s", command.mObjectName.c_str());
        break;
    case ACTION_SEND_GET_STATUS:
        SendGetStatus(command);
        return;
    case ACTION_REPORT_GET_STATUS_FAILED:
        DebugErrTrace(TRACE_HERE, "Failed to find object for get status: %s", command.mObjectName.c_str());
        break;
    case ACTION_STORE_STATUS:
        if (message != nullptr)
            StoreStatus(*message);
        break;
    case ACTION_SEND_SET_STATUS:
        SendSetStatus(command);
        break;
    case ACTION_REPORT_SET_STATUS_FAILED:
        DebugErrTrace(TRACE_HERE, "Failed to find object for set status: %s", command.mObjectName.c_str());
        break;
    case ACTION_SEND_RESET_STATUS:
        SendResetStatus(command);
        break;
    case ACTION_REPORT_RESET_STATUS_FAILED:
        DebugErrTrace(TRACE_HERE, "Failed to find object for reset status: %s", command.mObjectName.c_str());
        break;
    case ACTION_CLEAR_COPY_STATE:
        ClearCopyState();
        break;
    case ACTION_UPDATE_COPY_STATE:
        UpdateCopyState();
        break;
    default:
        // The command stays; nothing else happens.
        DebugErrTrace(TRACE_HERE, "Unknown action: %d", int(transition.mAction));
        return;
    }
    ProcessNextCommand();
}

void cCopyPasteResetManager::ClearCopyState()
{
    for (std::unique_ptr<sCopiedStatus>& slot : mClipboard)
        slot.reset();
    mCompletedCopyTarget = NO_TARGET;
    mCompletedCopyChannel = sChannelStripKey();
}

void cCopyPasteResetManager::ResetStateMachine()
{
    // The answers of what is outstanding still arrive: they are dropped, not taken for newer ones.
    if (IsSeekPending()) {
        ClearSeekPending();
        ++mDroppedSeeks;
    }
    if (mState == STATE_WAITING_FOR_STATUS)
        mDroppedStatusRequests.emplace_back(mFoundConnectionId, mFoundHandle);
    DeleteLinkedListFrom(mCommandListHead.get());
    ClearCopyState();
    mCopiedTarget = NO_TARGET;
    mCopiedChannel = sChannelStripKey();
    mCopiedDataTypes.clear();
    mState = STATE_IDLE;
}

// --- The store protocol -----------------------------------------------------------------------

void cCopyPasteResetManager::AddressFoundObject(UWORD method, UWORD length)
{
    AddressMessageTo(mFoundConnectionId, mFoundHandle, method);
    mMessage.SetLength(length);
}

void cCopyPasteResetManager::SendGetStatus(const sCopyPasteResetCommand& command)
{
    if (command.mDataType == MIX_ASSIGNMENTS_DATA) {
        AddressFoundObject(M_ALL_GET_CURRENT_STORE, 2);
        mMessage.SetDataBufferUBYTE(UBYTE(command.mChannel.mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(command.mChannel.mChannelStripTypeNumber, 1);
    } else {
        AddressFoundObject(M_ALL_GET_CURRENT_STORE, 0);
    }
    SyscallSendMessage(mMessage);
}

void cCopyPasteResetManager::StoreStatus(const cKVNetMessage& reply)
{
    if (mCommandListHead == nullptr)
        return;
    const eCopyPasteResetDataType type = mCommandListHead->mDataType;
    auto slot = std::make_unique<sCopiedStatus>();
    if (const UBYTE* bytes = reply.GetDataBufferPointer(); bytes != nullptr && reply.GetLength() > 0) {
        slot->mVersion = bytes[0];
        slot->mData.assign(bytes + 1, bytes + reply.GetLength());
    }
    mClipboard[type] = std::move(slot);
}

void cCopyPasteResetManager::SendSetStatus(const sCopyPasteResetCommand& command)
{
    const sCopiedStatus* slot = mClipboard[command.mDataType].get();
    if (slot == nullptr) {
        // A dynamics unit copied from the other insert.
        if (command.mDataType == DYNAMICS_INSERT_B_DATA && mCopiedTarget == DYNAMICS_INSERT_A_TARGET)
            slot = mClipboard[DYNAMICS_INSERT_A_DATA].get();
        else if (command.mDataType == DYNAMICS_INSERT_A_DATA && mCopiedTarget == DYNAMICS_INSERT_B_TARGET)
            slot = mClipboard[DYNAMICS_INSERT_B_DATA].get();
    }
    if (slot == nullptr) {
        DebugErrTrace(TRACE_HERE, "Trying to set status with no data for %d", int(command.mDataType));
        return;
    }
    const bool mixAssignments = command.mDataType == MIX_ASSIGNMENTS_DATA;
    const int header = mixAssignments ? 3 : 1;
    if (slot->mData.size() + header > 0xFFFF) {
        DebugErrTrace(TRACE_HERE, "Kept status of %d bytes cannot be sent", int(slot->mData.size()));
        return;
    }
    AddressFoundObject(command.mDataType == PREAMP_DATA ? kPreampSetStatusCommand : UWORD(M_ALL_SET_CURRENT_STORE),
                       UWORD(slot->mData.size() + header));
    mMessage.SetDataBufferUBYTE(slot->mVersion, 0);
    if (mixAssignments) {
        mMessage.SetDataBufferUBYTE(UBYTE(command.mChannel.mChannelStripType), 1);
        mMessage.SetDataBufferUBYTE(command.mChannel.mChannelStripTypeNumber, 2);
    }
    if (!slot->mData.empty())
        mMessage.SetDataBufferBytes(slot->mData.data(), int(slot->mData.size()), header);
    SyscallSendMessage(mMessage);
}

void cCopyPasteResetManager::SendResetStatus(const sCopyPasteResetCommand& command)
{
    const eCopyPasteResetDataType type = command.mDataType;
    if (type >= PEQ_LF_GAIN_DATA && type <= PEQ_HF_GAIN_DATA) {
        AddressFoundObject(UWORD(kBandGainParameter + (type - PEQ_LF_GAIN_DATA)), 2);
        mMessage.SetDataBufferUWORD(kZeroDecibels, 0);
    } else if (type >= FX_UNIT_PEQ_LF_GAIN_DATA && type <= FX_UNIT_PEQ_HF_GAIN_DATA) {
        AddressFoundObject(UWORD(kBandGainParameter + (type - FX_UNIT_PEQ_LF_GAIN_DATA)), 2);
        mMessage.SetDataBufferUWORD(kZeroDecibels, 0);
    } else if (type == AMM_DATA) {
        AddressFoundObject(UWORD(kAutoMicMixerPriorityParameter + command.mChannel.mChannelStripTypeNumber), 2);
        mMessage.SetDataBufferUWORD(kZeroDecibels, 0);
    } else if (type == MIX_ASSIGNMENTS_DATA) {
        AddressFoundObject(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, 2);
        mMessage.SetDataBufferUBYTE(UBYTE(command.mChannel.mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(command.mChannel.mChannelStripTypeNumber, 1);
    } else {
        AddressFoundObject(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, 0);
    }
    SyscallSendMessage(mMessage);
}

void cCopyPasteResetManager::SendStatusMessage(eCopyPasteResetStatus status)
{
    PrepareOwnParameterMessage(kStatusParameter, 1);
    mMessage.SetDataBufferUBYTE(status, 0);
    InformOtherObjects(mMessage);
}

void cCopyPasteResetManager::SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                                       const sChannelStripKey& key)
{
    PrepareOwnParameterMessage(kCompleteParameter, 4);
    mMessage.SetDataBufferUBYTE(task, 0);
    mMessage.SetDataBufferUBYTE(target, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 2);
    mMessage.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 3);
    InformOtherObjects(mMessage);
}
