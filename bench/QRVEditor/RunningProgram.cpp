#include "bench/QRVEditor/RunningProgram.h"
#include "bench/support/BenchOnce.h"
#include "tests/support/PrivateLoopback.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    ::Click(key.x, key.y);
}

// A long session's steps on one screen, at the places a first start, full screen at 1920 x 1080,
// puts them: the mode key, each tab of its top row with every tab of the row below it, then its
// setup menu from the Setup key with the menu's options popup.
struct sScreenVisit
{
    sKey mode;
    struct sTab
    {
        int x;
        std::vector<int> subTabs;
    };
    std::vector<sTab> tabs;
    bool setupMenu;
};

constexpr int kTopTabRow = 69;
constexpr int kSubTabRow = 117;
constexpr sKey kSelectInput1 = {"input 1's Sel", 82, 849};
constexpr sKey kSetupKey = {"Setup", 1266, 274};
constexpr sKey kLibKey = {"Lib", 1085, 274};
constexpr sKey kSetupOptions = {"the setup menu's options", 493, 388};

const std::vector<sScreenVisit>& ScreenVisits()
{
    static const std::vector<sScreenVisit> visits = {
        {kModeKeys[0], {{280, {}}, {349, {}}, {408, {}}, {477, {}}, {559, {}}, {640, {}}, {721, {}}, {792, {}}}, true},
        {kModeKeys[1], {{653, {}}, {760, {}}}, true},
        {kModeKeys[2], {{298, {}}, {403, {}}, {509, {}}, {645, {}}}, true},
        {kModeKeys[3], {{321, {}}, {448, {}}, {544, {}}, {640, {}}, {755, {}}}, true},
        {kModeKeys[4], {{260, {}}, {293, {}}, {325, {}}, {358, {}}, {390, {}}, {423, {}}, {455, {}}, {488, {}}}, true},
        {kModeKeys[5],
         {{283, {200, 320, 437, 557, 674, 793}},
          {361, {196, 312, 450, 585}},
          {448, {202, 326}},
          {565, {185, 274, 363, 452, 541, 630, 719, 808}},
          {679, {202, 326}},
          {777, {220, 363, 481, 589}}},
         true},
        {kModeKeys[6], {{287, {202, 325, 455, 585, 708}}, {367, {192, 296, 408, 555}}, {444, {201}}, {543, {220, 363, 481, 589}}}, true},
        {kModeKeys[7], {{289, {202, 326}}, {373, {201}}, {453, {201}}}, true},
        {kModeKeys[8], {}, true},
        {kModeKeys[9], {{169, {}}, {244, {}}, {324, {}}, {401, {}}, {468, {}}, {537, {}}, {604, {}}, {676, {}}, {749, {}}, {821, {}}},
         true},
    };
    return visits;
}

// The program's visible main window, titled with the program's name and version (the touch
// screen's window has the name alone), or 0. A window mapped
// a moment ago may not carry its process's id yet: looked for again for some seconds.
xcb_window_t MainWindowOf(qint64 pid)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                                                 QStringLiteral("^Orvex Vantor [0-9.]+$")});
        search.waitForFinished(10000);
        const QByteArray found = search.readAllStandardOutput().trimmed();
        if (!found.isEmpty())
            return xcb_window_t(found.split('\n').first().toULong());
        QThread::msleep(200);
    }
    return 0;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Whether the window is one a window manager would send its close to: it carries the program's
// process id and lists WM_DELETE_WINDOW among the protocols it takes part in.
bool TakesTheClose(xcb_connection_t* connection, xcb_window_t window, qint64 pid)
{
    const auto property = [connection, window](xcb_atom_t name, xcb_atom_t type) {
        return xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 32), nullptr);
    };
    xcb_get_property_reply_t* protocols = property(Atom(connection, "WM_PROTOCOLS"), XCB_ATOM_ATOM);
    xcb_get_property_reply_t* process = property(Atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    bool deletable = false;
    if (protocols != nullptr && protocols->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(protocols));
        const int count = xcb_get_property_value_length(protocols) / int(sizeof(xcb_atom_t));
        deletable = std::find(atoms, atoms + count, Atom(connection, "WM_DELETE_WINDOW")) != atoms + count;
    }
    const bool ours = process != nullptr && process->format == 32 && xcb_get_property_value_length(process) == 4
                      && *static_cast<const uint32_t*>(xcb_get_property_value(process)) == uint32_t(pid);
    free(protocols);
    free(process);
    return deletable && ours;
}

// What a window manager sends when the window's close button is pressed, to the client that made
// the window. False when the window does not take it or the server refused it.
bool SendClose(xcb_window_t window, qint64 pid)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0 || !TakesTheClose(connection, window, pid)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        connection,
        xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message)));
    const bool sent = error == nullptr;
    free(error);
    xcb_disconnect(connection);
    return sent;
}

// The fields of a /proc stat line after the command's closing parenthesis (which may hold blanks),
// the state first; empty when the file cannot be read.
QList<QByteArray> StatFields(const QString& path)
{
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

long TicksOf(const QString& path)
{
    const QList<QByteArray> fields = StatFields(path);
    // An ended program not yet reaped keeps its last ticks: it counts as gone.
    if (fields.size() <= 12 || fields[0] == "Z")
        return -1;
    return fields[11].toLong() + fields[12].toLong();
}

} // namespace

void Click(int x, int y)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                                   QStringLiteral("click"), QStringLiteral("1")});
}

void DragUp(int x, int y, int pixels)
{
    // Pressed, moved up in steps as a hand moves, let go: a value widget follows the drag.
    QStringList steps = {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                         QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int moved = 10; moved <= pixels; moved += 10)
        steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove") << QString::number(x)
              << QString::number(y - moved);
    steps << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess::execute(QStringLiteral("xdotool"), steps);
}

void ClickModeKey(const char* name)
{
    for (const sKey& key : kModeKeys)
        if (std::strcmp(key.name, name) == 0)
            Click(key);
}

long ProcessTicks(qint64 pid)
{
    return TicksOf(QStringLiteral("/proc/%1/stat").arg(pid));
}

long MainThreadTicks(qint64 pid)
{
    return TicksOf(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
}

double ResidentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

eClose CloseAsAWindowManagerDoes(cRunningEditor& editor, int answerSeconds, double& seconds)
{
    const xcb_window_t window = MainWindowOf(editor.Pid());
    if (window == 0)
        return eClose::NoWindow;
    QElapsedTimer timer;
    timer.start();
    if (!SendClose(window, editor.Pid()))
        return eClose::Refused;
    const bool ended = editor.Process().waitForFinished(answerSeconds * 1000);
    seconds = timer.nsecsElapsed() / 1e9;
    return ended ? eClose::Ended : eClose::Unanswered;
}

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

void UseEveryScreen()
{
    QThread::sleep(3);
    // The processing and routing screens show a channel: input 1, as a person picks one first.
    Click(kSelectInput1);
    QThread::msleep(800);
    // The shortest form visits the first screen only, without its tabs: enough to show the walk
    // still runs, in seconds.
    std::vector<sScreenVisit> visits = ScreenVisits();
    if (BenchRunsOnce()) {
        visits.resize(1);
        visits.front().tabs.clear();
    }
    for (const sScreenVisit& visit : visits) {
        Click(visit.mode);
        QThread::msleep(1500);
        for (const sScreenVisit::sTab& tab : visit.tabs) {
            Click(tab.x, kTopTabRow);
            QThread::msleep(700);
            for (const int subTab : tab.subTabs) {
                Click(subTab, kSubTabRow);
                QThread::msleep(700);
            }
        }
        // The library popup of the block last shown, opened and closed by the Lib key.
        Click(kLibKey);
        QThread::msleep(800);
        Click(kLibKey);
        QThread::msleep(500);
        if (visit.setupMenu) {
            Click(kSetupKey);
            QThread::msleep(800);
            Click(kSetupOptions);
            QThread::msleep(800);
            Click(kSetupKey);
            QThread::msleep(500);
        }
    }
    Click(kModeKeys[10]);
    QThread::sleep(3);
}
