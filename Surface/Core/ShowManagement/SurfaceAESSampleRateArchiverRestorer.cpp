#include "Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"

cSurfaceAESSampleRateArchiverRestorer::cSurfaceAESSampleRateArchiverRestorer()
    : cRecordArchiverRestorer(kObjectName, kTargetName,
                              {"cSurfaceAESSampleRateArchiverRestorer", QLatin1String(kDirectory),
                               QLatin1String(kFile), 2, true})
{
}

cSurfaceAESSampleRateArchiverRestorer::~cSurfaceAESSampleRateArchiverRestorer() = default;
