#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointOwner.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointTexts.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

class cAudioReceivePoint;
class cAudioSendReceivePointManager;

// One patch source of the system and every target it feeds. A source feeding nothing holds the
// manager's null target alone. Made and owned by the point manager. Its texts follow its strip's
// name, the rack's input pairing and the link topology, each told only when it changed; it also
// describes the targets it feeds.
class cAudioSendPoint : public QObject, public cNameChangeListener
{
    Q_OBJECT

public:
    cAudioSendPoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager);
    ~cAudioSendPoint() override;

    // Follows the strip the source belongs to, listening to its name, and makes the texts again.
    void SetChannelStripKey();

    // The texts, made afresh.
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    // A link channel named by the surface socket it comes from.
    static QString CreateVeloxDescription(unsigned short Number, QString Description, bool IOPortLink);
    static QString CreateShortVeloxDescription(unsigned short Number, QString Description, bool IOPortLink);
    // Make a text again and signal it when it changed; the long and the short text together.
    void UpdateDescription();
    void UpdateParentBasedName();
    void UpdateAllDescriptions();
    void NameChanged(sChannelStripKey key, QString name) override;
    // The owner-based name of the first target fed, and the long texts of all of them on one
    // line ("Muted" for the muted source).
    QString GetReceivePointsParentBasedName() const;
    QString GetConcatenatedReceivePointDescriptions() const;
    // Only cAudioReceivePoint::SetSendPoint keeps the list.
    void AddReceivePoint(cAudioReceivePoint* receivePoint);
    void RemoveReceivePoint(cAudioReceivePoint* receivePoint);
    // An empty list gets the manager's null target.
    void ValidateList();
    // The manager's flush: the list is put in display order and the UI is told.
    void ReceivePointChangesComplete();
    // Every target this source feeds is fed by the muted source.
    void UnassignAll();
    cAudioReceivePoint* GetFirstReceivePoint() const;
    // A copy, so the caller may walk it while the list changes.
    QList<cAudioReceivePoint*> GetReceivePoints() const;
    bool IsUpdated(cAudioSendPointParent* parent) { return mOwner.IsUpdated(parent); }
    void SetParent(cAudioSendPointParent* parent, bool validate);
    eAudioPointParent GetParentType() const { return mOwner.ParentType(); }
    bool Equals(const cAudioSendPoint* other) const;
    bool IsValidating() const { return mOwner.IsValidating(); }
    // The right leg of a stereo source, as the rack's configuration pairs it now.
    bool IsStereoRightHandSide() const;
    void PrintReceivePoints() const;

    const sAudioSource& GetAudioSource() const { return mSource; }
    eAudioSourceType GetSourceType() const { return mSource.mSourceType; }
    UWORD GetSourceNumber() const { return mSource.mSourceNumber; }
    cAudioSendPointParent* GetParent() const { return mOwner.Parent(); }
    const sChannelStripKey& GetChannelStripKey() const { return mChannelStripKey; }
    // Copies: the texts may be made again on another thread.
    QString GetDescription() const;
    QString GetShortDescription() const;
    QString GetParentBasedName() const;

Q_SIGNALS:
    void DescriptionChanged(QString Description, cAudioSendPoint* AudioSendPoint);
    void ShortDescriptionChanged(QString Description);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioSendPoint* AudioSendPoint);
    void FirstReceivePointsParentBasedNameChanged(QString ParentBasedName, cAudioSendPoint* AudioSendPoint);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint* AudioSendPoint);
    void ReceivePointHasChanged(cAudioSendPoint* AudioSendPoint);

public Q_SLOTS:
    void UpdateFirstReceivePointsParentBasedName(QString Text, cAudioReceivePoint* ReceivePoint);
    void ReceivePointDescriptionChanged(QString Description, cAudioReceivePoint* ReceivePoint);

private:
    void TellManagerOfListChange();
    QString ChannelName() const;

    cAudioPointOwner<cAudioSendPointParent> mOwner;
    QList<cAudioReceivePoint*> mReceivePoints;
    // How many of mReceivePoints are the manager's null target.
    int mNullEntries = 0;
    // Guards mReceivePoints and mNullEntries only; never held while calling out or emitting.
    mutable std::mutex mListMutex;
    sAudioSource mSource;
    sChannelStripKey mChannelStripKey;
    // Their mutex is taken after mListMutex when both are held.
    cAudioPointTexts mTexts;
    cAudioSendReceivePointManager* mManager;
};
