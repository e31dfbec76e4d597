#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/AudioObjects/AudioObject.h"
#include "StageBox/Core/AudioObjects/StoreProtocolUnit.h"

// A net object whose scene record is one block under a single recall safe. It answers the store
// requests: the record set (method 14 only while not safed), got, an absolute scene update
// answered with the current record (refused while change tracking has seen no change) and the
// change tracking switched. The derived object reads and writes its record and marks its changes.
class cSingleRecordObject : public tStoreProtocolUnit<cNetObject>
{
public:
    cSingleRecordObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan, bool changedAtStart);
    cSingleRecordObject(const char* name, UWORD numberOfParameters, bool tickScan, sStoreMethods methods);
};

// The same store protocol on an audio object.
class cSingleRecordAudioObject : public tStoreProtocolUnit<cAudioObject>
{
public:
    cSingleRecordAudioObject(const char* name, UWORD numberOfParameters, bool tickScan,
                             sStoreMethods methods = kEveryStoreMethod);
};
