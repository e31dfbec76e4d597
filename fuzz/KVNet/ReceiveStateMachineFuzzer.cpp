// libFuzzer target for everything a KVNet connection does with the bytes it receives. Built only
// in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since every
// rejected frame prints an error trace on standard output.

#include "fuzz/KVNet/ReceiveStateMachineFuzzEntry.h"

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/Syscall.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Rejected frames are the usual outcome of an input; their diagnostics go nowhere.
class cReceiveFuzzQuietLogger : public cEventLogger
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
int gReceiveFuzzArgc = 1;
char gReceiveFuzzProgramName[] = "ReceiveStateMachineFuzzer";
char* gReceiveFuzzArgv[] = {gReceiveFuzzProgramName, nullptr};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static cReceiveFuzzQuietLogger logger;
    cEventLogger::SetInstance(&logger);
    // The connection table is made on the application's main thread; the registry and the table
    // live for the whole run, and every input leaves the registry's queue empty.
    static QCoreApplication application(gReceiveFuzzArgc, gReceiveFuzzArgv);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sReceiveFuzzOutcome outcome = RunReceiveStateMachineFuzzInput(data, size);
    // Frames that depend on how the stream was cut are a fault: libFuzzer keeps the input.
    if (!outcome.mSameFramesWhenSplit)
        std::abort();
    return 0;
}
