#pragma once

#include "QRVCommon/AudioSource.h"

// Whether a patch target is a mix bus's external input, which an FX unit's return may feed: the
// return panel drives that bus's channel.
inline bool IsMixInputTarget(int type)
{
    switch (type) {
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_TARGET:
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_TARGET:
    case MAIN_EXTERNAL_INPUT_TARGET:
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_TARGET:
        return true;
    default:
        return false;
    }
}
