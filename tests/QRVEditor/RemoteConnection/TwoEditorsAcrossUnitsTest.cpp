#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

// Two editors on one live rack, each on a link of its own: both are served, and a change made on
// either reaches the rack and the other editor.
namespace editor_program_across_units {

class TwoEditorsAcrossUnits : public EditorAcrossUnitsFixture
{
protected:
    // The rack joined to two editor namespaces, 10.79.1.0/24 and 10.79.2.0/24, the rack at .1.
    void StartRackAndTwoEditors()
    {
        const QString rack = mNamespaces.AddNamespace();
        const QString first = mNamespaces.AddNamespace();
        const QString second = mNamespaces.AddNamespace();
        ASSERT_FALSE(rack.isEmpty() || first.isEmpty() || second.isEmpty()) << mNamespaces.LastError().toStdString();
        ASSERT_TRUE(mNamespaces.Join(rack, "10.79.1.1", first, "10.79.1.2").IsValid())
            << mNamespaces.LastError().toStdString();
        ASSERT_TRUE(mNamespaces.Join(rack, "10.79.2.1", second, "10.79.2.2").IsValid())
            << mNamespaces.LastError().toStdString();
        mUnit = mNamespaces.Start(rack, REMOTE_CONNECTION_PEER, {"--rack", "Stage Rack"});
        ASSERT_NE(mUnit, nullptr) << mNamespaces.LastError().toStdString();
        mOthers.push_back(mUnit);
        ASSERT_GE(mUnit->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*mUnit);
        mEditor = mNamespaces.Start(first, EDITOR_PROGRAM_PEER, {"--offline"});
        mSecond = mNamespaces.Start(second, EDITOR_PROGRAM_PEER, {"--offline"});
        ASSERT_TRUE(mEditor != nullptr && mSecond != nullptr) << mNamespaces.LastError().toStdString();
        mOthers.push_back(mSecond);
        ASSERT_GE(mEditor->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*mEditor);
        ASSERT_GE(mSecond->WaitForLine("READY", kStartTimeoutMs), 0) << Transcript(*mSecond);
    }
    // Connects one editor to the rack and waits for Connected.
    void Connect(cNamespaceProcess& editor, const char* rackAddress)
    {
        ASSERT_TRUE(editor.WriteLine(QStringLiteral("CONNECT %1 0").arg(rackAddress)));
        int line = editor.Lines().size();
        for (const char* state : kLoginToLinks) {
            line = WaitForExactLine(editor, QString::fromLatin1(state), kStepTimeoutMs, line);
            ASSERT_GE(line, 0) << state << Transcript(editor) << "\n--- rack ---" << UnitTranscript()
                               << "\n--- first editor ---" << Transcript(*mEditor);
        }
    }
    void ExpectLevel(cNamespaceProcess& unit, int level)
    {
        EXPECT_GE(WaitForExactLine(unit, QStringLiteral("VALUE Input Mixer Probe 0x1000 %1").arg(level), kStepTimeoutMs,
                                   0),
                  0)
            << level << Transcript(unit);
    }

    cNamespaceProcess* mSecond = nullptr;
};

TEST_F(TwoEditorsAcrossUnits, BothEditorsConnectAndSeeEachOthersChanges)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(StartRackAndTwoEditors());
    ASSERT_NO_FATAL_FAILURE(Connect(*mEditor, "10.79.1.1"));
    ASSERT_NO_FATAL_FAILURE(Connect(*mSecond, "10.79.2.1"));

    ASSERT_TRUE(mEditor->WriteLine("SET 0x1234"));
    ExpectLevel(*mUnit, 0x1234);
    ExpectLevel(*mSecond, 0x1234);
    ASSERT_TRUE(mSecond->WriteLine("SET 0x2345"));
    ExpectLevel(*mUnit, 0x2345);
    ExpectLevel(*mEditor, 0x2345);
    ASSERT_TRUE(mUnit->WriteLine("SET 0x3456"));
    ExpectLevel(*mEditor, 0x3456);
    ExpectLevel(*mSecond, 0x3456);

    for (cNamespaceProcess* unit : {mEditor, mSecond, mUnit}) {
        const QString errors = QString::fromUtf8(unit->StandardError());
        EXPECT_FALSE(errors.contains("Transmit backlog would pass")) << Transcript(*unit);
        EXPECT_FALSE(errors.contains("datagram messages dropped")) << Transcript(*unit);
    }
    EXPECT_TRUE(mEditor->Lines().filter(QStringLiteral("STATE Cleanup")).isEmpty()) << Transcript(*mEditor);
    EXPECT_TRUE(mSecond->Lines().filter(QStringLiteral("STATE Cleanup")).isEmpty()) << Transcript(*mSecond);
    QuitEditor();
}

} // namespace editor_program_across_units
