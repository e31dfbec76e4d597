// libFuzzer target for the messages other units and the touch screen send the system services:
// the event log server's requests and the user identification's logins and user profiles. Built
// only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// refused messages print error traces on standard output.

#include "fuzz/QRVCommon/SystemServices/SystemServicesMessageFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {

cSystemServicesFuzzUnit* gUnit = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SystemServicesMessageFuzzer");
    gUnit = new cSystemServicesFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A user identification in a state no message may give it is a fault: libFuzzer keeps it.
    if (!RunSystemServicesFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
