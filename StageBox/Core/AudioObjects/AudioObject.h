#pragma once

#include "KVNet/Core/NetObject.h"

// The net-object base of the rack's processing units. It adds one switch to cNetObject: while
// mAllowInformOtherObjects is false the unit still takes and applies every message, answers
// newly linked objects and keeps its values, but sends no change reports. The right-hand units
// of a stereo input pair run this way, so that each change of the pair is reported once, by the
// left-hand unit.
class cAudioObject : public cNetObject
{
public:
    cAudioObject(const char* name, UWORD numberOfParameters, bool tickScan);
    ~cAudioObject() override;

    // Hides the base operation on purpose: every report a unit makes through itself passes the
    // switch, while a caller holding a plain cNetObject reaches the base directly.
    virtual void InformOtherObjects(const cKVNetMessage& message);

    // Written directly by the owner that built the unit; true after construction.
    bool mAllowInformOtherObjects;
};
