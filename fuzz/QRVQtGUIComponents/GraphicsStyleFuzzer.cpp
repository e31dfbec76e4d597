// libFuzzer target for the style texts forms, QML image ids and saved layouts hand the project
// painter: any text at any size up to 4096 x 4096, to every look and to the switch image
// factory. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since every unknown style prints an error trace.

#include "fuzz/QRVQtGUIComponents/GraphicsStyleFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <QGuiApplication>

#include <cstdint>

namespace {

cGraphicsStyleFuzzSet* gGraphicsStyleFuzzSet = nullptr;
int gArgc = 1;
char gProgramName[] = "GraphicsStyleFuzzer";
char* gArgv[] = {gProgramName, nullptr};

} // namespace

// Qt's offscreen platform and its per-thread cache of loaded font engines keep their objects until
// the process ends, which is not a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:libfontconfig.so\n"
           "leak:QFontDatabase::load\n"
           "leak:QFontPrivate::engineForScript\n"
           "leak:QFontCache\n";
}

// The font engines' allocations are reached through Qt's own frames, which the fast unwinder
// cannot walk; the full unwinder sees the font loading that the suppressions name.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(gArgc, gArgv);
    static cGraphicsStyleFuzzSet set;
    gGraphicsStyleFuzzSet = &set;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunGraphicsStyleFuzzInput(*gGraphicsStyleFuzzSet, data, size))
        __builtin_trap();
    return 0;
}
