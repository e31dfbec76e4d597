// libFuzzer target for every message and record the channel processing units take from
// surfaces, scene files and remote units. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since every refused message prints an error trace.

#include "fuzz/StageBox/Processing/ProcessingFuzzEntry.h"

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/Syscall.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

// Refused messages are the usual outcome of an input; their diagnostics go nowhere.
class cProcessingFuzzQuietLogger : public cEventLogger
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

int gProcessingFuzzArgc = 1;
char gProcessingFuzzProgramName[] = "ProcessingFuzzer";
char* gProcessingFuzzArgv[] = {gProcessingFuzzProgramName, nullptr};

cProcessingFuzzRack* gProcessingFuzzRack = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static cProcessingFuzzQuietLogger logger;
    cEventLogger::SetInstance(&logger);
    static QCoreApplication application(gProcessingFuzzArgc, gProcessingFuzzArgv);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, true);
    // The rack lives for the whole run, on a storage file of its own.
    static QTemporaryDir folder;
    static cProcessingFuzzRack rack(folder.filePath(QStringLiteral("storage.bin")));
    gProcessingFuzzRack = &rack;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunProcessingFuzzInput(*gProcessingFuzzRack, data, size);
    return 0;
}
