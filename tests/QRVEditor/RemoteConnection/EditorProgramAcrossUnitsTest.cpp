#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QStringList>

#include <initializer_list>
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

// The steps of a connection whose set-ups agree, so no reconfiguration: from login through
// synchronisation to the links.
constexpr const char* kLoginToLinks[] = {"STATE GettingOptionCards",   "STATE CheckingSystemSetup",
                                         "STATE GettingUserProfiles", "STATE SelectingUser",
                                         "STATE CheckingPassword",    "STATE SyncingSystemBusy",
                                         "STATE SyncingScenes",       "STATE SyncingMixerConfig",
                                         "STATE SyncingInputConfig",  "STATE CreatingVirtualToRemoteParameterLinks",
                                         "STATE LogInUser",           "STATE Connected"};

// A live unit (a rack, or a console's surface with its rack) in one namespace and the editor
// program in another, joined by a veth pair.
class EditorProgramAcrossUnits : public ::testing::Test
{
protected:
    // Starts the unit with its role's arguments, then the editor connecting to it as `type`.
    void Start(const QStringList& unitArguments, const char* type)
    {
        const QString unitNamespace = mNamespaces.AddNamespace();
        const QString editorNamespace = mNamespaces.AddNamespace();
        ASSERT_FALSE(unitNamespace.isEmpty() || editorNamespace.isEmpty()) << mNamespaces.LastError().toStdString();
        ASSERT_TRUE(mNamespaces.Join(unitNamespace, kUnitAddress, editorNamespace, "10.79.1.2").IsValid())
            << mNamespaces.LastError().toStdString();
        mUnit = mNamespaces.Start(unitNamespace, REMOTE_CONNECTION_PEER, unitArguments);
        ASSERT_NE(mUnit, nullptr);
        ASSERT_GE(mUnit->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*mUnit);
        mEditor = mNamespaces.Start(editorNamespace, EDITOR_PROGRAM_PEER, {kUnitAddress, type});
        ASSERT_NE(mEditor, nullptr);
        ASSERT_GE(mEditor->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*mEditor);
    }
    // Waits for each state in turn from mLine on; mLine ends on the last.
    template <typename tStates> void ExpectStates(const tStates& states)
    {
        for (const char* state : states) {
            const int next = WaitForExactLine(*mEditor, state, kStepTimeoutMs, mLine, *mUnit);
            ASSERT_GE(next, 0) << state << Transcript(*mEditor) << "\n--- unit ---" << Transcript(*mUnit);
            mLine = next;
        }
    }
    // A level moved on the unit's rack reaches the editor's own input mixer, and one moved on the
    // editor reaches the rack's.
    void ExpectTheInputLevelBothWays()
    {
        ASSERT_TRUE(mUnit->WriteLine("SET 0x1234"));
        EXPECT_GE(WaitForExactLine(*mEditor, "VALUE Input Mixer Probe 0x1000 4660", kStepTimeoutMs, mLine, *mUnit), 0)
            << Transcript(*mEditor) << Transcript(*mUnit);
        ASSERT_TRUE(mEditor->WriteLine("SET 0x2345"));
        EXPECT_GE(WaitForExactLine(*mUnit, "VALUE Input Mixer Probe 0x1000 9029", kStepTimeoutMs, 0, *mEditor), 0)
            << Transcript(*mUnit) << Transcript(*mEditor);
    }

    static constexpr const char* kUnitAddress = "10.79.1.1";
    cNetworkNamespaces mNamespaces;
    cNamespaceProcess* mUnit = nullptr;
    cNamespaceProcess* mEditor = nullptr;
    int mLine = 0;
};

TEST_F(EditorProgramAcrossUnits, ConnectsToALiveRackLinksItsInputMixerBothWaysAndLosesItWhenItStops)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(Start({"--rack", "Stage Rack"}, "0"));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(std::initializer_list<const char*>{"STATE ConnectoToStageBoxOnly",
                                                                            "STATE StageBoxOnlyOk"}));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
    EXPECT_LT(mEditor->WaitForLine("STATE RequestingPermissionToReconfigure", 0), 0) << Transcript(*mEditor);
    ExpectTheInputLevelBothWays();

    // The rack stops: the connection ends and the editor is offline again.
    mUnit->Kill();
    const int cleanup = WaitForExactLine(*mEditor, "STATE Cleanup", 45000, mLine, *mUnit);
    ASSERT_GE(cleanup, 0) << Transcript(*mEditor);
    EXPECT_GE(WaitForExactLine(*mEditor, "STATE Unconnected", kStepTimeoutMs, cleanup, *mUnit), 0)
        << Transcript(*mEditor);
    EXPECT_TRUE(mEditor->WriteLine("QUIT"));
}

// A console's surface beside its rack, reached at the surface's address: the editor finds the
// surface, through it its rack, logs in, synchronises and links both.
TEST_F(EditorProgramAcrossUnits, ConnectsToALiveSurfaceAndItsRackThroughToTheirLinks)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(Start({"--surface-and-rack", "Stage Desk"}, "2"));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(std::initializer_list<const char*>{"STATE ConnnectToUnknown",
                                                                            "STATE SurfaceAndStageBoxOk"}));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
    ExpectTheInputLevelBothWays();
    EXPECT_TRUE(mEditor->WriteLine("QUIT"));
}

} // namespace editor_program_across_units
