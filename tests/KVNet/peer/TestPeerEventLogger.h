#pragma once

#include "KVNet/Core/EventLogger.h"

// Prints what the library logs as "LOG EVENT <text>", "LOG NOTIFICATION <text>" and
// "LOG HISTORY <text>" lines. Errors are left out: the trace functions print them already, as
// "ERROR: " lines. Published for its lifetime.
class cTestPeerEventLogger : public cEventLogger
{
public:
    cTestPeerEventLogger();
    ~cTestPeerEventLogger() override;

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char*) override {}
    void EventLoggerReportExplicitErrorEvent(const char*) override {}
    void EventLoggerReportHistory(const char* text) override;
    bool HasErrorEvents() override { return false; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}
};
