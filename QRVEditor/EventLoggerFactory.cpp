// The editor's event logger: log files in the persistent data folder, exports in the data folder.
// The controller's start with the application's logger is defined here too, beside the factory it
// needs, so whatever starts it links the factory with it.

#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "QRVEditor/FileLocations.h"

cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    return new cFileEventLogger(QDir(cFileLocations::EventLogDirectory()), cFileLocations::EventLogFileName(),
                                QDir(cFileLocations::EventExportDirectory()));
}

cEventLoggerController::cEventLoggerController()
    : cEventLoggerController(cBaseEventLogger::CreateEventLogger())
{
}

cEventLoggerController* cEventLoggerController::InitEventLogger()
{
    return InitEventLogger(cBaseEventLogger::CreateEventLogger());
}
