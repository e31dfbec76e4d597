#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

#include <QElapsedTimer>
#include <QTest>

#include <initializer_list>

// What the processing screens read after a connection: the intermediates in front of the first
// input's parametric EQ and compressor hold what their units run, on both sides, pulled or
// pushed.
namespace editor_program_across_units {

class IntermediatesAcrossUnits : public EditorAcrossUnitsFixture
{
protected:
    // The unit's answer to the read command.
    QString Read(cNamespaceProcess& unit, const char* command, const char* prefix)
    {
        const int from = unit.Lines().size();
        if (!unit.WriteLine(QString::fromLatin1(command)))
            return QString();
        const int line = WaitForMatchingLine(unit, QString::fromLatin1(prefix) + ".*", kStepTimeoutMs, from);
        return line >= 0 ? unit.Lines().at(line) : QString();
    }
    // The answer once it reads as expected, or the last one: a value set a moment ago goes through
    // the unit's message queue first.
    QString ReadOnceSettled(cNamespaceProcess& unit, const char* command, const char* prefix, const QString& expected)
    {
        QElapsedTimer timer;
        timer.start();
        QString answer = Read(unit, command, prefix);
        while (answer != expected && timer.elapsed() < kStepTimeoutMs) {
            QTest::qWait(50);
            answer = Read(unit, command, prefix);
        }
        return answer;
    }
    void Set(cNamespaceProcess& unit, const QString& command, const char* sent)
    {
        const int from = unit.Lines().size();
        ASSERT_TRUE(unit.WriteLine(command));
        ASSERT_GE(WaitForExactLine(unit, QString::fromLatin1(sent), kStepTimeoutMs, from), 0) << Transcript(unit);
    }
};

TEST_F(IntermediatesAcrossUnits, AfterAPullOrAPushEveryIntermediateHoldsWhatItsUnitRuns)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    for (bool push : {false, true}) {
        SCOPED_TRACE(push ? "push" : "pull");
        ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", "Stage Rack"}, &mUnit));
        ASSERT_NO_FATAL_FAILURE(StartEditor({"--offline"}));
        // Each side its own settings before they meet.
        ASSERT_NO_FATAL_FAILURE(Set(*mUnit, "PEQ GAIN 1 1536", "PEQ SENT"));
        ASSERT_NO_FATAL_FAILURE(Set(*mUnit, "COMP THRESHOLD -5120", "COMP SENT"));
        ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "PEQ GAIN 1 -768", "PEQ SENT"));
        ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "COMP THRESHOLD -2560", "COMP SENT"));
        ASSERT_TRUE(mEditor->WriteLine(QStringLiteral("CONNECT %1 0%2").arg(kUnitAddress, push ? " push" : "")));
        ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));

        const char* eq = push ? "PEQ unit 0,-768,0,0 intermediate 0,-768,0,0" : "PEQ unit 0,1536,0,0 intermediate 0,1536,0,0";
        const char* compressor = push ? "COMP unit -2560 intermediate -2560" : "COMP unit -5120 intermediate -5120";
        for (cNamespaceProcess* unit : {mEditor, mUnit}) {
            EXPECT_EQ(Read(*unit, "PEQ READ", "PEQ unit").toStdString(), eq) << Transcript(*unit);
            EXPECT_EQ(Read(*unit, "COMP READ", "COMP unit").toStdString(), compressor) << Transcript(*unit);
        }
        // Changed on the rack while apart, then connected again, pulling: the editor's screens
        // show the rack's.
        ASSERT_TRUE(mEditor->WriteLine("DISCONNECT"));
        ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"STATE Cleanup", "STATE Unconnected"}));
        ASSERT_NO_FATAL_FAILURE(Set(*mUnit, "PEQ GAIN 1 2304", "PEQ SENT"));
        ASSERT_NO_FATAL_FAILURE(Set(*mUnit, "COMP THRESHOLD -7680", "COMP SENT"));
        ASSERT_TRUE(mEditor->WriteLine(QStringLiteral("CONNECT %1 0").arg(kUnitAddress)));
        ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
        EXPECT_EQ(Read(*mEditor, "PEQ READ", "PEQ unit").toStdString(), "PEQ unit 0,2304,0,0 intermediate 0,2304,0,0")
            << Transcript(*mEditor);
        EXPECT_EQ(Read(*mEditor, "COMP READ", "COMP unit").toStdString(), "COMP unit -7680 intermediate -7680")
            << Transcript(*mEditor);
        QuitEditor();
        mUnit->Kill();
        mOthers.clear();
        mEditorNamespace.clear();
        mEditor = nullptr;
        mUnit = nullptr;
        mLine = 0;
    }
}

// A show stored, the values changed, the show recalled whole through the show manager: the units
// and the intermediates in front of them, which the screens read, are back to the stored values.
TEST_F(IntermediatesAcrossUnits, AShowRecalledWholeBringsBackWhatTheScreensRead)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", "Stage Rack"}, &mUnit));
    ASSERT_NO_FATAL_FAILURE(StartEditor({"--offline"}));
    ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "PEQ GAIN 1 1536", "PEQ SENT"));
    ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "COMP THRESHOLD -5120", "COMP SENT"));
    ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "SHOW STORE", "SHOW STORED 1"));
    ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "PEQ GAIN 1 -768", "PEQ SENT"));
    ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "COMP THRESHOLD -2560", "COMP SENT"));
    const QString changed = QStringLiteral("PEQ unit 0,-768,0,0 intermediate 0,-768,0,0");
    EXPECT_EQ(ReadOnceSettled(*mEditor, "PEQ READ", "PEQ unit", changed), changed);

    // Told complete only once the units and their intermediates hold the show's values.
    ASSERT_NO_FATAL_FAILURE(Set(*mEditor, "SHOW RECALL", "SHOW RECALLED 1"));
    EXPECT_EQ(Read(*mEditor, "PEQ READ", "PEQ unit").toStdString(), "PEQ unit 0,1536,0,0 intermediate 0,1536,0,0")
        << Transcript(*mEditor);
    EXPECT_EQ(Read(*mEditor, "COMP READ", "COMP unit").toStdString(), "COMP unit -5120 intermediate -5120")
        << Transcript(*mEditor);
    QuitEditor();
}

} // namespace editor_program_across_units
