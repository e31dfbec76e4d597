#pragma once

#include "QRVCommon/AudioSource.h"

#include <QList>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

// The kinds of object that own patch points. An object that owns both kinds of point gives both
// mixins the same kind.
enum eAudioPointParent : ULONG {
    AUDIO_POINT_PARENT_NONE = 0,
    AUDIO_POINT_PARENT_CHANNEL = 1,
    AUDIO_POINT_PARENT_FX_UNIT = 2,
    AUDIO_POINT_PARENT_SOCKET = 3,
    AUDIO_POINT_PARENT_PAFL_OBJECT = 4,
    AUDIO_POINT_PARENT_DYNAMICS_UNIT = 5,
};

// The owner of patch targets. It is told after every batch that changed one of its points and,
// when it claimed them with validation, may correct the batch before it reaches the rack by
// running further tasks through the point manager. A class owning both kinds of point lists this
// mixin before cAudioSendPointParent among its bases.
class cAudioReceivePointParent
{
public:
    explicit cAudioReceivePointParent(eAudioPointParent kind);
    // Releases the owned points; they keep their patch.
    virtual ~cAudioReceivePointParent();

    cAudioReceivePointParent(const cAudioReceivePointParent&) = delete;
    cAudioReceivePointParent& operator=(const cAudioReceivePointParent&) = delete;

    // A batch changed at least one owned point; ask each point IsUpdated(this) to learn which.
    virtual void ReceivePointUpdated() = 0;
    // Takes the manager's point (type, number) as an owned point; out-of-range arguments claim
    // the manager's null target, with the manager's trace.
    virtual void ClaimChildTarget(eAudioTargetType type, unsigned short number, cAudioSendReceivePointManager* manager,
                                  bool validate);
    virtual void ReleaseAllReceivePoints();
    // Queued by a change of an owned point claimed with validation.
    virtual void ValidateReceivePointChanges() = 0;
    // The owner's name as the patch lists show it in place of the point's own text (a socket's
    // Name); empty where an owner has none.
    virtual QString GetFullName() const { return QString(); }

    eAudioPointParent GetParentType() const { return mParentType; }
    const QList<cAudioReceivePoint*>& GetReceivePoints() const { return mReceivePoints; }
    // One unassign task per owned point, in claim order, for the manager's PerformTasks.
    QList<sASRPMTask> CreateUnassignReceivePointTasks() const;
    void PrintReceivePoints() const;

private:
    eAudioPointParent mParentType;
    QList<cAudioReceivePoint*> mReceivePoints;
};

// The owner of patch sources; the counterpart of cAudioReceivePointParent.
class cAudioSendPointParent
{
public:
    explicit cAudioSendPointParent(eAudioPointParent kind);
    virtual ~cAudioSendPointParent();

    cAudioSendPointParent(const cAudioSendPointParent&) = delete;
    cAudioSendPointParent& operator=(const cAudioSendPointParent&) = delete;

    virtual void SendPointUpdated() = 0;
    virtual void ClaimChildSource(eAudioSourceType type, unsigned short number, cAudioSendReceivePointManager* manager,
                                  bool validate);
    virtual void ReleaseAllSendPoints();
    virtual void ValidateSendPointChanges() = 0;
    // As cAudioReceivePointParent::GetFullName.
    virtual QString GetFullName() const { return QString(); }

    eAudioPointParent GetParentType() const { return mParentType; }
    const QList<cAudioSendPoint*>& GetSendPoints() const { return mSendPoints; }
    QList<sASRPMTask> CreateUnassignSendPointTasks() const;
    // One unassign task for every channel insert return (input inserts A and B, the buses'
    // insert returns) that one of the owned sources feeds now: what an insert unit frees when
    // it is taken out of a channel's insert.
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const;
    void PrintSendPoints() const;

private:
    eAudioPointParent mParentType;
    QList<cAudioSendPoint*> mSendPoints;
};
