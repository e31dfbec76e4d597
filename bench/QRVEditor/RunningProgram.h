#pragma once

#include <QProcess>
#include <QString>

class QTemporaryDir;

// Takes the benchmark offline: into a network namespace of its own with only loopback, before it
// starts its display, so that the program it starts shares both. From a namespace of the
// program's own, the program reached the display by its socket file in /tmp, which a server of
// the same number started in another namespace (a test's) takes over: the program then drew on a
// server the benchmark never spoke to. False, with the reason printed, when it cannot (run it as
// root).
bool GoOffline();

// The program as a person starts it: offline in the benchmark's namespace (GoOffline), with a
// fresh home in the folder, on the display the process points at. The one built beside the
// benchmark, or another build's named in VANTOR_PROGRAM, to measure two builds in one session.
class cRunningEditor
{
public:
    // Started and waited for until it has booted, at most a minute.
    explicit cRunningEditor(const QTemporaryDir& folder);
    // Ends a program still running with SIGTERM.
    ~cRunningEditor();
    cRunningEditor(const cRunningEditor&) = delete;
    cRunningEditor& operator=(const cRunningEditor&) = delete;

    bool IsBooted() const { return mBooted; }
    qint64 Pid() const { return mProgram.processId(); }
    QProcess& Process() { return mProgram; }
    // What the program has written so far.
    QByteArray Output() const;
    // How the program ended and the last of what it wrote.
    void PrintEnd();

private:
    QProcess mProgram;
    QString mOutputPath;
    bool mBooted = false;
};

// Waits while a program just booted draws its first frames (its main view loads some seconds
// after the boot). Then, when asked, presses each mode key of the window once, as a person's
// clicks at the places a first start, full screen at 1920 x 1080, puts them, back on Home at the
// end, and waits for the last screen to settle.
void LetSettle(int seconds, bool visitEveryScreen);

// A long session as a person preparing a show has it, from a program just booted: every mode key,
// each tab of every screen with the tabs below it, the Lib key's library popup and the Setup key's
// menu with its options popup of each screen, as clicks at the places a first start, full screen
// at 1920 x 1080, puts them; back on Home at the end, settled.
void UseEveryScreen();

// A left click at that place of the display; a press there dragged up by so many pixels and let
// go; the mode key of that name ("Meters", "I/O", "Home", ...), at the place a first start, full
// screen at 1920 x 1080, puts it.
void Click(int x, int y);
void DragUp(int x, int y, int pixels);
void ClickModeKey(const char* name);

// The processor time so far of the whole process, every thread included, and of its main (GUI)
// thread alone, in clock ticks; -1 once it has ended.
long ProcessTicks(qint64 pid);
long MainThreadTicks(qint64 pid);
// The process's resident set, in MiB; -1 once it has ended.
double ResidentMegabytes(qint64 pid);

// The program's main window closed as a window manager closes it (the WM_DELETE_WINDOW message a
// window's close button sends), then waited for until its process ends, at most answerSeconds;
// seconds is the time from the close sent to the process ended (or to the wait given up).
enum class eClose
{
    Ended,
    Unanswered,
    NoWindow,
    Refused,
};
eClose CloseAsAWindowManagerDoes(cRunningEditor& editor, int answerSeconds, double& seconds);
