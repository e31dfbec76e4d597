#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"

cFXRack::cFXRack(cAudioSendReceivePointManager* pointManager)
    : mPointManager(pointManager)
{
}

cFXRack::~cFXRack() = default;

void cFXRack::CreateAssignments(const char*) {}

void cFXRack::ReCheckIfDualMonoInsert() {}

cFXUnit* cFXRack::GetFXUnit(UBYTE) const
{
    return nullptr;
}

#include "moc_FXRack.cpp"
