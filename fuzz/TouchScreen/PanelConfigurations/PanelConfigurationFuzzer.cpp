// libFuzzer target for the pages and panel configurations the surface sends a touch screen's
// east and south panels. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since refused messages print error traces on standard output.

#include "fuzz/TouchScreen/PanelConfigurations/PanelConfigurationFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cPanelConfigurationFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("PanelConfigurationFuzzer");
    gUnit = new cPanelConfigurationFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunPanelConfigurationFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
