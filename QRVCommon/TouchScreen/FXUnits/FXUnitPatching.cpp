// The FX unit's side of the patching model: its points, its four patching flags, the rules that
// keep it a system FX or an insert, the task lists that put it there and the stereo rules.
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

namespace {

using tTasks = QList<sASRPMTask>;

// The input channels' insert returns, and the buses' (all on insert point A), by the rack's
// numbers: the buses' insert returns are its targets 23 to 32, their external inputs 13 to 22.
bool IsInsertReturnOf(ULONG type, cChannel::eInsertPoint point)
{
    if (point == cChannel::INSERT_B)
        return type == INSERT_B_RETURN_TARGET;
    return type == INSERT_A_RETURN_TARGET
        || (type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
}

bool IsInsertSendOf(const sAudioSource& source, cChannel::eInsertPoint point)
{
    return IsInsertSendSource(source.mSourceType) && cFXUnit::GetInsertPointForAudioSourceType(source.mSourceType) == point;
}

bool IsPhysicalOrAuvoOutput(ULONG type)
{
    return (type >= LOCAL_OUTPUT_TARGET && type <= QSNAKE_2_OUTPUT_TARGET) || type == AUVO_OUTPUT_TARGET;
}

cChannel* ChannelOf(cAudioSendPointParent* parent)
{
    return parent != nullptr && parent->GetParentType() == AUDIO_POINT_PARENT_CHANNEL ? dynamic_cast<cChannel*>(parent)
                                                                                       : nullptr;
}

cChannel* ChannelOf(cAudioReceivePointParent* parent)
{
    return parent != nullptr && parent->GetParentType() == AUDIO_POINT_PARENT_CHANNEL ? dynamic_cast<cChannel*>(parent)
                                                                                       : nullptr;
}

sASRPMTask Set(cAudioReceivePoint* target, cAudioSendPoint* source)
{
    return {sASRPMTask::SET_TARGET_TO_HAVE_SOURCE, target, source};
}

sASRPMTask UnassignTarget(cAudioReceivePoint* target)
{
    return {sASRPMTask::UNASSIGN_RECEIVE_POINT, target, nullptr};
}

sASRPMTask UnassignSource(cAudioSendPoint* source)
{
    return {sASRPMTask::UNASSIGN_SEND_POINT, nullptr, source};
}

const cStageBoxDiscoveryObject* Rack()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

bool IsInputPairStereo(UWORD channel)
{
    const cStageBoxDiscoveryObject* rack = Rack();
    const int pair = channel / 2;
    return rack != nullptr && pair < NUMBER_OF_INPUT_PAIRS && rack->GetInputConfiguration().mIsStereo[pair] != 0;
}

bool IsMainStereo(UWORD main)
{
    const cStageBoxDiscoveryObject* rack = Rack();
    if (rack == nullptr)
        return false;
    const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
    return mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(CST_MAIN, UBYTE(main)));
}

bool Feeds(const cAudioReceivePoint* target, const cAudioSendPoint* source)
{
    return target != nullptr && target->GetSendPoint() == source;
}

// Stores a patching flag's new value; true when it changed.
bool Changed(bool& flag, bool value)
{
    if (flag == value)
        return false;
    flag = value;
    return true;
}

// The unit's two inputs and two outputs, which every insert patches.
struct sUnitPoints
{
    cAudioReceivePoint* mInputs[2] = {nullptr, nullptr};
    cAudioSendPoint* mOutputs[2] = {nullptr, nullptr};
};

// False, leaving nothing to patch, for a unit that lacks one of them.
bool PointsOf(const cFXUnit& unit, sUnitPoints& points)
{
    for (UBYTE i = 0; i < 2; ++i) {
        points.mInputs[i] = unit.GetAudioReceivePoint(i);
        points.mOutputs[i] = unit.GetAudioSendPoint(i);
    }
    return points.mInputs[0] != nullptr && points.mInputs[1] != nullptr && points.mOutputs[0] != nullptr
           && points.mOutputs[1] != nullptr;
}

// The middle of an insert's tasks, after its sends were freed: the unit's inputs and insert
// returns cleared, the sends patched into its inputs and its first output into the left return.
// The right return is the caller's: a mono channel's insert has none.
tTasks PatchInsert(const cFXUnit& unit, const sUnitPoints& points, cAudioSendPoint* sendLeft,
                   cAudioSendPoint* sendRight, cAudioReceivePoint* returnLeft)
{
    tTasks tasks = unit.CreateUnassignReceivePointTasks();
    tasks += unit.CreateUnassignInsertReturnTasks();
    tasks.append(Set(points.mInputs[0], sendLeft));
    tasks.append(Set(points.mInputs[1], sendRight));
    tasks.append(Set(returnLeft, points.mOutputs[0]));
    return tasks;
}

} // namespace

cAudioReceivePoint* cFXUnit::GetAudioReceivePoint(UBYTE i) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (i > 1 || i >= points.size()) {
        DebugErrTrace(TRACE_HERE, "GetAudioReceivePoint(FXInputNumber:%d) out of range", int(i));
        return nullptr;
    }
    return points[i];
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE i) const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (i > 1 || i >= points.size()) {
        DebugErrTrace(TRACE_HERE, "GecAudioSendPoint(FXOutputNumber:%d) out of range", int(i));
        return nullptr;
    }
    return points[i];
}

cAudioReceivePoint* cFXUnit::GetFirstAudioReceivePoint() const
{
    return GetAudioReceivePoint(0);
}

cAudioSendPoint* cFXUnit::GetFirstAudioSendPoint() const
{
    return GetAudioSendPoint(0);
}

cAudioSendPoint* cFXUnit::GetSendPointForFirstAudioReceivePoint() const
{
    const cAudioReceivePoint* input = GetFirstAudioReceivePoint();
    return input != nullptr ? input->GetSendPoint() : nullptr;
}

sAudioSource cFXUnit::GetAudioSourceForFirstAudioReceivePoint() const
{
    return SourceOfInput(0);
}

cAudioReceivePoint* cFXUnit::GetReceivePointForFirstAudioSendPoint() const
{
    const cAudioSendPoint* output = GetFirstAudioSendPoint();
    cAudioReceivePoint* target = output != nullptr ? output->GetFirstReceivePoint() : nullptr;
    // An output feeding nothing holds the manager's null target.
    return target != nullptr && target->GetTargetType() != INVALID_TARGET ? target : nullptr;
}

sAudioTarget cFXUnit::GetAudioTargetForFirstAudioSendPoint() const
{
    const cAudioReceivePoint* target = GetReceivePointForFirstAudioSendPoint();
    return target != nullptr ? target->GetAudioTarget() : sAudioTarget();
}

bool cFXUnit::CheckIfMultipleTargets() const
{
    for (UBYTE i = 0; i < 2; ++i) {
        const cAudioSendPoint* output = GetAudioSendPoint(i);
        if (output != nullptr && output->GetReceivePoints().size() > 1)
            return true;
    }
    return false;
}

sAudioSource cFXUnit::SourceOfInput(UBYTE i) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    const cAudioSendPoint* source = i < points.size() ? points[i]->GetSendPoint() : nullptr;
    return source != nullptr ? source->GetAudioSource() : sAudioSource();
}

bool cFXUnit::CheckIfFXSendIsShort() const
{
    return SourceOfInput(0).mSourceType == SOURCE_FX_SEND;
}

bool cFXUnit::CheckIfFXReturnIsShort() const
{
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    if (outputs.isEmpty())
        return false;
    bool returnFed = false;
    for (const cAudioReceivePoint* target : outputs[0]->GetReceivePoints()) {
        const ULONG type = target->GetTargetType();
        if (IsPhysicalOrAuvoOutput(type))
            continue;
        if (type != FX_RETURN_CHANNEL_TARGET)
            return false;
        returnFed = true;
    }
    return returnFed;
}

bool cFXUnit::CheckIfFXIsInserted() const
{
    return IsInsertSendSource(SourceOfInput(0).mSourceType);
}

bool cFXUnit::CheckIfFXIsDualMonoInsert() const
{
    const sAudioSource first = SourceOfInput(0);
    const sAudioSource second = SourceOfInput(1);
    if (first.mSourceType != second.mSourceType || !IsInsertSendSource(first.mSourceType))
        return false;
    switch (first.mSourceType) {
    case SOURCE_INSERT_A_SEND:
    case SOURCE_INSERT_B_SEND:
        if (IsInputPairStereo(first.mSourceNumber) || IsInputPairStereo(second.mSourceNumber))
            return false;
        break;
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return false;
    case SOURCE_MAIN_INSERT_SEND:
        if (IsMainStereo(first.mSourceNumber))
            return false;
        break;
    default:
        break;
    }
    return first.mSourceNumber != second.mSourceNumber;
}

void cFXUnit::ReCheckIfDualMonoInsert()
{
    const bool dualMono = CheckIfFXIsDualMonoInsert();
    if (Changed(mFXIsDualMonoInsert, dualMono))
        Q_EMIT FXIsDualMonoInsert(dualMono);
}

void cFXUnit::ReceivePointUpdated()
{
    const bool sendShort = CheckIfFXSendIsShort();
    if (Changed(mFXSendIsShort, sendShort)) {
        Q_EMIT FXSendIsShort(sendShort);
        PostMessage(kFXSendIsShortMethod, sendShort && !mIsExpandedIO);
    }
    const bool inserted = CheckIfFXIsInserted();
    if (Changed(mFXIsInserted, inserted))
        PostMessage(kFXIsInsertedMethod, inserted);
    ReCheckIfDualMonoInsert();
    Q_EMIT ReceivePointUpdated(this);
}

void cFXUnit::SendPointUpdated()
{
    const bool returnShort = CheckIfFXReturnIsShort();
    if (Changed(mFXReturnIsShort, returnShort)) {
        Q_EMIT FXReturnIsShort(returnShort);
        PostMessage(kFXReturnIsShortMethod, returnShort && !mIsExpandedIO);
    }
    Q_EMIT SendPointUpdated(this);
}

void cFXUnit::ValidateReceivePointChanges()
{
    ValidateAllChanges();
}

void cFXUnit::ValidateSendPointChanges()
{
    ValidateAllChanges();
}

void cFXUnit::ClaimParentage()
{
    cAudioSendReceivePointManager* manager = mAudioSendReceivePointManager;
    if (manager == nullptr)
        return;
    const unsigned short left = (unsigned short)(2 * mFXUnitNumber);
    ClaimChildTarget(FX_UNIT_INPUT_TARGET, left, manager, true);
    ClaimChildTarget(FX_UNIT_INPUT_TARGET, (unsigned short)(left + 1), manager, true);
    ClaimChildSource(SOURCE_FX_RETURN, left, manager, true);
    ClaimChildSource(SOURCE_FX_RETURN, (unsigned short)(left + 1), manager, true);
    manager->PerformInitialSendPointValidation(this);
}

// One rule at a time: the manager validates the changed owners again after these tasks, so the
// rules settle one after the other.
void cFXUnit::ValidateAllChanges()
{
    tTasks tasks = DualMonoInsertSendValidation(cChannel::INSERT_A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::INSERT_A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertSendValidation(cChannel::INSERT_B);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::INSERT_B);
    if (tasks.isEmpty())
        tasks = FXShortReturnValidation();
    if (!tasks.isEmpty() && mAudioSendReceivePointManager != nullptr)
        mAudioSendReceivePointManager->PerformTasks(tasks);
}

// A half-made insert (one input from a channel's insert send, the other unassigned) becomes
// that channel's whole insert.
tTasks cFXUnit::DualMonoInsertSendValidation(cChannel::eInsertPoint point) const
{
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    if (inputs.size() < 2)
        return {};
    cAudioSendPoint* first = inputs[0]->GetSendPoint();
    cAudioSendPoint* second = inputs[1]->GetSendPoint();
    if (first == nullptr || second == nullptr)
        return {};
    const sAudioSource s0 = first->GetAudioSource();
    const sAudioSource s1 = second->GetAudioSource();
    if (IsInsertSendOf(s0, point) && s1.mSourceType == SOURCE_MUTED_CHANNEL) {
        if (cChannel* channel = ChannelOf(first->GetParent()))
            return CreateStandardChannelInsertTasks(channel, point);
    } else if (IsInsertSendOf(s1, point) && s0.mSourceType == SOURCE_MUTED_CHANNEL) {
        if (cChannel* channel = ChannelOf(second->GetParent()))
            return CreateStandardChannelInsertTasks(channel, point);
    }
    return {};
}

// Output 1 alone feeding a channel's insert return is a standard insert missing its left side.
tTasks cFXUnit::DualMonoInsertReturnValidation(cChannel::eInsertPoint point) const
{
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    if (outputs.size() < 2)
        return {};
    auto returnsOf = [point](const cAudioSendPoint* output) {
        QList<cAudioReceivePoint*> returns;
        for (cAudioReceivePoint* target : output->GetReceivePoints()) {
            if (IsInsertReturnOf(target->GetTargetType(), point))
                returns.append(target);
        }
        return returns;
    };
    const QList<cAudioReceivePoint*> f0 = returnsOf(outputs[0]);
    const QList<cAudioReceivePoint*> f1 = returnsOf(outputs[1]);
    if (!f0.isEmpty() || f1.isEmpty())
        return {};
    for (cAudioReceivePoint* target : f1) {
        if (cChannel* channel = ChannelOf(target->GetParent()))
            return CreateStandardChannelInsertTasks(channel, point);
    }
    return {};
}

// A unit whose outputs reach only outputs and FX return sources feeds its own FX return; one
// that feeds anything else, or has expanded I/O, never does.
tTasks cFXUnit::FXShortReturnValidation() const
{
    cAudioSendPoint* o0 = GetAudioSendPoint(0);
    cAudioSendPoint* o1 = GetAudioSendPoint(1);
    cAudioReceivePoint* left = mFXReturnLeftReceivePoint;
    cAudioReceivePoint* right = mFXReturnRightReceivePoint;
    if (o0 == nullptr || o1 == nullptr || left == nullptr || right == nullptr)
        return {};
    bool cut = mIsExpandedIO;
    for (const cAudioSendPoint* output : {o0, o1}) {
        for (const cAudioReceivePoint* target : output->GetReceivePoints()) {
            const ULONG type = target->GetTargetType();
            if (!(type <= QSNAKE_2_OUTPUT_TARGET || type == FX_RETURN_CHANNEL_TARGET || type == AUVO_OUTPUT_TARGET))
                cut = true;
        }
    }
    tTasks tasks;
    if (cut) {
        if (Feeds(left, o0))
            tasks.append(UnassignTarget(left));
        if (Feeds(right, o1))
            tasks.append(UnassignTarget(right));
        return tasks;
    }
    if (!Feeds(left, o0))
        tasks.append(Set(left, o0));
    if (!Feeds(right, o1))
        tasks.append(Set(right, o1));
    return tasks;
}

tTasks cFXUnit::CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint point) const
{
    if (channel == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX Unit %d: no channel to insert into", int(mFXUnitNumber));
        return {};
    }
    if (channel->IsStereo() && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    cChannel* pair = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    cAudioSendPoint* sendLeft = channel->GetInsertSendPoint(point);
    cAudioReceivePoint* returnLeft = channel->GetInsertReturnPoint(point);
    cAudioSendPoint* sendRight = pair != nullptr ? pair->GetInsertSendPoint(point) : sendLeft;
    cAudioReceivePoint* returnRight = pair != nullptr ? pair->GetInsertReturnPoint(point) : nullptr;
    sUnitPoints points;
    if (!PointsOf(*this, points))
        return {};

    tTasks tasks{UnassignSource(sendLeft)};
    if (sendRight != sendLeft)
        tasks.append(UnassignSource(sendRight));
    tasks += PatchInsert(*this, points, sendLeft, sendRight, returnLeft);
    if (returnRight != nullptr)
        tasks.append(Set(returnRight, points.mOutputs[1]));
    return tasks;
}

tTasks cFXUnit::CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second, cChannel::eInsertPoint point) const
{
    if (first == nullptr || second == nullptr || first->IsStereo() || first == second || second->IsStereo())
        return CreateStandardChannelInsertTasks(first, point);
    sUnitPoints points;
    if (!PointsOf(*this, points))
        return {};
    cAudioSendPoint* sendLeft = first->GetInsertSendPoint(point);
    cAudioSendPoint* sendRight = second->GetInsertSendPoint(point);
    tTasks tasks{UnassignSource(sendLeft), UnassignSource(sendRight)};
    tasks += PatchInsert(*this, points, sendLeft, sendRight, first->GetInsertReturnPoint(point));
    tasks.append(Set(second->GetInsertReturnPoint(point), points.mOutputs[1]));
    return tasks;
}

tTasks cFXUnit::CreateFullyUnassignTasks() const
{
    tTasks tasks = CreateUnassignReceivePointTasks();
    tasks += CreateUnassignSendPointTasks();
    return tasks;
}

bool cFXUnit::TreatSourceAsStereo(const sAudioSource& source)
{
    switch (source.mSourceType) {
    case SOURCE_DIRECT_OUT:
    case SOURCE_INSERT_A_SEND:
    case SOURCE_INSERT_B_SEND:
        return IsInputPairStereo(source.mSourceNumber);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_FX_RETURN:
        return true;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return IsMainStereo(source.mSourceNumber);
    case SOURCE_FX_SEND: {
        const cStageBoxDiscoveryObject* rack = Rack();
        if (rack == nullptr)
            return false;
        const sMixerConfigurationSettings& mixer = rack->GetMixerConfiguration();
        const int mono = mixer.mNumberOfMonoFXSends;
        return source.mSourceNumber >= mono && source.mSourceNumber < mono + mixer.mNumberOfStereoFXSends;
    }
    default:
        return false;
    }
}

bool cFXUnit::TreatTargetAsStereo(const sAudioTarget& target)
{
    const ULONG type = target.mTargetType;
    switch (type) {
    case INPUT_CHANNEL_TARGET:
    case INSERT_A_RETURN_TARGET:
    case INSERT_B_RETURN_TARGET:
        return IsInputPairStereo(target.mTargetNumber);
    case 19:
    case 29:
        return IsMainStereo(target.mTargetNumber);
    case 12:
    case 14:
    case 15:
    case 17:
    case 18:
    case 21:
    case 22:
    case 24:
    case 25:
    case 27:
    case 28:
    case 31:
    case 32:
    case 33:
        return true;
    default:
        // The virtual soundcheck sources, the mono buses' targets, physical outputs and the rest.
        return false;
    }
}

bool cFXUnit::IsAudioSourceStereoMixSend(const sAudioSource& source)
{
    switch (source.mSourceType) {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return IsMainStereo(source.mSourceNumber);
    default:
        return false;
    }
}

cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioSourceType(eAudioSourceType type)
{
    return type == SOURCE_INSERT_B_SEND ? cChannel::INSERT_B : cChannel::INSERT_A;
}

cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioTargetType(eAudioTargetType type)
{
    return type == INSERT_B_RETURN_TARGET ? cChannel::INSERT_B : cChannel::INSERT_A;
}

bool cFXUnit::IsSourceAvailable(const cAudioSendPoint* point)
{
    if (point == nullptr)
        return false;
    const eAudioPointParent kind = point->GetParentType();
    return kind == AUDIO_POINT_PARENT_CHANNEL || kind == AUDIO_POINT_PARENT_FX_UNIT || kind == AUDIO_POINT_PARENT_SOCKET;
}
