#include "StageBox/Core/Hardware/MeteringSourcesGlobal.h"

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
    : mStorage(storage)
{
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal() = default;
