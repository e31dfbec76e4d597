#include "QRVCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE unitNumber, cAudioSendReceivePointManager* manager, QObject* parent)
    : QObject(parent)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    , mUnitNumber(unitNumber)
{
    ClaimChildTarget(DYNAMICS_UNIT_INPUT_TARGET, unitNumber, manager, true);
    ClaimChildSource(SOURCE_DYNAMICS_UNIT, unitNumber, manager, true);
}

#include "moc_DynamicsUnitClient.cpp"
