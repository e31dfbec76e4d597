#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QObject>
#include <QString>

#include <atomic>

class cAudioSendPoint;
class cAudioSendReceivePointManager;

// One patch target of the system and the one source feeding it. Made and owned by the point
// manager; its feed changes only inside the manager's task cycle.
class cAudioReceivePoint : public QObject
{
    Q_OBJECT

public:
    cAudioReceivePoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager);
    ~cAudioReceivePoint() override;

    // Follows the strip the target belongs to (after a new mixer configuration).
    void SetChannelStripKey();
    // The input pairing changed: the texts are told again, so that screens showing them redraw.
    void UpdateAllDescriptions();
    // Makes the given source feed this target; nothing when it already does.
    void SetSendPoint(cAudioSendPoint* sendPoint);
    // Fed by the manager's muted source.
    void Unassign();
    // The manager's flush: the UI is told that this target's source changed.
    void SendPointChangesComplete();
    // Whether the last batch changed this point. The owner reading it with itself clears it.
    bool IsUpdated(cAudioReceivePointParent* parent);
    void SetParent(cAudioReceivePointParent* parent, bool validate);
    eAudioPointParent GetParentType() const;
    bool Equals(const cAudioReceivePoint* other) const;
    bool IsValidating() const { return mValidate; }
    void PrintSendPoint() const;
    // The order targets are listed in under their source: by kind as the console shows them,
    // then by number.
    static bool AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b);

    const sAudioTarget& GetAudioTarget() const { return mTarget; }
    eAudioTargetType GetTargetType() const { return mTarget.mTargetType; }
    UWORD GetTargetNumber() const { return mTarget.mTargetNumber; }
    cAudioSendPoint* GetSendPoint() const { return mSendPoint.load(std::memory_order_acquire); }
    cAudioReceivePointParent* GetParent() const { return mParent; }
    const sChannelStripKey& GetChannelStripKey() const { return mChannelStripKey; }
    const QString& GetDescription() const { return mDescription; }
    const QString& GetShortDescription() const { return mShortDescription; }
    const QString& GetParentBasedName() const { return mParentBasedName; }

Q_SIGNALS:
    void DescriptionChanged(QString Description, cAudioReceivePoint* AudioReceivePoint);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);

public Q_SLOTS:
    void UpdateSendPointsParentBasedName(QString Text, cAudioSendPoint* AudioSendPoint);

private:
    bool mValidate = false;
    // Both are read by the flush and the owners outside the manager's task mutex, on the thread
    // that completed the batch, while another thread's cycle may change them.
    std::atomic<bool> mUpdated{false};
    std::atomic<cAudioSendPoint*> mSendPoint{nullptr};
    cAudioReceivePointParent* mParent = nullptr;
    sAudioTarget mTarget;
    sChannelStripKey mChannelStripKey;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    cAudioSendReceivePointManager* mManager;
};
