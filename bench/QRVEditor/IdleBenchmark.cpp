// The editor at rest, as a person starts it: offline, in a network namespace of its own, on a
// virtual display, with a fresh home. Counts the process's processor time, every thread
// included, over 30 s, against the goal of 0.5 % of one core.
//
//   BM_IdleOnHome              right after the start, on Home
//   BM_IdleAfterEveryScreen    after each mode key of the window was pressed once, back on Home
//
// Run it as root (it makes the namespace), with nothing else of the editor running:
//   build/bench/QRVEditor/IdleBenchmark --benchmark_counters_tabular=true

#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr double kGoalPercent = 0.5;
constexpr int kWindowSeconds = 30;
constexpr int kSettleSeconds = 15;

// utime + stime of the whole process, in clock ticks; -1 once it has ended.
long ProcessTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis, which may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // An ended program not yet reaped keeps its last ticks: it counts as gone.
    if (fields.size() <= 12 || fields[0] == "Z")
        return -1;
    return fields[11].toLong() + fields[12].toLong();
}

// The window's mode keys at the places a first start, full screen at 1920 x 1080, puts them.
struct sKey
{
    const char* name;
    int x;
    int y;
};
constexpr sKey kModeKeys[] = {
    {"Meters", 1056, 112},  {"FX", 1179, 112},      {"I/O", 1301, 112},   {"Scenes", 1424, 112},
    {"Ganging", 1547, 112}, {"Korvo", 1056, 189},   {"Surface", 1179, 189}, {"Utility", 1301, 189},
    {"Routing", 1424, 189}, {"Processing", 1547, 189}, {"Home", 1762, 104},
};

void Click(const sKey& key)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(key.x),
                                                   QString::number(key.y), QStringLiteral("click"), QStringLiteral("1")});
}

// The program, started and booted; null when it did not boot.
class cRunningEditor
{
public:
    explicit cRunningEditor(const QTemporaryDir& folder)
    {
        const QString home = folder.path() + "/home";
        QDir().mkpath(home + "/.config/Kelvane");
        QDir().mkpath(folder.path() + "/tmp");
        QFile settings(home + "/.config/Kelvane/Orvex Vantor 1.71.ini");
        settings.open(QIODevice::WriteOnly);
        settings.write("[Setup]\nShowInitialSetup=false\n");
        settings.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("TMPDIR", folder.path() + "/tmp");
        environment.insert("XDG_RUNTIME_DIR", folder.path() + "/tmp");
        mProgram.setProcessEnvironment(environment);
        mProgram.setProcessChannelMode(QProcess::MergedChannels);
        // Into a file: a pipe nobody reads after the boot would stall the program once full, and
        // the file tells why a program that ended early did.
        mOutputPath = folder.path() + "/output.log";
        mProgram.setStandardOutputFile(mOutputPath);
        // unshare and the shell exec the program, so the process started is the editor.
        mProgram.start(QStringLiteral("unshare"),
                       {QStringLiteral("--net"), QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("ip link set lo up && exec \"$0\""), QStringLiteral(ORVEX_VANTOR_PROGRAM)});
        mProgram.waitForStarted();
        QElapsedTimer timer;
        timer.start();
        while (Output().count("Booted\n") < 2 && mProgram.state() != QProcess::NotRunning && timer.elapsed() < 60000)
            mProgram.waitForFinished(50);
        mBooted = Output().count("Booted\n") >= 2;
    }
    ~cRunningEditor()
    {
        // A program that has ended has no id: kill(0) would end this process's whole group.
        if (mProgram.processId() > 0)
            ::kill(pid_t(mProgram.processId()), SIGTERM);
        if (!mProgram.waitForFinished(30000))
            mProgram.kill();
    }
    bool IsBooted() const { return mBooted; }
    qint64 Pid() const { return mProgram.processId(); }
    // How the program ended and the last of what it wrote.
    void PrintEnd()
    {
        mProgram.waitForFinished(1000);
        std::printf("the program ended with status %d (%s); its last output:\n%s\n", mProgram.exitCode(),
                    mProgram.exitStatus() == QProcess::CrashExit ? "crashed" : "exited", Output().right(2000).constData());
        std::fflush(stdout);
    }

private:
    QByteArray Output() const
    {
        QFile file(mOutputPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QProcess mProgram;
    QString mOutputPath;
    bool mBooted = false;
};

void MeasureIdle(benchmark::State& state, bool visitEveryScreen)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        cRunningEditor editor(folder);
        if (!editor.IsBooted()) {
            editor.PrintEnd();
            state.SkipWithError("the program did not boot");
            break;
        }
        // Settled: the main view loads and draws its first frame some seconds after the boot.
        QThread::sleep(kSettleSeconds);
        if (visitEveryScreen) {
            for (const sKey& key : kModeKeys) {
                Click(key);
                QThread::msleep(1500);
            }
            QThread::sleep(3);
        }
        const long before = ProcessTicks(editor.Pid());
        QElapsedTimer timer;
        timer.start();
        QThread::sleep(kWindowSeconds);
        const long after = ProcessTicks(editor.Pid());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        if (before < 0 || after < 0) {
            editor.PrintEnd();
            state.SkipWithError("the program ended while measured");
            break;
        }
        const double percent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
        state.counters["core_percent"] = percent;
        state.counters["goal_percent"] = kGoalPercent;
        std::printf("%s: %.2f %% of a core over %.0f s (goal %.1f %%)\n",
                    visitEveryScreen ? "after every screen" : "on Home", percent, seconds, kGoalPercent);
    }
}

void BM_IdleOnHome(benchmark::State& state)
{
    MeasureIdle(state, false);
}

void BM_IdleAfterEveryScreen(benchmark::State& state)
{
    MeasureIdle(state, true);
}

} // namespace

BENCHMARK(BM_IdleOnHome)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleAfterEveryScreen)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Xvfb could not start: the benchmark needs it (package xvfb)\n");
        return 1;
    }
    int result = 0;
    {
        QCoreApplication application(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }
    StopVirtualDisplay();
    return result;
}
