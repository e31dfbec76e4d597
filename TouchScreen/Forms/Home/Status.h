#pragma once

#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"

#include <QObject>
#include <QString>

class cStatusMessage;
class cSystemNode;

// One line of a system node: a label and the state of one side, or of two for a redundant pair
// (links, power supplies). Where the line belongs to a node, each change of a side between good
// and bad leaves a message on that node ("Velox A down", "Power 2 online"); a worse state is a
// larger number, so every aggregate of the tree is a plain maximum.
class cStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString aText READ aText CONSTANT)
    Q_PROPERTY(QString bText READ bText CONSTANT)
    Q_PROPERTY(eDeviceStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(eDeviceStatus statusA READ statusA NOTIFY statusAChanged)
    Q_PROPERTY(eDeviceStatus statusB READ statusB NOTIFY statusBChanged)
    Q_PROPERTY(bool hasRedundant READ hasRedundant WRITE setHasRedundant NOTIFY hasRedundantChanged)
    Q_PROPERTY(int desiredScreenState READ desiredScreenState NOTIFY desiredScreenStateChanged)

public:
    enum eDeviceStatus : int
    {
        // The side is not known or not fitted.
        DEVICE_UNKNOWN_REDUNDANT = 0,
        DEVICE_OK = 1,
        DEVICE_INFORMATION = 2,
        DEVICE_WARNING = 3,
        DEVICE_YET_TO_SYNC = 4,
        DEVICE_ERROR = 5,
        DEVICE_UPDATING = 6,
    };
    Q_ENUM(eDeviceStatus)

    // A line whose side-A changes leave "<name> <bad text>" (an error) and "<name> <good text>"
    // (information) on the node; an empty text leaves no message.
    cStatus(const QString& name, eScreenState screenState, cSystemNode* node, const QString& badText,
            const QString& goodText, bool dismissable);
    // The same starting at the given state.
    cStatus(const QString& name, eDeviceStatus state, eScreenState screenState, cSystemNode* node,
            const QString& badText, const QString& goodText, bool dismissable);
    // A line on the node that leaves no messages.
    cStatus(const QString& name, eScreenState screenState, cSystemNode* node);
    // A line with a fixed state and no messages.
    cStatus(const QString& name, eDeviceStatus state, eScreenState screenState, QObject* parent);
    // A redundant pair: each side's messages name the side ("Power 1 offline").
    cStatus(const QString& name, const QString& aText, const QString& bText, eScreenState screenState,
            cSystemNode* node, const QString& badText, const QString& goodText, bool dismissable);
    ~cStatus() override;

    const QString& name() const { return mName; }
    const QString& aText() const { return mAText; }
    const QString& bText() const { return mBText; }
    eDeviceStatus status() const { return mStatusA > mStatusB ? mStatusA : mStatusB; }
    eDeviceStatus statusA() const { return mStatusA; }
    eDeviceStatus statusB() const { return mStatusB; }
    bool hasRedundant() const { return mHasRedundant; }
    eScreenState desiredScreenState() const { return mDesiredScreenState; }
    cSystemNode* GetNode() const { return mNode; }

    // The messages of each side (any may be null).
    cStatusMessage* GetBadMessage(bool sideB) const { return sideB ? mBBad : mABad; }
    cStatusMessage* GetGoodMessage(bool sideB) const { return sideB ? mBGood : mAGood; }

    // A message of this side was acknowledged: a side reported (information or worse) counts as
    // unknown again until its next report. False when the side had nothing to acknowledge.
    bool Dismissed(bool sideB);

Q_SIGNALS:
    void nameChanged(QString name);
    void statusChanged();
    void statusAChanged(cStatus::eDeviceStatus statusA);
    void statusBChanged(cStatus::eDeviceStatus statusB);
    void hasRedundantChanged(bool hasRedundant);
    void desiredScreenStateChanged(eScreenState desiredScreenState);

public Q_SLOTS:
    void setName(const QString& name);
    void setStatusAFromBool(bool ok);
    void setStatusBFromBool(bool ok);
    void setStatusA(cStatus::eDeviceStatus state);
    void setStatusB(cStatus::eDeviceStatus state);
    void setHasRedundant(bool hasRedundant);
    void setDesiredScreenState(eScreenState state);

protected:
    // For messages, which have no node and carry one state.
    cStatus(const QString& name, eDeviceStatus state, eScreenState screenState, QObject* parent, bool);

private:
    void MakeMessages(const QString& badText, const QString& goodText, bool dismissable);
    // The messages of one side follow a change of its state from old to new.
    void FollowChange(bool sideB, eDeviceStatus oldState, eDeviceStatus newState, bool quiet);
    void RemoveMessages(bool sideB) const;
    void EmitSide(bool sideB);
    eDeviceStatus& Side(bool sideB) { return sideB ? mStatusB : mStatusA; }

    QString mName;
    eDeviceStatus mStatusA = DEVICE_UNKNOWN_REDUNDANT;
    eDeviceStatus mStatusB = DEVICE_UNKNOWN_REDUNDANT;
    QString mAText;
    QString mBText;
    bool mHasRedundant = false;
    cSystemNode* mNode = nullptr;
    cStatusMessage* mABad = nullptr;
    cStatusMessage* mBBad = nullptr;
    cStatusMessage* mAGood = nullptr;
    cStatusMessage* mBGood = nullptr;
    eScreenState mDesiredScreenState;
};

Q_DECLARE_METATYPE(cStatus*)
