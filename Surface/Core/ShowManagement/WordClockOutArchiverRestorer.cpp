#include "Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

cWordClockOutArchiverRestorer::cWordClockOutArchiverRestorer(const char* rackPrefix)
    : cRecordArchiverRestorer(kObjectName, std::string(rackPrefix) + kTargetName,
                              {"cWordClockOutArchiverRestorer", QStringLiteral("WordClockOut"),
                               QStringLiteral("WordClockOut.dat"), 2, false})
{
}
