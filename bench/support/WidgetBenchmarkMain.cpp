#include "bench/support/BenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    ChooseBenchPlatform();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RunSelectedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
