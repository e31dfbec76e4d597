// libFuzzer target for the help file's reader and writer: any bytes as "HelpBubbles.txt" at
// any of four screen scales, each record read written back and read again. Built only in the
// fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since every refused line
// prints an error trace.

#include "fuzz/QRVQtGUIComponents/HelpFileFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunHelpFileFuzzInput(data, size))
        __builtin_trap();
    return 0;
}
