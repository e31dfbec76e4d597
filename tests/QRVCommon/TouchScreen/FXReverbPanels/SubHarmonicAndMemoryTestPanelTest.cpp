#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "tests/QRVCommon/TouchScreen/FXReverbPanels/FXReverbPanelFixture.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using SubHarmonicFXControlUnitTest = FXReverbPanelTest;
using SDRAMTestFXControlUnitTest = FXReverbPanelTest;

// The lit steps of a stepped meter after a level, as the meter driver hands it over, counted
// against the bar at the top of the meter's range.
int LitSteps(cMeterWidget* meter, int steps, SWORD level)
{
    meter->NewMeterValueLog(0, 0);
    const int full = meter->BasicMeter()->LevelInPixels();
    meter->NewMeterValueLog(level, level);
    const int lit = meter->BasicMeter()->LevelInPixels();
    return full > 0 ? int(std::lround(double(lit) * steps / full)) : -1;
}

TEST_F(SubHarmonicFXControlUnitTest, NamesItsDriversAfterTheScreenAndUnit)
{
    LoadProgram(IFX_PROG_SUB_HARMONIC_SYNTH, 1);
    cSubHarmonicFXControlUnit panel("FXForm", mScreenForm.get(), &Unit(1));
    SettleAll();
    EXPECT_EQ(panel.mHelpTag, QStringLiteral("FXSubHarmonic"));
    EXPECT_EQ(panel.GetRotary(3)->objectName(), QStringLiteral("Pr FXForm Sub Harmonic Synth 2 ParamControl 4"));
    EXPECT_EQ(panel.GetMeter(0)->objectName(),
              QStringLiteral("Pr FXForm Sub Harmonic Synth 2 Left Tap Meter"));
    EXPECT_EQ(panel.GetMeter(1)->objectName(),
              QStringLiteral("Pr FXForm Sub Harmonic Synth 2 Right Tap Meter"));
    EXPECT_EQ(panel.GetRotary(0)->geometry(), QRect(208, 46, 67, 68));
    EXPECT_EQ(panel.GetMeter(1)->geometry(), QRect(613, 73, 12, 70));
    EXPECT_EQ(panel.GetModeSwitch()->geometry(), QRect(220, 157, 44, 69));
}

TEST_F(SubHarmonicFXControlUnitTest, BandMetersLightOneLEDPerSixDecibels)
{
    LoadProgram(IFX_PROG_SUB_HARMONIC_SYNTH);
    cSubHarmonicFXControlUnit panel("FXForm", mScreenForm.get(), &Unit());
    panel.show();
    SettleAll();
    const struct
    {
        SWORD mLevel;
        int mLit;
    } cases[] = {{-1562, 8}, {-1536, 9}, {0, 9}, {-13824, 1}, {-13825, 0}, {-32768, 0}, {-7680, 5}};
    for (int meter = 0; meter < cSubHarmonicFXControlUnit::kNumberOfMeters; ++meter)
        for (const auto& entry : cases)
            EXPECT_EQ(LitSteps(panel.GetMeter(meter), 9, entry.mLevel), entry.mLit) << meter << " " << entry.mLevel;
}

TEST_F(SubHarmonicFXControlUnitTest, TheModeSwitchWritesOneStepPerStateAndRotariesReachTheRack)
{
    LoadProgram(IFX_PROG_SUB_HARMONIC_SYNTH);
    cSubHarmonicFXControlUnit panel("FXForm", mScreenForm.get(), &Unit());
    SettleAll();
    const UWORD startMode = ParameterOnRack(4);
    const UWORD startInput = ParameterOnRack(0);
    panel.GetModeSwitch()->SetState(1);
    SettleAll();
    EXPECT_EQ(ParameterOnRack(4), 32784);
    panel.GetModeSwitch()->SetState(0);
    SettleAll();
    EXPECT_EQ(ParameterOnRack(4), 32768);
    // The LF input runs over its parameter's range only.
    EXPECT_EQ(panel.GetRotaryDriver(0)->GetControllerRangeLower(), 32672);
    EXPECT_EQ(panel.GetRotaryDriver(0)->GetControllerRangeUpper(), 32960);
    Turn(panel.GetRotaryDriver(0), 32960);
    EXPECT_EQ(ParameterOnRack(0), 32960);
    SetParameterOnRack(0, startInput);
    SetParameterOnRack(4, startMode);
}

template <class tPanel>
std::unique_ptr<cFXControlUnitBase> MakeTestPanel(cFormBase* form, cFXUnit* unit)
{
    return std::make_unique<tPanel>("FXForm", form, unit);
}

TEST_F(SDRAMTestFXControlUnitTest, EachVersionShowsStateAndResultFromThreeOutputs)
{
    const struct
    {
        eIFXDSPProgType mProgram;
        std::unique_ptr<cFXControlUnitBase> (*mMake)(cFormBase*, cFXUnit*);
        const char* mRunningName;
    } versions[] = {
        {IFX_PROG_SDRAM_TEST, MakeTestPanel<cSDRAMTestFXControlUnit>, "FXForm SDRAM test FXUnit 4 Runing Meter"},
        {IFX_PROG_SDRAM_TEST_V2, MakeTestPanel<cSDRAMTestV2FXControlUnit>, "FXForm SDRAM test v2 FXUnit 4 Runing Meter"},
        {IFX_PROG_SDRAM_TEST_V3, MakeTestPanel<cSDRAMTestV3FXControlUnit>, "FXForm SDRAM test v3 FXUnit 4 Runing Meter"},
        {IFX_PROG_SDRAM_TEST_V4, MakeTestPanel<cSDRAMTestV4FXControlUnit>, "FXForm SDRAM test v4 FXUnit 4 Runing Meter"},
    };
    for (const auto& version : versions) {
        LoadProgram(version.mProgram, 3);
        const auto panel = version.mMake(mScreenForm.get(), &Unit(3));
        panel->show();
        SettleAll();
        auto indicator = [&panel](int which) {
            return panel->findChildren<cMeterWidget*>(QString(), Qt::FindDirectChildrenOnly).value(which);
        };
        cMeterWidget* passed = indicator(SDRAMTestIndicators::PASSED);
        cMeterWidget* failed = indicator(SDRAMTestIndicators::FAILED);
        cMeterWidget* running = indicator(SDRAMTestIndicators::RUNNING);
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->objectName(), QString::fromLatin1(version.mRunningName));
        EXPECT_EQ(passed->objectName(),
                  QString::fromLatin1(version.mRunningName).replace("Runing", "Passed"));
        EXPECT_TRUE(panel->mHelpTag.isEmpty());

        // "Running" from -6 dB up, "Finished" below; passed and failed each on their own.
        EXPECT_EQ(LitSteps(running, 1, -1536), 1);
        EXPECT_EQ(LitSteps(running, 1, -1562), 0);
        EXPECT_EQ(LitSteps(passed, 1, 0), 1);
        EXPECT_EQ(LitSteps(failed, 1, -1536), 1);
        EXPECT_EQ(LitSteps(passed, 1, -32768), 0);
    }
}

TEST_F(SDRAMTestFXControlUnitTest, IndicatorsKeepTheirPixelsAtAnyScale)
{
    const double factor = cScreenScaling::GetScalingFactor();
    for (const double scale : {1.0, 1.25, 0.8}) {
        cScreenScaling::SetScalingFactor(scale);
        LoadProgram(IFX_PROG_SDRAM_TEST_V2);
        cSDRAMTestV2FXControlUnit panel("FXForm", mScreenForm.get(), &Unit());
        EXPECT_EQ(panel.size(), QSize(int(790 * scale + 0.5), int(272 * scale + 0.5)));
        EXPECT_EQ(panel.GetIndicator(SDRAMTestIndicators::PASSED)->geometry(), QRect(190, 96, 101, 39)) << scale;
        EXPECT_EQ(panel.GetIndicator(SDRAMTestIndicators::FAILED)->geometry(), QRect(190, 135, 101, 39)) << scale;
        EXPECT_EQ(panel.GetIndicator(SDRAMTestIndicators::RUNNING)->geometry(), QRect(190, 55, 101, 39)) << scale;
    }
    cScreenScaling::SetScalingFactor(factor);
}

} // namespace
