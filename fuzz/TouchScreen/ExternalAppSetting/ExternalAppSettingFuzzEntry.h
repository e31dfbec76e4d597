#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

struct sExternalAppSettingFuzzOutcome
{
    // The type read is one of the menus (0 to 8); any other is reported and leaves the menu.
    bool mNamesAMenu = false;
    // The type's own decimal text reads back as the same type.
    bool mConsistent = true;
};

// An input is the whole content of an external screen's "ExternalAppSetting.dat".
sExternalAppSettingFuzzOutcome RunExternalAppSettingFuzzInput(const UBYTE* data, size_t size);
