#pragma once

namespace benchmark {
class BenchmarkReporter;
}

// Runs the benchmarks the command line selects with a Qt application on the main thread, which
// the messaging run time and every QObject of a rack want; the reporter, when given, takes the
// results in place of the console table. Returns the program's exit status: 1 for an argument
// the benchmark library does not know.
int RunQtBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);

// The main of a benchmark program that needs nothing else, written as VANTOR_QT_BENCHMARK_MAIN();
#define VANTOR_QT_BENCHMARK_MAIN()                                                                                    \
    int main(int argc, char** argv)                                                                                   \
    {                                                                                                                 \
        return RunQtBenchmarks(argc, argv);                                                                           \
    }                                                                                                                 \
    int main(int, char**)
