// libFuzzer target for the soft setting readers: settings back to back in one message, read by
// every side's factory, and a stored slot. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since refused settings print error traces on standard output.

#include "fuzz/IPController/SoftSettings/SoftSettingFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunSoftSettingFuzzInput(data, size).mFormsAgree)
        std::abort();
    return 0;
}
