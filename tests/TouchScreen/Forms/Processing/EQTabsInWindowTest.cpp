#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FiltersForm.h"
#include "TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/TouchScreen/Forms/Processing/ProcessingWindowSteps.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kSelectorLFGain = 0x1032;
constexpr UWORD kSelectorGEQBand = 0x106E;

// The EQ and filter tabs as the screen's user reaches them: the window the program builds, the
// processing screen key, a touch on the tab. The window is the suite's; every case leaves no
// channel selected.
class EQTabsInWindowTest : public cProcessingWindowSteps<cOfflineShellSuiteTest>
{
protected:
    static void SetUpTestSuite()
    {
        cProjectUIUtility::Init();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    ~EQTabsInWindowTest() override
    {
        Select(nullptr);
        SettleShell();
    }

    // A value set on the rack's selector of this surface, as an edit on the rack makes it.
    void RackSets(UWORD parameter, UWORD value)
    {
        const cNetObject* selector = RackObject("Control Surface Channel Selector 01");
        ASSERT_NE(selector, nullptr);
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = selector->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        message.SetDataBufferUBYTE(UBYTE(value >> 8), 0);
        message.SetDataBufferUBYTE(UBYTE(value), 1);
        SyscallSendMessage(message);
        SettleShell();
    }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter("Control Surface Channel Selector Lite", parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
};

TEST_F(EQTabsInWindowTest, ThePEQTabOfInputOneEditsItsEQThroughTheSelector)
{
    cProcessingForm* processing = OpenOn(CST_INPUT, 0);
    ASSERT_NE(processing, nullptr);
    auto* peq = TouchTab<cParametricForm>(processing, cProcessingForm::TAB_PEQ, cProcessingForm::FORM_PEQ);
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->objectName(), QStringLiteral("ChannelParametricForm"));
    EXPECT_TRUE(peq->isVisible());
    EXPECT_EQ(peq->mHelpSubTag, QStringLiteral("PEQInput"));

    cUserControlDriverWrapper* gain =
        peq->GetBand(cParametricForm::BAND_LF).mGain->findChild<cUserControlDriverWrapper*>();
    ASSERT_NE(gain, nullptr);
    gain->PostContinuousControllerValue(GainToUWORD(6 * 256));
    SettleShell();
    EXPECT_EQ(SelectorWord(kSelectorLFGain), GainToUWORD(6 * 256));
    EXPECT_EQ(peq->GetGraph()->GetGraphGain(0), 6 * 256);
    const auto* rackEQ = dynamic_cast<const cParametricEQ*>(RackObject("Parametric EQ, Input Channel 01"));
    ASSERT_NE(rackEQ, nullptr);
    EXPECT_EQ(rackEQ->GetBand(0).mGain, 6 * 256) << "the edit reaches the rack's EQ of input 1";

    // A change on the rack comes back to the box and the graph.
    RackSets(kSelectorLFGain, GainToUWORD(-9 * 256));
    EXPECT_EQ(gain->GetValueInterpreter()->GetCurrentValue(), GainToUWORD(-9 * 256));
    EXPECT_EQ(peq->GetGraph()->GetGraphGain(0), -9 * 256);
    EXPECT_EQ(rackEQ->GetBand(0).mGain, -9 * 256);
    const QImage window = Window().grab().toImage();
    EXPECT_EQ(window.size(), QSize(1024, 768));
    SavePicture(&Window(), "window-peq-tab-input-1");
    RackSets(kSelectorLFGain, GainToUWORD(0));
}

TEST_F(EQTabsInWindowTest, TheFXReturnsPEQTabIsItsOwnForm)
{
    cProcessingForm* processing = OpenOn(CST_FX_RETURN, 0);
    ASSERT_NE(processing, nullptr);
    auto* peq = TouchTab<cParametricForm>(processing, cProcessingForm::TAB_FX_RETURN_PEQ,
                                          cProcessingForm::FORM_FX_RETURN_PEQ);
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->objectName(), QStringLiteral("FXParametricForm"));
    EXPECT_EQ(peq->GetSetupMenu(), nullptr);
    EXPECT_TRUE(peq->isVisible());
    SavePicture(&Window(), "window-peq-tab-fx-return");
}

TEST_F(EQTabsInWindowTest, TheGEQTabOfGroupOneSetsItsFifthBand)
{
    cProcessingForm* processing = OpenOn(CST_MONO_GROUP, 0);
    ASSERT_NE(processing, nullptr);
    auto* geq = TouchTab<cGraphicEQForm>(processing, cProcessingForm::TAB_GEQ, cProcessingForm::FORM_GEQ);
    ASSERT_NE(geq, nullptr);
    EXPECT_TRUE(geq->isVisible());
    EXPECT_EQ(geq->GetChannel(), Channel(CST_MONO_GROUP, 0));
    {
        cMessagesPollLocker lock;
        geq->GetFaderBlock()->Fader(4)->SetCurrentPos(float(0x8600 - 0x7400) / float(0x8C00 - 0x7400));
    }
    SettleShell();
    EXPECT_EQ(SelectorWord(UWORD(kSelectorGEQBand + 4)), 0x8600);
    SavePicture(&Window(), "window-geq-tab-group-1");
}

// The surface's filter request reaches the Filter tab through the window while the tab shows.
TEST_F(EQTabsInWindowTest, TheFilterRequestReachesTheFilterTabThroughTheWindow)
{
    cProcessingForm* processing = OpenOn(CST_INPUT, 0);
    ASSERT_NE(processing, nullptr);
    auto* filters = TouchTab<cFiltersForm>(processing, cProcessingForm::TAB_FILTER, cProcessingForm::FORM_FILTERS);
    ASSERT_NE(filters, nullptr);
    EXPECT_TRUE(filters->isVisible());
    Window().TryToTFTConnectFilter(true);
    SettleShell();
    EXPECT_EQ(filters->LastFilterConnected(), 1);
    SavePicture(&Window(), "window-filter-tab-input-1");

    // Another screen shown: the request is dropped before the form.
    PressScreenKey(TFT_STATE_SCENES);
    SettleShell();
    Window().TryToTFTConnectFilter(false);
    SettleShell();
    EXPECT_EQ(filters->LastFilterConnected(), 1);
}

} // namespace
