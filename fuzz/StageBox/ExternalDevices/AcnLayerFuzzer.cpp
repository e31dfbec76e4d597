// libFuzzer target for the datagrams wireless receivers send the rack: advertisements, session
// answers and DMP properties, through the receiver manager's handshake and data model. Built
// only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// refused datagrams print error traces on standard output.

#include "fuzz/StageBox/ExternalDevices/AcnLayerFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication("AcnLayerFuzzer");
    InstallQuietEventLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // No more devices can be followed than distinct ids were advertised.
    const sAcnLayerFuzzOutcome outcome = RunAcnLayerFuzzInput(data, size);
    if (outcome.mDevices > outcome.mDatagrams)
        __builtin_trap();
    return 0;
}
