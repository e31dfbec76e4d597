// libFuzzer target for the configuration records QRVCommon reads from outside: the mixer
// configuration in messages and in the show archive's file, the input configuration in messages
// and as text, the follow-pan list message, the south panel views in messages and as text, and
// the role profile message. Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused records print error traces on
// standard output.

#include "fuzz/QRVCommon/ConfigurationRecordFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("ConfigurationRecordFuzzer");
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
