// libFuzzer target for the registry's search by path, as another unit sends it. Built only in the
// fuzzing configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since a path that is not
// terminated prints an error trace on standard output.
//
// A search's cost must grow with its path no faster than linearly: inputs up to the largest
// payload a message carries are tried from the start (the seeds hold paths that long), and one
// that takes longer than any linear work on it could is kept as a fault.

#include "fuzz/KVNet/RegistryFind/RegistryFindFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The largest payload of a message, and a little more for libFuzzer's mutations to cut.
constexpr const char* kMaximumLengthFlag = "-max_len=66000";
// Without it libFuzzer grows its inputs slowly from short ones, and a run ends before the long
// ones are tried.
constexpr const char* kLengthControlFlag = "-len_control=0";
// Linear work on 64 KB takes well under a millisecond; work that grows with its square takes
// seconds.
constexpr auto kLongestSearch = std::chrono::seconds(1);

bool HasFlag(int argc, char** argv, const char* prefix)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0)
            return true;
    }
    return false;
}

} // namespace

// libFuzzer reads its flags after this, so the ones the caller did not give are added here.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<char*> arguments(*argv, *argv + *argc);
    if (!HasFlag(*argc, *argv, "-max_len="))
        arguments.push_back(const_cast<char*>(kMaximumLengthFlag));
    if (!HasFlag(*argc, *argv, "-len_control="))
        arguments.push_back(const_cast<char*>(kLengthControlFlag));
    arguments.push_back(nullptr);
    *argc = int(arguments.size() - 1);
    *argv = arguments.data();

    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("RegistryFindFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto started = std::chrono::steady_clock::now();
    const sRegistryFindFuzzOutcome outcome = RunRegistryFindFuzzInput(data, size);
    const bool tooSlow = std::chrono::steady_clock::now() - started > kLongestSearch;
    // Another unit's search that dials, a search of this unit's own not answered exactly once, or
    // one that took too long: a fault, and libFuzzer keeps the input.
    if (outcome.mDialled || (outcome.mSearchedLocally && outcome.mLocalAnswers != 1) || tooSlow)
        std::abort();
    return 0;
}
