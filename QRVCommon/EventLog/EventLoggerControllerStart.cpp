// Kept apart from the controller: these two need the application's logger factory, which only
// the program (or a test that supplies its own) links.

#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLoggerController.h"

cEventLoggerController::cEventLoggerController()
    : cEventLoggerController(cBaseEventLogger::CreateEventLogger())
{
}

cEventLoggerController* cEventLoggerController::InitEventLogger()
{
    return InitEventLogger(cBaseEventLogger::CreateEventLogger());
}
