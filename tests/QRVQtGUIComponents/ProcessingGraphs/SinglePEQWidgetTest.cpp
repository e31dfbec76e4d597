#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricEqTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SinglePEQWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/FadingReadout.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

// One south-panel band graph in the program's looks, its driver in the real messaging system.
class SinglePEQWidgetTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 120;

    void SetUp() override { mLooks = std::make_unique<cUILooks>(ProjectLooks()); }
    void TearDown() override
    {
        mWidget.reset();
        cUIManagerHolder::DeleteInstance();
        mLooks.reset();
    }
    cSinglePEQWidget& Make(cSinglePEQWidget::ePEQModes mode, bool fullRange = false)
    {
        mWidget.reset();
        mWidget = std::make_unique<cSinglePEQWidget>(cControlData());
        mWidget->resize(kWidth, kHeight);
        mWidget->Init("South View 1 LF PEQ Graph Widget", mode, fullRange);
        return *mWidget;
    }
    static void Settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    // Lets the quiet time after Init's channel change run out.
    void Quieten()
    {
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !mWidget->QuietTimer()->isActive(); }));
    }
    // Sends a band value to the driver as the channel selector would and waits for the widget.
    void Receive(UWORD parameter, std::vector<UBYTE> payload)
    {
        PostToNamedObject("South View 1 LF PEQ Graph Widget", parameter, payload);
        mSystem.WaitTicks(1);
        Settle();
    }
    // A 9 dB band at 200 Hz, both read-outs moved and faded fully in; false when they are not.
    bool ShowReadouts(cSinglePEQWidget& widget)
    {
        Quieten();
        widget.SetQ(0x0600);
        widget.SetFreq(26000);
        widget.SetGain(9 * 256);
        widget.FrequencyReadout()->Wrapper()->PostContinuousControllerValue(26000);
        widget.GainReadout()->Wrapper()->PostContinuousControllerValue(GainToUWORD(9 * 256));
        Settle();
        return cDriverTestSystem::WaitUntil([&] { return widget.FrequencyReadout()->Opacity() == 1.0; });
    }
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value & 0xFF)}; }
    static double Target(cFadingReadout* readout) { return readout->Animation()->endValue().toDouble(); }

    cDriverTestSystem mSystem;
    std::unique_ptr<cUILooks> mLooks;
    std::unique_ptr<cSinglePEQWidget> mWidget;
};

TEST_F(SinglePEQWidgetTest, ModesPickTheBandsLookTypesAndRange)
{
    struct sCase
    {
        cSinglePEQWidget::ePEQModes mMode;
        bool mFullRange;
        int mIndex;
        QColor mColour;
        std::vector<UBYTE> mTypes;
        UWORD mLowest;
        UWORD mHighest;
    };
    const sCase cases[] = {
        {cSinglePEQWidget::FIRST_BAND, false, 0, QColor(192, 70, 255), {1, 0, 4}, 10699, 26007},
        {cSinglePEQWidget::ePEQModes(3), false, 0, QColor(192, 70, 255), {1, 0, 4}, 10699, 26007},
        {cSinglePEQWidget::SECOND_BAND, false, 1, QColor(50, 190, 190), {0}, 14420, 36707},
        {cSinglePEQWidget::THIRD_BAND, true, 2, QColor(50, 100, 190), {0}, 10699, 56622},
        {cSinglePEQWidget::FOURTH_BAND, false, 3, QColor(250, 60, 60), {2, 0, 3}, 41314, 56622},
        {cSinglePEQWidget::FOURTH_BAND, true, 3, QColor(250, 60, 60), {2, 0, 3}, 10699, 56622},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(int(test.mMode));
        cSinglePEQWidget& widget = Make(test.mMode, test.mFullRange);
        EXPECT_EQ(widget.BandIndex(), test.mIndex);
        EXPECT_EQ(widget.Band()->Colour(), test.mColour);
        const std::vector<UBYTE> types(widget.Band()->GetAvailableTypes(),
                                       widget.Band()->GetAvailableTypes() + widget.Band()->GetNumberOfAvailableTypes());
        EXPECT_EQ(types, test.mTypes);
        EXPECT_EQ(widget.GetFreqRangeMin(), test.mLowest);
        EXPECT_EQ(widget.GetFreqRangeMax(), test.mHighest);
        EXPECT_EQ(widget.Graph()->LowestFreqValue(), test.mLowest);
        EXPECT_FALSE(widget.isEnabled());
        EXPECT_EQ(widget.Driver()->GetNumberOfParameters(), 18);
        EXPECT_EQ(widget.objectName(), "South View 1 LF PEQ Graph Widget");
    }
    mWidget->Init("Again", cSinglePEQWidget::FIRST_BAND, false);
    EXPECT_TRUE(mSystem.Log().HasError("Trying to setup Again on a previously set up cSinglePEQWidget!"));
    EXPECT_EQ(mWidget->BandIndex(), 3);
}

TEST_F(SinglePEQWidgetTest, DriverHandsValuesOnAndSendsNoneBack)
{
    cSinglePEQWidget& widget = Make(cSinglePEQWidget::FIRST_BAND);
    auto selector = MakeNetObject<cRecordingNetObject>("Selector Stand-in", 4);
    CreateAssignmentsUtility("Selector Stand-in", 0x1000, "South View 1 LF PEQ Graph Widget", 0x100A, true, 0, 0);
    mSystem.WaitForLinks();
    selector->ClearReceived();
    Receive(0x100A, Word(GainToUWORD(-5 * 256)));
    Receive(0x100B, Word(20000));
    Receive(0x100C, Word(0x0900));
    Receive(0x100D, {PEQ_HIGH_PASS});
    Receive(0x100F, {1});
    Receive(0x1005, {1});
    Receive(0x100E, {1});
    Receive(0x1011, {1});
    Receive(0x100B, {0x12}); // a byte short
    EXPECT_EQ(widget.GetGraphGain(), -5 * 256);
    EXPECT_EQ(widget.GetGraphFreq(), 20000);
    EXPECT_EQ(widget.GetGraphQ(), 0x0900);
    EXPECT_EQ(widget.GetEQType(), PEQ_HIGH_PASS);
    EXPECT_EQ(widget.GetBandBypass(), 1);
    EXPECT_TRUE(widget.IsBypassed());
    EXPECT_TRUE(mSystem.Log().HasError("PEQ Graph Driver ConstQ. Handling NYI"));
    EXPECT_TRUE(mSystem.Log().HasError("PEQ Graph Driver QRanges. Handling NYI"));
    EXPECT_TRUE(mSystem.Log().HasError("refused"));
    mSystem.WaitTicks(2);
    EXPECT_TRUE(selector->ReceivedWithMethod(0x1000).empty());

    // At rest until the band stores a value; one the widget sets itself goes out on the next tick.
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return widget.Driver()->IsRestingFromTicks(); }));
    widget.SetGain(-2 * 256);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !selector->ReceivedWithMethod(0x1000).empty(); }));
    EXPECT_EQ(selector->ReceivedWithMethod(0x1000).back().GetDataBufferUWORD(0), GainToUWORD(-2 * 256));
    DeleteNetObject(selector);
}

TEST_F(SinglePEQWidgetTest, RangeMessageMovesTheAxisOnTheGuiThread)
{
    cSinglePEQWidget& widget = Make(cSinglePEQWidget::SECOND_BAND);
    Quieten();
    Receive(0x100B, Word(30000));
    Settle();
    const QRect before = widget.FrequencyReadout()->Readout()->geometry();
    Receive(0x1010, {0x29, 0xCB, 0xDD, 0x2E}); // 10699 .. 56622
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return widget.GetFreqRangeMax() == 56622; }));
    Settle();
    EXPECT_EQ(widget.Graph()->LowestFreqValue(), 10699);
    EXPECT_LT(widget.FrequencyReadout()->Readout()->geometry().left(), before.left());
    // A reversed range is refused and leaves the axis.
    Receive(0x1010, {0xDD, 0x2E, 0x29, 0xCB});
    Settle();
    EXPECT_EQ(widget.Graph()->HighestFreqValue(), 56622);
    EXPECT_TRUE(mSystem.Log().HasError("refused frequency range"));
}

TEST_F(SinglePEQWidgetTest, ReadoutsStayHiddenJustAfterAChannelChange)
{
    cSinglePEQWidget& widget = Make(cSinglePEQWidget::FIRST_BAND);
    EXPECT_TRUE(widget.QuietTimer()->isActive());
    EXPECT_EQ(widget.FrequencyReadout()->Opacity(), 0.0);
    // Each read-out fades through an enabled opacity effect of its own, which the animation drives.
    for (cFadingReadout* readout : {widget.FrequencyReadout(), widget.GainReadout()}) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(readout->Readout()->graphicsEffect());
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->isEnabled());
        EXPECT_EQ(effect->opacity(), 0.0);
        EXPECT_EQ(readout->Animation()->targetObject(), effect);
        EXPECT_EQ(readout->Animation()->propertyName(), QByteArray("opacity"));
    }
    widget.SetFreq(16000);
    Settle();
    EXPECT_FALSE(widget.FrequencyReadout()->IsHeld());

    Quieten();
    widget.SetFreq(17000);
    Settle();
    EXPECT_TRUE(widget.FrequencyReadout()->IsHeld());
    EXPECT_EQ(Target(widget.FrequencyReadout()), 1.0);

    Q_EMIT cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    EXPECT_FALSE(widget.FrequencyReadout()->IsHeld());
    EXPECT_EQ(Target(widget.FrequencyReadout()), 0.0);
    EXPECT_EQ(widget.FrequencyReadout()->Animation()->duration(), 1);

    widget.mShowValuesOnChannelChange = true;
    Q_EMIT cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    EXPECT_TRUE(widget.GainReadout()->IsHeld());
    EXPECT_EQ(widget.GainReadout()->Animation()->duration(), 500);
}

TEST_F(SinglePEQWidgetTest, FrequencyReadoutSidesWithTheGainAndKeepsOffTheEdges)
{
    cSinglePEQWidget& widget = Make(cSinglePEQWidget::FIRST_BAND);
    Quieten();
    widget.SetEQType(PEQ_BELL);
    widget.SetFreq(18000);
    Settle();
    const int y0 = int(widget.Graph()->YOrigin());
    auto frequency = [&] { return widget.FrequencyReadout()->Readout()->geometry(); };
    auto gain = [&] { return widget.GainReadout()->Readout()->geometry(); };

    widget.SetGain(3 * 256);
    Settle();
    EXPECT_EQ(frequency().top(), y0);        // under the line, the gain above it
    EXPECT_LT(gain().bottom(), y0);
    widget.SetGain(-3 * 256);
    Settle();
    EXPECT_EQ(frequency().bottom(), y0);     // over the line, the gain under it
    EXPECT_GT(gain().top(), y0);

    // Against the sides: 2 free columns for the frequency, 4 for the gain.
    widget.SetFreq(10699);
    Settle();
    EXPECT_EQ(frequency().left(), 2);
    EXPECT_EQ(gain().left(), 4);
    widget.SetFreq(26007);
    Settle();
    EXPECT_EQ(frequency().right(), kWidth - 3);
    EXPECT_EQ(gain().right(), kWidth - 5);

    // A type without gain keeps the frequency over the line whatever the gain.
    widget.SetEQType(PEQ_HIGH_PASS);
    widget.SetGain(5 * 256);
    Settle();
    EXPECT_EQ(frequency().bottom(), y0);
}

TEST_F(SinglePEQWidgetTest, WritesItsPicture)
{
    cSinglePEQWidget& widget = Make(cSinglePEQWidget::SECOND_BAND);
    ASSERT_TRUE(ShowReadouts(widget));
    QDir().mkpath(PICTURES_DIR);
    const QImage picture = widget.grab().toImage();
    EXPECT_TRUE(picture.save(PICTURES_DIR "/SinglePEQWidget.png"));
    // The white 0 dB line across the panel.
    const int y0 = int(widget.Graph()->YOrigin());
    EXPECT_GT(std::max(picture.pixelColor(10, y0 - 1).lightness(), picture.pixelColor(10, y0).lightness()), 150);
}

// Half way through a fade the read-outs' plate and texts both show at half strength over the
// curve, and a read-out faded out draws nothing at all.
TEST_F(SinglePEQWidgetTest, AHalfFadedReadoutDrawsAtHalfStrength)
{
    cSinglePEQWidget& widget = Make(cSinglePEQWidget::SECOND_BAND);
    ASSERT_TRUE(ShowReadouts(widget));
    cFadingReadout* readout = widget.FrequencyReadout();
    const QRect area = readout->Readout()->geometry();
    // The fade out, from full strength over 1000 ms, held at each moment looked at.
    readout->Hide();
    readout->Animation()->pause();
    const auto pictureAt = [&](int milliseconds, double opacity) {
        readout->Animation()->setCurrentTime(milliseconds);
        EXPECT_DOUBLE_EQ(readout->Opacity(), opacity);
        return widget.grab().toImage();
    };
    const QImage full = pictureAt(0, 1.0);
    const QImage half = pictureAt(500, 0.5);
    // The end of the fade.
    const QImage none = pictureAt(1000, 0.0);
    EXPECT_FALSE(readout->Readout()->isVisible());
    QDir().mkpath(PICTURES_DIR);
    EXPECT_TRUE(half.save(PICTURES_DIR "/SinglePEQWidgetHalfFaded.png"));
    // How far the read-out's pixels stand from the graph without it.
    const auto change = [&](const QImage& picture) {
        long total = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                total += std::abs(picture.pixelColor(x, y).lightness() - none.pixelColor(x, y).lightness());
        }
        return double(total);
    };
    ASSERT_GT(change(full), 0.0);
    EXPECT_NEAR(change(half) / change(full), 0.5, 0.15);
    // Outside it nothing changes.
    EXPECT_EQ(half.pixelColor(area.left() - 3, area.top() - 3), none.pixelColor(area.left() - 3, area.top() - 3));
}
