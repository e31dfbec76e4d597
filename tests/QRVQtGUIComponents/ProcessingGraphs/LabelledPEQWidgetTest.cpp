#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/EQUserControlVisibilityManager.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GainFreqValueWidgetPair.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LabelledPEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/internal/FadingReadout.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QPropertyAnimation>
#include <QTimer>

#include <gtest/gtest.h>

// The south panel's labelled four-band view in the program's looks.
class LabelledPEQWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        mGraph = std::make_unique<cLabelledPEQWidget>();
        mGraph->resize(748, 334);
        mGraph->InitLabelled("Un South PEQ", 0, PEQ_MODE_FOUR_BANDS);
    }
    void TearDown() override
    {
        mGraph.reset();
        cUIManagerHolder::DeleteInstance();
        mLooks.reset();
    }
    static void Settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    void Quieten()
    {
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !mGraph->QuietTimer()->isActive(); }));
    }
    cGainFreqValueWidgetPair& Pair(int band) { return *mGraph->ValuePairs()[size_t(band)]; }
    static double Target(cFadingReadout* readout) { return readout->Animation()->endValue().toDouble(); }

    cDriverTestSystem mSystem;
    std::unique_ptr<cUILooks> mLooks;
    std::unique_ptr<cLabelledPEQWidget> mGraph;
};

TEST_F(LabelledPEQWidgetTest, OnePairPerBandOnADisabledGraph)
{
    ASSERT_EQ(mGraph->ValuePairs().size(), 4u);
    EXPECT_FALSE(mGraph->isEnabled());
    EXPECT_TRUE(mGraph->FillsSeparateCurves());
    EXPECT_EQ(Pair(2).Band(), 2);
    EXPECT_EQ(Pair(2).FrequencyReadout()->Readout()->parent(), mGraph.get());
    // Inhibited at once by Init's channel change, released 200 ms later.
    EXPECT_TRUE(Pair(0).IsInhibited());
    EXPECT_EQ(mGraph->QuietTimer()->interval(), 200);
    Quieten();
    Settle();
    EXPECT_FALSE(Pair(0).IsInhibited());

    mGraph->InitLabelled("Again", 0, PEQ_MODE_FOUR_BANDS);
    EXPECT_TRUE(mSystem.Log().HasError("Trying to setup Again on a previously set up cLabelledPEQWidget!"));
    EXPECT_EQ(mGraph->ValuePairs().size(), 4u);
}

TEST_F(LabelledPEQWidgetTest, PairsFollowOnlyTheirOwnBand)
{
    Quieten();
    Settle();
    const QRect before = Pair(2).FrequencyReadout()->Readout()->geometry();
    mGraph->SetFreq(1, 30000);
    mGraph->SetGain(3, 6 * 256);
    Settle();
    EXPECT_EQ(Pair(2).FrequencyReadout()->Readout()->geometry(), before);
    EXPECT_FALSE(Pair(2).FrequencyReadout()->IsHeld());
    EXPECT_FALSE(Pair(2).GainReadout()->IsHeld());
    EXPECT_TRUE(Pair(1).FrequencyReadout()->IsHeld());
    EXPECT_TRUE(Pair(3).GainReadout()->IsHeld());
}

TEST_F(LabelledPEQWidgetTest, GainSignMovesTheFrequencyReadoutAcrossTheLine)
{
    Quieten();
    const int y0 = int(mGraph->Graph()->YOrigin());
    auto frequency = [&](int band) { return Pair(band).FrequencyReadout()->Readout()->geometry(); };
    mGraph->SetFreq(1, 30000);
    mGraph->SetGain(1, 3 * 256);
    Settle();
    EXPECT_EQ(frequency(1).top(), int(y0 + 1));
    mGraph->SetGain(1, -3 * 256);
    Settle();
    EXPECT_EQ(frequency(1).bottom(), int(y0 - 1));

    // Band 0 as a high-pass: over the line whatever its gain.
    mGraph->SetEQType(0, PEQ_HIGH_PASS);
    mGraph->SetFreq(0, 15000);
    mGraph->SetGain(0, 3 * 256);
    Settle();
    EXPECT_EQ(frequency(0).bottom(), int(y0 - 1));
}

TEST_F(LabelledPEQWidgetTest, InhibitedPairsMoveWithoutShowing)
{
    Quieten();
    mGraph->SetFreq(2, 40000);
    Settle();
    ASSERT_TRUE(Pair(2).FrequencyReadout()->IsHeld());

    Q_EMIT cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    EXPECT_TRUE(Pair(2).IsInhibited());
    EXPECT_FALSE(Pair(2).FrequencyReadout()->IsHeld());
    EXPECT_EQ(Target(Pair(2).FrequencyReadout()), 0.0);
    const QRect before = Pair(2).FrequencyReadout()->Readout()->geometry();
    mGraph->SetFreq(2, 45000);
    Settle();
    EXPECT_NE(Pair(2).FrequencyReadout()->Readout()->geometry(), before);
    EXPECT_FALSE(Pair(2).FrequencyReadout()->IsHeld());

    // Each change restarts the quiet time; then the read-outs may show again.
    Q_EMIT cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    Quieten();
    Settle();
    EXPECT_FALSE(Pair(2).IsInhibited());

    mGraph->mShowValuesOnChannelChange = true;
    Q_EMIT cUIManagerHolder::Instance()->ChannelChanged(nullptr);
    for (cGainFreqValueWidgetPair* pair : mGraph->ValuePairs()) {
        EXPECT_TRUE(pair->FrequencyReadout()->IsHeld());
        EXPECT_TRUE(pair->GainReadout()->IsHeld());
    }
}

TEST_F(LabelledPEQWidgetTest, LinksEachBandToTheSelectorsFrequencyAndGain)
{
    auto selector = MakeNetObject<cRecordingNetObject>("Selector Stand-in", 0x50);
    mGraph->Link("Selector Stand-in", 0);
    mSystem.WaitForLinks();
    {
        cMessagesPollLocker lock;
        selector->SetParameter(0x40, 50000);                 // band 3 frequency
        selector->SetParameter(0x41, GainToUWORD(5 * 256));  // band 3 gain
        selector->SetParameter(0x31, 12000);                 // band 0 frequency
    }
    auto value = [&](cFadingReadout* readout) {
        return readout->Wrapper()->GetValueInterpreter()->GetCurrentValue();
    };
    // Each parameter comes over a link of its own, in no set order: all three are waited for.
    const auto arrived = [&] {
        return value(Pair(3).GainReadout()) == 0x8500 && value(Pair(3).FrequencyReadout()) == 50000
               && value(Pair(0).FrequencyReadout()) == 12000;
    };
    EXPECT_TRUE(cDriverTestSystem::WaitUntil(arrived));
    EXPECT_EQ(value(Pair(3).GainReadout()), 0x8500);
    EXPECT_EQ(value(Pair(3).FrequencyReadout()), 50000);
    EXPECT_EQ(value(Pair(0).FrequencyReadout()), 12000);
    EXPECT_NE(value(Pair(1).FrequencyReadout()), 12000);
    DeleteNetObject(selector);
}

TEST_F(LabelledPEQWidgetTest, WritesItsPicture)
{
    Quieten();
    const struct
    {
        GAIN mGain;
        UWORD mFreq;
    } bands[] = {{5 * 256, 17000}, {-4 * 256, 27000}, {3 * 256, 40000}, {-6 * 256, 50000}};
    for (UBYTE band = 0; band < 4; ++band) {
        mGraph->SetFreq(band, bands[band].mFreq);
        mGraph->SetGain(band, bands[band].mGain);
        mGraph->SetQ(band, 0x0800);
        // What the channel selector's links would give the read-outs.
        Pair(band).FrequencyReadout()->Wrapper()->PostContinuousControllerValue(bands[band].mFreq);
        Pair(band).GainReadout()->Wrapper()->PostContinuousControllerValue(GainToUWORD(bands[band].mGain));
    }
    Settle();
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return Pair(3).GainReadout()->Opacity() == 1.0; }));
    QDir().mkpath(PICTURES_DIR);
    const QImage picture = mGraph->grab().toImage();
    EXPECT_TRUE(picture.save(PICTURES_DIR "/LabelledPEQWidget.png"));
    // No handle: the pixel at band 2's handle is its fill, not a ring.
    const QPoint handle = mGraph->Band(2)->HandlePosition();
    EXPECT_NE(picture.pixelColor(handle + QPoint(8, 0)), QColor(50, 100, 190));
}

// The edit boxes of a band that can change type, by type.
TEST(EQUserControlVisibilityManagerTest, ShowsTheBoxesTheTypeUses)
{
    cUILooks looks(ProjectLooks());
    QWidget form;
    cValueWidget frequency({}, &form);
    cValueWidget width({}, &form);
    cValueWidget gain({}, &form);
    cCPRHighlightWidget highlight(&form, CHANNEL_TARGET, "", "", Qt::white);
    form.show();
    cEQUserControlVisibilityManager manager(nullptr);
    auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    manager.SetState(4);
    settle();
    EXPECT_TRUE(width.isVisible()); // nothing before Init

    manager.Init(&frequency, &width, &gain, &highlight);
    const struct
    {
        UBYTE mType;
        bool mWidth;
        bool mGain;
    } cases[] = {{5, true, true}, {1, false, true}, {4, false, false}, {0, true, true}, {7, false, false}, {2, false, true}};
    for (const auto& test : cases) {
        manager.SetState(test.mType);
        settle();
        EXPECT_TRUE(frequency.isVisible()) << int(test.mType);
        EXPECT_EQ(width.isVisible(), test.mWidth) << int(test.mType);
        EXPECT_EQ(gain.isVisible(), test.mGain) << int(test.mType);
        EXPECT_EQ(highlight.isEnabled(), test.mGain) << int(test.mType);
    }
    manager.SetState(9);
    settle();
    EXPECT_FALSE(width.isVisible());
    EXPECT_TRUE(gain.isVisible());
}
