#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/AudioObjects/XFade.h"

#include <cstddef>
#include <type_traits>

// What the DCA object keeps for one control group (a DCA or a mute group): its level with the
// running crossfade, its mute, its listen on each PAFL bus and whether it is held at 0 dB. The
// records live in non-volatile storage as they are in memory, so the field order and the size
// are fixed.
struct sDCAAttributes
{
    static constexpr int kNumberOfPAFLBuses = 10;

    // The current gain is what the mixers are given.
    sGainXFade mGain;
    bool mMute;
    bool mPAFLState[kNumberOfPAFLBuses];
    // While set the level stays at 0 dB and level changes are refused.
    bool mForceToZerodB;

    sDCAAttributes();

    // 0 dB with no ramp, unmuted, no listen, not forced.
    void Reset();
};

static_assert(sizeof(sDCAAttributes) == 18, "a control group's attributes are an 18-byte storage image");
static_assert(std::is_trivially_copyable<sDCAAttributes>::value, "the attributes are copied as plain images");
static_assert(offsetof(sDCAAttributes, mMute) == 6, "storage layout");
static_assert(offsetof(sDCAAttributes, mForceToZerodB) == 17, "storage layout");
