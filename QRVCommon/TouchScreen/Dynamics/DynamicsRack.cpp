#include "QRVCommon/TouchScreen/Dynamics/DynamicsRack.h"

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager* pointManager)
    : mPointManager(pointManager)
{
}

cDynamicsRack::~cDynamicsRack() = default;

void cDynamicsRack::SetTargetHostName(const char* rackHostName)
{
    mTargetHostName = rackHostName != nullptr ? QByteArray(rackHostName) : QByteArray();
}

void cDynamicsRack::MixerConfigurationChanged(bool) {}

void cDynamicsRack::InputConfigurationChanged() {}

#include "moc_DynamicsRack.cpp"
