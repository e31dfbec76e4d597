// libFuzzer target for the configuration records QRVCommon reads from outside: the mixer
// configuration in messages and in the show archive's file, the input configuration in messages
// and as text, and the follow-pan list message. Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused records print error traces on
// standard output.

#include "fuzz/QRVCommon/ConfigurationRecordFuzzEntry.h"

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/Syscall.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Refused records are the usual outcome of an input; their diagnostics go nowhere.
class cConfigurationFuzzQuietLogger : public cEventLogger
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

// Qt keeps the references: they must outlive the application object, which lives until exit.
int gConfigurationFuzzArgc = 1;
char gConfigurationFuzzProgramName[] = "ConfigurationRecordFuzzer";
char* gConfigurationFuzzArgv[] = {gConfigurationFuzzProgramName, nullptr};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static cConfigurationFuzzQuietLogger logger;
    cEventLogger::SetInstance(&logger);
    // The follow-pan holder is a net object: the registry and the connection table it makes on
    // the application's main thread live for the whole run.
    static QCoreApplication application(gConfigurationFuzzArgc, gConfigurationFuzzArgv);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A record read back differently, or a refusal that changed the record, is a fault:
    // libFuzzer keeps the input.
    if (!RunConfigurationRecordFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
