// libFuzzer target for every message and record the channel processing units take from
// surfaces, scene files and remote units. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang); run with -close_fd_mask=1, since every refused message prints an error trace.

#include "fuzz/StageBox/Processing/ProcessingFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

cProcessingFuzzRack* gProcessingFuzzRack = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("ProcessingFuzzer", true);
    // The rack lives for the whole run, on a storage file of its own.
    static QTemporaryDir folder;
    static cProcessingFuzzRack rack(folder.filePath(QStringLiteral("storage.bin")));
    gProcessingFuzzRack = &rack;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunProcessingFuzzInput(*gProcessingFuzzRack, data, size);
    return 0;
}
