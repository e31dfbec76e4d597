// libFuzzer target for what reaches the automatic mic mixer from outside: its parameter
// messages and scene record (from surfaces, scene files and remote units) and the FPGA's meter
// replies. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since every refused message prints an error trace.

#include "fuzz/StageBox/AutoMicMixer/AutoMicMixerFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

cAutoMicMixerFuzzRack* gAutoMicMixerFuzzRack = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("AutoMicMixerFuzzer", false);
    static QTemporaryDir folder;
    static cAutoMicMixerFuzzRack rack(folder.filePath(QStringLiteral("storage.bin")));
    gAutoMicMixerFuzzRack = &rack;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A state that breaks the mixer's own rules is a fault even where nothing crashes.
    if (!RunAutoMicMixerFuzzInput(*gAutoMicMixerFuzzRack, data, size))
        __builtin_trap();
    return 0;
}
