// libFuzzer target for the processing libraries that come from outside: "Library.dat" files of a
// USB drive or a show, and the library messages of clients and of a live console's manager.
// Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since
// refused input prints error traces on standard output.

#include "fuzz/Surface/Libraries/LibraryFileFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A drive's file may hold thousands of libraries: inputs grow to the size where a read that
// grows faster than its text takes seconds, unless a -max_len is given.
constexpr const char* kMaximumLength = "-max_len=2097152";

void AskForLargeInputs(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return;
    }
    // libFuzzer reads the flags after this returns; the list lives as long as the process.
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, const_cast<char*>(kMaximumLength));
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    AskForLargeInputs(argc, argv);
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("LibraryFileFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Libraries that read back differently, a list with two equal keys, or a written factory
    // file is a fault: libFuzzer keeps the input.
    if (!RunLibraryFileFuzzInput(data, size).mConsistent)
        std::abort();
    return 0;
}
