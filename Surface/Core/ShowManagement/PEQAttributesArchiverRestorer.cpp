#include "Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"

cPEQAttributesArchiverRestorer::cPEQAttributesArchiverRestorer(const char* rackPrefix, const char* ownName,
                                                               const char* targetName)
    : cRecordArchiverRestorer(ownName, std::string(rackPrefix) + targetName,
                              {"cPEQAttributesArchiverRestorer", QStringLiteral("PEQAttributes"),
                               QLatin1String(targetName) + QLatin1String(".dat"), 2, false})
{
}

void cPEQAttributesArchiverRestorer::RestoreWithoutFile()
{
    DebugErrTrace(TRACE_HERE, "Could not read from file %s", qPrintable(Form().mFileName));
}
