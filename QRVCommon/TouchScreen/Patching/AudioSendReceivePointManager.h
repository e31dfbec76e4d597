#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QList>

#include <array>
#include <mutex>
#include <vector>

class cAudioReceivePoint;
class cAudioSendPoint;

// The one owner of every patch point of the touch screen and the only way to change a patch.
// A change is a list of tasks: they are applied under the task mutex, the owners of the changed
// points validate the result (channels, PAFL objects, FX units, sockets, then dynamics units),
// the changed target types are marked for the rack, and the UI is told once, outside the lock.
// The rack's "Channel Mapper" and this manager exchange whole patch tables: the action tick
// sends every marked type's table; a table from the rack is applied without being echoed.
//
// Task cycles run on the caller's thread, tables from the rack and the tick on the syscall
// thread. The task mutex is recursive, so that an owner's validator may run a nested cycle.
class cAudioSendReceivePointManager : public cNetObject
{
public:
    using sASRPMTask = ::sASRPMTask;

    // Everything one cycle changed, for the UI.
    struct sASRPMChangeEvent
    {
        std::vector<cAudioReceivePoint*> mReceivePoints;
        std::vector<cAudioSendPoint*> mSendPoints;
        std::vector<cAudioSendPointParent*> mSendPointParents;
        std::vector<cAudioReceivePointParent*> mReceivePointParents;
    };

    static constexpr const char* kObjectName = "Audio Send Receive Point Manager";
    static constexpr UWORD kNumberOfParameters = 30;
    // The manager's table parameters: 0x1000 + row, in the order of the rack link.
    static constexpr UWORD kInputChannelTableMethod = 0x1000;
    static constexpr UWORD kVirtualSoundCheckMethod = 0x1001;
    static constexpr UWORD kVirtualSoundCheckMessageLength = 768;

    static constexpr UWORD NUMBERS_OF_AUDIO_SEND_POINTS[NUMBER_OF_AUDIO_SOURCE_TYPES] = {
        64, 512, 128, 128, 128, 32, 32, 128, 128, 128, 64, 0, 64, 64, 64, 64, 6, 64, 64, 64, 1,
        64, 64, 64, 64, 6,  64,  64,  32,  16,  1,  0, 0,  2,  1,  64, 2, 16, 128, 64, 128, 4};
    static constexpr ULONG NUMBER_OF_AUDIO_TARGET_TYPES = 38;
    static constexpr UWORD NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_AUDIO_TARGET_TYPES] = {
        1,  32, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 32, 64, 32, 32, 64, 32, 32,
        6,  64, 32,  32,  64,  32,  32, 64, 32,  32,  6,   64,  32, 32, 32, 1,  10, 40, 64};

    // The strips patch points belong to are worked out by the channel model above this layer;
    // until the program installs its lookups every point belongs to no strip.
    using tSourceStripKeyLookup = sChannelStripKey (*)(const sAudioSource& source);
    using tTargetStripKeyLookup = sChannelStripKey (*)(const sAudioTarget& target);
    static void SetStripKeyLookups(tSourceStripKeyLookup sources, tTargetStripKeyLookup targets);
    static sChannelStripKey StripKeyFor(const sAudioSource& source);
    static sChannelStripKey StripKeyFor(const sAudioTarget& target);

    // Makes every point, every target fed by the muted source.
    cAudioSendReceivePointManager();
    ~cAudioSendReceivePointManager() override;

    // Lookups; out-of-range arguments trace and give the muted source or the null target.
    cAudioSendPoint* GetSendPoint(eAudioSourceType type, unsigned short number) const;
    cAudioSendPoint* GetSendPoint(const sAudioSource& source) const;
    cAudioReceivePoint* GetReceivePoint(eAudioTargetType type, unsigned short number) const;
    cAudioReceivePoint* GetReceivePoint(const sAudioTarget& target) const;
    cAudioSendPoint* GetDefaultSendPoint() const { return mDefaultSendPoint; }
    cAudioReceivePoint* GetNullReceivePoint() const { return mNullReceivePoint; }
    // The caller keeps the type in range.
    static UWORD GetNumberOfSendPoints(eAudioSourceType type) { return NUMBERS_OF_AUDIO_SEND_POINTS[type]; }
    static UWORD GetNumberOfReceivePoints(eAudioTargetType type) { return NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; }

    // Task builders, with the lookups' fallbacks.
    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType targetType, unsigned short targetNumber,
                                               eAudioSourceType sourceType, unsigned short sourceNumber) const;
    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType type, unsigned short number) const;
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType type, unsigned short number) const;

    // One cycle each. A cycle started from inside a validator joins the cycle around it.
    void PerformTasks(const QList<sASRPMTask>& tasks);
    void PerformTask(const sASRPMTask& task);
    void PerformTaskSetTargetToHaveSource(eAudioTargetType targetType, unsigned short targetNumber,
                                          eAudioSourceType sourceType, unsigned short sourceNumber);
    void PerformTaskSetTargetToHaveSource(cAudioReceivePoint* receivePoint, cAudioSendPoint* sendPoint);
    void PerformTaskUnassignReceivePoint(eAudioTargetType type, unsigned short number);
    void PerformTaskUnassignSendPoint(eAudioSourceType type, unsigned short number);
    // A cycle whose only action is the parent's validator; parents run it once after claiming.
    void PerformInitialSendPointValidation(cAudioSendPointParent* parent);
    void PerformInitialReceivePointValidation(cAudioReceivePointParent* parent);

    // Told by the points while they change.
    void ChangedReceivePoint(cAudioReceivePoint* point);
    void ChangedSendPoint(cAudioSendPoint* point);
    void ChangedParent(cAudioSendPointParent* parent);
    void ChangedParent(cAudioReceivePointParent* parent);
    void ParentWantsToValidate(cAudioSendPointParent* parent);
    void ParentWantsToValidate(cAudioReceivePointParent* parent);
    bool ParentAllowedToValidate(eAudioPointParent kind) const;

    // The rack has a new configuration: the points whose strip or texts depend on it follow.
    void NewMixerConfiguration();
    void NewInputConfiguration();

    // Links the table parameters both ways to the rack's "Channel Mapper"; once, at set-up.
    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;
    // Sends the table of every marked target type; never blocks.
    void ActionTick() override;
    // Applies a table from the rack. A table too short for its type or naming a source out of
    // range is refused whole.
    void NewAudioPatch(cKVNetMessage& message, eAudioTargetType type);
    void NewVirtualAudioPatch(cKVNetMessage& message);
    // Sets one target's source, with the lookups' fallbacks.
    void Update(const sAudioTarget& target, const sAudioSource& source);
    void CreateMessage(eAudioTargetType type);
    void CreateVirtualSoundCheckMessage();

    // The manager's table parameter of a target type, 0 for a type that never travels.
    static UWORD TableMethodOf(eAudioTargetType type);
    // Whether a target type has marks waiting for the tick (tests and diagnostics).
    bool IsTargetTypeDirty(eAudioTargetType type) const;

    void PrintAllPoints() const;

private:
    // One task cycle around the actions: lock, track, act, validate, end, then tell the UI.
    template <typename tActions>
    void RunCycle(tActions actions);
    // The steps of a cycle, in order.
    void BeginCycle();
    // Each starts recording one kind of change, for the end of the cycle to report.
    void StartTrackingChangesToParents();
    void StartTrackingChangesToReceivePointsForUI();
    void StartTrackingChangesToReceivePointsForNetwork();
    void ActionTask(const sASRPMTask& task);
    void AllowParentsToValidate();
    void ValidateParents(eAudioPointParent kind);
    // Ends the cycle; the outermost end gives the event the UI is told, a nested one none.
    bool EndCycle(sASRPMChangeEvent& event);
    sASRPMChangeEvent SignalChangesToNetwork();
    sASRPMChangeEvent CreateASRPMChangeEvent();
    static void FlushChangesToUI(const sASRPMChangeEvent& event);
    // Whether every entry of the table names an existing source.
    static bool IsTableValid(const cKVNetMessage& message, UWORD entries);
    void ApplyTable(cKVNetMessage& message, eAudioTargetType type, UWORD entries);

    std::array<std::vector<cAudioSendPoint*>, NUMBER_OF_AUDIO_SOURCE_TYPES> mSendPoints;
    std::array<std::vector<cAudioReceivePoint*>, NUMBER_OF_AUDIO_TARGET_TYPES> mReceivePoints;
    cAudioSendPoint* mDefaultSendPoint = nullptr;
    cAudioReceivePoint* mNullReceivePoint = nullptr;

    // Held through every cycle and table import.
    std::recursive_mutex mTaskMutex;
    UWORD mNestingCount = 0;
    bool mTrackParents = false;
    bool mTrackReceivePointsForUI = false;
    bool mTrackReceivePointsForNetwork = false;
    bool mPatchImport = false;
    // Without duplicates, consumed from the front.
    std::vector<cAudioReceivePoint*> mChangedReceivePointsForUI;
    std::vector<cAudioReceivePoint*> mChangedReceivePointsForNetwork;
    std::vector<cAudioSendPoint*> mChangedSendPoints;
    std::vector<cAudioSendPointParent*> mChangedSendPointParents;
    std::vector<cAudioReceivePointParent*> mChangedReceivePointParents;
    std::vector<cAudioSendPointParent*> mSendPointParentsToValidate;
    std::vector<cAudioReceivePointParent*> mReceivePointParentsToValidate;

    // Guards the marks below; the tick only tries it.
    mutable std::mutex mNetworkMutex;
    bool mChangesToSend = false;
    std::array<bool, NUMBER_OF_AUDIO_TARGET_TYPES> mDirty{};
};
