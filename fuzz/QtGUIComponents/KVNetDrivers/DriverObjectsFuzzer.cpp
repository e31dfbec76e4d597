// libFuzzer target for what a linked unit can send the user interface's driver objects: every
// parameter message, well formed or not, interleaved with action ticks. Built only in the fuzzing
// configuration (VANTOR_FUZZ, clang); run with -close_fd_mask=1, since every refused message
// prints an error trace.

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/Syscall.h"
#include "fuzz/QtGUIComponents/KVNetDrivers/DriverObjectsFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <QApplication>

#include <cstdint>

namespace {

cDriverObjectsFuzzSet* gDriverObjectsFuzzSet = nullptr;
int gArgc = 1;
char gProgramName[] = "DriverObjectsFuzzer";
char* gArgv[] = {gProgramName, nullptr};

} // namespace

// Qt's offscreen platform keeps its screen and integration objects until the process ends, and so
// does its cache of the font engines the EQ graphs load; neither is a leak of ours.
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    // The controls are widgets: an application of widgets, drawing nowhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(gArgc, gArgv);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, false);
    static cDriverObjectsFuzzSet set;
    gDriverObjectsFuzzSet = &set;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunDriverObjectsFuzzInput(*gDriverObjectsFuzzSet, data, size))
        __builtin_trap();
    return 0;
}
