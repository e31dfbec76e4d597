#include "bench/support/BenchMain.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int RunQtBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
