#pragma once

#include "KVNet/Core/KVTypes.h"

// An object that applies the follow-pan list: told to re-apply every channel's follow pans,
// over a crossfade of that many frames, whenever the list changes by a message.
class cFollowPanSettingsListener
{
public:
    virtual ~cFollowPanSettingsListener() = default;

    virtual void SyncFollowPans(UWORD frames) = 0;
};
