#pragma once

#include "KVNet/QT/ThreadController.h"

class cBaseEventLogger;

// Gives the event logger a thread of its own and publishes it as the process's logger for as
// long as the controller lives. The logger deletes itself when the thread ends.
class cEventLoggerController : public cThreadController
{
    Q_OBJECT

public:
    // Runs the application's logger (cBaseEventLogger::CreateEventLogger); defined by the
    // application beside its factory.
    cEventLoggerController();
    // Runs the given logger, which it publishes and then owns through its thread.
    explicit cEventLoggerController(cBaseEventLogger* logger);
    // Withdraws the logger (later traces only print), ends the thread and with it the logger,
    // which flushes, syncs and closes its file first.
    ~cEventLoggerController() override;

    // Creates the controller of the application's logger (defined by the application too) and
    // returns once the logger has read its old files, so an event reported next lands after
    // them. The caller owns the controller.
    static cEventLoggerController* InitEventLogger();
    // The same with the given logger.
    static cEventLoggerController* InitEventLogger(cBaseEventLogger* logger);

    cBaseEventLogger* GetLogger() const { return mLogger; }

private:
    void Start();

    cBaseEventLogger* mLogger;
};
