#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

#include <initializer_list>

// The editor prepared offline for another rack model than the live rack's: it asks to reconfigure,
// and on yes restarts as the live rack's model with the show it had, then pushes that show.
namespace editor_program_across_units {

using ReconfigurationAcrossUnits = EditorAcrossUnitsFixture;

TEST_F(ReconfigurationAcrossUnits, AShowPreparedForAnotherRackModelReachesTheLiveRack)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    // The live rack is the default model, its option card slots empty; the editor is a RakoA's.
    ASSERT_NO_FATAL_FAILURE(StartUnit({"--rack", "Stage Rack"}, &mUnit));
    ASSERT_NO_FATAL_FAILURE(StartEditor({"--offline", "1"}));
    // The probe links to the input mixer after the pass is up, and the link's sync gives it the
    // mixer's level: a level set before that would never reach the mixer.
    ASSERT_GE(WaitForExactLine(*mEditor, "VALUE Input Mixer Probe 0x1000 0", kStepTimeoutMs, 0), 0)
        << Transcript(*mEditor);
    ASSERT_TRUE(mEditor->WriteLine("SET 0x1234"));

    ASSERT_TRUE(mEditor->WriteLine(QStringLiteral("CONNECT %1 0 push").arg(kUnitAddress)));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(std::initializer_list<const char*>{
        "STATE StageBoxOnlyOk", "STATE GettingOptionCards", "STATE CheckingSystemSetup",
        "STATE RequestingPermissionToReconfigure"}));
    ASSERT_TRUE(mEditor->WriteLine("RECONFIGURE yes"));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(std::initializer_list<const char*>{
        "STATE StoringShow", "STATE ApplicationRestarting", "STATE ApplicationRestarted", "STATE RecallingShow",
        "STATE DeletingShow", "STATE RecreateSurfaceDiscoveryNetObject", "STATE RecreateStageBoxDiscoveryNetObject"}));
    // The set-ups now agree: no second question.
    ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
    EXPECT_LT(WaitForExactLine(*mEditor, "STATE RequestingPermissionToReconfigure", 0, mLine), 0)
        << Transcript(*mEditor);
    EXPECT_TRUE(mEditor->Lines().filter(QStringLiteral("REASON ")).isEmpty()) << Transcript(*mEditor);
    EXPECT_TRUE(mEditor->StandardError().indexOf("refused: not one the editor offers") < 0
                && mEditor->Lines().filter(QStringLiteral("refused: not one the editor offers")).isEmpty())
        << Transcript(*mEditor);

    // The offline show's level, carried across the restart, is pushed to the live rack.
    EXPECT_GE(WaitForExactLine(*mUnit, "VALUE Input Mixer Probe 0x1000 4660", kStepTimeoutMs, 0), 0)
        << Transcript(*mUnit) << Transcript(*mEditor);
    // The commands are read by the first pass only: the fixture ends the restarted editor.
}

} // namespace editor_program_across_units
