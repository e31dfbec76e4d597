#include "DriverTestSystem.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

const UWORD kTens[] = {10, 20, 30};
const QString kTensTexts[] = {"Ten", "Twenty", "Thirty"};
const sRepresentedData kTensTable = {kTens, kTensTexts, 3};

const UWORD kMixes[] = {1, 2, 3, 4};
const QString kMixesTexts[] = {"Aux 1", "Aux 2", "Aux 3", "Aux 4"};
const sRepresentedData kMixesTable = {kMixes, kMixesTexts, 4};
const QString kGroupsTexts[] = {"Group 1", "Group 2", "Group 3", "Group 4"};
const UWORD kGroups[] = {11, 12, 13, 14};
const sRepresentedData kGroupsTable = {kGroups, kGroupsTexts, 4};

class DataRepresenterTest : public ::testing::Test
{
protected:
    std::unique_ptr<cUserControlDataRepresenter> Make(const sRepresentedData* table,
                                                      cUserControl::eContinuousControllerType type, bool offsetScale)
    {
        return std::make_unique<cUserControlDataRepresenter>(&mControl, "Un Chosen Entry", table, nullptr, type,
                                                             offsetScale, &mDisplay);
    }
    // The index once the posted value has reached the control and come back to the interpreter.
    bool WaitForIndex(const cUserControlDataRepresenter& representer, int index)
    {
        return cDriverTestSystem::WaitUntil([&] { return representer.GetIndex() == index; });
    }

    cDriverTestSystem mSystem;
    // The text displays' fonts, for as long as the test's displays live.
    cUILooks mLooks{cUILooks::sOptions()};
    cTestUserControl mControl;
    cTextDisplay mDisplay;
};

TEST_F(DataRepresenterTest, ADeltaControlStepsOverTheEntries)
{
    auto representer = Make(&kTensTable, cUserControl::DELTA, false);
    EXPECT_EQ(representer->GetMin(), 0);
    EXPECT_EQ(representer->GetMax(), 2);
    EXPECT_TRUE(representer->DoesRangeMatch(0, 2));
    EXPECT_EQ(mDisplay.GetText(), "Ten");

    cGuiSignalLog selected(representer.get(), &cUserControlDataRepresenter::SelectedDataChanged);
    representer->SetSelectedData(20);
    ASSERT_TRUE(WaitForIndex(*representer, 1));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return std::get<0>(selected.Last()) == 20; }));
    EXPECT_EQ(mDisplay.GetText(), "Twenty");
    EXPECT_EQ(representer->GetValue(20), 1);

    // 25 is no entry: the first is chosen.
    representer->SetSelectedData(25);
    ASSERT_TRUE(WaitForIndex(*representer, 0));
    EXPECT_EQ(representer->GetSelectedData(), 10);
    EXPECT_EQ(mDisplay.GetText(), "Ten");
}

TEST_F(DataRepresenterTest, ALinearControlMapsItsTravelOntoTheEntries)
{
    const struct
    {
        bool mOffsetScale;
        UWORD mMin;
        UWORD mMax;
        UWORD mValue;
        int mIndex;
    } cases[] = {
        {true, 32768, 32816, 32800, 2},
        {false, 0, 896, 640, 2},
        {false, 0, 896, 896, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mValue);
        auto representer = Make(&kMixesTable, cUserControl::LINEAR, c.mOffsetScale);
        EXPECT_EQ(representer->GetMin(), c.mMin);
        EXPECT_EQ(representer->GetMax(), c.mMax);
        representer->SetRangeAndValue(c.mMin, c.mMax, c.mValue);
        ASSERT_TRUE(WaitForIndex(*representer, c.mIndex));
        EXPECT_EQ(representer->GetSelectedData(), kMixes[c.mIndex]);
    }

    // A new table alone starts at its first entry, within the new range.
    auto representer = Make(&kMixesTable, cUserControl::LINEAR, true);
    representer->SetRangeAndValue(32768, 32816, 32816);
    ASSERT_TRUE(WaitForIndex(*representer, 3));
    representer->SetDataSet(&kGroupsTable);
    ASSERT_TRUE(WaitForIndex(*representer, 0));
    EXPECT_EQ(representer->GetValueInterpreter()->GetCurrentValue(), 32768);
    EXPECT_EQ(mDisplay.GetText(), "Group 1");
}

TEST_F(DataRepresenterTest, ANewTableOfTheSameSizeKeepsTheEntryAndAnotherSizeIsRefused)
{
    auto representer = Make(&kMixesTable, cUserControl::DELTA, false);
    representer->SetSelectedData(3);
    ASSERT_TRUE(WaitForIndex(*representer, 2));

    cGuiSignalLog selected(representer.get(), &cUserControlDataRepresenter::SelectedDataChanged);
    representer->SetDataSetSameIndex(&kGroupsTable);
    ASSERT_EQ(selected.Count(), 1);
    EXPECT_EQ(std::get<0>(selected.Last()), 13);
    EXPECT_EQ(mDisplay.GetText(), "Group 3");

    representer->SetDataSetSameIndex(&kTensTable);
    EXPECT_EQ(mSystem.Log().CountErrors("SetDataSetSameIndex but data size is differnt: 4 !=  3"), 1);
    EXPECT_EQ(representer->GetSelectedData(), 13) << "the table is kept";
}

TEST_F(DataRepresenterTest, EntriesOutsideTheSetRangeAreNotWithinBounds)
{
    auto representer = Make(&kMixesTable, cUserControl::DELTA, false);
    representer->SetMinMaxDataAndValue(2, 3, 4);
    EXPECT_TRUE(representer->DoesRangeMatch(1, 2));
    ASSERT_TRUE(WaitForIndex(*representer, 2)) << "the chosen entry is kept within the range";
    EXPECT_TRUE(representer->IsDataRepresentedWithinBounds(2));
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(1));
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(4));
    EXPECT_FALSE(representer->IsDataRepresentedWithinBounds(99));

    representer->SetDataSetNoEmit(&kGroupsTable, 14);
    ASSERT_TRUE(WaitForIndex(*representer, 3));
    EXPECT_EQ(mDisplay.GetText(), "Group 4");
}

TEST_F(DataRepresenterTest, AMinimumAboveTheRangeClosesTheRangeOnItInsteadOfInvertingIt)
{
    auto representer = Make(&kMixesTable, cUserControl::DELTA, false);
    representer->SetMinMaxDataAndValue(1, 2, 2);
    ASSERT_TRUE(WaitForIndex(*representer, 1));
    representer->SetMinimumDataAndValue(4);
    EXPECT_TRUE(representer->DoesRangeMatch(3, 3));
    ASSERT_TRUE(WaitForIndex(*representer, 3));
    EXPECT_EQ(mDisplay.GetText(), "Aux 4");
    representer->SetSelectedData(1);
    mSystem.WaitTicks(2);
    EXPECT_EQ(representer->GetIndex(), 3) << "a choice below the range is held at its lower end";
    EXPECT_EQ(mSystem.Log().CountErrors("is lower than ControllerRangeLower"), 0);
}

TEST_F(DataRepresenterTest, ANonLinearRepresenterHasNoEntryToChoose)
{
    auto representer = Make(&kTensTable, cUserControl::NON_LINEAR, false);
    mSystem.Log().Clear();
    EXPECT_EQ(representer->GetIndex(), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("GetIndex incorectly called for a NON_LINEAR"), 1);
}

} // namespace
