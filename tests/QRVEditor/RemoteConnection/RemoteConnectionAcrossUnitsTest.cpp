#include "KVNet/QT/UtilityPayload.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "tests/support/NetworkNamespaces.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <csignal>
#include <string>

#include <sys/types.h>

// The editor's connection manager against a live rack in another process, the two joined by a
// veth pair, each in a network namespace of its own.
namespace {

constexpr int kStartTimeoutMs = 20000;

std::string Transcript(cNamespaceProcess& peer)
{
    return "\n--- output ---\n" + peer.Lines().join('\n').toStdString() + "\n--- error output ---\n"
           + peer.StandardError().toStdString();
}

class RemoteConnectionAcrossUnits : public ::testing::Test
{
protected:
    // A rack of that name (or the unit of that role) in one namespace, and the editor connecting
    // to its address in the other; null when either could not start.
    cNamespaceProcess* StartRackAndEditor(const QString& rackName, const QString& connectionType,
                                          const QString& rackRole = QStringLiteral("--rack"),
                                          const QStringList& editorOptions = QStringList())
    {
        const QString rackNamespace = mNamespaces.AddNamespace();
        const QString editorNamespace = mNamespaces.AddNamespace();
        if (rackNamespace.isEmpty() || editorNamespace.isEmpty()
            || !mNamespaces.Join(rackNamespace, "10.79.0.1", editorNamespace, "10.79.0.2").IsValid()) {
            ADD_FAILURE() << mNamespaces.LastError().toStdString();
            return nullptr;
        }
        mRack = mNamespaces.Start(rackNamespace, REMOTE_CONNECTION_PEER, {rackRole, rackName});
        if (mRack == nullptr || mRack->WaitForLine("READY", kStartTimeoutMs) < 0) {
            ADD_FAILURE() << "the rack did not start" << (mRack ? Transcript(*mRack) : std::string());
            return nullptr;
        }
        cNamespaceProcess* editor
            = mNamespaces.Start(editorNamespace, REMOTE_CONNECTION_PEER,
                                QStringList{"--editor", "10.79.0.1", connectionType} + editorOptions);
        if (editor == nullptr || editor->WaitForLine("READY", kStartTimeoutMs) < 0) {
            ADD_FAILURE() << "the editor did not start" << (editor ? Transcript(*editor) : std::string());
            return nullptr;
        }
        return editor;
    }

    cNetworkNamespaces mNamespaces;
    cNamespaceProcess* mRack = nullptr;
};

TEST_F(RemoteConnectionAcrossUnits, ATypedRackAddressIsProbedThenLostWhenTheRackStops)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNamespaceProcess* editor = StartRackAndEditor("Stage Rack", "2");
    ASSERT_NE(editor, nullptr);
    // Ping, the surface probe's five attempts, then the address as a rack alone.
    int line = 0;
    for (const char* state : {"STATE ConnectToHost", "STATE ConnnectToUnknown", "STATE UnknownSurfConnectionTimeout",
                              "STATE ConnectoToStageBoxOnly", "STATE StageBoxOnlyOk", "STATE GettingOptionCards"}) {
        line = editor->WaitForLine(state, 20000, line);
        ASSERT_GE(line, 0) << state << Transcript(*editor);
    }

    // A rack that stops answering: first the warning of a late heartbeat, then the lost unit.
    QElapsedTimer sinceStop;
    sinceStop.start();
    ASSERT_EQ(::kill(pid_t(mRack->Process().processId()), SIGSTOP), 0);
    const int warning = editor->WaitForLine("LOWTTL stagebox 1", 20000, line);
    ASSERT_GE(warning, 0) << Transcript(*editor);
    EXPECT_GE(sinceStop.elapsed(), 4000);
    const int cleanup = editor->WaitForLine("STATE Cleanup", 45000, warning);
    ASSERT_GE(cleanup, 0) << Transcript(*editor);
    EXPECT_GE(sinceStop.elapsed(), 25000) << "lost only after the heartbeat's limit";
    EXPECT_GE(editor->WaitForLine("STATE Unconnected", 20000, cleanup), 0) << Transcript(*editor);
    ::kill(pid_t(mRack->Process().processId()), SIGCONT);
}

// A console's surface beside its rack: the typed address answers as a surface, whose rack is
// inside it ("127.0.0.1"), so the rack is reached at the surface's own address.
TEST_F(RemoteConnectionAcrossUnits, ATypedSurfaceAddressFindsTheSurfaceAndThroughItItsRack)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNamespaceProcess* editor = StartRackAndEditor("Stage Desk", "2", "--surface-and-rack");
    ASSERT_NE(editor, nullptr);
    int line = 0;
    for (const char* state : {"STATE ConnectToHost", "STATE ConnnectToUnknown", "STATE ConnectToStageBox",
                              "STATE SurfaceAndStageBoxOk", "STATE GettingOptionCards"}) {
        line = editor->WaitForLine(state, 20000, line);
        ASSERT_GE(line, 0) << state << Transcript(*editor);
    }
    EXPECT_LT(editor->WaitForLine("STATE UnknownSurfConnectionTimeout", 0), 0) << Transcript(*editor);
    EXPECT_LT(editor->WaitForLine("REASON ", 0), 0) << Transcript(*editor);
}

// A surface alone, which names no rack: the editor asks it again every 200 ms, fifty times.
TEST_F(RemoteConnectionAcrossUnits, ASurfaceThatNamesNoRackFailsAfterItsRetries)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNamespaceProcess* editor = StartRackAndEditor("Side Desk", "1", "--surface");
    ASSERT_NE(editor, nullptr);
    QElapsedTimer sinceStart;
    sinceStart.start();
    const int reason = editor->WaitForLine("REASON ", 30000);
    ASSERT_GE(reason, 0) << Transcript(*editor);
    EXPECT_EQ(editor->Lines()[reason].toStdString(), "REASON Failed to obtain Korvo hostname from Surface");
    EXPECT_GE(sinceStart.elapsed(), 50 * 200);
    EXPECT_GE(editor->WaitForLine("STATE Unconnected", 20000, reason), 0) << Transcript(*editor);
}

// Something at the typed address that accepts connections and never answers as a unit: the
// network closes the connection that never completes HELLO, and the attempt ends without going
// past the search for the unit and without a reason of its own.
TEST_F(RemoteConnectionAcrossUnits, AnAddressThatAcceptsButNeverAnswersIsGivenUp)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    for (const char* listener : {"silent", "babbling"}) {
        SCOPED_TRACE(listener);
        cNamespaceProcess* editor = StartRackAndEditor(listener, "2", "--listener");
        ASSERT_NE(editor, nullptr);
        int line = 0;
        for (const char* state : {"STATE ConnectToHost", "STATE ConnnectToUnknown"}) {
            line = editor->WaitForLine(state, 10000, line);
            ASSERT_GE(line, 0) << state << Transcript(*editor);
        }
        const int unconnected =
            editor->WaitForLine("STATE Unconnected", 4000 + KVNET_HELLO_DEADLINE_MS + 4000, line);
        ASSERT_GE(unconnected, 0) << Transcript(*editor);
        for (int reason = line; reason < unconnected; ++reason)
            EXPECT_FALSE(editor->Lines()[reason].startsWith(QStringLiteral("REASON ")) &&
                         editor->Lines()[reason] != QStringLiteral("REASON "))
                << Transcript(*editor);
        EXPECT_LT(editor->WaitForLine("STATE ConnectToStageBox", 0), 0) << Transcript(*editor);
        editor->Kill();
        mRack->Kill();
    }
}

TEST_F(RemoteConnectionAcrossUnits, ARackThatIsAnotherEditorIsRefused)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNamespaceProcess* editor = StartRackAndEditor("QRV Editor", "0");
    ASSERT_NE(editor, nullptr);
    const int reason = editor->WaitForLine("REASON ", 20000);
    ASSERT_GE(reason, 0) << Transcript(*editor);
    EXPECT_EQ(editor->Lines()[reason].toStdString(), "REASON Cannot connect to a Surface which\\nis connected to a Vantor");
    EXPECT_GE(editor->WaitForLine("STATE Unconnected", 20000, reason), 0) << Transcript(*editor);
}

} // namespace
