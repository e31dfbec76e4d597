#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

struct sExternalAppSettingFuzzOutcome
{
    // The text gave an application type (0 to 8) rather than being ignored.
    bool mAccepted = false;
    // The type is in range, and its own decimal text reads back as the same type.
    bool mConsistent = true;
};

// An input is the whole content of an external screen's "ExternalAppSetting.dat".
sExternalAppSettingFuzzOutcome RunExternalAppSettingFuzzInput(const UBYTE* data, size_t size);
