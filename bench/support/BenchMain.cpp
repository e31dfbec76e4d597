#include "bench/support/BenchMain.h"

#include "bench/support/RatioReporter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <typeindex>
#include <utility>
#include <vector>

namespace {

struct sRegisteredReport
{
    int mDecimals;
    tBenchmarkReport mReport;
};

// Filled while the program's statics are made, before main.
std::vector<sRegisteredReport>& Reports()
{
    static std::vector<sRegisteredReport> reports;
    return reports;
}

struct sCurrentEnvironment
{
    std::type_index mKind = typeid(void);
    std::unique_ptr<cBenchEnvironmentHolder> mHolder;
};

sCurrentEnvironment& Current()
{
    static sCurrentEnvironment current;
    return current;
}

} // namespace

void SwitchBenchEnvironment(const std::type_info& kind,
                            const std::function<std::unique_ptr<cBenchEnvironmentHolder>()>& make)
{
    sCurrentEnvironment& current = Current();
    if (current.mHolder && current.mKind == std::type_index(kind))
        return;
    LeaveBenchEnvironment();
    current.mHolder = make();
    current.mKind = kind;
}

void LeaveBenchEnvironment()
{
    sCurrentEnvironment& current = Current();
    current.mHolder.reset();
    current.mKind = typeid(void);
}

void ChooseBenchPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

void LeaveBenchEnvironment(const benchmark::State&)
{
    LeaveBenchEnvironment();
}

bool AddBenchmarkReport(int decimals, tBenchmarkReport report)
{
    Reports().push_back({decimals, std::move(report)});
    return true;
}

void PrintBenchmarkReports(cRatioReporter& reporter)
{
    for (const sRegisteredReport& registered : Reports()) {
        reporter.SetDecimals(registered.mDecimals);
        registered.mReport(reporter);
    }
}

int RunQtBenchmarks(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return RunSelectedBenchmarks(argc, argv);
}

int RunSelectedBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    cRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    LeaveBenchEnvironment();
    PrintBenchmarkReports(reporter);
    benchmark::Shutdown();
    return 0;
}
