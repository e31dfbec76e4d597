// libFuzzer target for a surface's event log archive: the parts its log server sends, taken by
// the touch screen's client within its bounds, and the archive they make unpacked as the
// aggregator unpacks it. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since refused archives print error traces.

#include "fuzz/QRVCommon/TouchScreen/EventLogs/EventLogArchiveFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("EventLogArchiveFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An archive past the client's bounds, a refused one left on disk, or anything unpacked
    // outside the units' folders or beyond what logs take, is a fault.
    const sEventLogArchiveFuzzOutcome outcome = RunEventLogArchiveFuzzInput(data, size);
    if (!outcome.mBounded || !outcome.mContained)
        std::abort();
    return 0;
}
