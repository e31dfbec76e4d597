// libFuzzer target for the device listings the touch-screen detection reads, whatever their
// bytes. Built only in the fuzzing configuration (VANTOR_FUZZ, clang).

#include "fuzz/TouchScreen/DeviceListings/DeviceListingsFuzzEntry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunDeviceListingsFuzzInput(data, size).mSafe)
        std::abort();
    return 0;
}
