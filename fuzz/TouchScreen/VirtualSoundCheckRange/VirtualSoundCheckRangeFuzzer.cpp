// libFuzzer target for the messages the rack's channel mapper, and anything linked to it, send
// the UI's virtual soundcheck range object. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since refused messages print error traces on standard output.

#include "fuzz/TouchScreen/VirtualSoundCheckRange/VirtualSoundCheckRangeFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cVirtualSoundCheckRangeFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("VirtualSoundCheckRangeFuzzer");
    gUnit = new cVirtualSoundCheckRangeFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunVirtualSoundCheckRangeFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
