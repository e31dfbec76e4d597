#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QObject>

class cAudioSendReceivePointManager;

// One of the rack's 64 Tessa dynamics units as the touch screen's patching model sees it: the
// owner of its input (Tessa input target u) and its output (Tessa output source u), both claimed
// with validation. The unit's own checks come with the dynamics rack views; until then it
// accepts every patch as it is.
class cDynamicsUnitClient : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfDynamicsUnits = 64;

    cDynamicsUnitClient(UBYTE unitNumber, cAudioSendReceivePointManager* manager, QObject* parent = nullptr);

    UBYTE GetUnitNumber() const { return mUnitNumber; }
    // Clears the unit's processing when it is put into a channel's insert. The unit's rack
    // object comes with the dynamics rack views; until then there is nothing to clear.
    virtual void ResetUnit() {}

    void ReceivePointUpdated() override {}
    void ValidateReceivePointChanges() override {}
    void SendPointUpdated() override {}
    void ValidateSendPointChanges() override {}

private:
    UBYTE mUnitNumber;
};
