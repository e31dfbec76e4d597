#include "QRVCommon/TouchScreen/Patching/PAFLManager.h"

#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"

cPAFLManager::cPAFLManager(cAudioSendReceivePointManager* manager)
{
    CreatePAFLObjects(manager);
}

// The objects are Qt children and go with the manager.
cPAFLManager::~cPAFLManager() = default;

void cPAFLManager::CreatePAFLObjects(cAudioSendReceivePointManager* manager)
{
    for (UBYTE index = 0; index < kNumberOfPAFLObjects; ++index)
        mObjects.append(new cPAFLObject(this, index, manager));
}

cPAFLObject* cPAFLManager::GetPAFLObject(UBYTE index) const
{
    return index < mObjects.size() ? mObjects[index] : nullptr;
}

void cPAFLManager::NewMixerConfiguration()
{
    for (cPAFLObject* object : mObjects)
        object->AssignIsValid();
}

#include "moc_PAFLManager.cpp"
