#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QStringList>

#include <string>

// The editor program, its launcher's passes and the connection services over them, connecting
// to a live rack in another process whose set-up equals the editor's offline one; the two are
// joined by a veth pair, each in a network namespace of its own. Named, as the unity build
// puts it beside the other tests across units.
namespace editor_program_across_units {

constexpr int kStartTimeoutMs = 30000;
constexpr int kStepTimeoutMs = 20000;

std::string Transcript(cNamespaceProcess& unit)
{
    return "\n--- output ---\n" + unit.Lines().join('\n').toStdString() + "\n--- error output ---\n"
           + unit.StandardError().toStdString();
}

// The index of the first line of `unit` from `fromLine` on that is exactly that text, or -1
// after the time. The other unit's output is read meanwhile: a unit whose pipe is full stops in
// the middle of its work, its traces written from the syscall thread.
int WaitForExactLine(cNamespaceProcess& unit, const QString& text, int timeoutMs, int fromLine,
                     cNamespaceProcess& other)
{
    constexpr int kSliceMs = 100;
    QDeadlineTimer deadline(timeoutMs);
    int line = fromLine;
    while (true) {
        const int found = unit.WaitForLine(text, kSliceMs, line);
        if (found >= 0 && unit.Lines().at(found) == text)
            return found;
        if (found >= 0) {
            line = found + 1;
            continue;
        }
        other.Lines();
        if (deadline.hasExpired() || !unit.IsRunning())
            return -1;
    }
}

TEST(EditorProgramAcrossUnits, ConnectsToALiveRackLinksItsInputMixerBothWaysAndLosesItWhenItStops)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNetworkNamespaces namespaces;
    const QString rackNamespace = namespaces.AddNamespace();
    const QString editorNamespace = namespaces.AddNamespace();
    ASSERT_FALSE(rackNamespace.isEmpty() || editorNamespace.isEmpty()) << namespaces.LastError().toStdString();
    ASSERT_TRUE(namespaces.Join(rackNamespace, "10.79.1.1", editorNamespace, "10.79.1.2").IsValid())
        << namespaces.LastError().toStdString();
    cNamespaceProcess* rack = namespaces.Start(rackNamespace, REMOTE_CONNECTION_PEER, {"--rack", "Stage Rack"});
    ASSERT_NE(rack, nullptr);
    ASSERT_GE(rack->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*rack);
    cNamespaceProcess* editor = namespaces.Start(editorNamespace, EDITOR_PROGRAM_PEER, {"10.79.1.1", "0"});
    ASSERT_NE(editor, nullptr);
    ASSERT_GE(editor->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*editor);

    // The set-ups agree, so no reconfiguration: from the rack's answer through login and
    // synchronisation to the links.
    int line = 0;
    for (const char* state : {"STATE ConnectoToStageBoxOnly", "STATE StageBoxOnlyOk", "STATE GettingOptionCards",
                              "STATE CheckingSystemSetup", "STATE GettingUserProfiles", "STATE SelectingUser",
                              "STATE CheckingPassword", "STATE SyncingSystemBusy", "STATE SyncingScenes",
                              "STATE SyncingMixerConfig", "STATE SyncingInputConfig",
                              "STATE CreatingVirtualToRemoteParameterLinks", "STATE LogInUser", "STATE Connected"}) {
        const int next = WaitForExactLine(*editor, state, kStepTimeoutMs, line, *rack);
        ASSERT_GE(next, 0) << state << Transcript(*editor) << "\n--- rack ---" << Transcript(*rack);
        line = next;
    }
    EXPECT_LT(editor->WaitForLine("STATE RequestingPermissionToReconfigure", 0), 0) << Transcript(*editor);

    // A level moved on the rack reaches the editor's own input mixer, and one moved on the
    // editor reaches the rack's.
    ASSERT_TRUE(rack->WriteLine("SET 0x1234"));
    EXPECT_GE(WaitForExactLine(*editor, "VALUE Input Mixer Probe 0x1000 4660", kStepTimeoutMs, line, *rack), 0)
        << Transcript(*editor) << Transcript(*rack);
    ASSERT_TRUE(editor->WriteLine("SET 0x2345"));
    EXPECT_GE(WaitForExactLine(*rack, "VALUE Input Mixer Probe 0x1000 9029", kStepTimeoutMs, 0, *editor), 0)
        << Transcript(*rack) << Transcript(*editor);

    // The rack stops: the connection ends and the editor is offline again.
    rack->Kill();
    const int cleanup = WaitForExactLine(*editor, "STATE Cleanup", 45000, line, *rack);
    ASSERT_GE(cleanup, 0) << Transcript(*editor);
    EXPECT_GE(WaitForExactLine(*editor, "STATE Unconnected", kStepTimeoutMs, cleanup, *rack), 0) << Transcript(*editor);
    EXPECT_TRUE(editor->WriteLine("QUIT"));
}

// A console's surface beside its rack, reached at the surface's address: the editor finds the
// surface, through it its rack, logs in, synchronises and links both, and a level travels both
// ways between the editor and the console's rack.
TEST(EditorProgramAcrossUnits, ConnectsToALiveSurfaceAndItsRackThroughToTheirLinks)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNetworkNamespaces namespaces;
    const QString consoleNamespace = namespaces.AddNamespace();
    const QString editorNamespace = namespaces.AddNamespace();
    ASSERT_FALSE(consoleNamespace.isEmpty() || editorNamespace.isEmpty()) << namespaces.LastError().toStdString();
    ASSERT_TRUE(namespaces.Join(consoleNamespace, "10.79.2.1", editorNamespace, "10.79.2.2").IsValid())
        << namespaces.LastError().toStdString();
    cNamespaceProcess* console =
        namespaces.Start(consoleNamespace, REMOTE_CONNECTION_PEER, {"--surface-and-rack", "Stage Desk"});
    ASSERT_NE(console, nullptr);
    ASSERT_GE(console->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*console);
    cNamespaceProcess* editor = namespaces.Start(editorNamespace, EDITOR_PROGRAM_PEER, {"10.79.2.1", "2"});
    ASSERT_NE(editor, nullptr);
    ASSERT_GE(editor->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*editor);

    int line = 0;
    for (const char* state : {"STATE ConnnectToUnknown", "STATE SurfaceAndStageBoxOk", "STATE GettingOptionCards",
                              "STATE CheckingSystemSetup", "STATE GettingUserProfiles", "STATE SelectingUser",
                              "STATE CheckingPassword", "STATE SyncingSystemBusy", "STATE SyncingScenes",
                              "STATE SyncingMixerConfig", "STATE SyncingInputConfig",
                              "STATE CreatingVirtualToRemoteParameterLinks", "STATE LogInUser", "STATE Connected"}) {
        const int next = WaitForExactLine(*editor, state, kStepTimeoutMs, line, *console);
        ASSERT_GE(next, 0) << state << Transcript(*editor) << "\n--- console ---" << Transcript(*console);
        line = next;
    }

    ASSERT_TRUE(console->WriteLine("SET 0x1234"));
    EXPECT_GE(WaitForExactLine(*editor, "VALUE Input Mixer Probe 0x1000 4660", kStepTimeoutMs, line, *console), 0)
        << Transcript(*editor) << Transcript(*console);
    ASSERT_TRUE(editor->WriteLine("SET 0x2345"));
    EXPECT_GE(WaitForExactLine(*console, "VALUE Input Mixer Probe 0x1000 9029", kStepTimeoutMs, 0, *editor), 0)
        << Transcript(*console) << Transcript(*editor);
    EXPECT_TRUE(editor->WriteLine("QUIT"));
}

} // namespace editor_program_across_units
