// libFuzzer target for the processing libraries that come from outside: "Library.dat" files of a
// USB drive or a show, and the library messages of clients and of a live console's manager.
// Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// refused input prints error traces on standard output.

#include "fuzz/Surface/Libraries/LibraryFileFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("LibraryFileFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Libraries that read back differently, a list with two equal keys, or a written factory
    // file is a fault: libFuzzer keeps the input.
    if (!RunLibraryFileFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
