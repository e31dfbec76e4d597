#include "Surface/Core/ShowManagement/MeteringSourcesGlobalArchiverRestorer.h"

cMeteringSourcesGlobalArchiverRestorer::cMeteringSourcesGlobalArchiverRestorer(const char* rackPrefix)
    : cRecordArchiverRestorer(kObjectName, std::string(rackPrefix) + kTargetName,
                              {"cMeteringSourcesGlobalArchiverRestorer", QStringLiteral("MeteringSourcesGlobal"),
                               QStringLiteral("MeteringSourcesGlobal.dat"), 4, false})
{
}
