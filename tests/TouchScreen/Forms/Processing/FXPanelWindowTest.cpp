#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorFourControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorThreeControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "StageBox/Core/FX/FXManager.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Forms/Processing/FXUnitForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The echo's front panel in the window the program builds: the first FX unit's return selected
// through the shell, the echo loaded on the rack and the processing screen's "FX Unit" tab
// touched. The case loads the empty rack again and leaves no channel selected.
class FXPanelWindowTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineShellSuiteTest::SetUpTestSuite();
        cFXGUIFontManager::Init(1.0f);
    }
    // The panels' font table points into the project's fonts, which go with the suite's system:
    // the table goes too, so that the next suite's Init makes one of its own fonts.
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cFXGUIFontManager::Cleanup();
    }
    ~FXPanelWindowTest() override
    {
        Load(IFX_PROG_EMPTY_RACK);
        Select(nullptr);
        SettleShell();
    }
    static const cFXManagerNetObject* Manager()
    {
        return dynamic_cast<const cFXManagerNetObject*>(RackObject("FX Manager 01"));
    }
    static void Send(UWORD method, const QByteArray& payload)
    {
        const cNetObject* target = RackObject("FX Manager 01");
        ASSERT_NE(target, nullptr);
        cKVNetMessage message;
        message.SetLength(UWORD(payload.size()));
        message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        SyscallSendMessage(message);
        SettleShell();
    }
    // A program recalled on the rack, every value at its lowest.
    static void Load(eIFXDSPProgType program)
    {
        QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
        record[0] = 1;
        record[2] = char(program);
        Send(cFXManagerNetObject::kStatusRecordMethod, record);
    }
    static void SetOnRack(UWORD method, UWORD value)
    {
        const char bytes[2] = {char(value >> 8), char(value & 0xFF)};
        Send(method, QByteArray(bytes, 2));
    }
    // The first FX return selected through the shell, the program loaded on the rack and the
    // processing screen's "FX Unit" tab touched: the tab's form, once it has followed the
    // program and its panel's links are made. The form puts off a panel's replacement while the
    // system builder is busy, and the builder makes a new panel's links on its own thread: a
    // number of settles alone may see neither through, and a turn before its link is lost.
    cFXUnitForm* ShowFXUnitTab(eIFXDSPProgType program)
    {
        cChannel* fxReturn = Channel(CST_FX_RETURN, 0);
        if (fxReturn == nullptr)
            return nullptr;
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            const sChannelStripKey& key = fxReturn->GetChannelStripKey();
            manager->SelectChannel(
                manager->GetSurfaceChannels()->GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber));
        }
        Select(fxReturn);
        SettleShell();
        if (Window().GetTFTState() != TFT_STATE_PROCESSING)
            PressScreenKey(TFT_STATE_PROCESSING);
        Load(program);
        auto* form = ShownForm<cProcessingForm>();
        if (form == nullptr)
            return nullptr;
        cStyledTab* tab = form->GetTabBar()->GetStyledTab(form->GetTab(cProcessingForm::TAB_FX_UNIT));
        if (tab == nullptr)
            return nullptr;
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
        auto* unitForm = dynamic_cast<cFXUnitForm*>(form->GetBlockForm(cProcessingForm::FORM_FX_UNIT));
        QElapsedTimer clock;
        clock.start();
        const auto busy = [unitForm] {
            cSystemBuilder* builder = gSystemBuilder.Load();
            return unitForm->IsWaitingForBuilder() || (builder != nullptr && builder->IsBusy());
        };
        while (unitForm != nullptr && busy() && clock.elapsed() < 5000)
            SettleShell();
        return unitForm;
    }
};

TEST_F(FXPanelWindowTest, TheFXScreenKeyShowsTheFXScreenWhoseFrontPanelFollowsTheUnitsProgram)
{
    PressScreenKey(TFT_STATE_FX);
    SettleShell();
    cFormHolder* holder = Window().GetShownHolder(FORM_POSITION_CENTRE);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->objectName(), QStringLiteral("FXFormHolder"));
    auto* form = ShownForm<cFXForm>();
    ASSERT_NE(form, nullptr) << "the FX form, not a placeholder";
    EXPECT_EQ(form->objectName(), QStringLiteral("FXForm"));
    EXPECT_EQ(form->size(), QSize(790, 272 + 326));
    EXPECT_EQ(form->SelectedUnit(), 0);
    ASSERT_NE(form->GetFrontPanel(0), nullptr);
    EXPECT_TRUE(form->GetFrontPanel(0)->isVisible());

    // A new effect on the rack rebuilds the shown front panel for it.
    Load(IFX_PROG_ECHO);
    SettleShell();
    auto* echo = dynamic_cast<cEchoControlUnit*>(form->GetFrontPanel(0));
    ASSERT_NE(echo, nullptr);
    EXPECT_TRUE(echo->isVisible());
    EXPECT_EQ(form->ActiveChild(), echo);
    SavePicture(&Window(), "window-fx-screen-echo");
    form->BackPanelButton();
    SettleShell();
    ASSERT_NE(form->GetBackPanel(0), nullptr);
    EXPECT_TRUE(form->GetBackPanel(0)->isVisible());
    SavePicture(&Window(), "window-fx-screen-back-panel");
    form->FrontPanelButton();
}

TEST_F(FXPanelWindowTest, TheEchoPanelShowsOnTheFXUnitTabAndFollowsTheRack)
{
    cChannel* fxReturn = Channel(CST_FX_RETURN, 0);
    ASSERT_NE(fxReturn, nullptr);
    ASSERT_EQ(fxReturn->GetFXUnitNumber(), 0);
    cFXUnitForm* unitForm = ShowFXUnitTab(IFX_PROG_ECHO);
    ASSERT_NE(unitForm, nullptr);
    auto* echo = dynamic_cast<cEchoControlUnit*>(unitForm->GetPanel(0));
    ASSERT_NE(echo, nullptr) << "the echo's panel in place of the generic one";
    EXPECT_TRUE(echo->isVisible());

    // At factor 1 every widget sits at its base rectangle.
    EXPECT_EQ(echo->size(), QSize(790, 272));
    EXPECT_EQ(echo->GetRotary(0)->geometry(), QRect(139, 159, 50, 50));
    EXPECT_EQ(echo->GetRotary(2)->geometry(), QRect(298, 108, 60, 60));
    EXPECT_EQ(echo->GetRotary(6)->geometry(), QRect(616, 159, 50, 50));
    EXPECT_EQ(echo->GetNoiseSwitch()->geometry(), QRect(227, 138, 26, 66));
    EXPECT_EQ(echo->GetLED()->geometry(), QRect(236, 80, 15, 17));
    EXPECT_EQ(echo->GetNeedle()->geometry(), QRect(115, 77, 106, 47));
    EXPECT_EQ(echo->GetVUFrame()->geometry(), QRect(104, 54, 126, 75));
    EXPECT_EQ(echo->GetReceivePointDisplay()->geometry(), QRect(586, 58, 122, 23));
    EXPECT_EQ(echo->GetLibraryScroller()->geometry(), QRect(586, 83, 122, 23));

    // Turning Input Gain changes the rack's parameter 0x1002.
    const cFXManagerNetObject* manager = Manager();
    ASSERT_NE(manager, nullptr);
    echo->GetRotary(0)->SetCurrentPos(1.0f);
    SettleShell();
    EXPECT_EQ(manager->GetStoredValue(0), 33008);

    // Noise (0x1009) set on the rack moves the switch.
    SetOnRack(0x1009, 32784);
    EXPECT_EQ(manager->GetStoredValue(7), 32784);
    EXPECT_EQ(echo->GetNoiseSwitch()->GetCurrentState(), 1);
    SavePicture(&Window(), "window-fx-unit-echo");
    SetOnRack(0x1009, 32768);
    EXPECT_EQ(echo->GetNoiseSwitch()->GetCurrentState(), 0);
}

// The dynamic EQ's panel on the same tab: a drag of band 2's handle on its graph posts the
// band's frequency alone, and the handle follows the value the rack sends back.
TEST_F(FXPanelWindowTest, TheDynamicEQPanelShowsAndADragOnItsGraphPostsOnlyTheBandsFrequency)
{
    if (cFXControlUnitFactory::Table().Find(FX_UNIT_TYPE_DYNAMIC_EQ4) == nullptr)
        GTEST_SKIP() << "the dynamic EQ panel is not in the panel table";
    cFXUnitForm* unitForm = ShowFXUnitTab(IFX_PROG_DYNAMIC_EQ_4);
    ASSERT_NE(unitForm, nullptr);
    auto* panel = dynamic_cast<cDynamicEQ4ControlUnit*>(unitForm->GetPanel(0));
    ASSERT_NE(panel, nullptr) << "the dynamic EQ's panel in place of the generic one";
    EXPECT_TRUE(panel->isVisible());
    const cFXManagerNetObject* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // The four bands in, band 2 at 1 kHz.
    for (UWORD n = 0; n < 4; ++n)
        SetOnRack(UWORD(0x1002 + cDynamicEQ4ControlUnit::P_BAND_IN + n), 0x8010);
    SetOnRack(0x1002 + 6, 36707);
    std::vector<UWORD> before;
    for (UBYTE slot = 0; slot < 35; ++slot)
        before.push_back(manager->GetStoredValue(slot));

    cDynEQWidget* graph = panel->GetGraph();
    const cDynEQBand* band = graph->GetBand(2);
    const QPoint handle(int(band->GetHandleX()), int(band->GetHandleY()));
    QTest::mousePress(graph, Qt::LeftButton, {}, handle);
    QMouseEvent move(QEvent::MouseMove, QPointF(handle.x() + 50, handle.y() + 20), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(graph, &move);
    QTest::mouseRelease(graph, Qt::LeftButton, {}, QPoint(handle.x() + 50, handle.y() + 20));
    SettleShell();
    for (UBYTE slot = 0; slot < 35; ++slot)
        if (slot != 6)
            EXPECT_EQ(manager->GetStoredValue(slot), before[slot]) << int(slot);
    const UWORD dragged = manager->GetStoredValue(6);
    EXPECT_GT(dragged, 36707);
    EXPECT_EQ(band->GetFreq(), dragged);
    EXPECT_DOUBLE_EQ(band->GetHandleX(), graph->GetGraphPosFromFreq(dragged));
    SavePicture(&Window(), "window-fx-unit-dynamic-eq");
}

// The other dynamics panels on the same tab, each in place of the generic one, and the panels
// replaced while meters reach their graphs and a band control is being dragged: nothing of a
// deleted panel may be reached afterwards (run under AddressSanitizer).
TEST_F(FXPanelWindowTest, TheDynamicsPanelsShowAndGoWhileMetersArriveAndADragIsHeld)
{
    const struct
    {
        eIFXDSPProgType mProgram;
        const char* mPicture;
        bool (*mIsPanel)(const cFXControlUnitBase*);
    } programs[] = {
        {IFX_PROG_MULTIBC_FOUR, "window-fx-unit-multiband-four",
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cMultiBCompressorFourControlUnit*>(p) != nullptr; }},
        {IFX_PROG_MULTIBC_THREE, "window-fx-unit-multiband-three",
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cMultiBCompressorThreeControlUnit*>(p) != nullptr; }},
        {IFX_PROG_DEESSER, "window-fx-unit-de-esser",
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cDeEsserControlUnit*>(p) != nullptr; }},
        {IFX_PROG_TRANSIENT, "window-fx-unit-transient-designer",
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cTransientDesignerControlUnit*>(p) != nullptr; }},
        {IFX_PROG_DYNAMIC_EQ_4, nullptr,
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cDynamicEQ4ControlUnit*>(p) != nullptr; }},
        {IFX_PROG_MULTIBC_FOUR, nullptr,
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cMultiBCompressorFourControlUnit*>(p) != nullptr; }},
        {IFX_PROG_DEESSER, nullptr,
         [](const cFXControlUnitBase* p) { return dynamic_cast<const cDeEsserControlUnit*>(p) != nullptr; }},
    };
    cFXUnitForm* unitForm = nullptr;
    for (const auto& program : programs) {
        unitForm = ShowFXUnitTab(program.mProgram);
        ASSERT_NE(unitForm, nullptr) << int(program.mProgram);
        cFXControlUnitBase* panel = unitForm->GetPanel(0);
        ASSERT_NE(panel, nullptr) << int(program.mProgram);
        EXPECT_TRUE(program.mIsPanel(panel)) << int(program.mProgram);
        EXPECT_TRUE(panel->isVisible()) << int(program.mProgram);
        if (program.mPicture != nullptr)
            SavePicture(&Window(), program.mPicture);

        // Meters in flight to a multiband graph and a drag held on a band's gain while the next
        // program replaces the panel.
        if (auto* multiband = dynamic_cast<cMultiBCompressorControlUnitBase*>(panel)) {
            const cMultiBCompMeterNetObject* meters =
                multiband->GetGraph()->GetOverallGainCurveWidget()->GetMeterNetObject();
            ASSERT_NE(meters, nullptr);
            for (int round = 0; round < 120; ++round)
                for (UWORD band = 0; band < UWORD(multiband->GetBandCount()); ++band) {
                    cKVNetMessage message;
                    message.SetLength(2);
                    const UBYTE value[2] = {UBYTE(0xF0 - round % 16), 0};
                    message.SetDataBufferBytes(value, 2, 0);
                    message.mConnectionId = LOCAL_CONNECTION_ID;
                    message.mDestination = meters->GetHandle();
                    message.mSource = INVALID_HANDLE;
                    message.mMethod = UWORD(cMultiBCompMeterNetObject::kFirstMeterMethod + band);
                    SyscallSendMessage(message);
                }
            QWidget* gain = multiband->GetBand(0).mGain;
            QTest::mousePress(gain, Qt::LeftButton, {}, gain->rect().center());
            QMouseEvent move(QEvent::MouseMove, QPointF(gain->rect().center() - QPoint(0, 10)), Qt::LeftButton,
                             Qt::LeftButton, {});
            QCoreApplication::sendEvent(gain, &move);
        }
    }
}

} // namespace
