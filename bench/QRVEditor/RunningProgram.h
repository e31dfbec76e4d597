#pragma once

#include <QProcess>
#include <QString>

class QTemporaryDir;

// The program as a person starts it: offline, in a network namespace of its own, with a fresh
// home in the folder, on the display the process points at. The one built beside the benchmark,
// or another build's named in VANTOR_PROGRAM, to measure two builds in one session. Run as root
// (it makes the namespace).
class cRunningEditor
{
public:
    enum class eNamespace
    {
        // One made for the program: it reaches the display only through the display's socket
        // file, which another namespace's server of the same number may have taken over.
        OwnOne,
        // The benchmark's, made offline before it started the display: the program reaches the
        // display by the socket every client of the benchmark uses.
        Benchmarks,
    };
    // Started and waited for until it has booted, at most a minute.
    explicit cRunningEditor(const QTemporaryDir& folder, eNamespace where = eNamespace::OwnOne);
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
