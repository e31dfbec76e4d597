#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>

// The touch screen's benchmark program: a Qt application (offscreen unless a platform is named)
// and the bench's messaging run time for every source; each source's world is made before its
// first run and left before the next source's (cTouchScreenBench).
int main(int argc, char** argv)
{
    ChooseBenchPlatform();
    QApplication application(argc, argv);
    cMessagingRunTime messaging(BenchMessaging());
    if (!messaging.Initialise())
        return 1;
    return RunSelectedBenchmarks(argc, argv);
}
