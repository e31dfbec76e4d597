#include "StageBox/Core/AudioObjects/AudioObject.h"

cAudioObject::cAudioObject(const char* name, UWORD numberOfParameters, bool tickScan)
    : cNetObject(name, numberOfParameters, tickScan, false)
    , mAllowInformOtherObjects(true)
{
}

cAudioObject::~cAudioObject()
{
    Unregister();
}

void cAudioObject::InformOtherObjects(const cKVNetMessage& message)
{
    if (mAllowInformOtherObjects)
        cNetObject::InformOtherObjects(message);
}
