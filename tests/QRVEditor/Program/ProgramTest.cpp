// The program itself, started as a user starts it, on the test's virtual display, each run with
// a home and temporary folder of its own (the single-instance marker's key file lives in the
// temporary folder).

#include "tests/QRVEditor/Program/ListeningSockets.h"
#include "tests/support/NetworkNamespaces.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const QString kProgram = QStringLiteral(ORVEX_VANTOR_PROGRAM);
const QString kSettingsFile = QStringLiteral("/.config/Kelvane/Orvex Vantor 1.71.ini");
const QString kMaker = QStringLiteral("/Library/Application Support/Kelvane/");
const QString kPersistent = kMaker + "Kelvane/QRVV1.71/QRVPersistentData/Vantor/";

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Home() + "/.config/Kelvane"));
        ASSERT_TRUE(QDir().mkpath(mFolder.path() + "/tmp"));
    }

    QString Home() const { return mFolder.path() + "/home"; }

    void SeedSettings(const QByteArray& text)
    {
        QFile file(Home() + kSettingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // With a folder given, the program sees it read-only (a bind mount of its own, in a mount
    // namespace of its own); the test runs as root, whom file modes do not stop.
    std::unique_ptr<cNamespaceProcess> Start(const QString& readOnlyFolder = QString())
    {
        auto program = std::make_unique<cNamespaceProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", Home());
        environment.insert("TMPDIR", mFolder.path() + "/tmp");
        environment.insert("XDG_RUNTIME_DIR", mFolder.path() + "/tmp");
        environment.remove("QT_QPA_PLATFORM");
        program->Process().setProcessEnvironment(environment);
        program->Process().setProcessChannelMode(QProcess::MergedChannels);
        if (readOnlyFolder.isEmpty())
            program->Process().start(kProgram, QStringList());
        else
            program->Process().start("unshare", {"--mount", "sh", "-c", "mount --bind -o ro \"$1\" \"$1\" && exec \"$0\"",
                                                 kProgram, readOnlyFolder});
        EXPECT_TRUE(program->Process().waitForStarted(5000));
        return program;
    }

    // Ends the program as a session's end would.
    static int Terminate(cNamespaceProcess& program)
    {
        ::kill(pid_t(program.Process().processId()), SIGTERM);
        if (!program.Process().waitForFinished(20000))
            return -1;
        return program.Process().exitStatus() == QProcess::NormalExit ? program.Process().exitCode() : -1;
    }

    static int CountLines(cNamespaceProcess& program, const QString& line)
    {
        return int(program.Lines().filter(QRegularExpression("^" + QRegularExpression::escape(line) + "$")).size());
    }

    // Waits until the program has written the line that often; false when it ends or the time
    // is up first.
    static bool WaitForLines(cNamespaceProcess& program, const QString& line, int count, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (CountLines(program, line) < count) {
            if (!program.IsRunning() || waited.elapsed() > timeoutMs)
                return false;
            program.Process().waitForReadyRead(100);
        }
        return true;
    }

    // Presses the key in the program's visible window until the program ends (the window may not
    // be up or have the keyboard yet); false when it still runs after the attempts.
    static bool AnswerUntilGone(cNamespaceProcess& program, const char* key)
    {
        for (int attempt = 0; attempt < 30 && program.IsRunning(); ++attempt) {
            QProcess search;
            search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.Process().processId())});
            search.waitForFinished(5000);
            const QString window = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0).trimmed();
            if (!window.isEmpty()) {
                QProcess press;
                press.start("xdotool", {"windowfocus", "--sync", window, "key", key});
                press.waitForFinished(5000);
            }
            program.Process().waitForFinished(1000);
        }
        return !program.IsRunning();
    }

    QTemporaryDir mFolder;
};

// The editor window's own colour ("#15171a" in main.qml), around the panels it holds.
const QRgb kEditorWindowColour = qRgb(0x15, 0x17, 0x1a);

// The width of the first run of pixels on the row that are not the editor window's own colour,
// starting within the touch screen's half of the window: the touch screen paints its background
// picture and its forms over all of its place. 0 for none.
int TouchScreenRun(const QImage& screen, int y, int* left)
{
    int first = -1;
    int count = 0;
    for (int x = 0; x < screen.width() / 2; ++x) {
        if (screen.pixel(x, y) != kEditorWindowColour) {
            first = x;
            break;
        }
    }
    for (int x = first; first >= 0 && x < screen.width() && screen.pixel(x, y) != kEditorWindowColour; ++x)
        ++count;
    if (left != nullptr)
        *left = first;
    return count;
}

// The program's last lines but its error reports (an offline system writes many), for a failure
// message.
QString ProgramTail(cNamespaceProcess& program)
{
    QStringList lines = program.Lines().filter(QRegularExpression("^(?!ERROR: )"));
    lines = lines.mid(qMax(0, lines.size() - 40));
    return lines.join('\n') + '\n' + QString::fromLocal8Bit(program.StandardError());
}

TEST_F(ProgramTest, APassStartsOfflineOnLoopbackAndShowsTheTouchScreen)
{
    SeedSettings("[Setup]\nShowInitialSetup=false\n");
    auto program = Start();
    ASSERT_TRUE(WaitForLines(*program, "Booted", 2, 60000)) << "one pass, reported twice";
    QThread::msleep(500);
    EXPECT_EQ(CountLines(*program, "Booted"), 2);

    const QStringList listening = ListeningAddressesOnceThere({"127.0.0.1:51321", "127.0.0.1:51325"});
    EXPECT_TRUE(listening.contains("127.0.0.1:51321")) << listening.join(' ').toStdString();
    EXPECT_TRUE(listening.contains("127.0.0.1:51325")) << listening.join(' ').toStdString();
    EXPECT_FALSE(listening.contains("0.0.0.0:51321"));
    EXPECT_FALSE(listening.contains("0.0.0.0:51325"));

    EXPECT_TRUE(QFile::exists(Home() + kMaker + ".booted_successfully"));
    QFile history(Home() + kPersistent + "VantorFirmwareHistory.dat");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.71 - Rev. 41944"));

    // The window fills the 1920 x 1080 screen; the touch screen (0.94 of 1024 x 768) shows over
    // it, a row through it as wide as the touch screen.
    // Painted once the pass is up; on a busy machine that may take a while, so it is looked for
    // for up to half a minute.
    QImage screen;
    int touchScreenRow = -1;
    for (int attempt = 0; attempt < 120 && touchScreenRow < 0; ++attempt) {
        // The program goes on writing; a full pipe would stop its GUI thread before it paints.
        program->Lines();
        QThread::msleep(250);
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 800 && touchScreenRow < 0; ++y) {
            // The title bar runs across the whole window; a row of the touch screen stops at its edge.
            const int run = TouchScreenRun(screen, y, nullptr);
            if (run > 900 && run < 1000)
                touchScreenRow = y;
        }
    }
    ASSERT_EQ(screen.size(), QSize(1920, 1080));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    screen.save(QStringLiteral(PICTURES_DIR "/editor-window-offline.png"));
    int lit = 0;
    for (int y = 0; y < screen.height(); y += 8) {
        for (int x = 0; x < screen.width(); x += 8)
            lit += screen.pixel(x, y) != screen.pixel(0, screen.height() - 1) ? 1 : 0;
    }
    EXPECT_GT(lit, 500) << "the window is not blank";
    ASSERT_GE(touchScreenRow, 0) << "no touch screen on the screen; the program wrote:\n"
                         << ProgramTail(*program).toStdString();
    int left = 0;
    EXPECT_EQ(TouchScreenRun(screen, touchScreenRow, &left), 962);

    EXPECT_EQ(Terminate(*program), 0);
    // A normal start finds everything it reads: the help folder ships beside the program, the
    // main link's spare channels are no fault, every show member finds its object and every
    // remote controller slot names its kind.
    const QStringList errors = program->Lines().filter(QRegularExpression("^ERROR: "));
    for (const char* fault : {"Could not open help file", "Failed to map Velox socket to surface", "M_REPLY_FAIL",
                              "Unknown IP Type"})
        EXPECT_TRUE(errors.filter(QString::fromLatin1(fault)).isEmpty()) << errors.join('\n').toStdString();
    QFile manual(QFileInfo(kProgram).absolutePath() + "/../Resources/Help/OrvexVantorHelp.pdf");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << manual.fileName().toStdString();
    const QByteArray pdf = manual.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1.4\n"));
    EXPECT_TRUE(pdf.endsWith("%%EOF\n"));
    // The cross-reference table is where the trailer says, so a reader need not rebuild it.
    const int startxref = pdf.lastIndexOf("startxref\n");
    ASSERT_GT(startxref, 0);
    const int table = pdf.mid(startxref + 10).split('\n').value(0).toInt();
    EXPECT_EQ(pdf.mid(table, 5), QByteArray("xref\n"));

    // The log rotates past 25000 bytes, so the start-up events may have moved to a numbered file.
    const QString logs = Home() + kPersistent + "EventLogs/";
    QFile log(logs + "VantorEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QByteArray events = log.readAll();
    for (const QString& older : QDir(logs).entryList({"VantorEventLog.log.*"}, QDir::Files)) {
        QFile file(logs + older);
        if (file.open(QIODevice::ReadOnly))
            events += file.readAll();
    }
    EXPECT_TRUE(events.contains("System Started"));
    EXPECT_TRUE(events.contains("Application Started - V1.71 - Rev. 41944"));
    EXPECT_FALSE(QSettings(Home() + kSettingsFile, QSettings::IniFormat).value("MainWindowGeometry").toByteArray().isEmpty());
}

// The pixels of a key's lamp lit ("#ffb21e" in SurfaceButton.qml) in a box around the key's
// centre.
int LitLampPixels(const QImage& screen, const QPoint& centre)
{
    int count = 0;
    for (int y = centre.y() - 36; y <= centre.y() + 36; ++y) {
        for (int x = centre.x() - 50; x <= centre.x() + 50; ++x)
            count += screen.pixel(x, y) == qRgb(0xff, 0xb2, 0x1e) ? 1 : 0;
    }
    return count;
}

QImage GrabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void Click(const QPoint& at)
{
    QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Grabs the screen every quarter second until the picture passes the check; false when the time
// is up or the program ends first.
bool ShownWithin(cNamespaceProcess& program, int timeoutMs, const std::function<bool(const QImage&)>& check)
{
    for (int waited = 0; waited < timeoutMs && program.IsRunning(); waited += 250) {
        // The program goes on writing; a full pipe would stop its GUI thread before it paints.
        program.Lines();
        QThread::msleep(250);
        if (check(GrabScreen()))
            return true;
    }
    return false;
}

// A person clicks a mode key the moment the window shows, through the X server of a display
// with no window manager, while the touch screen still connects: its menu opens and stays, its
// key lit and Processing's not; Home then shows another touch screen and lights no key. The
// click may come before the touch screen hears the key at all: it is kept, and counted once (a
// second Meters press would turn the screen to Processing). Under load, run it many times with
// repeat-under-load.sh beside this file.
TEST_F(ProgramTest, AModeKeyClickedAsSoonAsTheWindowMapsOpensItsMenu)
{
    // Where the full-screen window at 1920 x 1080 puts the keys, and a part of the touch screen.
    const QPoint meters(1056, 112);
    const QPoint processing(1547, 189);
    const QPoint home(1762, 104);
    const QRect touchScreen(100, 150, 700, 500);
    SeedSettings("[Setup]\nShowInitialSetup=false\n");
    auto program = Start();
    ASSERT_GE(program->WaitForLine("Window mapped in:", 60000), 0) << ProgramTail(*program).toStdString();
    Click(meters);
    const auto metersLit = [&](const QImage& screen) {
        return LitLampPixels(screen, meters) > 200 && LitLampPixels(screen, processing) == 0;
    };
    EXPECT_TRUE(ShownWithin(*program, 30000, metersLit))
        << "the Meters key is not lit; the program wrote:\n" << ProgramTail(*program).toStdString();
    // Nothing the start does once the touch screen is up takes the menu back.
    QThread::msleep(3000);
    const QImage metering = GrabScreen();
    EXPECT_TRUE(metersLit(metering));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    metering.save(QStringLiteral(PICTURES_DIR "/editor-window-key-at-map.png"));

    Click(home);
    EXPECT_TRUE(ShownWithin(*program, 10000, [&](const QImage& screen) {
        return LitLampPixels(screen, processing) == 0 && LitLampPixels(screen, meters) == 0
               && screen.copy(touchScreen) != metering.copy(touchScreen);
    })) << "Home did not replace the Meters menu, or left a key lit";
    EXPECT_EQ(Terminate(*program), 0);
}

// The place of the program's largest mapped window, as the X server has it; an empty rectangle
// when it has none.
QRect MappedWindowOf(cNamespaceProcess& program)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.Process().processId())});
    search.waitForFinished(5000);
    QRect largest;
    for (const QString& window : QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        QProcess query;
        query.start("xdotool", {"getwindowgeometry", "--shell", window.trimmed()});
        query.waitForFinished(5000);
        QMap<QString, int> values;
        for (const QString& line : QString::fromLatin1(query.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            values.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
        const QRect place(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
        if (place.width() * place.height() > largest.width() * largest.height())
            largest = place;
    }
    return largest;
}

// Started, closed and started again on a display with no window manager, the window comes back
// where it was, whole on the 1920 x 1080 screen, every time; a stored place that does not fit the
// screen (a larger screen's, hanging off this one) gives the full screen.
TEST_F(ProgramTest, TheWindowOpensWholeOnTheScreenOnEveryStart)
{
    const QRect screen(0, 0, 1920, 1080);
    SeedSettings("[Setup]\nShowInitialSetup=false\n");
    for (int start = 1; start <= 4; ++start) {
        if (start == 4) {
            QWidget elsewhere;
            elsewhere.setGeometry(1400, 700, 1200, 900);
            QSettings settings(Home() + kSettingsFile, QSettings::IniFormat);
            settings.setValue("MainWindowGeometry", elsewhere.saveGeometry());
        }
        auto program = Start();
        ASSERT_GE(program->WaitForLine("Window mapped in:", 60000), 0) << ProgramTail(*program).toStdString();
        QRect place;
        for (int attempt = 0; attempt < 20 && place != screen; ++attempt) {
            program->Lines();
            QThread::msleep(250);
            place = MappedWindowOf(*program);
        }
        EXPECT_EQ(place, screen) << "start " << start << ": " << place.x() << "," << place.y() << " "
                                 << place.width() << "x" << place.height();
        if (start == 2) {
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            GrabScreen().save(QStringLiteral(PICTURES_DIR "/editor-window-second-start.png"));
        }
        ASSERT_EQ(Terminate(*program), 0);
    }
}

TEST_F(ProgramTest, ASecondInstanceIsRefusedUntilTheFirstIsGone)
{
    SeedSettings("[Setup]\nShowInitialSetup=false\n");
    auto first = Start();
    ASSERT_TRUE(WaitForLines(*first, "Booted", 2, 60000));

    // The box waits for the user: Return answers it. Twice, so the refused start is seen to leave
    // the first instance's marker in place.
    for (int refused = 0; refused < 2; ++refused) {
        auto second = Start();
        ASSERT_GE(second->WaitForLine("An instance of Orvex Vantor is already running.", 20000), 0);
        ASSERT_TRUE(AnswerUntilGone(*second, "Return"));
        EXPECT_EQ(second->Process().exitCode(), 0);
        EXPECT_TRUE(first->IsRunning());
    }

    // A crashed first instance leaves its marker behind; the next start clears it.
    first->Kill();
    auto third = Start();
    EXPECT_TRUE(WaitForLines(*third, "Booted", 2, 60000));
    EXPECT_EQ(Terminate(*third), 0);
}

// The program's temporary folders below the test's temporary folder.
QStringList TemporaryFolders(const QString& temporary)
{
    return QDir(temporary).entryList({"Vantor-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// A killed program cannot remove the folder a recall unpacks into; the next start does, and a
// clean end leaves none of its own. A folder whose owner file is a FIFO (whose open waited for a
// writer, before any window) is left alone and said so, and the window opens.
TEST_F(ProgramTest, AKilledProgramsTemporaryFolderGoesAtTheNextStart)
{
    SeedSettings("[Setup]\nShowInitialSetup=false\n");
    const QString temporary = mFolder.path() + "/tmp";
    auto first = Start();
    ASSERT_TRUE(WaitForLines(*first, "Booted", 2, 60000));
    const QStringList left = TemporaryFolders(temporary);
    ASSERT_EQ(left.size(), 1) << ProgramTail(*first).toStdString();
    first->Kill();
    ASSERT_EQ(TemporaryFolders(temporary), left);
    // The kernel lets the killed program's single-instance marker go a moment after it is
    // reaped; a person starts again seconds later.
    QThread::msleep(1000);
    const QString fifoFolder = temporary + "/Vantor-fifo";
    ASSERT_TRUE(QDir().mkpath(fifoFolder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoFolder + "/.owner").constData(), 0600), 0);

    auto second = Start();
    ASSERT_GE(second->WaitForLine("Window mapped in:", 60000), 0) << ProgramTail(*second).toStdString();
    ASSERT_TRUE(WaitForLines(*second, "Booted", 2, 60000)) << ProgramTail(*second).toStdString();
    QStringList now = TemporaryFolders(temporary);
    EXPECT_TRUE(now.removeOne("Vantor-fifo")) << "the folder of the FIFO stays";
    EXPECT_EQ(now.size(), 1);
    EXPECT_FALSE(now.contains(left.first())) << "the killed program's folder stays";
    EXPECT_EQ(second->Lines().filter("Vantor-fifo left alone").size(), 1);
    EXPECT_EQ(Terminate(*second), 0);
    EXPECT_EQ(TemporaryFolders(temporary), QStringList{"Vantor-fifo"});
}

// Every file below the folder, with its contents.
QMap<QString, QByteArray> FilesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

// A data folder that cannot be written: the program starts on what was stored, says once per
// file that changes will not be kept, and writes nothing there.
TEST_F(ProgramTest, AReadOnlyDataFolderRunsOnWhatWasStoredAndWritesNothing)
{
    SeedSettings("[Setup]\nShowInitialSetup=false\n");
    {
        auto program = Start();
        ASSERT_TRUE(WaitForLines(*program, "Booted", 2, 60000));
        ASSERT_EQ(Terminate(*program), 0);
    }
    const QString data = Home() + kMaker;
    const QMap<QString, QByteArray> stored = FilesBelow(data);
    ASSERT_FALSE(stored.isEmpty());

    auto program = Start(data);
    if (program->WaitForLine("mount:", 3000) >= 0 || program->WaitForLine("unshare:", 0) >= 0)
        GTEST_SKIP() << "no mount namespace here: " << program->Lines().join('\n').toStdString();
    ASSERT_TRUE(WaitForLines(*program, "Booted", 2, 60000)) << ProgramTail(*program).toStdString();
    QThread::msleep(3000);
    program->Lines();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(PICTURES_DIR "/editor-window-read-only.png"));
    const QStringList told = program->Lines().filter("changes will not be kept");
    EXPECT_FALSE(told.isEmpty()) << ProgramTail(*program).toStdString();
    EXPECT_EQ(told.size(), QSet<QString>(told.begin(), told.end()).size()) << "each file is told once:\n" << told.join('\n').toStdString();
    EXPECT_EQ(Terminate(*program), 0);
    EXPECT_EQ(FilesBelow(data), stored) << "nothing below the read-only folder changes";
}

// The program's main window, titled with the program's name and version, as the X server has
// it; 0 when it has none.
xcb_window_t MainWindowOf(cNamespaceProcess& program)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.Process().processId()),
                             "--name", "^Orvex Vantor [0-9.]+$"});
    search.waitForFinished(5000);
    return xcb_window_t(QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0).trimmed().toULong());
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Closes the window as a window manager does when its close button is pressed: the
// WM_DELETE_WINDOW message of the window's protocols.
bool SendWindowClose(xcb_window_t window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    bool sent = false;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(connection, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char*>(&message)));
        sent = error == nullptr;
        free(error);
    }
    xcb_disconnect(connection);
    return sent;
}

// The lines of the event log and its rotated files, oldest first.
QStringList EventLogLines(const QString& folder, bool* endsWhole)
{
    QByteArray events;
    *endsWhole = true;
    QStringList files = QDir(folder).entryList({"VantorEventLog.log.*"}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.section('.', -1).toInt() > b.section('.', -1).toInt();
    });
    files.append("VantorEventLog.log");
    for (const QString& name : files) {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        *endsWhole = *endsWhole && (text.isEmpty() || text.endsWith('\n'));
        events += text;
    }
    return QString::fromUtf8(events).split('\n', Qt::SkipEmptyParts);
}

// Ctrl+C and the window's close end the program without its teardown, once what it keeps is
// written and synced. Closed at once after its window shows, the settings file reads whole with
// the window's place and what the views keep at the close (the bank selection, stored as a bank
// the surface has not, goes back as none), and the event log holds every start's events, each
// line whole.
TEST_F(ProgramTest, WhatTheProgramKeepsIsWholeAfterItsClose)
{
    const QRegularExpression eventLine(
        R"(^\w{3} \w{3} \d{1,2} \d{4} \d\d:\d\d:\d\d\.\d{3} :: .+ :: \d+ :: -?\d+$)");
    const QString logs = Home() + kPersistent + "EventLogs/";
    const struct
    {
        const char* mHow;
        bool mWindowClose;
    } closes[] = {{"Ctrl+C", false}, {"the window's close", true}};
    int starts = 0;
    for (const auto& close : closes) {
        SCOPED_TRACE(close.mHow);
        SeedSettings("[General]\nSelectedBankIndex=7\nSelectedBankVisible=true\n[Setup]\nShowInitialSetup=false\n");
        auto program = Start();
        ASSERT_GE(program->WaitForLine("Window mapped in:", 60000), 0) << ProgramTail(*program).toStdString();
        ++starts;
        if (close.mWindowClose) {
            xcb_window_t window = 0;
            for (int attempt = 0; attempt < 20 && window == 0; ++attempt) {
                program->Lines();
                QThread::msleep(100);
                window = MainWindowOf(*program);
            }
            ASSERT_NE(window, xcb_window_t(0));
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            GrabScreen().save(QStringLiteral(PICTURES_DIR "/editor-window-before-close.png"));
            ASSERT_TRUE(SendWindowClose(window));
        } else {
            ::kill(pid_t(program->Process().processId()), SIGINT);
        }
        ASSERT_TRUE(program->Process().waitForFinished(20000));
        EXPECT_EQ(program->Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->Process().exitCode(), 0);
        EXPECT_GE(program->WaitForLine("Stopped the threads", 0), 0) << ProgramTail(*program).toStdString();

        QSettings settings(Home() + kSettingsFile, QSettings::IniFormat);
        EXPECT_EQ(settings.status(), QSettings::NoError);
        QWidget placed;
        EXPECT_TRUE(placed.restoreGeometry(settings.value("MainWindowGeometry").toByteArray()));
        EXPECT_EQ(settings.value("SelectedBankIndex").toInt(), -1);
        EXPECT_TRUE(settings.value("SelectedBankVisible").toBool());
        EXPECT_EQ(settings.value("Setup/ShowInitialSetup").toString(), "false");

        bool endsWhole = false;
        const QStringList lines = EventLogLines(logs, &endsWhole);
        EXPECT_TRUE(endsWhole);
        EXPECT_EQ(lines.filter("Application Started - V1.71 - Rev. 41944").size(), starts);
        for (const QString& line : lines)
            EXPECT_TRUE(eventLine.match(line).hasMatch()) << line.toStdString();
        EXPECT_TRUE(TemporaryFolders(mFolder.path() + "/tmp").isEmpty());
        EXPECT_TRUE(QDir(mFolder.path() + "/tmp").entryList({"qipc_*"}, QDir::Files).isEmpty())
            << "the single-instance marker is gone";
    }
}

TEST_F(ProgramTest, LeavingTheInitialSetupOtherThanWithOKEndsTheProgram)
{
    auto program = Start();
    // Escape, once the dialog is up and its QML has the keyboard.
    ASSERT_TRUE(AnswerUntilGone(*program, "Escape"));
    EXPECT_EQ(program->Process().exitCode(), 0);
    EXPECT_EQ(program->WaitForLine("Booted", 0), -1) << "no pass ever started";
    EXPECT_FALSE(QSettings(Home() + kSettingsFile, QSettings::IniFormat).contains("Setup/ShowInitialSetup"));
}

} // namespace
