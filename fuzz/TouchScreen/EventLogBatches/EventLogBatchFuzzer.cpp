// libFuzzer target for the event batches an event log form merges, sorts and trims, whatever the
// units send. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since refused sources print error traces on standard output.

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/Syscall.h"
#include "fuzz/TouchScreen/EventLogBatches/EventLogBatchFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace {
int gArgc = 1;
char gProgram[] = "EventLogBatchFuzzer";
char* gArgv[] = {gProgram, nullptr};
cEventLogForm* gForm = nullptr;
} // namespace

// Qt's offscreen platform keeps its screen and integration objects until the process ends, and so
// does its font cache; neither is a leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n"
           "leak:libfontconfig.so\n"
           "leak:QFontDatabase::load\n"
           "leak:QFontPrivate::engineForScript\n"
           "leak:QFontCache\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(gArgc, gArgv);
    InitialiseSyscall(CTB_GIVE_UP_UNIT_LINKS, true);
    static cUILooks looks{TouchScreenLooks()};
    // Never destroyed: libFuzzer ends the process with exit(), after Qt's per-thread animation
    // timer has gone, and a form taken down then stops its list's running scroll animation on it.
    static cFormBase* owner = new cFormBase;
    owner->resize(790, 600);
    gForm = new cEventLogForm(*owner, owner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!RunEventLogBatchFuzzInput(*gForm, data, size))
        std::abort();
    return 0;
}
