#include "bench/QRVEditor/RunningProgram.h"
#include "tests/support/PrivateLoopback.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

QString ProgramToStart()
{
    const QString other = qEnvironmentVariable("VANTOR_PROGRAM");
    return other.isEmpty() ? QStringLiteral(ORVEX_VANTOR_PROGRAM) : other;
}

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

} // namespace

bool GoOffline()
{
    const std::string offline = EnterPrivateLoopback();
    if (!offline.empty())
        std::fprintf(stderr, "The benchmark needs a network namespace of its own (run it as root): %s\n",
                     offline.c_str());
    return offline.empty();
}

cRunningEditor::cRunningEditor(const QTemporaryDir& folder)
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
    mProgram.start(ProgramToStart(), QStringList());
    mProgram.waitForStarted();
    QElapsedTimer timer;
    timer.start();
    while (Output().count("Booted\n") < 2 && mProgram.state() != QProcess::NotRunning && timer.elapsed() < 60000)
        mProgram.waitForFinished(50);
    mBooted = Output().count("Booted\n") >= 2;
}

cRunningEditor::~cRunningEditor()
{
    // A program that has ended has no id: kill(0) would end this process's whole group.
    if (mProgram.processId() > 0)
        ::kill(pid_t(mProgram.processId()), SIGTERM);
    if (!mProgram.waitForFinished(30000))
        mProgram.kill();
}

QByteArray cRunningEditor::Output() const
{
    QFile file(mOutputPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void cRunningEditor::PrintEnd()
{
    mProgram.waitForFinished(1000);
    std::printf("the program ended with status %d (%s); its last output:\n%s\n", mProgram.exitCode(),
                mProgram.exitStatus() == QProcess::CrashExit ? "crashed" : "exited", Output().right(2000).constData());
    std::fflush(stdout);
}

void LetSettle(int seconds, bool visitEveryScreen)
{
    QThread::sleep(seconds);
    if (!visitEveryScreen)
        return;
    for (const sKey& key : kModeKeys) {
        Click(key);
        QThread::msleep(1500);
    }
    QThread::sleep(3);
}
