#include "StageBox/Core/AudioObjects/SingleRecordObject.h"

// The mix engine's objects answer no method 12 and keep their own defaults commands.
cSingleRecordObject::cSingleRecordObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan,
                                         bool changedAtStart)
    : tStoreProtocolUnit<cNetObject>(sStoreMethods{false, true, false}, name, numberOfParameters, tickScan, tockScan)
{
    mChanged = changedAtStart;
}

cSingleRecordObject::cSingleRecordObject(const char* name, UWORD numberOfParameters, bool tickScan,
                                         sStoreMethods methods)
    : tStoreProtocolUnit<cNetObject>(methods, name, numberOfParameters, tickScan, false)
{
}

cSingleRecordAudioObject::cSingleRecordAudioObject(const char* name, UWORD numberOfParameters, bool tickScan,
                                                   sStoreMethods methods)
    : tStoreProtocolUnit<cAudioObject>(methods, name, numberOfParameters, tickScan)
{
}
