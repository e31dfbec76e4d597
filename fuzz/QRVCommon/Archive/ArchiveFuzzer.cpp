// libFuzzer target for the archive manager's extraction: arbitrary bytes as an archive of any
// format and filter libarchive reads. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since refused archives print error traces on standard
// output.

#include "fuzz/QRVCommon/Archive/ArchiveFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzApplication("ArchiveFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Anything written outside the output folder, or anything but a plain file or directory, is
    // a fault: libFuzzer keeps the input.
    if (!RunArchiveFuzzInput(data, size).mContained)
        std::abort();
    return 0;
}
