#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

#include <QTest>

// A live rack that dies while the editor synchronises with it leaves nothing of that attempt in
// the editor: the next connection, to another rack, goes through to Connected.
namespace editor_program_across_units {

using LostMidSyncAcrossUnits = EditorAcrossUnitsFixture;

TEST_F(LostMidSyncAcrossUnits, ARackKilledAtEachSyncStepLeavesTheNextConnectionWhole)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    struct sKill
    {
        const char* state;
        int afterMs;
    };
    // The scene step twice: as its search of the live scene manager goes out, and in its copy.
    const sKill kills[] = {{"STATE SyncingSystemBusy", 0},    {"STATE SyncingScenes", 0},
                           {"STATE SyncingScenes", 150},      {"STATE SyncingMixerConfig", 0},
                           {"STATE SyncingInputConfig", 0},   {"STATE CreatingVirtualToRemoteParameterLinks", 0}};
    cNamespaceProcess* healthy = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", "Spare Rack"}, &healthy));
    std::vector<cNamespaceProcess*> victims;
    for (size_t index = 0; index < std::size(kills); ++index) {
        cNamespaceProcess* victim = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", QStringLiteral("Stage Rack %1").arg(index)}, &victim));
        victims.push_back(victim);
    }
    ASSERT_NO_FATAL_FAILURE(StartEditor({"--offline"}));

    for (size_t index = 0; index < std::size(kills); ++index) {
        const sKill& kill = kills[index];
        SCOPED_TRACE(std::string(kill.state) + " after " + std::to_string(kill.afterMs) + " ms");
        const QString victimAddress = QStringLiteral("10.79.%1.1").arg(index + 2);
        ASSERT_TRUE(mEditor->WriteLine("CONNECT " + victimAddress + " 0"));
        ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({kill.state}));
        if (kill.afterMs > 0)
            QTest::qWait(kill.afterMs);
        victims[index]->Kill();
        ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"STATE Cleanup", "STATE Unconnected"}));

        ASSERT_TRUE(mEditor->WriteLine("CONNECT 10.79.1.1 0"));
        ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"STATE StageBoxOnlyOk"}));
        ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
        ASSERT_TRUE(mEditor->WriteLine("DISCONNECT"));
        ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"STATE Cleanup", "STATE Unconnected"}));
    }
    EXPECT_TRUE(mEditor->Lines().filter(QStringLiteral("REASON ")).isEmpty()) << Transcript(*mEditor);
    QuitEditor();
}

} // namespace editor_program_across_units
