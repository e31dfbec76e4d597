#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Patching/AudioPatchTask.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;

// One leg of a PAFL bus as a patch owner: its output (source type 19) can be patched to outputs
// or used as a channel's input, and the legs of the first two buses also own the bus's external
// input (target type 35). Object i is leg i mod 2 (0 left) of bus i / 2 + 1. Every patch of its
// points is accepted as it is.
class cPAFLObject : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(QString ShortName READ GetShortName CONSTANT)
    Q_PROPERTY(bool Stereo READ IsStereo CONSTANT)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide CONSTANT)
    Q_PROPERTY(QColor Colour READ GetColour CONSTANT)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasExtInputAssigned READ HasExtInputAssigned NOTIFY HasExtInputAssignedChanged)
    Q_PROPERTY(bool IsAssignedToOutput READ IsAssignedToOutput NOTIFY IsAssignedToOutputChanged)

public:
    // The objects whose bus has an external input.
    static constexpr UBYTE kObjectsWithExternalInput = 4;
    // The colour the objects are shown in, LCD colour 1 as the display draws it; the widget layer
    // above installs the lookup, and without one the colour stays invalid.
    using tDisplayColourLookup = QColor (*)(int lcdColour);
    static void SetDisplayColourLookup(tDisplayColourLookup lookup);

    cPAFLObject(QObject* parent, UBYTE index, cAudioSendReceivePointManager* manager);
    ~cPAFLObject() override;

    // Claims the object's points again, as at construction.
    void ClaimParentage();
    void SetupAttributes();
    // Follows the rack's PAFL bus count; emits IsValidChanged whether or not it changed.
    void AssignIsValid();

    // The source feeding the external input; the manager's muted source, traced, for an object
    // without one.
    cAudioSendPoint* GetExtInputSendPoint() const;
    bool HasExtInputAssigned() const;
    QList<cAudioReceivePoint*> GetOutputReceivePoints() const;
    bool IsAssignedToOutput() const;
    // The corrections a change of the object's points asks for: none.
    QList<sASRPMTask> PAFLInputValidation() const;
    QList<sASRPMTask> PAFLOutputValidation() const;

    UBYTE GetIndex() const { return mIndex; }
    const QString& GetName() const { return mName; }
    const QString& GetShortName() const { return mShortName; }
    bool IsStereo() const { return true; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    const QColor& GetColour() const { return mColour; }
    bool IsValid() const { return mValid; }

    // Point manager calls.
    void ReceivePointUpdated() override;
    void ValidateReceivePointChanges() override;
    void SendPointUpdated() override;
    void ValidateSendPointChanges() override;

Q_SIGNALS:
    void ReceivePointUpdated(cPAFLObject* Object);
    void SendPointUpdated(cPAFLObject* Object);
    void IsValidChanged(bool Valid);
    void HasExtInputAssignedChanged(bool Assigned);
    void IsAssignedToOutputChanged(bool Assigned);

private:
    UBYTE mIndex;
    cAudioSendReceivePointManager* mManager;
    QString mName;
    QString mShortName;
    QColor mColour;
    bool mValid = false;
    bool mLeftHandSide = true;
};
