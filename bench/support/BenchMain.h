#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

namespace benchmark {
class State;
}

class cRatioReporter;

// What one benchmark source prints after its program's runs (its ratios and goals), on the
// program's reporter set to the given decimals. Each area's benchmarks are one program, so every
// source registers its own with VANTOR_BENCHMARK_REPORT; the reporter's lines print nothing for a
// run that is missing, and a report of another kind asks the reporter first, so a filter that
// selects one source's benchmarks prints that source's report alone.
using tBenchmarkReport = std::function<void(cRatioReporter&)>;
bool AddBenchmarkReport(int decimals, tBenchmarkReport report);

// After the runs: every registered report, in the order the sources registered them.
void PrintBenchmarkReports(cRatioReporter& reporter);

#define VANTOR_BENCHMARK_REPORT_NAME2(line) benchmarkReport##line
#define VANTOR_BENCHMARK_REPORT_NAME(line) VANTOR_BENCHMARK_REPORT_NAME2(line)
// VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) { reporter.PrintRatio(...); });
#define VANTOR_BENCHMARK_REPORT(decimals, ...)                                                                        \
    static const bool VANTOR_BENCHMARK_REPORT_NAME(__COUNTER__) [[maybe_unused]] =                                    \
        AddBenchmarkReport(decimals, __VA_ARGS__)

// What a benchmark source's runs need around them that other sources of its program must not see
// (the looks its forms draw with, a rack or unit its benchmarks share): a class T made before the
// first run of one of the source's benchmarks and deleted before a benchmark of another source
// runs, or after the last run. Each such benchmark is registered with
// ->Setup(EnterBenchEnvironment<T>); the sources of a program run one after the other, so each
// environment is made once, as when each source was a program of its own.
class cBenchEnvironmentHolder
{
public:
    virtual ~cBenchEnvironmentHolder() = default;
};

template <class T>
class tBenchEnvironmentHolder : public cBenchEnvironmentHolder
{
    T mEnvironment;
};

void SwitchBenchEnvironment(const std::type_info& kind,
                            const std::function<std::unique_ptr<cBenchEnvironmentHolder>()>& make);
// Deletes the environment of the last source that ran, if any.
void LeaveBenchEnvironment();
// The same as the Setup of a benchmark that needs no environment, so that it never runs in what
// another source's benchmarks left: ->Setup(LeaveBenchEnvironment).
void LeaveBenchEnvironment(const benchmark::State&);

template <class T>
void EnterBenchEnvironment(const benchmark::State&)
{
    SwitchBenchEnvironment(typeid(T), [] { return std::make_unique<tBenchEnvironmentHolder<T>>(); });
}

// Before a widget application: the offscreen platform unless one is named, and there Qt Quick's
// software scene graph, since the offscreen platform has no OpenGL for the forms' QML views.
void ChooseBenchPlatform();

// Runs the benchmarks the command line selects with a Qt application on the main thread, which
// the messaging run time and every QObject of a rack want, on a ratio reporter, then leaves the
// last environment and prints the registered reports. Returns the program's exit status: 1 for
// an argument the benchmark library does not know.
int RunQtBenchmarks(int argc, char** argv);

// The same after the caller's own start (a widget application, the messaging run time): the
// runs, the last environment left, the reports printed; the same exit status.
int RunSelectedBenchmarks(int& argc, char** argv);
