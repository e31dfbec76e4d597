// libFuzzer target for the messages the surface and rack send the touch screen's IP controller
// set-up, custom meter views and gain-reduction histories: byte 0 of an input picks the feed, the
// rest is its messages. Built only in the fuzzing configuration (VANTOR_FUZZ, clang); run with
// -close_fd_mask=1, since refused messages print error traces on standard output.

#include "fuzz/QRVCommon/SurfaceUI/IPControllerUIFeed.h"
#include "fuzz/support/FuzzProcess.h"
#include "QRVEditor/FileLocations.h"

#include <QDir>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallQuietEventLogger();
    StartFuzzNetObjectSystem("IPControllerUIFuzzer", true);
    // The mirrors keep their default files here, not in the user's home.
    cFileLocations::SetRootDirectory(QDir::tempPath() + "/IPControllerUIFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    switch (data[0] % 3) {
    case 0:
        FeedIPControllerUI(data + 1, size - 1);
        break;
    case 1:
        FeedCustomMeteringUI(data + 1, size - 1);
        break;
    default:
        FeedHistogramUI(data + 1, size - 1);
        break;
    }
    return 0;
}
