#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionPopup.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "tests/TouchScreen/Forms/Processing/SelectorFormTest.h"
#include "tests/TouchScreen/Forms/Processing/ValueInsideBox.h"

#include <QFontMetrics>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kHPFFrequency = 0x1003;
constexpr UWORD kHPFBypass = 0x1004;
constexpr UWORD kHPFType = 0x1005;
constexpr UWORD kLPFFrequency = 0x1006;

// The Filter tab as the processing screen makes it, on input 1, on the suite's system: input 1's
// filter values the boxes, the graph and the list change are kept for the next case.
class FiltersFormTest : public cSelectorFormSuiteTest
{
protected:
    ~FiltersFormTest() override { delete mFilters; }
    void SetUp() override
    {
        SelectChannel(CST_INPUT, 0);
        for (UWORD parameter : {kHPFFrequency, kHPFBypass, kHPFType, kLPFFrequency})
            KeepRackParameter(kSelector, parameter);
        mFilters = new cFiltersForm(cControlData(mRotaryRecord), mForm);
        mForm->AddChildForm(mFilters);
        mFilters->show();
        Settle();
    }
    cUserControlDriverWrapper* HPFDriver() const
    {
        return mFilters->GetHPFFrequency()->findChild<cUserControlDriverWrapper*>();
    }

    cFiltersForm* mFilters = nullptr;
};

TEST_F(FiltersFormTest, TheHPFBoxAndTheHPFBandBothMoveTheSelectorsFrequency)
{
    EXPECT_EQ(mFilters->objectName(), QStringLiteral("FiltersForm"));
    const cBindingTable* table = mFilters->GetBindings();
    for (int row = 0; row < table->GetRowCount(); ++row)
        EXPECT_TRUE(table->IsRowBound(row)) << "row " << row;
    cUserControlDriverWrapper* driver = HPFDriver();
    ASSERT_NE(driver, nullptr);
    cParametricWidget* graph = mFilters->GetGraph();

    // Typed in the box.
    driver->PostContinuousControllerValue(20000);
    Settle();
    EXPECT_EQ(SelectorWord(kHPFFrequency), 20000);
    EXPECT_EQ(graph->GetHPFGraphFreq(), 20000) << "the band follows the box";

    // Dragged on the graph, to the right of the handle.
    const QPoint handle = graph->HPFBand()->HandlePosition();
    graph->BeginGesture(handle);
    ASSERT_EQ(graph->Selection(), cParametricWidget::kSelectHPF);
    graph->UpdateGesture(handle + QPoint(40, 0));
    const UWORD dragged = graph->GetHPFGraphFreq();
    ASSERT_GT(dragged, 20000);
    Settle();
    EXPECT_EQ(SelectorWord(kHPFFrequency), dragged);
    EXPECT_EQ(driver->GetValueInterpreter()->GetCurrentValue(), dragged) << "the box follows the band";
    SavePicture(&mDialog, "filter-tab-input-1");
}

TEST_F(FiltersFormTest, EachFrequencyBoxShowsItsWidestValuesInside)
{
    const struct
    {
        cValueWidget* mBox;
        UWORD mValues[3];
    } boxes[] = {
        // 20 Hz, about 1 kHz and 2 kHz.
        {mFilters->GetHPFFrequency(), {10699, 36000, 41314}},
        // 20 Hz, about 10 kHz and 20 kHz.
        {mFilters->GetLPFFrequency(), {10699, 52000, 56622}},
    };
    for (const auto& box : boxes) {
        cUserControlDriverWrapper* driver = box.mBox->findChild<cUserControlDriverWrapper*>();
        ASSERT_NE(driver, nullptr);
        for (UWORD value : box.mValues) {
            driver->PostContinuousControllerValue(value);
            Settle();
            EXPECT_TRUE(ValueShowsInsideItsBox(box.mBox)) << box.mBox->objectName().toStdString() << " at " << value;
        }
    }
}

TEST_F(FiltersFormTest, TheSlopeListAndTheSelectorAgreeOnTheHPFType)
{
    cListSelectionWidget* slope = mFilters->GetSlopeList();
    slope->SetCurrentIndex(2);
    Settle();
    EXPECT_EQ(SelectorByte(kHPFType), 2) << "24dB Butterworth";
    EXPECT_EQ(mFilters->GetGraph()->GetHPFType(), 2);

    RackSetsByte(kHPFType, 3);
    EXPECT_EQ(slope->CurrentIndex(), 3);
    EXPECT_EQ(mFilters->GetGraph()->GetHPFType(), 3);
    // The open list's help is the slope selection's, its rows in the touch screen's list fonts.
    EXPECT_EQ(slope->GetPopup()->mHelpTag, QStringLiteral("HPFTypeSelect"));
    const sListboxFontStyles* rows = cTouchScreenFontManager::GetListboxStyles();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(slope->GetListbox()->NormalFontStyle(), rows->Normal);
    EXPECT_EQ(slope->GetListbox()->SelectedFontStyle(), rows->Selected);

    // Every slope shows on one line inside the list's text area.
    const cTextDisplay* shown = slope->GetTextDisplay();
    ASSERT_NE(shown->FontStyle().mFont, nullptr);
    const QFontMetrics metrics(shown->FontStyle().mFont->mFont);
    const int room = shown->width() - 2 * shown->Margin();
    for (int index = 0; index < slope->Count(); ++index) {
        slope->SetCurrentIndex(index);
        Settle();
        EXPECT_LE(metrics.horizontalAdvance(shown->GetText()), room) << shown->GetText().toStdString();
        EXPECT_LE(metrics.height(), shown->height());
    }
}

TEST_F(FiltersFormTest, TheBypassedHPFReadsOutUnlit)
{
    RackSetsByte(kHPFBypass, 1);
    EXPECT_EQ(mFilters->GetHPFInSwitch()->GetLabelText(), QStringLiteral("Out"));
    EXPECT_EQ(mFilters->GetHPFInSwitch()->DisplayedState(), 0);
    RackSetsByte(kHPFBypass, 0);
    EXPECT_EQ(mFilters->GetHPFInSwitch()->GetLabelText(), QStringLiteral("In"));
}

// The surface's request for a filter on the rotary reaches the box only while the tab shows.
TEST_F(FiltersFormTest, TheRotaryRequestNeedsTheTabShown)
{
    QSignalSpy lpf(mFilters->GetLPFFrequency(), &cUserControl::ConnectionRequested);
    QSignalSpy hpf(mFilters->GetHPFFrequency(), &cUserControl::ConnectionRequested);
    cExternalControllerManagerBase* rotary = Rotary();
    mFilters->TryToTFTConnectFilter(true);
    EXPECT_EQ(lpf.count(), 1);
    EXPECT_EQ(hpf.count(), 0);
    EXPECT_EQ(rotary->ConnectedWidget(), mFilters->GetLPFFrequency());
    mFilters->TryToTFTConnectFilter(false);
    EXPECT_EQ(hpf.count(), 1);
    EXPECT_EQ(rotary->ConnectedWidget(), mFilters->GetHPFFrequency());
    EXPECT_EQ(mFilters->LastFilterConnected(), 0);

    mFilters->hide();
    mFilters->TryToTFTConnectFilter(true);
    EXPECT_EQ(lpf.count(), 1) << "hidden: nothing";
    EXPECT_EQ(mFilters->LastFilterConnected(), 0);

    // A band touched on the graph asks for its box; a box on the rotary selects its band.
    mFilters->show();
    Q_EMIT mFilters->GetGraph()->LPFBandSelected();
    EXPECT_EQ(lpf.count(), 2);
    Q_EMIT mFilters->GetHPFFrequency()->ConnectionChanged(true);
    EXPECT_EQ(mFilters->GetGraph()->Selection(), cParametricWidget::kSelectHPF);
}

TEST_F(FiltersFormTest, WithoutTheEQPermissionTheFormIsBlocked)
{
    EXPECT_EQ(int(mFilters->GetPermissionBlock()->GetPermission()), 12);
    EXPECT_FALSE(mFilters->GetPermissionBlock()->IsBlocking());
    TakePermission(12);
    EXPECT_TRUE(mFilters->GetPermissionBlock()->IsBlocking());
}

} // namespace
