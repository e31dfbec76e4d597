// libFuzzer target for the messages the rack and the surface send the touch screen's model of
// the console, one feed per area. Built only in the fuzzing configuration (VANTOR_FUZZ, clang);
// run with -close_fd_mask=1, since refused messages print error traces on standard output.

#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cUIModelFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("UIModelFuzzer");
    gUnit = new cUIModelFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunUIModelFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
