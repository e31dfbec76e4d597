#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <QObject>

class cAudioSendReceivePointManager;

// One of the rack's 16 FX units as the touch screen's patching model sees it: the owner of the
// unit's two inputs (FX unit input targets 2n and 2n + 1) and its two outputs (FX return
// sources 2n and 2n + 1). Its programs and panels come with the FX unit screens; until then it
// accepts every patch as it is.
class cFXUnit : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT

public:
    static constexpr UBYTE kNumberOfFXUnits = 16;

    cFXUnit(UBYTE unitNumber, cAudioSendReceivePointManager* manager, QObject* parent = nullptr);

    // 0 to 15.
    UBYTE GetFXUnitNumber() const { return mUnitNumber; }
    // Whether the unit's send or return is shorted (the program takes or gives no signal).
    bool IsFXSendShort() const { return mSendShort; }
    bool IsFXReturnShort() const { return mReturnShort; }

    void ReceivePointUpdated() override {}
    void ValidateReceivePointChanges() override {}
    void SendPointUpdated() override {}
    void ValidateSendPointChanges() override {}

Q_SIGNALS:
    void FXSendIsShort(bool IsShort);
    void FXReturnIsShort(bool IsShort);

private:
    UBYTE mUnitNumber;
    bool mSendShort = false;
    bool mReturnShort = false;
};
