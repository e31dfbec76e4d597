#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/AudioObjects/XFade.h"

#include <cstddef>
#include <type_traits>

// What the FX send mixer keeps for one FX send after its bus: master level, mute, listens, DCA
// membership and the wedge and IEM listen switches. The records live in non-volatile storage as
// they are in memory, so the field order, the padding byte and the size are fixed.
struct sFXSendAttributes
{
    static constexpr int kNumberOfPAFLBuses = 10;
    static constexpr int kNumberOfControlGroups = 32;

    sGainXFade mGain;
    bool mMute;
    bool mPAFLOn[kNumberOfPAFLBuses];
    // Groups 24 to 31 are the mute groups.
    bool mInDCAGroup[kNumberOfControlGroups];
    // Read when a listen on PAFL bus 0 starts: listen through the mono wedge / the stereo IEM.
    bool mWedgeOn;
    bool mIEMOn;
    UBYTE mPadding;

    sFXSendAttributes();

    // Level off, everything else clear; the ramp step is left as it is.
    void Reset();
};

static_assert(sizeof(sFXSendAttributes) == 52, "an FX send's attributes are a 52-byte storage image");
static_assert(std::is_trivially_copyable<sFXSendAttributes>::value, "the attributes are copied as plain images");
static_assert(offsetof(sFXSendAttributes, mMute) == 6, "storage layout");
static_assert(offsetof(sFXSendAttributes, mInDCAGroup) == 17, "storage layout");
static_assert(offsetof(sFXSendAttributes, mIEMOn) == 50, "storage layout");
