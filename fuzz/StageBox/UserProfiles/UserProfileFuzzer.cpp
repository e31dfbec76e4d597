// libFuzzer target for user profiles from outside: the profile files and the profile messages
// any linked unit may send. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run
// with -close_fd_mask=1, since refused profiles print error traces on standard output.

#include "fuzz/StageBox/UserProfiles/UserProfileFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* gUserProfileFuzzFolder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzApplication("UserProfileFuzzer");
    // In TMPDIR, which the fuzz script points into the fuzz build tree.
    static QTemporaryDir folder;
    gUserProfileFuzzFolder = &folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A profile read back differently, or a refused one that changed the record, is a fault:
    // libFuzzer keeps the input.
    if (!RunUserProfileFuzzInput(gUserProfileFuzzFolder->path(), data, size).mConsistent)
        std::abort();
    return 0;
}
