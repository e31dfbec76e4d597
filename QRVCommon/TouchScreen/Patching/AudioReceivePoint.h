#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointOwner.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointTexts.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

class cAudioSendPoint;
class cAudioSendReceivePointManager;

// One patch target of the system and the one source feeding it. Made and owned by the point
// manager; its feed changes only inside the manager's task cycle. Its texts (long, short and
// named by its owner) follow the name of its strip, the rack's input pairing and the link
// topology; each is told only when it changed.
class cAudioReceivePoint : public QObject, public cNameChangeListener
{
    Q_OBJECT

public:
    cAudioReceivePoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager);
    ~cAudioReceivePoint() override;

    // Follows the strip the target belongs to (after a new mixer configuration), listening to
    // its name, and makes the texts again.
    void SetChannelStripKey();

    // The texts, made afresh from the strip's name, the input pairing and the link topology.
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    // A link channel named by the surface socket it reaches.
    static QString CreateVeloxDescription(unsigned short Number, QString Description, bool IOPortLink);
    // Make a text again and signal it when it changed. The short text is made with the long one.
    void UpdateDescription();
    void UpdateParentBasedName();
    void UpdateAllDescriptions();
    void NameChanged(sChannelStripKey key, QString name) override;
    // The owner-based name of the source feeding this target.
    QString GetSendPointsParentBasedName() const;
    // Makes the given source feed this target; nothing when it already does.
    void SetSendPoint(cAudioSendPoint* sendPoint);
    // Fed by the manager's muted source.
    void Unassign();
    // The manager's flush: the UI is told that this target's source changed.
    void SendPointChangesComplete();
    // Whether the last batch changed this point. The owner reading it with itself clears it.
    bool IsUpdated(cAudioReceivePointParent* parent) { return mOwner.IsUpdated(parent); }
    void SetParent(cAudioReceivePointParent* parent, bool validate);
    eAudioPointParent GetParentType() const { return mOwner.ParentType(); }
    bool Equals(const cAudioReceivePoint* other) const;
    bool IsValidating() const { return mOwner.IsValidating(); }
    void PrintSendPoint() const;
    // The order targets are listed in under their source: by kind as the console shows them,
    // then by number.
    static bool AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b);

    const sAudioTarget& GetAudioTarget() const { return mTarget; }
    eAudioTargetType GetTargetType() const { return mTarget.mTargetType; }
    UWORD GetTargetNumber() const { return mTarget.mTargetNumber; }
    cAudioSendPoint* GetSendPoint() const { return mSendPoint.load(std::memory_order_acquire); }
    cAudioReceivePointParent* GetParent() const { return mOwner.Parent(); }
    const sChannelStripKey& GetChannelStripKey() const { return mChannelStripKey; }
    // Copies: the texts may be made again on another thread.
    QString GetDescription() const;
    QString GetShortDescription() const;
    QString GetParentBasedName() const;

Q_SIGNALS:
    void DescriptionChanged(QString Description, cAudioReceivePoint* AudioReceivePoint);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(QString ParentBasedName, cAudioReceivePoint* cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);

public Q_SLOTS:
    void UpdateSendPointsParentBasedName(QString Text, cAudioSendPoint* AudioSendPoint);

private:
    QString ChannelName() const;

    cAudioPointOwner<cAudioReceivePointParent> mOwner;
    // Read by the flush and the owners outside the manager's task mutex, on the thread that
    // completed the batch, while another thread's cycle may change it.
    std::atomic<cAudioSendPoint*> mSendPoint{nullptr};
    sAudioTarget mTarget;
    sChannelStripKey mChannelStripKey;
    cAudioPointTexts mTexts;
    cAudioSendReceivePointManager* mManager;
};
