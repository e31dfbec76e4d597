// libFuzzer target for the touch screen's "FirmwareLanguage.dat", whatever its bytes. Built only
// in the fuzzing configuration (VANTOR_FUZZ, clang).

#include "fuzz/TouchScreen/LanguageFile/LanguageFileFuzzEntry.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunLanguageFileFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
