#include "Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"

cSurfaceAESSampleRateArchiverRestorer::cSurfaceAESSampleRateArchiverRestorer() = default;

cSurfaceAESSampleRateArchiverRestorer::~cSurfaceAESSampleRateArchiverRestorer() = default;
