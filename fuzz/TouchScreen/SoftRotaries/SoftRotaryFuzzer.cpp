// libFuzzer target for the messages the surface's soft rotaries, keys and page store send a touch
// screen's soft rotary manager, mixed with the east panel's colours and pages. Built only in the
// fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages
// print error traces on standard output.

#include "fuzz/TouchScreen/SoftRotaries/SoftRotaryFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cSoftRotaryFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SoftRotaryFuzzer");
    gUnit = new cSoftRotaryFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunSoftRotaryFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
