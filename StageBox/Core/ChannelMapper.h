#pragma once

#include "KVNet/Core/KVTypes.h"

class cChannelMapperListener;

// The rack's patch bays as far as the effects units go: for each of the 16 units whether it is
// fed by its own FX send and whether its output returns through its own FX return. A new unit
// patch is a patch change: afterwards every unit's feeds are reported to the listener. Until a
// patch says otherwise every unit has its short send and short return.
class cChannelMapper
{
public:
    static constexpr UBYTE kNumberOfFXUnits = 16;

    // The listener may be null: then nothing is reported.
    explicit cChannelMapper(cChannelMapperListener* listener);

    cChannelMapper(const cChannelMapper&) = delete;
    cChannelMapper& operator=(const cChannelMapper&) = delete;

    // A unit beyond the last is refused with a trace and nothing is reported.
    void SetFXUnitPatch(UBYTE fxUnit, bool fedByOwnSend, bool returnsThroughOwnReturn);
    bool HasShortSend(UBYTE fxUnit) const;
    bool HasShortReturn(UBYTE fxUnit) const;

private:
    bool IsFXUnitValid(UBYTE fxUnit) const;
    void ReportFXUnitFeeds();

    cChannelMapperListener* mListener;
    bool mShortSend[kNumberOfFXUnits];
    bool mShortReturn[kNumberOfFXUnits];
};
