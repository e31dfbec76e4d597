// The manager's side of the rack's patch bays: the links to the rack's "Channel Mapper", tables
// that arrive from it and the tables the action tick sends back.

#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

#include <cstdio>

namespace {

constexpr const char* kChannelMapperName = "Channel Mapper";

// One row per table parameter of the manager, 0x1000 upward.
struct sPatchTableLink
{
    eAudioTargetType mTargetType;
    UWORD mChannelMapperParameter;
};

constexpr sPatchTableLink kPatchTableLinks[cAudioSendReceivePointManager::kNumberOfParameters] = {
    {INPUT_CHANNEL_TARGET, 0x1000},
    {INPUT_CHANNEL_VIRTUAL_TARGET, 0x1001},
    {KORVO_OUTPUT_TARGET, 0x1088},
    {INPUT_INSERT_RETURN_A_TARGET, 0x1089},
    {INPUT_INSERT_RETURN_B_TARGET, 0x108A},
    {IO_PORT_1_OUTPUT_TARGET, 0x108B},
    {IO_PORT_2_OUTPUT_TARGET, 0x108C},
    {IO_PORT_3_OUTPUT_TARGET, 0x108D},
    {VELOX_OUTPUT_TARGET, 0x108E},
    {LINX_12_OUTPUT_TARGET, 0x108F},
    {LINX_34_OUTPUT_TARGET, 0x1090},
    {AUVO_OUTPUT_TARGET, 0x1091},
    {MONO_GROUP_INSERT_RETURN_TARGET, 0x1099},
    {STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 0x109A},
    {MONO_AUX_INSERT_RETURN_TARGET, 0x109B},
    {STEREO_AUX_INSERT_RETURN_LEFT_TARGET, 0x109C},
    {MAIN_INSERT_RETURN_TARGET, 0x109D},
    {MONO_MATRIX_INSERT_RETURN_TARGET, 0x109E},
    {STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET, 0x109F},
    {MONO_GROUP_EXT_IN_TARGET, 0x1092},
    {STEREO_GROUP_EXT_IN_LEFT_TARGET, 0x1093},
    {MONO_AUX_EXT_IN_TARGET, 0x1094},
    {STEREO_AUX_EXT_IN_LEFT_TARGET, 0x1095},
    {MAIN_EXT_IN_TARGET, 0x1096},
    {MONO_MATRIX_EXT_IN_TARGET, 0x1097},
    {STEREO_MATRIX_EXT_IN_LEFT_TARGET, 0x1098},
    {TALKBACK_TARGET, 0x10A1},
    {FX_UNIT_INPUT_TARGET, 0x10A0},
    {PAFL_INPUT_TARGET, 0x1147},
    {TESSA_INPUT_TARGET, 0x1149},
};

// The second half of the virtual soundcheck message: per soundcheck input, the input channel
// it plays into.
constexpr UWORD kVirtualSoundCheckInputs = 128;
constexpr UWORD kVirtualSoundCheckHalf = kVirtualSoundCheckInputs * AUDIO_SOURCE_WIRE_LENGTH;

} // namespace

UWORD cAudioSendReceivePointManager::TableMethodOf(eAudioTargetType type)
{
    for (UWORD row = 0; row < kNumberOfParameters; ++row)
        if (kPatchTableLinks[row].mTargetType == type)
            return UWORD(PARAMETER_BASE + row);
    return 0;
}

void cAudioSendReceivePointManager::CreateAssignments()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the patch tables", GetName());
        return;
    }
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", rack != nullptr ? rack->GetUnitPrefix() : "", kChannelMapperName);

    sParameterLinkingCommand command;
    command.SetSourcePath(path);
    command.SetDestinationPath(GetName());
    command.mSync = 0xFF;
    command.mDataGram = 0;
    command.mRemove = 0;
    for (UWORD row = 0; row < kNumberOfParameters; ++row) {
        command.mSourceParam = kPatchTableLinks[row].mChannelMapperParameter;
        command.mDestParam = UWORD(PARAMETER_BASE + row);
        builder->AddLinkCommandToList(command, true);
    }
}

void cAudioSendReceivePointManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod == kVirtualSoundCheckMethod) {
        NewVirtualAudioPatch(message);
        return;
    }
    if (IsOwnParameter(message.mMethod)) {
        NewAudioPatch(message, kPatchTableLinks[message.mMethod - PARAMETER_BASE].mTargetType);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cAudioSendReceivePointManager::IsTableValid(const cKVNetMessage& message, UWORD entries)
{
    // A half-applied table would leave the model out of step with the rack, so a short table is
    // not taken at all. A source out of range in a whole table is the lookups' business: that
    // target reads unassigned.
    if (!message.IsInPayload(0, int(entries) * AUDIO_SOURCE_WIRE_LENGTH)) {
        DebugErrTrace(TRACE_HERE, "Patch table refused: %d bytes for %d entries", int(message.GetLength()),
                      int(entries));
        return false;
    }
    return true;
}

void cAudioSendReceivePointManager::NewAudioPatch(cKVNetMessage& message, eAudioTargetType type)
{
    if (type >= NUMBER_OF_AUDIO_TARGET_TYPES || TableMethodOf(type) == 0) {
        DebugErrTrace(TRACE_HERE, "No patch table for target type %d", int(type));
        return;
    }
    ApplyTable(message, type, NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]);
}

void cAudioSendReceivePointManager::NewVirtualAudioPatch(cKVNetMessage& message)
{
    // Only the first half travels towards the touch screen's model; the second is derived.
    ApplyTable(message, INPUT_CHANNEL_VIRTUAL_TARGET, NUMBERS_OF_AUDIO_RECEIVE_POINTS[INPUT_CHANNEL_VIRTUAL_TARGET]);
}

void cAudioSendReceivePointManager::ApplyTable(cKVNetMessage& message, eAudioTargetType type, UWORD entries)
{
    if (!IsTableValid(message, entries))
        return;
    sASRPMChangeEvent event;
    bool outermost = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
        ++mNestingCount;
        mPatchImport = true;
        StartTrackingChangesToParents();
        StartTrackingChangesToReceivePointsForUI();
        for (UWORD entry = 0; entry < entries; ++entry) {
            sAudioTarget target;
            target.mTargetType = type;
            target.mTargetNumber = entry;
            Update(target, ReadAudioSource(message, UWORD(entry * AUDIO_SOURCE_WIRE_LENGTH)));
        }
        InformOtherObjects(message);
        // What the owners correct now is the touch screen's own change and goes back to the rack.
        StartTrackingChangesToReceivePointsForNetwork();
        AllowParentsToValidate();
        outermost = EndCycle(event);
        mPatchImport = false;
    }
    if (outermost)
        FlushChangesToUI(event);
}

void cAudioSendReceivePointManager::Update(const sAudioTarget& target, const sAudioSource& source)
{
    GetReceivePoint(target)->SetSendPoint(GetSendPoint(source));
}

void cAudioSendReceivePointManager::ActionTick()
{
    std::unique_lock<std::mutex> network(mNetworkMutex, std::try_to_lock);
    if (!network.owns_lock())
        return;
    // Rests until changes are signalled for the network, which wakes it. The rest is taken after
    // the network lock is let go: delivery takes that lock under the registry's, never the other
    // way round. A change signalled in between posts its wake for the next tick.
    if (!mChangesToSend) {
        network.unlock();
        RestFromTicks();
        return;
    }
    std::unique_lock<std::recursive_mutex> tasks(mTaskMutex, std::try_to_lock);
    if (!tasks.owns_lock())
        return;
    // A cycle on this thread below the tick would hold the mutex recursively: wait for its end.
    if (mNestingCount != 0)
        return;
    mChangesToSend = false;
    for (ULONG type = 0; type < NUMBER_OF_AUDIO_TARGET_TYPES; ++type) {
        if (!mDirty[type])
            continue;
        if (type == INPUT_CHANNEL_VIRTUAL_TARGET)
            CreateVirtualSoundCheckMessage();
        else
            CreateMessage(eAudioTargetType(type));
        mDirty[type] = false;
    }
}

void cAudioSendReceivePointManager::CreateMessage(eAudioTargetType type)
{
    if (type >= NUMBER_OF_AUDIO_TARGET_TYPES)
        return;
    const UWORD method = TableMethodOf(type);
    if (method == 0 || method == kVirtualSoundCheckMethod)
        return;
    const UWORD entries = NUMBERS_OF_AUDIO_RECEIVE_POINTS[type];
    PrepareOwnParameterMessage(method, UWORD(entries * AUDIO_SOURCE_WIRE_LENGTH));
    const std::vector<cAudioReceivePoint*>& points = mReceivePoints[type];
    for (UWORD entry = 0; entry < entries; ++entry)
        WriteAudioSource(mMessage, points[entry]->GetSendPoint()->GetAudioSource(),
                         UWORD(entry * AUDIO_SOURCE_WIRE_LENGTH));
    InformOtherObjects(mMessage);
}

void cAudioSendReceivePointManager::CreateVirtualSoundCheckMessage()
{
    sAudioSource playsInto[kVirtualSoundCheckInputs];
    PrepareOwnParameterMessage(kVirtualSoundCheckMethod, kVirtualSoundCheckMessageLength);
    const std::vector<cAudioReceivePoint*>& points = mReceivePoints[INPUT_CHANNEL_VIRTUAL_TARGET];
    for (UWORD entry = 0; entry < kVirtualSoundCheckInputs; ++entry) {
        const sAudioSource& source = points[entry]->GetSendPoint()->GetAudioSource();
        WriteAudioSource(mMessage, source, UWORD(entry * AUDIO_SOURCE_WIRE_LENGTH));
        if (source.mSourceType == SOURCE_VIRTUAL_SOUNDCHECK_INPUT && source.mSourceNumber < kVirtualSoundCheckInputs) {
            playsInto[source.mSourceNumber].mSourceType = SOURCE_INPUT_CHANNEL_FEED;
            playsInto[source.mSourceNumber].mSourceNumber = entry;
        }
    }
    for (UWORD entry = 0; entry < kVirtualSoundCheckInputs; ++entry)
        WriteAudioSource(mMessage, playsInto[entry], UWORD(kVirtualSoundCheckHalf + entry * AUDIO_SOURCE_WIRE_LENGTH));
    InformOtherObjects(mMessage);
}
