#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

cFXUnit::cFXUnit(UBYTE unitNumber, cAudioSendReceivePointManager* manager, QObject* parent)
    : QObject(parent)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_FX_UNIT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_FX_UNIT)
    , mUnitNumber(unitNumber)
{
    for (UBYTE leg = 0; leg < 2; ++leg) {
        const unsigned short point = (unsigned short)(2 * unitNumber + leg);
        ClaimChildTarget(FX_UNIT_INPUT_TARGET, point, manager, false);
        ClaimChildSource(SOURCE_FX_RETURN, point, manager, false);
    }
}

#include "moc_FXUnit.cpp"
