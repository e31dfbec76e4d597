// libFuzzer target for what the MIDI manager, the channel mapper, the scene manager and the rack
// identity hand the rack's audio core: names and colours by strip type and number, the mapper's
// insert, external input and FX calls, mixer and input stereo configurations and recall filter
// areas. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since every refused number prints an error trace.

#include "fuzz/StageBox/AudioCore/AudioCoreFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {

cAudioCoreFuzzRack* gAudioCoreFuzzRack = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("AudioCoreFuzzer", true);
    static QTemporaryDir folder;
    static cAudioCoreFuzzRack rack(folder.filePath(QStringLiteral("storage.bin")));
    gAudioCoreFuzzRack = &rack;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A state that breaks the core's own rules is a fault even where nothing crashes.
    if (!RunAudioCoreFuzzInput(*gAudioCoreFuzzRack, data, size))
        __builtin_trap();
    return 0;
}
