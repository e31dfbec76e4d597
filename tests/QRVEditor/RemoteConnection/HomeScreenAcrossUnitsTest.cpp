#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

#include <QDir>
#include <QTest>

#include <initializer_list>
#include <utility>

// What the editor's touch screen shows of live units: the Home tree's rack and surface nodes
// while connected to a live rack and after it stops, and the Korvo target list of the units
// that answer on the network.
namespace editor_program_across_units {

// True when no line of the editor's from the index on matches the pattern.
bool NoLineMatches(cNamespaceProcess& editor, const QString& pattern, int fromLine = 0)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    const QStringList& lines = editor.Lines();
    for (int i = qMax(0, fromLine); i < lines.size(); ++i) {
        if (expression.match(lines[i]).hasMatch())
            return false;
    }
    return true;
}

// True when the editor's last line that starts with the prefix matches the pattern.
bool LastLineMatches(cNamespaceProcess& editor, const QString& prefix, const QString& pattern)
{
    const QStringList lines = editor.Lines();
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->startsWith(prefix))
            return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(*line).hasMatch();
    }
    return false;
}

using HomeScreenAcrossUnits = EditorAcrossUnitsFixture;

// Connected to a rack alone, the rack node shows the rack's link and power lines as its status
// objects report them and the surface node does not; the rack's clock losing its lock adds the
// message. When the rack stops the connection is cleaned up: the editor is offline again, the
// live lines and their messages go, the clock line is the offline rack's own again (locked, as
// at the start, which may be news) with no warning or error left for the notification indicator,
// and the touch screen stays on Home. The window's lost-communications screen belongs to the
// touch screen's own surface and rack connections, which in the editor are local and do not end
// with the live rack.
TEST_F(HomeScreenAcrossUnits, ALiveRacksLinkPowerAndClockShowOnItsNodeUntilItStops)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(Start({"--rack", "Stage Rack"}, "0"));
    for (const char* offline : {"HOME Korvo: Audio Sync Lock=1", "HOME Surface: Audio Sync Lock=1", "SCREEN HomeFormHolder"})
        ASSERT_GE(WaitForExactLine(*mEditor, offline, kStepTimeoutMs, 0), 0) << offline << Transcript(*mEditor);
    ASSERT_NO_FATAL_FAILURE(ExpectStates(std::initializer_list<const char*>{"STATE ConnectoToStageBoxOnly",
                                                                            "STATE StageBoxOnlyOk"}));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
    // Shown once connected, after the clock line, both sides not yet known.
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"HOME Korvo: Audio Sync Lock=1, Velox=0/0, Power=0/0"}));

    // Both links up and both supplies good: first reports, so no messages.
    for (const char* report : {"REPORT 0x1000 1 Korvo Velox Status", "REPORT 0x1001 1 Korvo Velox Status",
                               "REPORT 0x1000 1 Korvo PSU Status", "REPORT 0x1001 1 Korvo PSU Status"})
        ASSERT_TRUE(mUnit->WriteLine(report));
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"HOME Korvo: Audio Sync Lock=1, Velox=1/1, Power=1/1"}));

    // The clock loses its lock, then the second supply fails.
    ASSERT_TRUE(mUnit->WriteLine("REPORT 0x1000 0 PLL Locked Source"));
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"NEWS Korvo: Audio Sync Lock lost"}));
    ASSERT_TRUE(mUnit->WriteLine("REPORT 0x1001 0 Korvo PSU Status"));
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines(
        {"HOME Korvo: Audio Sync Lock=5, Velox=1/1, Power=1/5", "NEWS Korvo: Audio Sync Lock lost, Power 2 offline"}));
    const QString picture = QStringLiteral(PICTURES_DIR "/home-live-rack-problems.png");
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(PICTURES_DIR)));
    ASSERT_TRUE(mEditor->WriteLine("PICTURE HOME " + picture));
    EXPECT_GE(WaitForExactLine(*mEditor, "PICTURE " + picture, kStepTimeoutMs, mLine), 0) << Transcript(*mEditor);
    EXPECT_TRUE(NoLineMatches(*mEditor, "NEWS Korvo: .*(active|online).*")) << "first reports are no news"
                                                                              << Transcript(*mEditor);
    EXPECT_TRUE(NoLineMatches(*mEditor, "HOME Surface: .*(Velox|Power).*")) << "a rack alone says nothing of a surface"
                                                                              << Transcript(*mEditor);

    // The rack stops.
    mUnit->Kill();
    const int cleanup = WaitForExactLine(*mEditor, "STATE Cleanup", 45000, mLine);
    ASSERT_GE(cleanup, 0) << Transcript(*mEditor);
    mLine = cleanup;
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"STATE Unconnected"}));
    EXPECT_GE(WaitForExactLine(*mEditor, "HOME Korvo: Audio Sync Lock=1", kStepTimeoutMs, cleanup), 0)
        << "only the clock line, as the offline start shows it" << Transcript(*mEditor);
    EXPECT_GE(WaitForMatchingLine(*mEditor, "NEWS Korvo: (Audio Sync Lock recovered)?", kStepTimeoutMs, cleanup), 0)
        << Transcript(*mEditor);
    EXPECT_GE(WaitForMatchingLine(*mEditor, "WORST [0-2]", kStepTimeoutMs, cleanup), 0)
        << "no warning or error left to raise the indicator" << Transcript(*mEditor);
    // A screen that would follow shows within a few looks.
    QTest::qWait(500);
    // From the stop on: a slow connection may have shown its cancel screen before.
    EXPECT_TRUE(NoLineMatches(*mEditor, "SCREEN (?!HomeFormHolder$).*", cleanup)) << Transcript(*mEditor);
    // The lock coming back may be news; a problem of the stopped rack is not.
    const std::pair<const char*, const char*> lastLines[] = {{"WORST ", "WORST [0-2]"},
                                                             {"NEWS Korvo:", "NEWS Korvo: (Audio Sync Lock recovered)?"},
                                                             {"HOME Korvo:", "HOME Korvo: Audio Sync Lock=1"}};
    for (const auto& [prefix, last] : lastLines)
        EXPECT_TRUE(LastLineMatches(*mEditor, prefix, last)) << last << Transcript(*mEditor);
    QuitEditor();
}

using TargetSelectionAcrossUnits = EditorAcrossUnitsFixture;

// The Korvo target list holds the units that answer the finders of racks: two racks on the
// editor's links appear, a surface beside them, found by the finders of surfaces, does not.
TEST_F(TargetSelectionAcrossUnits, TheKorvoListHoldsTheRacksThatAnswerAndNoSurface)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    cNamespaceProcess* unit = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", "Stage Rack"}, &unit));
    ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", "Spare Rack"}, &unit));
    ASSERT_NO_FATAL_FAILURE(StartUnit({"--surface", "Side Desk"}, &unit));
    ASSERT_NO_FATAL_FAILURE(StartEditor({"--offline"}));
    ASSERT_TRUE(mEditor->WriteLine("KORVO LIST"));
    for (const char* found : {"FOUND QRV Find Stage Rack", "FOUND QRV Find Spare Rack", "FOUND QRV Surface Find Side Desk"})
        ASSERT_GE(WaitForExactLine(*mEditor, found, kStepTimeoutMs, 0), 0) << found << Transcript(*mEditor);
    EXPECT_GE(WaitForMatchingLine(*mEditor, "KORVOS (Stage Rack, Spare Rack|Spare Rack, Stage Rack)", kStepTimeoutMs, 0), 0)
        << Transcript(*mEditor);
    const QString picture = QStringLiteral(PICTURES_DIR "/korvo-list-live-racks.png");
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(PICTURES_DIR)));
    ASSERT_TRUE(mEditor->WriteLine("PICTURE KORVOS " + picture));
    EXPECT_GE(WaitForExactLine(*mEditor, "PICTURE " + picture, kStepTimeoutMs, 0), 0) << Transcript(*mEditor);
    QTest::qWait(300);
    EXPECT_TRUE(NoLineMatches(*mEditor, "KORVOS .*Side Desk.*")) << Transcript(*mEditor);
    EXPECT_TRUE(NoLineMatches(*mEditor, "NO KORVO LIST|BAD COMMAND.*")) << Transcript(*mEditor);
    QuitEditor();
}

} // namespace editor_program_across_units
