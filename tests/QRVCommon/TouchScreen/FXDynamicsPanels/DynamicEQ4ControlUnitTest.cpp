#include "QRVCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QRVCommon/TouchScreen/FXDynamicsPanels/FXDynamicsPanelFixture.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kZero = 0x8000;
constexpr UWORD kOn = 0x8010;

UWORD Steps(int steps)
{
    return UWORD(kZero + 16 * steps);
}

// The dynamic EQ panel on the offline rack's first FX unit running "Dynamic EQ 4".
class DynamicEQ4ControlUnitTest : public FXDynamicsPanelTest
{
protected:
    DynamicEQ4ControlUnitTest()
    {
        LoadProgram(IFX_PROG_DYNAMIC_EQ_4);
        mPanel = std::make_unique<cDynamicEQ4ControlUnit>("FXForm", mScreenForm.get(), &Unit());
        mPanel->show();
        SettleAll();
    }
    ~DynamicEQ4ControlUnitTest() override { mPanel.reset(); }

    cDynEQWidget& Graph() const { return *mPanel->GetGraph(); }
    cDynEQBand& Band(int n) const { return *Graph().GetBand(n); }
    static std::string NameOf(const cUserControlDriverWrapper* driver)
    {
        return driver != nullptr && driver->GetAudioObject() != nullptr ? driver->GetAudioObject()->GetName() : "";
    }
    static std::string NameOf(const cMeterWidgetDriverWrapper* driver)
    {
        return driver != nullptr ? driver->GetObjectName().toStdString() : "";
    }
    // Rounds of the four bands' gain changes as the repeater sends them, offset by -18 dB.
    void SendMeterRounds(const SWORD (&gains)[4], int rounds)
    {
        const cDynEQMeterNetObject* meters = Graph().GetMeterNetObject();
        for (int round = 0; round < rounds; ++round) {
            for (UWORD n = 0; n < 4; ++n) {
                cKVNetMessage message(2);
                message.mConnectionId = LOCAL_CONNECTION_ID;
                message.mDestination = meters->GetHandle();
                message.mSource = INVALID_HANDLE;
                message.mMethod = UWORD(0x100 + n);
                message.SetDataBufferSWORD(SWORD(gains[n] - 4608), 0);
                SyscallSendMessage(message);
            }
            Settle();
        }
        SettleAll();
    }
    void BandsIn()
    {
        for (UWORD n = 0; n < 4; ++n)
            SetParameterOnRack(UWORD(cDynamicEQ4ControlUnit::P_BAND_IN + n), kOn);
    }

    std::unique_ptr<cDynamicEQ4ControlUnit> mPanel;
};

TEST_F(DynamicEQ4ControlUnitTest, NamesEveryDriverMeterAndListenSwitchAfterThePanelAndBand)
{
    EXPECT_EQ(mPanel->mHelpTag, QStringLiteral("FXDynamicEQ4"));
    EXPECT_STREQ(Graph().GetMeterNetObject()->GetName(), "Pr FXForm Dynamic EQ4 DynEQ 1 Meter Netobject");
    EXPECT_EQ(NameOf(mPanel->GetParameterDriver(6)), "Pr FXForm Dynamic EQ4 1 ParamControl 7");
    EXPECT_EQ(NameOf(mPanel->GetParameterDriver(0)), "Pr FXForm Dynamic EQ4 1 ParamControl 1");
    const struct
    {
        int mKind;
        const char* mName;
        ULONG mMeterType;
    } meters[] = {
        {cDynamicEQ4ControlUnit::METER_THRESHOLD, "Pr FXForm Dynamic EQ4 FX:1 Threshold Meter %1", 36},
        {cDynamicEQ4ControlUnit::METER_FOCUSED, "Pr FXForm Dynamic EQ4 FX:1 ThrshFoc Meter %1", 36},
        {cDynamicEQ4ControlUnit::METER_CUT, "Pr FXForm Dynamic EQ4 FX:1 Cut Meter %1", 40},
        {cDynamicEQ4ControlUnit::METER_BOOST, "Pr FXForm Dynamic EQ4 FX:1 Boost Meter %1", 40},
    };
    for (int n = 0; n < 4; ++n) {
        for (const auto& meter : meters) {
            const cMeterWidgetDriverWrapper* driver = mPanel->GetMeterDriver(n, meter.mKind);
            EXPECT_EQ(NameOf(driver), QString::fromLatin1(meter.mName).arg(n + 1).toStdString());
            EXPECT_EQ(driver->GetLinkedParameter(), cMeteringUtility::GetParamPoint(meter.mMeterType + ULONG(n), 0));
        }
        EXPECT_STREQ(mPanel->GetListenDriver(n)->GetName(),
                     QStringLiteral("Pr FXForm Dynamic EQ4 1 Listen Switch %1").arg(12 + n).toLatin1().constData());
        EXPECT_EQ(mPanel->GetListenDriver(n)->GetMonitorSourcePoint(0), 0u);
    }
    // A few places of the base panel.
    EXPECT_EQ(mPanel->GetGraph()->geometry(), QRect(137, 5, 515, 140));
    EXPECT_EQ(mPanel->GetCutBoostRotary(2)->geometry(), QRect(216 + 262, 160, 34, 34));
    EXPECT_EQ(mPanel->GetInSwitch(3)->geometry(), QRect(733, 66, 40, 29));
    EXPECT_EQ(mPanel->GetThresholdMeter(1)->geometry(), QRect(192 + 131, 190, 15, 73));
}

TEST_F(DynamicEQ4ControlUnitTest, TheGraphFollowsEveryShapingParameterFromTheRack)
{
    const struct
    {
        UWORD mIndex;
        UWORD mValue;
        int mBand;
        double (*mRead)(const cDynEQBand&);
        double mExpected;
    } cases[] = {
        {8, Steps(24), 0, [](const cDynEQBand& b) { return b.GetRatioFactor(); }, 0.0},
        {9, Steps(0), 1, [](const cDynEQBand& b) { return b.GetRatioFactor(); }, -0.96},
        {10, Steps(48), 2, [](const cDynEQBand& b) { return b.GetRatioFactor(); }, 0.96},
        {12, Steps(0), 0, [](const cDynEQBand& b) { return b.GetThreshold(); }, -18.0},
        {15, Steps(-50), 3, [](const cDynEQBand& b) { return b.GetThreshold(); }, -68.0},
        {16, kOn, 0, [](const cDynEQBand& b) { return double(b.IsAbove()); }, 0.0},
        {16, kZero, 0, [](const cDynEQBand& b) { return double(b.IsAbove()); }, 1.0},
        {0, Steps(0), 0, [](const cDynEQBand& b) { return double(b.GetType()); }, cDynEQBand::DYNEQ_BAND_LOW_SHELF},
        {3, Steps(0), 3, [](const cDynEQBand& b) { return double(b.GetType()); }, cDynEQBand::DYNEQ_BAND_HIGH_SHELF},
        {1, Steps(0), 1, [](const cDynEQBand& b) { return double(b.GetType()); }, cDynEQBand::DYNEQ_BAND_BELL},
        {1, Steps(0), 1, [](const cDynEQBand& b) { return double(b.GetQTimes256()); }, 148},
        {0, Steps(5), 0, [](const cDynEQBand& b) { return double(b.GetType()); }, cDynEQBand::DYNEQ_BAND_BELL},
        {0, Steps(5), 0, [](const cDynEQBand& b) { return double(b.GetQTimes256()); }, 256},
        {5, 41314, 1, [](const cDynEQBand& b) { return double(b.GetFreq()); }, 41314},
    };
    for (const auto& c : cases) {
        SetParameterOnRack(c.mIndex, c.mValue);
        EXPECT_NEAR(c.mRead(Band(c.mBand)), c.mExpected, 1e-9) << "parameter " << c.mIndex << " = " << c.mValue;
    }
    // And the other way: the rotary turned to its end reaches the rack.
    mPanel->GetCutBoostRotary(0)->SetCurrentPos(1.0f);
    SettleAll();
    EXPECT_EQ(ParameterOnRack(8), Steps(48));
    EXPECT_NEAR(Band(0).GetRatioFactor(), 0.96, 1e-9);
    // Step 0 of the threshold is the meters' 0: their marker where a meter of threshold 0 has it.
    SetParameterOnRack(13, Steps(0));
    cFXThresholdMeterWidget reference(-18176, 512, mPanel.get());
    reference.setGeometry(mPanel->GetThresholdMeter(1)->geometry());
    reference.SetThreshold(0);
    EXPECT_EQ(mPanel->GetThresholdMeter(1)->GetMarkerY(), reference.GetMarkerY());
}

TEST_F(DynamicEQ4ControlUnitTest, OutBandsAndBypassFadeAndTheFadesOfOutBandsStay)
{
    BandsIn();
    const auto fades = [&] {
        std::vector<bool> shown;
        for (int n = 0; n < 4; ++n)
            shown.push_back(!mPanel->GetFade(n)->isHidden());
        return shown;
    };
    EXPECT_EQ(fades(), std::vector<bool>({false, false, false, false}));
    SetParameterOnRack(cDynamicEQ4ControlUnit::P_BAND_IN + 1, kZero);
    EXPECT_EQ(fades(), std::vector<bool>({false, true, false, false}));
    EXPECT_FALSE(Band(1).IsIn());
    SetParameterOnRack(cDynamicEQ4ControlUnit::P_BYPASS, kOn);
    EXPECT_EQ(fades(), std::vector<bool>({true, true, true, true}));
    EXPECT_TRUE(Graph().IsBypassed());
    SetParameterOnRack(cDynamicEQ4ControlUnit::P_BYPASS, kZero);
    EXPECT_EQ(fades(), std::vector<bool>({false, true, false, false}));
    EXPECT_FALSE(Graph().IsBypassed());
}

TEST_F(DynamicEQ4ControlUnitTest, APageChangeLetsGoOfTheHiddenControlsAndMovesTheMeters)
{
    sReleaseCount rotary;
    sReleaseCount frequency;
    CountReleases(mPanel->GetCutBoostRotary(2), rotary);
    CountReleases(mPanel->GetFrequencyControl(2), frequency);
    Touch(mPanel->GetPageSwitch(1));
    SettleAll();
    EXPECT_EQ(mPanel->GetParamPage(), 1);
    EXPECT_EQ(rotary.mCount, 1);
    EXPECT_TRUE(mPanel->GetCutBoostRotary(2)->isHidden());
    EXPECT_FALSE(mPanel->GetFrequencyControl(2)->isHidden());
    EXPECT_EQ(mPanel->GetThresholdMeter(0)->geometry(), QRect(230, 174, 15, 73));
    Touch(mPanel->GetPageSwitch(0));
    SettleAll();
    EXPECT_EQ(frequency.mCount, 1);
    EXPECT_FALSE(mPanel->GetCutBoostRotary(2)->isHidden());
    // The large graph lets go of every band control and covers both pages.
    Touch(mPanel->GetGraphSizeArea());
    EXPECT_TRUE(mPanel->IsGraphLarge());
    EXPECT_EQ(rotary.mCount, 2);
    EXPECT_EQ(mPanel->GetGraph()->geometry(), QRect(137, 5, 515, 262));
}

TEST_F(DynamicEQ4ControlUnitTest, DraggingBandTwoPostsOnlyItsFrequencyAndTheHandleFollowsTheRack)
{
    BandsIn();
    SetParameterOnRack(6, 36707);
    std::vector<UWORD> before;
    for (UWORD i = 0; i < 35; ++i)
        before.push_back(ParameterOnRack(i));
    for (int n = 0; n < 4; ++n)
        if (n != 2)
            SetParameterOnRack(UWORD(4 + n), n < 2 ? 16000 : 55000);
    for (UWORD i = 0; i < 35; ++i)
        before[i] = ParameterOnRack(i);
    const QPoint handle(int(Band(2).GetHandleX()), int(Band(2).GetHandleY()));
    QTest::mousePress(&Graph(), Qt::LeftButton, {}, handle);
    QMouseEvent move(QEvent::MouseMove, QPointF(handle.x() + 60, handle.y()), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&Graph(), &move);
    QTest::mouseRelease(&Graph(), Qt::LeftButton, {}, QPoint(handle.x() + 60, handle.y()));
    SettleAll();
    for (UWORD i = 0; i < 35; ++i)
        if (i != 6)
            EXPECT_EQ(ParameterOnRack(i), before[i]) << i;
    const UWORD dragged = ParameterOnRack(6);
    EXPECT_GT(dragged, 36707);
    EXPECT_EQ(Band(2).GetFreq(), dragged);
    // A change made elsewhere moves the handle to its column.
    SetParameterOnRack(6, 30615);
    EXPECT_DOUBLE_EQ(Band(2).GetHandleX(), Graph().GetGraphPosFromFreq(30615));
}

TEST_F(DynamicEQ4ControlUnitTest, ADragOfAnUnknownBandIsTracedAndPostsNothing)
{
    const UWORD before = ParameterOnRack(4);
    mPanel->FrequencyDraged(4, 40000);
    mPanel->FrequencyDraged(-1, 40000);
    SettleAll();
    EXPECT_EQ(ParameterOnRack(4), before);
    EXPECT_EQ(Log().CountErrors("Unhandled Band Index: 4"), 1);
    EXPECT_EQ(Log().CountErrors("Unhandled Band Index: -1"), 1);
}

TEST_F(DynamicEQ4ControlUnitTest, PanelsDeletedWhileMetersArriveAndADragIsHeldLeaveNothingBehind)
{
    for (int round = 0; round < 4; ++round) {
        const cDynEQMeterNetObject* meters = Graph().GetMeterNetObject();
        for (int m = 0; m < 8; ++m) {
            cKVNetMessage message(2);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = meters->GetHandle();
            message.mSource = INVALID_HANDLE;
            message.mMethod = UWORD(0x100 + m % 4);
            message.SetDataBufferSWORD(SWORD(-4608 + 256 * m), 0);
            SyscallSendMessage(message);
        }
        const QPoint handle(int(Band(1).GetHandleX()), int(Band(1).GetHandleY()));
        QTest::mousePress(&Graph(), Qt::LeftButton, {}, handle);
        mPanel.reset();
        SettleAll();
        LoadProgram(round % 2 ? IFX_PROG_DYNAMIC_EQ_4 : IFX_PROG_DEESSER);
        LoadProgram(IFX_PROG_DYNAMIC_EQ_4);
        mPanel = std::make_unique<cDynamicEQ4ControlUnit>("FXForm", mScreenForm.get(), &Unit());
        mPanel->show();
        SettleAll();
    }
    EXPECT_EQ(Log().CountErrors("should have been unregistered"), 0);
}

TEST_F(DynamicEQ4ControlUnitTest, DrawsBothPagesBothGraphSizesAndBypassed)
{
    BandsIn();
    const struct
    {
        UWORD mIndex;
        UWORD mValue;
    } shape[] = {
        {4, 18002}, {5, 30615}, {6, 41314}, {7, 50530}, {8, Steps(40)}, {9, Steps(8)}, {10, Steps(44)},
        {11, Steps(4)}, {12, Steps(-10)}, {13, Steps(-30)}, {14, Steps(-20)}, {15, Steps(-40)}, {1, Steps(12)},
        {2, Steps(20)},
    };
    for (const auto& s : shape)
        SetParameterOnRack(s.mIndex, s.mValue);
    // Past the meters' start-up rounds, each band working at part of its gain.
    SendMeterRounds({5 * 256, -3 * 256, 4 * 256, -6 * 256}, cDynEQMeterNetObject::kStartupRounds + 1);
    EXPECT_EQ(Graph().GetMeterNetObject()->GetMeterValue(1), -3 * 256);
    Graph().grab();
    SavePicture(mPanel.get(), "DynamicEQPanelThresh");
    EXPECT_EQ(mPanel->grab().size(), QSize(790, 272));
    Touch(mPanel->GetPageSwitch(1));
    SettleAll();
    SavePicture(mPanel.get(), "DynamicEQPanelFilter");
    Touch(mPanel->GetGraphSizeArea());
    SettleAll();
    SavePicture(mPanel.get(), "DynamicEQPanelLargeGraph");
    SavePicture(&Graph(), "DynamicEQGraph");
    Touch(mPanel->GetGraphSizeArea());
    SetParameterOnRack(cDynamicEQ4ControlUnit::P_BYPASS, kOn);
    SavePicture(mPanel.get(), "DynamicEQPanelBypassed");
    EXPECT_TRUE(Graph().IsBypassed());
}

} // namespace
