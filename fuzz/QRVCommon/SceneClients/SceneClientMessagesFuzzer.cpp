// libFuzzer target for the messages the surface's scene import and quick name managers send the
// touch screen's clients: results, scene headers and quick names. Built only in the fuzzing
// configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since refused messages print
// error traces on standard output.

#include "fuzz/QRVCommon/SceneClients/SceneClientMessagesFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

namespace {
cSceneClientMessagesFuzzUnit* gUnit = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("SceneClientMessagesFuzzer");
    gUnit = new cSceneClientMessagesFuzzUnit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunSceneClientMessagesFuzzInput(*gUnit, data, size))
        std::abort();
    return 0;
}
