#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

#include <QDir>
#include <QTest>

// The user profiles form of the editor connected to a live rack: the rack's ten profiles listed,
// a name typed on the touch screen stored by the rack, a change on the rack shown at once, and
// the offline notice once the rack stops.
namespace editor_program_across_units {

using UserProfilesAcrossUnits = EditorAcrossUnitsFixture;

TEST_F(UserProfilesAcrossUnits, TheRacksProfilesAreEditedOnTheTouchScreen)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(Start({"--rack", "Stage Rack"}, "0"));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));

    ASSERT_TRUE(mEditor->WriteLine("PROFILES OPEN"));
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"PROFILES OPENED"}));
    const int listed = WaitForMatchingLine(*mEditor, "PROFILES online: Admin(, [^,]+){9}", kStepTimeoutMs, 0);
    ASSERT_GE(listed, 0) << Transcript(*mEditor);

    // Typed on the touch screen: the rack stores it and the row shows it.
    ASSERT_TRUE(mEditor->WriteLine("PROFILE NAME 3 FOH"));
    ASSERT_NO_FATAL_FAILURE(ExpectEditorLines({"PROFILE NAMED 3"}));
    ASSERT_GE(WaitForMatchingLine(*mEditor, "PROFILES online: Admin(, [^,]+){2}, FOH(, [^,]+){6}", kStepTimeoutMs,
                                  listed),
              0)
        << Transcript(*mEditor);
    int line = 0;
    for (int tries = 0; tries < 50; ++tries) {
        ASSERT_TRUE(mUnit->WriteLine("RACK PROFILE 3"));
        const int answer = WaitForMatchingLine(*mUnit, "RACK PROFILE 3 .*", kStepTimeoutMs, line);
        ASSERT_GE(answer, 0) << UnitTranscript();
        line = answer + 1;
        if (mUnit->Lines().at(answer) == QLatin1String("RACK PROFILE 3 FOH"))
            break;
        ASSERT_LT(tries, 49) << "the rack never stored the name" << UnitTranscript();
        QTest::qWait(100);
    }

    // Changed on the rack: shown at once.
    ASSERT_TRUE(mUnit->WriteLine("RACK RENAME 5 Monitors"));
    ASSERT_GE(WaitForMatchingLine(*mEditor, "PROFILES online: Admin(, [^,]+){2}, FOH, [^,]+, Monitors(, [^,]+){4}",
                                  kStepTimeoutMs, listed),
              0)
        << Transcript(*mEditor) << UnitTranscript();
    const QString picture = QStringLiteral(PICTURES_DIR "/user-profiles-live-rack.png");
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(PICTURES_DIR)));
    ASSERT_TRUE(mEditor->WriteLine("PICTURE PROFILES " + picture));
    EXPECT_GE(WaitForExactLine(*mEditor, "PICTURE " + picture, kStepTimeoutMs, 0), 0) << Transcript(*mEditor);

    // The rack stops: only the notice.
    mUnit->Kill();
    EXPECT_GE(WaitForMatchingLine(*mEditor, "PROFILES offline: .*", 45000, listed), 0) << Transcript(*mEditor);
    QuitEditor();
}

} // namespace editor_program_across_units
