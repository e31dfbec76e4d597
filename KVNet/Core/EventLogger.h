#pragma once

// The process's event log as every layer sees it. The concrete logger (a file logger on its
// own thread) lives with the system services and publishes itself through SetInstance; the
// trace functions of this library only need this interface.
class cEventLogger
{
public:
    virtual void EventLoggerReportEvent(const char* text) = 0;
    virtual void EventLoggerReportNotification(const char* text) = 0;
    virtual void EventLoggerReportErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportExplicitErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportHistory(const char* text) = 0;
    virtual bool HasErrorEvents() = 0;
    virtual void PermanentlyRemoveAllLogs() = 0;
    virtual void CopyEventLogs() = 0;
    virtual void ArchiveEventLogs(const char* archiveFilePath) = 0;
    virtual ~cEventLogger() = default;

    // The published logger, or null (with the debug line "Event Logger has not been created
    // yet!") while none exists.
    static cEventLogger* Instance();
    // Publishes the logger; null withdraws it. Called by whoever creates and destroys it,
    // before any other thread logs and after every other thread has stopped logging.
    static void SetInstance(cEventLogger* logger);
};
