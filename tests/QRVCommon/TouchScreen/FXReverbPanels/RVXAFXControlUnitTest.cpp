#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QRVCommon/TouchScreen/FXReverbPanels/FXReverbPanelFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class RVXAFXControlUnitTest : public FXReverbPanelTest
{
protected:
    std::unique_ptr<cRVXAFXControlUnit> Build(eIFXDSPProgType program)
    {
        LoadProgram(program);
        auto panel = std::make_unique<cRVXAFXControlUnit>("FXForm", mScreenForm.get(), &Unit());
        SettleAll();
        return panel;
    }
    // The paged controls a person sees, by parameter index.
    static std::vector<int> ShownPaged(const cRVXAFXControlUnit& panel)
    {
        std::vector<int> shown;
        for (int i = cRVXAFXControlUnit::kNumberOfFixedControls; i < cRVXAFXControlUnit::kNumberOfParameters; ++i)
            if (!panel.GetParameterWidget(i)->isHidden()) {
                EXPECT_FALSE(panel.GetParameterCaption(i)->isHidden()) << i;
                shown.push_back(i);
            }
        return shown;
    }
    static int ShownPlaceholders(const cRVXAFXControlUnit& panel)
    {
        int shown = 0;
        for (int s = 0; s < cRVXAFXControlUnit::kControlsPerPage; ++s)
            shown += panel.GetPlaceholder(s)->isHidden() ? 0 : 1;
        return shown;
    }
};

TEST_F(RVXAFXControlUnitTest, ANewPanelIsInNormalModeWithItsSixFixedControls)
{
    const auto panel = Build(IFX_PROG_HALL);
    EXPECT_FALSE(panel->IsExpert());
    EXPECT_EQ(panel->GetPageIndex(), 0);
    EXPECT_EQ(ShownPlaceholders(*panel), 4);
    EXPECT_TRUE(ShownPaged(*panel).empty());
    EXPECT_TRUE(panel->GetPageNameLabel()->isHidden());
    EXPECT_TRUE(panel->GetPageNameSpacer()->isHidden());
    EXPECT_FALSE(panel->GetPageSwitch()->isEnabled());
    for (int s = 0; s < cRVXAFXControlUnit::kControlsPerPage; ++s) {
        EXPECT_FALSE(panel->GetPlaceholder(s)->isEnabled());
        EXPECT_EQ(panel->GetPlaceholder(s)->objectName(), QStringLiteral("DisabledWidget%1").arg(s));
    }
    EXPECT_EQ(panel->GetProgramNameLabel()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_HALL) + " :");
    EXPECT_EQ(panel->mHelpTag, QStringLiteral("FXRVXA"));
    EXPECT_EQ(panel->GetParameterCaption(0)->GetText(), QStringLiteral("LF Cut"));
    EXPECT_EQ(panel->GetParameterCaption(3)->GetText(), QStringLiteral("Decay Time"));
    // At factor 1 the places are the base panel's.
    EXPECT_EQ(panel->size(), QSize(790, 272));
    EXPECT_EQ(panel->GetParameterWidget(0)->geometry(), QRect(33, 177, 92, 62));
    EXPECT_EQ(panel->GetParameterWidget(5)->geometry(), QRect(331 + 3 * 115, 16, 92, 62));
    EXPECT_EQ(panel->GetParameterCaption(5)->geometry(), QRect(328 + 3 * 115, 77, 98, 17));
    EXPECT_EQ(panel->GetParameterWidget(6 + 7)->geometry(), QRect(331 + 3 * 115, 178, 92, 62));
    EXPECT_EQ(panel->GetPageSwitch()->geometry(), QRect(679, 116, 86, 45));
}

TEST_F(RVXAFXControlUnitTest, PagesCycleInExpertModeShowingTheirOwnControlsOnly)
{
    const auto panel = Build(IFX_PROG_CLASSIC);
    panel->GetExpertSwitch()->SetState(1);
    ASSERT_TRUE(panel->IsExpert());
    EXPECT_TRUE(panel->GetPageSwitch()->isEnabled());
    EXPECT_FALSE(panel->GetPageNameLabel()->isHidden());
    EXPECT_EQ(ShownPlaceholders(*panel), 0);

    const struct
    {
        const char* mName;
        std::vector<int> mShown;
    } pages[] = {
        {"Reflections", {6, 7, 8, 9}},    {"Echoes", {10, 11, 12, 13}},         {"Decay Texture", {14, 15, 16, 17}},
        {"Decay Spectrum", {18, 19, 20, 21}}, {"Reflection/Decay Level", {22, 23}}, {"Reflections", {6, 7, 8, 9}},
    };
    for (size_t press = 0; press < std::size(pages); ++press) {
        if (press > 0)
            panel->PagePressed();
        EXPECT_EQ(panel->GetPageNameLabel()->GetText(), QString::fromLatin1(pages[press].mName)) << press;
        EXPECT_EQ(ShownPaged(*panel), pages[press].mShown) << press;
    }

    panel->GetExpertSwitch()->SetState(0);
    EXPECT_TRUE(ShownPaged(*panel).empty());
    EXPECT_EQ(ShownPlaceholders(*panel), 4);
    EXPECT_FALSE(panel->GetPageSwitch()->isEnabled());
}

TEST_F(RVXAFXControlUnitTest, TheDecayDelayReverbNamesItsFirstPageAfterIt)
{
    const auto panel = Build(IFX_PROG_EMT);
    panel->ExpertStateChanged(1);
    EXPECT_EQ(panel->GetPageNameLabel()->GetText(), QStringLiteral("Decay Delay"));
    panel->PagePressed();
    EXPECT_EQ(panel->GetPageNameLabel()->GetText(), QStringLiteral("Echoes"));
}

TEST_F(RVXAFXControlUnitTest, AnotherReverbProgramKeepsPageAndModeAndRenamesTheProgram)
{
    const auto panel = Build(IFX_PROG_CLASSIC);
    panel->ExpertStateChanged(1);
    panel->PagePressed();
    panel->PagePressed();
    LoadProgram(IFX_PROG_HALL);
    panel->ResetControlUnit();
    EXPECT_TRUE(panel->IsExpert());
    EXPECT_EQ(panel->GetPageIndex(), 2);
    EXPECT_EQ(panel->GetProgramNameLabel()->GetText(), cFXGUIIdentity::GetNameAsQString(IFX_PROG_HALL) + " :");

    // Hall has all 24 slots: parameter 8 (page 0, place 2) is enabled beside its neighbour.
    panel->PagePressed();
    panel->PagePressed();
    panel->PagePressed();
    ASSERT_EQ(panel->GetPageIndex(), 0);
    EXPECT_TRUE(panel->GetParameterWidget(8)->isEnabled());
    EXPECT_FALSE(panel->GetParameterWidget(8)->isHidden());
    EXPECT_FALSE(panel->GetParameterCaption(8)->isHidden());
    EXPECT_TRUE(panel->GetParameterWidget(9)->isEnabled());

    // EMT, like Classic, has parameters 6 and 7: the reset keeps them enabled both ways.
    LoadProgram(IFX_PROG_EMT);
    panel->ResetControlUnit();
    EXPECT_TRUE(panel->GetParameterWidget(6)->isEnabled());
    LoadProgram(IFX_PROG_CLASSIC);
    panel->ResetControlUnit();
    EXPECT_TRUE(panel->GetParameterWidget(6)->isEnabled());
}

TEST_F(RVXAFXControlUnitTest, EveryPageModeAndResetLetsAllPagedControlsGo)
{
    const auto panel = Build(IFX_PROG_ROOM);
    std::vector<sReleaseCount> counts(cRVXAFXControlUnit::kNumberOfPagedControls);
    for (int k = 0; k < cRVXAFXControlUnit::kNumberOfPagedControls; ++k)
        CountReleases(panel->GetParameterWidget(cRVXAFXControlUnit::kNumberOfFixedControls + k), counts[size_t(k)]);
    sReleaseCount fixed;
    CountReleases(panel->GetParameterWidget(0), fixed);

    panel->ExpertStateChanged(1);
    panel->PagePressed();
    panel->ResetControlUnit();
    panel->ExpertStateChanged(0);
    for (int k = 0; k < cRVXAFXControlUnit::kNumberOfPagedControls; ++k)
        EXPECT_EQ(counts[size_t(k)].mCount, 4) << "paged control " << k;
    EXPECT_EQ(fixed.mCount, 0) << "the fixed controls stay with the surface";
}

TEST_F(RVXAFXControlUnitTest, ControlsReachTheRackAndFollowIt)
{
    const auto panel = Build(IFX_PROG_HALL);
    const UWORD startDecay = ParameterOnRack(3);
    const UWORD startDepth = ParameterOnRack(16);
    Turn(panel->GetParameterDriver(3), 0x8000);
    EXPECT_EQ(ParameterOnRack(3), 0x8000);
    SetParameterOnRack(16, 0x8050);
    EXPECT_EQ(panel->GetParameterDriver(16)->GetValueInterpreter()->GetCurrentValue(), 0x8050);
    EXPECT_EQ(panel->GetParameterWidget(3)->objectName(), QStringLiteral("Pr FXForm RVX 1 ParamControl 4"));
    Turn(panel->GetParameterDriver(3), startDecay);
    SetParameterOnRack(16, startDepth);
}

} // namespace
