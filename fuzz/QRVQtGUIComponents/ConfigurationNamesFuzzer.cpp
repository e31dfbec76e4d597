// libFuzzer target for the rack's mixer and input configuration records as the touch screen's
// configuration names are rebuilt from them, and the strips of patch points under them. Built
// only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// unknown modes and strip types print an error trace.

#include "fuzz/QRVQtGUIComponents/ConfigurationNamesFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    cProjectUIUtility::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunConfigurationNamesFuzzInput(data, size))
        __builtin_trap();
    return 0;
}
