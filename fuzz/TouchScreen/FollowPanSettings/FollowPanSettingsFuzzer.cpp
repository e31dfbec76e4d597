// libFuzzer target for the follow-pan lists the rack, and anything linked to it, send a routing
// screen's mirror of its "Follow Pan Settings". Built only in the fuzzing configuration
// (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print error traces on
// standard output.

#include "fuzz/TouchScreen/FollowPanSettings/FollowPanSettingsFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cFollowPanSettingsFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("FollowPanSettingsFuzzer");
    gUnit = new cFollowPanSettingsFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunFollowPanSettingsFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
