// libFuzzer target for what the embedded recall popup and its loop search read from other units:
// scene records, scene answers and the naming answers of the other kinds of unit. Built only in
// the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused input
// prints error traces on standard output.

#include "fuzz/TouchScreen/EmbeddedRecall/EmbeddedRecallFuzzEntry.h"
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
    if (!RunEmbeddedRecallFuzzInput(data, size))
        std::abort();
    return 0;
}
