#include "Surface/Core/ShowManagement/WordClockBNCControllerArchiverRestorer.h"

cWordClockBNCControllerArchiverRestorer::cWordClockBNCControllerArchiverRestorer(const char* ownName, bool surface,
                                                                                 const char* rackPrefix)
    : cRecordArchiverRestorer(ownName, surface ? std::string(kSurfaceTargetName) : std::string(rackPrefix) + kRackTargetName,
                              {"cWordClockBNCControllerArchiverRestorer", QStringLiteral("WordClockBNCController"),
                               surface ? QStringLiteral("SurfaceWordClockBNCController.dat")
                                       : QStringLiteral("StageBoxWordClockBNCController.dat"),
                               2, surface})
{
}
