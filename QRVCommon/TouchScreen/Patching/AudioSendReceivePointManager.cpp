#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<cAudioSendReceivePointManager::tSourceStripKeyLookup> gSourceStripKeys{nullptr};
std::atomic<cAudioSendReceivePointManager::tTargetStripKeyLookup> gTargetStripKeys{nullptr};

template <typename T>
void AppendOnce(std::vector<T*>& list, T* entry)
{
    if (std::find(list.begin(), list.end(), entry) == list.end())
        list.push_back(entry);
}

// Moves the records into the event, leaving the list empty with its room kept.
template <typename T>
void MoveInto(std::vector<T*>& from, std::vector<T*>& to)
{
    to.assign(from.begin(), from.end());
    from.clear();
}

} // namespace

constexpr UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_SEND_POINTS[];
constexpr UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[];

void cAudioSendReceivePointManager::SetStripKeyLookups(tSourceStripKeyLookup sources, tTargetStripKeyLookup targets)
{
    gSourceStripKeys = sources;
    gTargetStripKeys = targets;
}

sChannelStripKey cAudioSendReceivePointManager::StripKeyFor(const sAudioSource& source)
{
    const tSourceStripKeyLookup lookup = gSourceStripKeys;
    return lookup != nullptr ? lookup(source) : sChannelStripKey();
}

sChannelStripKey cAudioSendReceivePointManager::StripKeyFor(const sAudioTarget& target)
{
    const tTargetStripKeyLookup lookup = gTargetStripKeys;
    return lookup != nullptr ? lookup(target) : sChannelStripKey();
}

cAudioSendReceivePointManager::cAudioSendReceivePointManager()
    : cNetObject(kObjectName, kNumberOfParameters, true, false)
{
    for (ULONG type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES; ++type) {
        std::vector<cAudioSendPoint*>& points = mSendPoints[type];
        points.reserve(NUMBERS_OF_AUDIO_SEND_POINTS[type]);
        for (UWORD number = 0; number < NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++number)
            points.push_back(new cAudioSendPoint(UBYTE(type), number, this));
    }
    for (ULONG type = 0; type < NUMBER_OF_AUDIO_TARGET_TYPES; ++type) {
        std::vector<cAudioReceivePoint*>& points = mReceivePoints[type];
        points.reserve(NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]);
        for (UWORD number = 0; number < NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++number)
            points.push_back(new cAudioReceivePoint(UBYTE(type), number, this));
    }
    mDefaultSendPoint = mSendPoints[SOURCE_MUTED_CHANNEL][0];
    mNullReceivePoint = mReceivePoints[INVALID_TARGET][0];

    for (const std::vector<cAudioSendPoint*>& points : mSendPoints)
        for (cAudioSendPoint* point : points)
            point->ValidateList();
    for (const std::vector<cAudioReceivePoint*>& points : mReceivePoints)
        for (cAudioReceivePoint* point : points)
            point->Unassign();

    // Room for a whole cycle, so that a cycle's records do not grow the lists as it runs.
    mChangedReceivePointsForUI.reserve(512);
    mChangedReceivePointsForNetwork.reserve(512);
    mChangedSendPoints.reserve(512);
    // The tables are the rack's patch bays: a table counts only from the objects linked to it,
    // else anyone could repatch the model and have the owners' corrections sent to the rack.
    FollowLinkedSources(PARAMETER_BASE, kNumberOfParameters);
}

cAudioSendReceivePointManager::~cAudioSendReceivePointManager()
{
    Unregister();
    for (std::vector<cAudioSendPoint*>& points : mSendPoints)
        qDeleteAll(points);
    for (std::vector<cAudioReceivePoint*>& points : mReceivePoints)
        qDeleteAll(points);
}

cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(eAudioSourceType type, unsigned short number) const
{
    if (type >= NUMBER_OF_AUDIO_SOURCE_TYPES) {
        DebugErrTrace(TRACE_HERE, "SourceType out of range: %d", int(type));
        return mDefaultSendPoint;
    }
    if (number >= NUMBERS_OF_AUDIO_SEND_POINTS[type]) {
        DebugErrTrace(TRACE_HERE, "SourceType out of range: Type %d, Num: %d", int(type), int(number));
        return mDefaultSendPoint;
    }
    return mSendPoints[type][number];
}

cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(const sAudioSource& source) const
{
    return GetSendPoint(source.mSourceType, source.mSourceNumber);
}

cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(eAudioTargetType type, unsigned short number) const
{
    if (type >= NUMBER_OF_AUDIO_TARGET_TYPES) {
        DebugErrTrace(TRACE_HERE, "TargetType out of range: %d", int(type));
        return mNullReceivePoint;
    }
    if (number >= NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]) {
        DebugErrTrace(TRACE_HERE, "TargetNumber out of range: Type %d, Num: %d", int(type), int(number));
        return mNullReceivePoint;
    }
    return mReceivePoints[type][number];
}

cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(const sAudioTarget& target) const
{
    return GetReceivePoint(target.mTargetType, target.mTargetNumber);
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskSetTargetToHaveSource(eAudioTargetType targetType,
                                                                          unsigned short targetNumber,
                                                                          eAudioSourceType sourceType,
                                                                          unsigned short sourceNumber) const
{
    return {sASRPMTask::SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(targetType, targetNumber),
            GetSendPoint(sourceType, sourceNumber)};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignReceivePoint(eAudioTargetType type,
                                                                         unsigned short number) const
{
    return {sASRPMTask::UNASSIGN_RECEIVE_POINT, GetReceivePoint(type, number), nullptr};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignSendPoint(eAudioSourceType type,
                                                                      unsigned short number) const
{
    return {sASRPMTask::UNASSIGN_SEND_POINT, nullptr, GetSendPoint(type, number)};
}

void cAudioSendReceivePointManager::BeginCycle()
{
    ++mNestingCount;
    StartTrackingChangesToParents();
    StartTrackingChangesToReceivePointsForUI();
    StartTrackingChangesToReceivePointsForNetwork();
}

void cAudioSendReceivePointManager::StartTrackingChangesToParents()
{
    mTrackParents = true;
}

void cAudioSendReceivePointManager::StartTrackingChangesToReceivePointsForUI()
{
    mTrackReceivePointsForUI = true;
}

void cAudioSendReceivePointManager::StartTrackingChangesToReceivePointsForNetwork()
{
    mTrackReceivePointsForNetwork = true;
}

bool cAudioSendReceivePointManager::EndCycle(sASRPMChangeEvent& event)
{
    --mNestingCount;
    if (mNestingCount != 0)
        return false;
    event = SignalChangesToNetwork();
    return true;
}

template <typename tActions>
void cAudioSendReceivePointManager::RunCycle(tActions actions)
{
    sASRPMChangeEvent event;
    bool outermost = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mTaskMutex);
        BeginCycle();
        actions();
        AllowParentsToValidate();
        outermost = EndCycle(event);
    }
    // Outside the lock, so that the owners' handlers may start cycles of their own.
    if (outermost)
        FlushChangesToUI(event);
}

void cAudioSendReceivePointManager::PerformTasks(const QList<sASRPMTask>& tasks)
{
    RunCycle([&] {
        for (const sASRPMTask& task : tasks)
            ActionTask(task);
    });
}

void cAudioSendReceivePointManager::PerformTask(const sASRPMTask& task)
{
    RunCycle([&] { ActionTask(task); });
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(eAudioTargetType targetType,
                                                                     unsigned short targetNumber,
                                                                     eAudioSourceType sourceType,
                                                                     unsigned short sourceNumber)
{
    PerformTask(CreateTaskSetTargetToHaveSource(targetType, targetNumber, sourceType, sourceNumber));
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(cAudioReceivePoint* receivePoint,
                                                                     cAudioSendPoint* sendPoint)
{
    PerformTaskSetTargetToHaveSource(receivePoint->GetTargetType(), receivePoint->GetTargetNumber(),
                                     sendPoint->GetSourceType(), sendPoint->GetSourceNumber());
}

void cAudioSendReceivePointManager::PerformTaskUnassignReceivePoint(eAudioTargetType type, unsigned short number)
{
    PerformTask(CreateTaskUnassignReceivePoint(type, number));
}

void cAudioSendReceivePointManager::PerformTaskUnassignSendPoint(eAudioSourceType type, unsigned short number)
{
    PerformTask(CreateTaskUnassignSendPoint(type, number));
}

void cAudioSendReceivePointManager::PerformInitialSendPointValidation(cAudioSendPointParent* parent)
{
    RunCycle([parent] { parent->ValidateSendPointChanges(); });
}

void cAudioSendReceivePointManager::PerformInitialReceivePointValidation(cAudioReceivePointParent* parent)
{
    RunCycle([parent] { parent->ValidateReceivePointChanges(); });
}

void cAudioSendReceivePointManager::ActionTask(const sASRPMTask& task)
{
    switch (task.mTaskKind) {
    case sASRPMTask::SET_TARGET_TO_HAVE_SOURCE:
        // A target out of range became the null target: patching it would put the null target
        // on a source's list beside real ones.
        if (task.mReceivePoint == nullptr || task.mReceivePoint->GetTargetType() == INVALID_TARGET)
            DebugErrTrace(TRACE_HERE, "Attempt to patch INVALID_TARGET");
        else
            task.mReceivePoint->SetSendPoint(task.mSendPoint);
        break;
    case sASRPMTask::UNASSIGN_RECEIVE_POINT:
        if (task.mReceivePoint == nullptr || task.mReceivePoint->GetTargetType() == INVALID_TARGET)
            DebugErrTrace(TRACE_HERE, "Attempt to unassign INVALID_TARGET");
        else
            task.mReceivePoint->Unassign();
        break;
    case sASRPMTask::UNASSIGN_SEND_POINT:
        if (task.mSendPoint == nullptr || task.mSendPoint->GetSourceType() == SOURCE_MUTED_CHANNEL)
            DebugErrTrace(TRACE_HERE, "Attempt to unassign SOURCE_MUTED_CHANNEL");
        else
            task.mSendPoint->UnassignAll();
        break;
    }
}

void cAudioSendReceivePointManager::AllowParentsToValidate()
{
    ValidateParents(AUDIO_POINT_PARENT_CHANNEL);
    ValidateParents(AUDIO_POINT_PARENT_PAFL_OBJECT);
    ValidateParents(AUDIO_POINT_PARENT_FX_UNIT);
    ValidateParents(AUDIO_POINT_PARENT_SOCKET);
    if (!mPatchImport)
        ValidateParents(AUDIO_POINT_PARENT_DYNAMICS_UNIT);
}

void cAudioSendReceivePointManager::ValidateParents(eAudioPointParent kind)
{
    // A validator may queue parents or run a nested cycle, so the scan starts again after each.
    for (;;) {
        auto found = std::find_if(mSendPointParentsToValidate.begin(), mSendPointParentsToValidate.end(),
                                  [kind](const cAudioSendPointParent* parent) { return parent->GetParentType() == kind; });
        if (found == mSendPointParentsToValidate.end())
            break;
        cAudioSendPointParent* parent = *found;
        mSendPointParentsToValidate.erase(found);
        parent->ValidateSendPointChanges();
    }
    for (;;) {
        auto found =
            std::find_if(mReceivePointParentsToValidate.begin(), mReceivePointParentsToValidate.end(),
                         [kind](const cAudioReceivePointParent* parent) { return parent->GetParentType() == kind; });
        if (found == mReceivePointParentsToValidate.end())
            break;
        cAudioReceivePointParent* parent = *found;
        mReceivePointParentsToValidate.erase(found);
        parent->ValidateReceivePointChanges();
    }
}

cAudioSendReceivePointManager::sASRPMChangeEvent cAudioSendReceivePointManager::SignalChangesToNetwork()
{
    {
        std::lock_guard<std::mutex> lock(mNetworkMutex);
        for (const cAudioReceivePoint* point : mChangedReceivePointsForNetwork)
            mDirty[point->GetTargetType()] = true;
        if (!mChangedReceivePointsForNetwork.empty()) {
            mChangesToSend = true;
            WakeForTicksFromAnyThread();
        }
        mChangedReceivePointsForNetwork.clear();
        mTrackReceivePointsForNetwork = false;
    }
    return CreateASRPMChangeEvent();
}

cAudioSendReceivePointManager::sASRPMChangeEvent cAudioSendReceivePointManager::CreateASRPMChangeEvent()
{
    sASRPMChangeEvent event;
    MoveInto(mChangedReceivePointsForUI, event.mReceivePoints);
    MoveInto(mChangedSendPoints, event.mSendPoints);
    mTrackReceivePointsForUI = false;
    if (!mTrackParents)
        DebugErrTrace(TRACE_HERE, "Not tracking changes");
    MoveInto(mChangedSendPointParents, event.mSendPointParents);
    MoveInto(mChangedReceivePointParents, event.mReceivePointParents);
    mTrackParents = false;
    return event;
}

void cAudioSendReceivePointManager::FlushChangesToUI(const sASRPMChangeEvent& event)
{
    for (cAudioReceivePoint* point : event.mReceivePoints)
        point->SendPointChangesComplete();
    for (cAudioSendPoint* point : event.mSendPoints)
        point->ReceivePointChangesComplete();
    for (cAudioSendPointParent* parent : event.mSendPointParents)
        parent->SendPointUpdated();
    for (cAudioReceivePointParent* parent : event.mReceivePointParents)
        parent->ReceivePointUpdated();
}

void cAudioSendReceivePointManager::ChangedReceivePoint(cAudioReceivePoint* point)
{
    if (mTrackReceivePointsForUI)
        AppendOnce(mChangedReceivePointsForUI, point);
    if (mTrackReceivePointsForNetwork)
        AppendOnce(mChangedReceivePointsForNetwork, point);
}

void cAudioSendReceivePointManager::ChangedSendPoint(cAudioSendPoint* point)
{
    if (mTrackReceivePointsForUI)
        AppendOnce(mChangedSendPoints, point);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioSendPointParent* parent)
{
    if (mTrackParents)
        AppendOnce(mChangedSendPointParents, parent);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioReceivePointParent* parent)
{
    if (mTrackParents)
        AppendOnce(mChangedReceivePointParents, parent);
}

bool cAudioSendReceivePointManager::ParentAllowedToValidate(eAudioPointParent kind) const
{
    switch (kind) {
    case AUDIO_POINT_PARENT_CHANNEL:
    case AUDIO_POINT_PARENT_FX_UNIT:
    case AUDIO_POINT_PARENT_SOCKET:
    case AUDIO_POINT_PARENT_PAFL_OBJECT:
        return true;
    case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
        return !mPatchImport;
    default:
        return false;
    }
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioSendPointParent* parent)
{
    if (ParentAllowedToValidate(parent->GetParentType()))
        AppendOnce(mSendPointParentsToValidate, parent);
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioReceivePointParent* parent)
{
    if (ParentAllowedToValidate(parent->GetParentType()))
        AppendOnce(mReceivePointParentsToValidate, parent);
}

void cAudioSendReceivePointManager::NewMixerConfiguration()
{
    for (eAudioSourceType type : {SOURCE_MAIN_INSERT_SEND, SOURCE_MAIN_OUTPUT, SOURCE_FX_SEND_OUTPUT})
        for (cAudioSendPoint* point : mSendPoints[type])
            point->SetChannelStripKey();
    for (eAudioTargetType type : {MAIN_INSERT_RETURN_TARGET, MAIN_EXT_IN_TARGET})
        for (cAudioReceivePoint* point : mReceivePoints[type])
            point->SetChannelStripKey();
}

void cAudioSendReceivePointManager::NewInputConfiguration()
{
    for (eAudioSourceType type : {SOURCE_INPUT_DIRECT_OUTPUT, SOURCE_INPUT_INSERT_SEND_A, SOURCE_INPUT_INSERT_SEND_B})
        for (cAudioSendPoint* point : mSendPoints[type])
            point->UpdateAllDescriptions();
    // The virtual soundcheck sources name the input's side too, so they follow the pairing.
    for (eAudioTargetType type : {INPUT_CHANNEL_TARGET, INPUT_CHANNEL_VIRTUAL_TARGET, INPUT_INSERT_RETURN_A_TARGET,
                                  INPUT_INSERT_RETURN_B_TARGET})
        for (cAudioReceivePoint* point : mReceivePoints[type])
            point->UpdateAllDescriptions();
}

bool cAudioSendReceivePointManager::IsTargetTypeDirty(eAudioTargetType type) const
{
    std::lock_guard<std::mutex> lock(mNetworkMutex);
    return type < NUMBER_OF_AUDIO_TARGET_TYPES && mDirty[type];
}

void cAudioSendReceivePointManager::PrintAllPoints() const
{
    DebugErrTrace(TRACE_HERE, "PrintAllPoints() -- SendPoints:");
    for (const std::vector<cAudioSendPoint*>& points : mSendPoints) {
        DebugErrTrace(TRACE_HERE, "Number of Send Points: %d", int(points.size()));
        int index = 1;
        for (const cAudioSendPoint* point : points) {
            DebugErrTrace(TRACE_HERE, "SendPoint %d, Desc: %s", index++, qPrintable(point->GetDescription()));
            point->PrintReceivePoints();
        }
    }
    DebugErrTrace(TRACE_HERE, "PrintAllPoints() -- ReceivePoints:");
    for (const std::vector<cAudioReceivePoint*>& points : mReceivePoints) {
        DebugErrTrace(TRACE_HERE, "Number of Receive Points: %d", int(points.size()));
        int index = 1;
        for (const cAudioReceivePoint* point : points) {
            DebugErrTrace(TRACE_HERE, "ReceivePoint %d, Desc: %s", index++, qPrintable(point->GetDescription()));
            point->PrintSendPoint();
        }
    }
}
