#include "tests/QRVEditor/RemoteConnection/EditorProgramAcrossUnits.h"

#include <initializer_list>

// The editor program, its launcher's passes and the connection services over them, connecting
// to a live unit in another process whose set-up equals the editor's offline one.
namespace editor_program_across_units {

// A level moved on the unit's rack reaches the editor's own input mixer, and one moved on the
// editor reaches the rack's.
class EditorProgramAcrossUnits : public EditorAcrossUnitsFixture
{
protected:
    void ExpectTheInputLevelBothWays()
    {
        ASSERT_TRUE(mUnit->WriteLine("SET 0x1234"));
        EXPECT_GE(WaitForExactLine(*mEditor, "VALUE Input Mixer Probe 0x1000 4660", kStepTimeoutMs, mLine), 0)
            << Transcript(*mEditor) << Transcript(*mUnit);
        ASSERT_TRUE(mEditor->WriteLine("SET 0x2345"));
        EXPECT_GE(WaitForExactLine(*mUnit, "VALUE Input Mixer Probe 0x1000 9029", kStepTimeoutMs, 0), 0)
            << Transcript(*mUnit) << Transcript(*mEditor);
    }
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
    const int cleanup = WaitForExactLine(*mEditor, "STATE Cleanup", 45000, mLine);
    ASSERT_GE(cleanup, 0) << Transcript(*mEditor);
    EXPECT_GE(WaitForExactLine(*mEditor, "STATE Unconnected", kStepTimeoutMs, cleanup), 0)
        << Transcript(*mEditor);
    QuitEditor();
}

// A console's surface beside its rack, reached at the surface's address: the editor finds the
// surface, through it its rack, logs in, synchronises and links both. Home then shows the live
// link and power lines of both units.
TEST_F(EditorProgramAcrossUnits, ConnectsToALiveSurfaceAndItsRackThroughToTheirLinks)
{
    SKIP_OR_FAIL_WITHOUT_NETWORK_NAMESPACES();
    ASSERT_NO_FATAL_FAILURE(Start({"--surface-and-rack", "Stage Desk"}, "2"));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(std::initializer_list<const char*>{"STATE ConnnectToUnknown",
                                                                            "STATE SurfaceAndStageBoxOk"}));
    ASSERT_NO_FATAL_FAILURE(ExpectStates(kLoginToLinks));
    for (const char* node : {"Korvo", "Surface"}) {
        EXPECT_GE(WaitForMatchingLine(*mEditor,
                                      QStringLiteral("HOME %1: Audio Sync Lock=\\d, Velox=\\d/\\d, Power=\\d/\\d").arg(node),
                                      kStepTimeoutMs, mLine),
                  0)
            << node << Transcript(*mEditor);
    }
    ExpectTheInputLevelBothWays();
    QuitEditor();
}

} // namespace editor_program_across_units
