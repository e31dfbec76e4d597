#pragma once

#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The editor program in a network namespace of its own, and live units (racks, a console's
// surface with its rack, a surface alone) each in another, every unit joined to the editor by a
// veth pair of its own. Named, as the unity build puts it beside the other tests across units.
namespace editor_program_across_units {

constexpr int kStartTimeoutMs = 30000;
constexpr int kStepTimeoutMs = 20000;
// A connection's steps go one link request at a time between the processes, each a round trip
// through both units' message threads: their time follows how soon a starved thread is woken,
// not its share of the processor. Alone a step takes at most a second or two; beside other tests on
// two cores, and in the reproduction of three copies beside sixteen busy loops, the linking step
// took over 20 s while still making links. A step that has stopped still fails, a minute later.
constexpr int kConnectionStepTimeoutMs = 60000;

inline std::string Transcript(cNamespaceProcess& unit)
{
    return "\n--- output ---\n" + unit.Lines().join('\n').toStdString() + "\n--- error output ---\n"
           + unit.StandardError().toStdString();
}

// The steps of a connection whose set-ups agree, so no reconfiguration: from login through
// synchronisation to the links.
constexpr const char* kLoginToLinks[] = {"STATE GettingOptionCards",   "STATE CheckingSystemSetup",
                                         "STATE GettingUserProfiles", "STATE SelectingUser",
                                         "STATE CheckingPassword",    "STATE SyncingSystemBusy",
                                         "STATE SyncingScenes",       "STATE SyncingMixerConfig",
                                         "STATE SyncingInputConfig",  "STATE CreatingVirtualToRemoteParameterLinks",
                                         "STATE LogInUser",           "STATE Connected"};

class EditorAcrossUnitsFixture : public ::testing::Test
{
protected:
    // Joins a new unit namespace to the editor's (made first, once) on the subnet 10.79.<n>.0/24,
    // n counting from 1: the unit at .1, the editor at .2. Then starts the unit with its role's
    // arguments and waits for it to run. Every unit is joined before the editor starts, whose
    // finders look only on the links it has when it starts.
    void StartUnit(const QStringList& arguments, cNamespaceProcess** unit)
    {
        if (mEditorNamespace.isEmpty())
            mEditorNamespace = mNamespaces.AddNamespace();
        const QString unitNamespace = mNamespaces.AddNamespace();
        ASSERT_FALSE(unitNamespace.isEmpty() || mEditorNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
        const int subnet = int(mOthers.size()) + 1;
        ASSERT_TRUE(mNamespaces
                        .Join(unitNamespace, QStringLiteral("10.79.%1.1").arg(subnet), mEditorNamespace,
                              QStringLiteral("10.79.%1.2").arg(subnet))
                        .IsValid())
            << mNamespaces.LastError().toStdString();
        *unit = mNamespaces.Start(unitNamespace, REMOTE_CONNECTION_PEER, arguments);
        ASSERT_NE(*unit, nullptr) << mNamespaces.LastError().toStdString();
        mOthers.push_back(*unit);
        ASSERT_GE((*unit)->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(**unit);
    }
    void StartEditor(const QStringList& arguments)
    {
        mEditor = mNamespaces.Start(mEditorNamespace, EDITOR_PROGRAM_PEER, arguments);
        ASSERT_NE(mEditor, nullptr) << mNamespaces.LastError().toStdString();
        ASSERT_GE(mEditor->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*mEditor);
    }
    // Starts the unit with its role's arguments, then the editor connecting to it as `type`.
    void Start(const QStringList& unitArguments, const char* type)
    {
        ASSERT_NO_FATAL_FAILURE(StartUnit(unitArguments, &mUnit));
        ASSERT_NO_FATAL_FAILURE(StartEditor({kUnitAddress, type}));
    }

    // The index of the first line of `process` from `fromLine` on that the test accepts, or -1
    // after the time. The other units' output is read meanwhile: a unit whose pipe is full stops
    // in the middle of its work, its traces written from the syscall thread.
    int WaitForLine(cNamespaceProcess& process, const std::function<bool(const QString&)>& accepts, int timeoutMs,
                    int fromLine)
    {
        constexpr int kSliceMs = 100;
        QDeadlineTimer deadline(timeoutMs);
        int line = fromLine;
        while (true) {
            const int found = process.WaitForLine(QString(), kSliceMs, line);
            if (found >= 0 && accepts(process.Lines().at(found)))
                return found;
            if (found >= 0) {
                line = found + 1;
                continue;
            }
            for (cNamespaceProcess* other : mOthers)
                other->Lines();
            if (mEditor != nullptr)
                mEditor->Lines();
            if (deadline.hasExpired() || !process.IsRunning())
                return -1;
        }
    }
    int WaitForExactLine(cNamespaceProcess& process, const QString& text, int timeoutMs, int fromLine)
    {
        return WaitForLine(process, [&text](const QString& line) { return line == text; }, timeoutMs, fromLine);
    }
    int WaitForMatchingLine(cNamespaceProcess& process, const QString& pattern, int timeoutMs, int fromLine)
    {
        const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
        return WaitForLine(process, [&expression](const QString& line) { return expression.match(line).hasMatch(); },
                           timeoutMs, fromLine);
    }

    // Waits for each editor line in turn from mLine on; mLine ends on the last.
    template <typename tLines> void ExpectEditorLines(const tLines& lines, int timeoutMs = kStepTimeoutMs)
    {
        for (const char* text : lines) {
            const int next = WaitForExactLine(*mEditor, QString::fromUtf8(text), timeoutMs, mLine);
            ASSERT_GE(next, 0) << text << Transcript(*mEditor) << "\n--- unit ---" << UnitTranscript();
            mLine = next;
        }
    }
    void ExpectEditorLines(std::initializer_list<const char*> lines) { ExpectEditorLines<>(lines); }
    template <typename tStates> void ExpectStates(const tStates& states)
    {
        ExpectEditorLines<tStates>(states, kConnectionStepTimeoutMs);
    }
    std::string UnitTranscript() { return mUnit != nullptr ? Transcript(*mUnit) : std::string(); }

    // Asks the editor to end and waits for it: its passes torn down without a crash or a
    // sanitiser's report. Leaks are left to the program's tests in one process: on the virtual
    // display the X, D-Bus and GL client libraries leave allocations from modules they unload,
    // which LeakSanitizer reports without a name to tell them from the program's own.
    void QuitEditor()
    {
        ASSERT_TRUE(mEditor->WriteLine("QUIT"));
        QProcess& editor = mEditor->Process();
        ASSERT_TRUE(editor.waitForFinished(kStepTimeoutMs)) << Transcript(*mEditor);
        const QByteArray errors = mEditor->StandardError();
        const std::string transcript = "\n--- error output ---\n" + errors.toStdString();
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << transcript;
        EXPECT_FALSE(errors.contains("ERROR: AddressSanitizer")) << transcript;
        EXPECT_FALSE(errors.contains("runtime error:")) << transcript;
        if (!errors.contains("ERROR: LeakSanitizer")) {
            EXPECT_EQ(editor.exitCode(), 0) << transcript;
        }
    }

    static constexpr const char* kUnitAddress = "10.79.1.1";
    cNetworkNamespaces mNamespaces;
    QString mEditorNamespace;
    // Every unit started, the first one also as mUnit when Start made it.
    std::vector<cNamespaceProcess*> mOthers;
    cNamespaceProcess* mUnit = nullptr;
    cNamespaceProcess* mEditor = nullptr;
    int mLine = 0;
};

} // namespace editor_program_across_units
