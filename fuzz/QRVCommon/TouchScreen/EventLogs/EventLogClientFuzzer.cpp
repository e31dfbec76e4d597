// libFuzzer target for the touch screen's event log client: the events, lists and archive parts
// another unit's log server sends it. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since refused messages print error traces.

#include "fuzz/QRVCommon/TouchScreen/EventLogs/EventLogClientFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("EventLogClientFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunEventLogClientFuzzInput(data, size))
        std::abort();
    return 0;
}
