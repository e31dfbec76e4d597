// libFuzzer target for the event log's line reader: the lines of log files found on the disk or
// received from another unit's log server. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang).

#include "fuzz/QRVCommon/EventLog/EventLogLineFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzApplication("EventLogLineFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A line that reads differently once written again is a fault: libFuzzer keeps the input.
    if (!RunEventLogLineFuzzInput(data, size))
        std::abort();
    return 0;
}
