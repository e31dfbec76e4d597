#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdFocusedMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorFourControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorThreeControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TransientDesignerControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QRVCommon/TouchScreen/FXModulationPanels/FXPanelTestFixture.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>

namespace {

using cMultiBandPanelTest = cFXPanelTest;
using tMBCPanel = cMultiBCompressorControlUnitBase;

// The program's parameters by band position.
constexpr UWORD kMBCThreshold = 0;
constexpr UWORD kMBCBandIn = 4;
constexpr UWORD kMBCGain = 8;
constexpr UWORD kMBCRatio = 12;
constexpr UWORD kMBCCrossOver = 20;
constexpr UWORD kMBCType = 25;
constexpr UWORD kMBCBypass = 27;
constexpr UWORD kMBCAttack = 28;
constexpr UWORD kMBCOn = 0x8010;
constexpr UWORD kMBCOff = 0x8000;

TEST(MultiBandCodes, ThresholdsAndRatiosReachTheGraphInWholeSteps)
{
    // Whole decibels of the parameter, truncated toward zero.
    const struct
    {
        UWORD mRaw;
        SWORD mCode;
    } thresholds[] = {{32032, -11776}, {32768, 0}, {33056, 4608}, {32047, -11520}, {32767, 0}};
    for (const auto& t : thresholds)
        EXPECT_EQ(tMBCPanel::ThresholdCode(t.mRaw), t.mCode) << t.mRaw;
    EXPECT_EQ(tMBCPanel::RatioIndex(33600), 52);
    EXPECT_EQ(tMBCPanel::RatioIndex(32768), 0);
}

TEST_F(cMultiBandPanelTest, FourBandGraphAndMetersFollowTheBandParameters)
{
    auto* panel = Make<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    for (const char* slot : {"BlockBand2()", "Band2ThresholdChanged()", "Band2FrequencyChanged()", "Band2GainChanged()",
                             "Band2RatioChanged()", "Band2ReleasePressed()", "Band2GainPressed()"})
        EXPECT_GE(panel->metaObject()->indexOfSlot(slot), 0) << slot;
    ASSERT_EQ(panel->GetBandCount(), 4);
    SetSlot(kMBCThreshold + 1, 32032);
    const tMBCPanel::sBand& band = panel->GetBand(1);
    EXPECT_EQ(band.mThresholdMeter->GetThresholdLevelProperty(), -11776 - 4608);
    EXPECT_EQ(band.mFocusedMeter->GetThresholdLevelProperty(), -11776);
    EXPECT_DOUBLE_EQ(panel->GetGraph()->GetBand(1)->GetThreshold(), (-11776 - 4608) / 256.0);
    SetSlot(kMBCRatio + 3, 33600);
    EXPECT_DOUBLE_EQ(panel->GetGraph()->GetBand(3)->GetRatioMultiplier(), cMultiBCompWidget::GetRatioMultiplier(52));
    // Gain in half decibels: 32768 + 16 * 12 is 6 dB.
    SetSlot(kMBCGain + 0, 32768 + 16 * 12);
    EXPECT_NEAR(panel->GetGraph()->GetBand(0)->GetGain(), std::pow(10.0, 6.0 / 20.0), 1e-9);

    // Names as the external controller and the GUI tests find them.
    EXPECT_EQ(band.mThreshold->objectName(), QStringLiteral("Un FXForm Multi Band Comp Four 1 ParamControl 2"));
    EXPECT_EQ(panel->GetLinkControl()->objectName(), QStringLiteral("Un FXForm Multi Band Comp Four FX:1 Link TFT Control"));
    EXPECT_EQ(panel->GetRelativeControl()->objectName(), QStringLiteral("Un FXForm Multi Band Comp Four FX:1 Rel TFT Control"));
    const auto& listen = panel->GetListenSwitches().Drivers();
    ASSERT_EQ(listen.size(), 4u);
    EXPECT_STREQ(listen[3]->GetName(), "Un FXForm Multi Band Comp Four 1 Listen Switch 15");
    EXPECT_NE(panel->findChild<QObject*>(QStringLiteral("Un FXForm Multi Band Comp Four FX:1 Thresh Meter 4")), nullptr);
    EXPECT_NE(panel->findChild<QObject*>(QStringLiteral("Un FXForm Multi Band Comp Four FX:1 ThrshFoc Meter 1")), nullptr);

    // A press on a band's panel shows its attack box; the band already shown changes nothing.
    Click(panel->GetBand(2).mPanel);
    EXPECT_EQ(panel->GetActiveBand(), 2);
    EXPECT_TRUE(panel->GetBand(2).mAttackBox->isVisible());
    EXPECT_FALSE(panel->GetBand(0).mAttackBox->isVisible());
    WritePicture(panel, QStringLiteral("cMultiBCompressorFourControlUnit"));
}

// Each crossover read-out shows its own parameter, on a panel built before the values change as
// on one built after: a recall of the bare record holds each crossover to its range only, so all
// three read 20 Hz until an edit spaces them.
TEST_F(cMultiBandPanelTest, EachCrossoverReadOutShowsItsOwnParameterSetBeforeOrAfterThePanel)
{
    auto* panel = Make<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    const struct
    {
        UWORD mCode;
        const char* mText;
    } recalled[] = {{10699, "20.0  Hz"}, {10699, "20.0  Hz"}, {10699, "20.0  Hz"}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Slot(UWORD(kMBCCrossOver + c)), recalled[c].mCode) << c;
        EXPECT_EQ(panel->GetCrossOver(c)->GetText(), QString::fromLatin1(recalled[c].mText)) << c;
    }
    // 200 Hz, 1 kHz and 5 kHz, set from the top down so that the rack's spacing moves no neighbour.
    const struct
    {
        UWORD mCode;
        const char* mText;
    } crossovers[] = {{26007, "200  Hz"}, {36707, "1.00  kHz"}, {47406, "5.00  kHz"}};
    for (int c = 2; c >= 0; --c)
        SetSlot(UWORD(kMBCCrossOver + c), crossovers[c].mCode);
    auto* later = new cMultiBCompressorFourControlUnit("FXFormLater", mForm, &Unit());
    later->move(0, 300);
    later->show();
    SettleAll();
    for (const tMBCPanel* shown : {static_cast<const tMBCPanel*>(panel), static_cast<const tMBCPanel*>(later)})
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Slot(UWORD(kMBCCrossOver + c)), crossovers[c].mCode) << c;
            EXPECT_EQ(shown->GetCrossOverDriver(c)->GetValueInterpreter()->GetCurrentValue(), crossovers[c].mCode) << c;
            EXPECT_EQ(shown->GetCrossOver(c)->GetText(), QString::fromLatin1(crossovers[c].mText)) << c;
        }
    delete later;
}

TEST_F(cMultiBandPanelTest, BypassFadesEveryBandAndHandSetTypesAloneOpenAttackAndRelease)
{
    auto* panel = Make<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    for (UWORD p = 0; p < 4; ++p)
        SetSlot(kMBCBandIn + p, kMBCOn);
    SetSlot(kMBCBandIn + 2, kMBCOff);
    EXPECT_FALSE(panel->GetBand(0).mFade->isVisibleTo(panel->GetBand(0).mPanel));
    EXPECT_TRUE(panel->GetBand(2).mFade->isVisibleTo(panel->GetBand(2).mPanel));
    SetSlot(kMBCBypass, kMBCOn);
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(panel->GetBand(p).mFade->isVisibleTo(panel->GetBand(p).mPanel)) << p;
        EXPECT_TRUE(panel->GetBand(p).mAttackBoxFade->isVisibleTo(panel->GetBand(p).mAttackBox)) << p;
    }
    WritePicture(panel, QStringLiteral("cMultiBCompressorFourControlUnit-bypassed"));
    SetSlot(kMBCBypass, kMBCOff);
    EXPECT_FALSE(panel->GetBand(1).mFade->isVisibleTo(panel->GetBand(1).mPanel));
    EXPECT_TRUE(panel->GetBand(2).mFade->isVisibleTo(panel->GetBand(2).mPanel));

    const struct
    {
        UWORD mState;
        const char* mName;
        bool mByHand;
    } types[] = {{2, "Auto Punch", false}, {0, "Peak", true}, {5, "Fast AutoF", false}, {1, "RMS", true}};
    for (const auto& type : types) {
        SetSlot(kMBCType, UWORD(0x8000 + 16 * type.mState));
        EXPECT_EQ(panel->GetTypeButton()->GetLabelText(), QString::fromLatin1(type.mName));
        int dimmed = 0;
        int disabled = 0;
        for (int p = 0; p < 4; ++p) {
            const tMBCPanel::sBand& band = panel->GetBand(p);
            for (const cTextDisplay* label : {band.mLinkLabel, band.mAttackLabel, band.mReleaseLabel})
                dimmed += label->IsActive() ? 0 : 1;
            disabled += (band.mAttack->isEnabled() ? 0 : 1) + (band.mRelease->isEnabled() ? 0 : 1);
        }
        EXPECT_EQ(dimmed, type.mByHand ? 0 : 12) << type.mName;
        EXPECT_EQ(disabled, type.mByHand ? 0 : 8) << type.mName;
    }
}

TEST_F(cMultiBandPanelTest, LinkModeSetsEveryBandOfTheTouchedGroupToOneValue)
{
    auto* panel = MakeConnectable<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    const UWORD thresholds[4] = {32200, 32300, 32400, 32500};
    for (UWORD p = 0; p < 4; ++p)
        SetSlot(kMBCThreshold + p, thresholds[p]);
    Click(panel->GetLinkButton());
    EXPECT_EQ(panel->GetControlMode(), MBC_CONTROL_LINK);
    EXPECT_TRUE(panel->GetBand(0).mLinkLabel->isVisibleTo(panel->GetBand(0).mAttackBox));
    Click(panel->GetBand(2).mThreshold);
    SettleAll();
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_THRESHOLD);
    EXPECT_EQ(panel->GetActiveBand(), 2);
    // The hand-over of 32400 itself changes no band.
    for (UWORD p = 0; p < 4; ++p)
        EXPECT_EQ(Slot(kMBCThreshold + p), thresholds[p]) << p;
    for (UWORD value : {UWORD(32416), UWORD(32400)}) {
        panel->GetLinkDriver()->PostContinuousControllerValue(value);
        for (UWORD p = 0; p < 4; ++p)
            EXPECT_EQ(Slot(kMBCThreshold + p), value) << p;
    }
    WritePicture(panel, QStringLiteral("cMultiBCompressorFourControlUnit-link"));

    // Link again: back to normal, labels hidden, both buttons off.
    Click(panel->GetLinkButton());
    EXPECT_EQ(panel->GetControlMode(), MBC_CONTROL_NORMAL);
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_NONE);
    EXPECT_FALSE(panel->GetBand(0).mLinkLabel->isVisibleTo(panel->GetBand(0).mAttackBox));
    EXPECT_FALSE(panel->GetLinkButton()->GetIsOn());
    EXPECT_FALSE(panel->GetRelativeButton()->GetIsOn());
    panel->GetLinkDriver()->PostContinuousControllerValue(32800);
    EXPECT_EQ(Slot(kMBCThreshold + 0), 32400);
}

TEST_F(cMultiBandPanelTest, RelativeModeShiftsEveryBandByOneAmountAndIgnoresAttack)
{
    auto* panel = MakeConnectable<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    const UWORD gains[4] = {32600, 33000, 33300, 33340};
    for (UWORD p = 0; p < 4; ++p)
        SetSlot(kMBCGain + p, gains[p]);
    // Link, then relative: one mode change, the link button off.
    Click(panel->GetLinkButton());
    Click(panel->GetRelativeButton());
    EXPECT_EQ(panel->GetControlMode(), MBC_CONTROL_RELATIVE);
    EXPECT_FALSE(panel->GetLinkButton()->GetIsOn());
    EXPECT_TRUE(panel->GetRelativeButton()->GetIsOn());

    Click(panel->GetBand(0).mAttack);
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_NONE);
    Click(panel->GetBand(1).mGain);
    SettleAll();
    ASSERT_EQ(panel->GetActiveControl(), MBC_ACTIVE_GAIN);
    panel->GetRelativeDriver()->PostContinuousControllerValue(UWORD(33000 + 16));
    const UWORD up[4] = {32616, 33016, 33316, 33344};
    for (UWORD p = 0; p < 4; ++p)
        EXPECT_EQ(Slot(kMBCGain + p), up[p]) << p;
    panel->GetRelativeDriver()->PostContinuousControllerValue(33000);
    const UWORD down[4] = {32600, 33000, 33300, 33328};
    for (UWORD p = 0; p < 4; ++p)
        EXPECT_EQ(Slot(kMBCGain + p), down[p]) << p;
    WritePicture(panel, QStringLiteral("cMultiBCompressorFourControlUnit-relative"));

    // The large graph covers the band panels: their controls let the surface go, once.
    QSignalSpy releases(panel->GetBand(3).mRatio, &cUserControl::DisconnectionRequested);
    Click(panel->GetGraphSizeArea());
    EXPECT_TRUE(panel->IsLargeGraph());
    EXPECT_TRUE(panel->GetLargeGraphBackground()->isVisible());
    EXPECT_EQ(panel->GetGraph()->height(), 227);
    WritePicture(panel, QStringLiteral("cMultiBCompressorFourControlUnit-large"));
    Click(panel->GetGraphSizeArea());
    EXPECT_EQ(panel->GetGraph()->height(), 128);
    EXPECT_EQ(releases.count(), 1);
}

TEST_F(cMultiBandPanelTest, ARelativeShiftStopsAtEitherEndOfTheRangeAndNeverWraps)
{
    auto* panel = MakeConnectable<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    cUserControlDriverWrapper* gain = panel->GetBand(2).mGainDriver;
    ASSERT_NE(gain, nullptr);
    // The gain range: 32576 to 33344.
    const struct
    {
        UWORD mStart;
        int mOffset;
        UWORD mEnd;
    } shifts[] = {
        {33000, 100, 33100}, {33000, -100, 32900}, {33300, 100, 33344},
        {32600, -100, 32576}, {33300, 40000, 33344}, {32600, -65535, 32576},
    };
    for (const auto& shift : shifts) {
        SetSlot(kMBCGain + 2, shift.mStart);
        panel->SetToRelativeValue(gain, shift.mOffset, 32576, 33344);
        EXPECT_EQ(Slot(kMBCGain + 2), shift.mEnd) << shift.mStart << " + " << shift.mOffset;
    }
    panel->SetToRelativeValue(nullptr, 100, 32576, 33344);
    EXPECT_EQ(Slot(kMBCGain + 2), 32576);
}

TEST_F(cMultiBandPanelTest, WithoutExternalControlTheBandControlsHandTheirDragsOn)
{
    auto* panel = Make<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    const tMBCPanel::sBand& band = panel->GetBand(0);
    EXPECT_FALSE(band.mGain->IsMouseRedirectingEnabled());
    Click(panel->GetLinkButton());
    EXPECT_TRUE(band.mAttack->IsMouseRedirectingEnabled());
    EXPECT_TRUE(band.mGain->IsMouseRedirectingEnabled());
    Click(panel->GetRelativeButton());
    EXPECT_FALSE(band.mAttack->IsMouseRedirectingEnabled());
    EXPECT_TRUE(band.mRatio->IsMouseRedirectingEnabled());

    // A drag on band 2's gain moves the relative control, which shifts every gain.
    for (UWORD p = 0; p < 4; ++p)
        SetSlot(kMBCGain + p, 32800);
    cFXMouseRedirectingValueWidget* gain = panel->GetBand(2).mGain;
    const QPoint centre = gain->rect().center();
    const auto send = [gain](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, gain->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(gain, &event);
    };
    send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    SettleAll();
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_GAIN);
    EXPECT_TRUE(panel->GetRelativeControl()->IsDragging());
    EXPECT_FALSE(gain->IsDragging());
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, centre - QPoint(0, 4 * step), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, centre - QPoint(0, 40), Qt::NoButton);
    SettleAll();
    const UWORD moved = Slot(kMBCGain + 0);
    EXPECT_NE(moved, 32800);
    for (UWORD p = 1; p < 4; ++p)
        EXPECT_EQ(Slot(kMBCGain + p), moved) << p;
}

TEST_F(cMultiBandPanelTest, ThreeBandPanelNumbersItsBandsAsTheProgramDoes)
{
    auto* panel = Make<cMultiBCompressorThreeControlUnit>(IFX_PROG_MULTIBC_THREE);
    ASSERT_EQ(panel->GetBandCount(), 3);
    // The program's band 3 (its parameters 3, 7, 11, 15, 31 and 35) is the third position.
    SetSlot(kMBCThreshold + 3, 32032);
    EXPECT_EQ(panel->GetBand(2).mFocusedMeter->GetThresholdLevelProperty(), -11776);
    EXPECT_DOUBLE_EQ(panel->GetGraph()->GetBand(2)->GetThreshold(), (-11776 - 4608) / 256.0);
    EXPECT_EQ(panel->GetBand(1).mFocusedMeter->GetThresholdLevelProperty(), panel->GetBand(0).mFocusedMeter->GetThresholdLevelProperty());
    EXPECT_EQ(panel->GetBand(2).mAttack->objectName(), QStringLiteral("Un FXForm Multi Band Comp Three 1 ParamControl 32"));
    EXPECT_EQ(panel->GetBand(2).mRelease->objectName(), QStringLiteral("Un FXForm Multi Band Comp Three 1 ParamControl 36"));
    EXPECT_NE(panel->findChild<QObject*>(QStringLiteral("Un FXForm Multi Band Comp Three FX:1 Thresh Meter 4")), nullptr);
    EXPECT_EQ(panel->findChild<QObject*>(QStringLiteral("Un FXForm Multi Band Comp Three FX:1 Thresh Meter 3")), nullptr);
    EXPECT_EQ(panel->GetLinkControl()->objectName(), QStringLiteral("Un FXForm Multi Band Comp Three FX:1 Link Control"));
    const auto& listen = panel->GetListenSwitches().Drivers();
    ASSERT_EQ(listen.size(), 3u);
    EXPECT_STREQ(listen[2]->GetName(), "Un FXForm Multi Band Comp Three 1 Listen Switch 15");
    EXPECT_EQ(panel->GetCrossOver(2), nullptr);
    // The panel's slots are named after the program's bands; band 3's feed the third position.
    for (const char* slot : {"BlockBand3()", "Band3ThresholdChanged()", "Band1FrequencyChanged()", "Band3GainChanged()",
                             "Band3RatioChanged()", "Band3AttackPressed()", "Band3RatioPressed()"})
        EXPECT_GE(panel->metaObject()->indexOfSlot(slot), 0) << slot;
    EXPECT_LT(panel->metaObject()->indexOfSlot("Band2ThresholdChanged()"), 0);
    panel->GetGraph()->SetThreshold(2, 4608);
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "Band3ThresholdChanged"));
    EXPECT_DOUBLE_EQ(panel->GetGraph()->GetBand(2)->GetThreshold(), (-11776 - 4608) / 256.0);

    Click(panel->GetBand(2).mSelectArea);
    EXPECT_EQ(panel->GetActiveBand(), 2);
    EXPECT_TRUE(panel->GetBand(2).mAttackBox->isVisible());
    SetSlot(kMBCAttack + 3, 20000);
    EXPECT_EQ(panel->GetBand(2).mAttackDriver->GetValueInterpreter()->GetCurrentValue(), 20000);

    // Link mode over the three bands, the press naming the program's band 3.
    Click(panel->GetLinkButton());
    Click(panel->GetBand(2).mRatio);
    SettleAll();
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_RATIO);
    panel->GetLinkDriver()->PostContinuousControllerValue(UWORD(32768 + 16 * 4));
    for (UWORD band : {0, 1, 3})
        EXPECT_EQ(Slot(kMBCRatio + band), 32768 + 16 * 4) << band;
    // The program has no band 2: a press naming it is traced and changes nothing.
    panel->SetActiveControl(MBC_ACTIVE_GAIN, 2);
    EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_RATIO);
    WritePicture(panel, QStringLiteral("cMultiBCompressorThreeControlUnit-link"));
    Click(panel->GetLinkButton());
    WritePicture(panel, QStringLiteral("cMultiBCompressorThreeControlUnit"));
}

// Each control reaches the panel through the slot named after its band, and through nothing else:
// once that one connection is undone, a press changes nothing.
TEST_F(cMultiBandPanelTest, EachControlDrivesTheSlotNamedAfterItsBand)
{
    auto* three = Make<cMultiBCompressorThreeControlUnit>(IFX_PROG_MULTIBC_THREE);
    auto* four = Make<cMultiBCompressorFourControlUnit>(IFX_PROG_MULTIBC_FOUR);
    const QMetaMethod areaPressed = QMetaMethod::fromSignal(&cTransparentMouseWidget::Pressed);
    const QMetaMethod controlPressed = QMetaMethod::fromSignal(&cValueWidgetBase::Pressed);
    const QMetaMethod switchPressed = QMetaMethod::fromSignal(&cSwitchWidget::Pressed);
    const QMetaMethod stateChanged = QMetaMethod::fromSignal(&cUserControlSwitch::StateChangedSignal);
    const QMetaMethod valueChanged = QMetaMethod::fromSignal(&cValueInterpreterQObject::ValueChanged);
    const struct
    {
        tMBCPanel* mPanel;
        const QObject* mSender;
        QMetaMethod mSignal;
        const char* mSlot;
    } connections[] = {
        {three, three->GetBand(2).mSelectArea, areaPressed, "HFBandSelected()"},
        {three, three->GetBand(1).mGain, controlPressed, "MFBandSelected()"},
        {three, three->GetBand(2).mListen, switchPressed, "HFBandSelected()"},
        {three, three->GetBand(2).mAttack, controlPressed, "Band3AttackPressed()"},
        {three, three->GetBand(2).mIn, stateChanged, "BlockBand3()"},
        {three, three->GetBypassSwitch(), stateChanged, "BlockBand3()"},
        {three, three->GetBand(2).mThresholdDriver->GetValueInterpreter(), valueChanged, "Band3ThresholdChanged()"},
        {three, three->GetCrossOverDriver(1)->GetValueInterpreter(), valueChanged, "Band1FrequencyChanged()"},
        {four, four->GetBand(1).mPanel, areaPressed, "LMBandSelected()"},
        {four, four->GetBand(3).mRatio, controlPressed, "Band3RatioPressed()"},
        {four, four->GetBand(2).mRatioDriver->GetValueInterpreter(), valueChanged, "Band2RatioChanged()"},
        {four, four->GetBand(2).mGainDriver->GetValueInterpreter(), valueChanged, "Band2GainChanged()"},
    };
    for (const auto& c : connections) {
        const int slot = c.mPanel->metaObject()->indexOfSlot(c.mSlot);
        ASSERT_GE(slot, 0) << c.mSlot;
        EXPECT_TRUE(QObject::disconnect(c.mSender, c.mSignal, c.mPanel, c.mPanel->metaObject()->method(slot)))
            << c.mSlot;
    }
    // Undone, the HF select area and the LM band panel select nothing any more.
    Click(three->GetBand(2).mSelectArea);
    EXPECT_EQ(three->GetActiveBand(), 0);
    Click(four->GetBand(1).mPanel);
    EXPECT_EQ(four->GetActiveBand(), 0);
}

// With the surface's rotary on the link control, touching another group lets the rotary go and
// waits for the system builder to finish before the link control takes the new group; the wait
// runs on the GUI thread's timer and returns at once.
TEST_F(cMultiBandPanelTest, ANewGroupWaitsForTheSystemBuilderWithoutHoldingTheGUI)
{
    cControlData rotaryRecord(new cControlData::cControlDataInternal(
        new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
        QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED, nullptr));
    cExternalControllerManagerBase* rotary = rotaryRecord.GetExternalControllerManager();
    // Until the panel has attached the group it waits for, at most five seconds: the builder
    // makes its links as the messages settle, the panel's retry timer runs on the event loop.
    const auto waitWhileTheBuilderIsBusy = [](const cMultiBCompressorControlUnitBase& panel) {
        QElapsedTimer clock;
        clock.start();
        do {
            SettleAll();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        } while (panel.IsWaitingForSystemBuilder() && clock.elapsed() < 5000);
    };
    {
        auto* form = new cFormBase(rotaryRecord, mForm);
        auto* panel = MakeOn<cMultiBCompressorFourControlUnit>(form, IFX_PROG_MULTIBC_FOUR, "FXForm");
        Click(panel->GetLinkButton());
        Click(panel->GetBand(2).mThreshold);
        // The builder may still be making the links the panel asked for: the panel's own wait.
        waitWhileTheBuilderIsBusy(*panel);
        ASSERT_EQ(panel->GetActiveControl(), MBC_ACTIVE_THRESHOLD);
        ASSERT_EQ(rotary->ConnectedWidget(), panel->GetLinkControl());

        cSystemBuilder* builder = gSystemBuilder.Load();
        ASSERT_NE(builder, nullptr);
        builder->EnterBusy();
        Click(panel->GetBand(0).mGain);
        EXPECT_TRUE(panel->IsWaitingForSystemBuilder());
        EXPECT_EQ(rotary->ConnectedWidget(), nullptr);
        builder->ExitBusy();
        waitWhileTheBuilderIsBusy(*panel);
        EXPECT_FALSE(panel->IsWaitingForSystemBuilder());
        EXPECT_EQ(panel->GetActiveControl(), MBC_ACTIVE_GAIN);
        EXPECT_EQ(rotary->ConnectedWidget(), panel->GetLinkControl());
        delete panel;
        mPanel = nullptr;
        delete form;
    }
    rotaryRecord.DestroyControlData();
}

// The band and output meters the multiband panels set no ballistics for, and the transient
// designer's multi-LEDs, fall with the level as their drivers' own ballistics let them: a meter
// given a rising decay step would stand at the top of its range as soon as the level fell.
TEST_F(cMultiBandPanelTest, MetersWithoutBallisticsOfTheirOwnFallWithTheLevel)
{
    const struct
    {
        eIFXDSPProgType mProgram;
        const char* mMeter;
    } cases[] = {
        {IFX_PROG_MULTIBC_FOUR, "Un FXForm Multi Band Comp Four FX:1 Thresh Meter 1"},
        {IFX_PROG_MULTIBC_FOUR, "Un FXForm Multi Band Comp Four FX:1 ThrshFoc Meter 4"},
        {IFX_PROG_MULTIBC_FOUR, "Un FXForm Multi Band Comp Four 1 Left Tap Meter"},
        {IFX_PROG_MULTIBC_THREE, "Un FXForm Multi Band Comp Three FX:1 Thresh Meter 4"},
        {IFX_PROG_MULTIBC_THREE, "Un FXForm Multi Band Comp Three 1 Right Tap Meter"},
        {IFX_PROG_TRANSIENT, "Un FXForm Transient 1 Output Meter 3"},
        {IFX_PROG_TRANSIENT, "Un FXForm Transient 1 Output Meter 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mMeter);
        delete mPanel;
        mPanel = nullptr;
        cFXControlUnitBase* panel = c.mProgram == IFX_PROG_MULTIBC_FOUR
                                        ? static_cast<cFXControlUnitBase*>(Make<cMultiBCompressorFourControlUnit>(c.mProgram))
                                    : c.mProgram == IFX_PROG_MULTIBC_THREE
                                        ? static_cast<cFXControlUnitBase*>(Make<cMultiBCompressorThreeControlUnit>(c.mProgram))
                                        : static_cast<cFXControlUnitBase*>(Make<cTransientDesignerControlUnit>(c.mProgram));
        const cMeterWidgetBase* meter = panel->findChild<cMeterWidgetBase*>(QLatin1String(c.mMeter));
        ASSERT_NE(meter, nullptr);
        // A level of 0 dB taken as it is, then one of -24 dB through the ballistics.
        ASSERT_TRUE(SendToRack(c.mMeter, cMeterNet::kLevelParameter, QByteArray("\x00\x00\x01", 3)));
        EXPECT_EQ(meter->property("MeterLevel").toInt(), 0);
        ASSERT_TRUE(SendToRack(c.mMeter, cMeterNet::kLevelParameter, QByteArray("\xE8\x00\x00", 3)));
        EXPECT_EQ(meter->property("MeterLevel").toInt(), kMeterDecayStep) << "one decay step down";
    }
}

} // namespace
