#include "fuzz/support/FuzzProcess.h"

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/Syscall.h"

#include <QCoreApplication>

namespace {

class cQuietEventLogger : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char*) override {}
    void EventLoggerReportNotification(const char*) override {}
    void EventLoggerReportErrorEvent(const char*) override {}
    void EventLoggerReportExplicitErrorEvent(const char*) override {}
    void EventLoggerReportHistory(const char*) override {}
    bool HasErrorEvents() override { return false; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}
};

// Qt keeps references to the argument count and vector: they must outlive the application.
int gFuzzArgc = 1;
char* gFuzzArgv[] = {nullptr, nullptr};

} // namespace

void InstallQuietEventLogger()
{
    static cQuietEventLogger logger;
    cEventLogger::SetInstance(&logger);
}

void StartFuzzApplication(const char* programName)
{
    static char name[64] = {};
    qstrncpy(name, programName, sizeof name);
    gFuzzArgv[0] = name;
    static QCoreApplication application(gFuzzArgc, gFuzzArgv);
}

void StartFuzzNetObjectSystem(const char* programName, bool withSystemBuilder)
{
    StartFuzzApplication(programName);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, withSystemBuilder);
}
