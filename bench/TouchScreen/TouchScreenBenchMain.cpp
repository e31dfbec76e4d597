#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "bench/TouchScreen/TouchScreenStandIns.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

cTouchScreenBench::cTouchScreenBench(eTouchScreenBench start, const std::function<void()>& setUp)
    : mStandIns(std::make_unique<cTouchScreenStandIns>())
{
    if (start == eTouchScreenBench::kTouchScreenLooks)
        mLooks = std::make_unique<cUILooks>(TouchScreenLooks());
    if (start == eTouchScreenBench::kEnquiryComplete) {
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        BenchDeliver();
    }
    if (setUp)
        setUp();
}

cTouchScreenBench::~cTouchScreenBench()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cUIManagerHolder::DeleteInstance();
    // The links the holder's going removes reach the stand-ins before they go; what their own
    // going leaves queued is for objects already gone.
    BenchDeliver();
    mStandIns.reset();
    gRegistryRouter->DiscardQueuedMessages();
}

int RunTouchScreenBenchmarks(int argc, char** argv, eTouchScreenBench start,
                             const std::function<void(cRatioReporter&)>& printRatios,
                             const std::function<void()>& setUp)
{
    ChooseBenchPlatform();
    QApplication application(argc, argv);
    cMessagingRunTime messaging(BenchMessaging());
    if (!messaging.Initialise())
        return 1;
    cTouchScreenBench world(start, setUp);
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (printRatios)
        printRatios(reporter);
    return 0;
}
