// libFuzzer target for the touch screen's library client: the library records, deletes, renames
// and clears the surface's file manager sends it, among the changes the forms make. Built only in
// the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused
// messages print error traces on standard output.

#include "fuzz/QRVCommon/LibraryLists/LibraryListFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("LibraryListFuzzer", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A cache that breaks its own rules is a fault: libFuzzer keeps the input.
    if (!RunLibraryListFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
