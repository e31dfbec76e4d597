// libFuzzer target for an external screen's "ExternalAppSetting.dat", whatever its bytes. Built
// only in the fuzzing configuration (VANTOR_FUZZ, clang).

#include "fuzz/TouchScreen/ExternalAppSetting/ExternalAppSettingFuzzEntry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunExternalAppSettingFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
