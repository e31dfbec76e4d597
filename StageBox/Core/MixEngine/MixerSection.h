#pragma once

#include "KVNet/Core/KVTypes.h"

// The blocks of a channel mixer's bus layout that its scene record and crossfades walk, in
// layout order.
enum eMixerSection {
    MS_MONO_GROUPS,
    MS_STEREO_GROUPS,
    MS_MONO_SENDS,
    MS_STEREO_SENDS,
    MS_MONO_MATRICES,
    MS_STEREO_MATRICES,
    MS_NUMBER_OF_SECTIONS,
};

// One block: its first bus and how many items (each one bus, or two for stereo) the layout holds.
struct sMixerSection
{
    UBYTE mStartBus = 0;
    UBYTE mCount = 0;
};
