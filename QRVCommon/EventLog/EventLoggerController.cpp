#include "QRVCommon/EventLog/EventLoggerController.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"

cEventLoggerController::cEventLoggerController(cBaseEventLogger* logger)
    : cThreadController(QThread::NormalPriority)
    , mLogger(logger)
{
    Start();
}

cEventLoggerController::~cEventLoggerController()
{
    if (mLogger != nullptr && cBaseEventLogger::BaseEventLoggerInstance() == mLogger)
        cBaseEventLogger::PublishInstance(nullptr);
}

void cEventLoggerController::Start()
{
    if (mLogger == nullptr) {
        DebugErrTrace(TRACE_HERE, "No event logger to run");
        return;
    }
    mThread.setObjectName("EventLoggerThread");
    cBaseEventLogger::PublishInstance(mLogger);
    SetThreadWorkerAndStartThread(mLogger);
}

cEventLoggerController* cEventLoggerController::InitEventLogger(cBaseEventLogger* logger)
{
    cEventLoggerController* controller = new cEventLoggerController(logger);
    if (logger != nullptr)
        logger->WaitForInitComplete();
    return controller;
}

#include "moc_EventLoggerController.cpp"
