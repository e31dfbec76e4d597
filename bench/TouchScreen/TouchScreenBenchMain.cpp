#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "bench/QtGUIComponents/RatioReporter.h"
#include "bench/support/BenchMessaging.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

void ChooseBenchPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

int RunTouchScreenBenchmarks(int argc, char** argv, eTouchScreenBench start,
                             const std::function<void(cRatioReporter&)>& printRatios,
                             const std::function<void()>& setUp)
{
    ChooseBenchPlatform();
    QApplication application(argc, argv);
    std::unique_ptr<cUILooks> looks;
    if (start == eTouchScreenBench::kTouchScreenLooks)
        looks = std::make_unique<cUILooks>(TouchScreenLooks());
    cMessagingRunTime messaging(BenchMessaging());
    if (!messaging.Initialise())
        return 1;
    if (start == eTouchScreenBench::kEnquiryComplete) {
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        BenchDeliver();
    }
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (printRatios)
        printRatios(reporter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cUIManagerHolder::DeleteInstance();
    return 0;
}
