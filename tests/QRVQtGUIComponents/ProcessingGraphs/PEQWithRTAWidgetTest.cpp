#include "QRVQtGUIComponents/ProcessingGraphs/PEQWithRTAWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAMeter.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "tests/QtGUIComponents/KVNetDrivers/DriverTestSystem.h"

#include "KVNet/Core/UnitConversions.h"

#include <QDir>

#include <cmath>

#include <gtest/gtest.h>

// The graph with the analyser behind it, its analyser driver in the real messaging system.
class PEQWithRTAWidgetTest : public ::testing::Test
{
protected:
    static constexpr int kHeight = 334;

    void SetUp() override
    {
        mLooks = std::make_unique<cUILooks>(ProjectLooks());
        mGraph = std::make_unique<cPEQWithRTAWidget>(cControlData(mRecord));
        mGraph->resize(748, kHeight);
        mGraph->InitWithRTA("Test PEQ", 0, PEQ_MODE_FOUR_BANDS);
    }
    void TearDown() override
    {
        mGraph.reset();
        cControlData(mRecord).DestroyControlData();
        mLooks.reset();
    }
    const QRectF& Bar(int band) { return mGraph->Meter(band)->Rect(); }
    void Level(UBYTE band, SWORD level)
    {
        const UWORD word = UWORD(level);
        PostToNamedObject("Un Test PEQ RTA Widget Driver", UWORD(cRTAWidgetDriver::P_BAND_LEVEL + band),
                          {UBYTE(word >> 8), UBYTE(word & 0xFF)});
    }

    cDriverTestSystem mSystem;
    cControlData::cControlDataInternal* mRecord = new cControlData::cControlDataInternal(
        nullptr, QFlags<cControlData::ControlFlags>(), TOUCH_SCREEN_UNIFIED, nullptr);
    std::unique_ptr<cUILooks> mLooks;
    std::unique_ptr<cPEQWithRTAWidget> mGraph;
};

TEST_F(PEQWithRTAWidgetTest, BarsSpanFortyDecibelsFromMinus38)
{
    ASSERT_NE(mGraph->GetDriver(), nullptr);
    // 1 kHz's bar sits on its band's centre.
    const double centre = std::floor(mGraph->GetGraphPosFromFreq(FreqToUWORD(1000.5)));
    EXPECT_DOUBLE_EQ(Bar(17).center().x(), centre);
    Level(17, 512);        // +2 dB: the top
    Level(5, -9728 + 10);  // just above -38 dB: nothing yet
    Level(9, -1536);       // -6 dB
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mGraph->Meter(9)->Value() == -1536; }));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mGraph->IsRTADirty(); }));
    const QImage picture = mGraph->grab().toImage();
    EXPECT_DOUBLE_EQ(Bar(17).top(), 0.0);
    EXPECT_DOUBLE_EQ(Bar(5).top(), kHeight - 16.0);
    EXPECT_DOUBLE_EQ(Bar(5).bottom(), kHeight - 16.0);
    EXPECT_NEAR(Bar(9).top(), kHeight - (9728 - 1536) * kHeight / 10240.0, 1e-3);
    EXPECT_EQ(picture.pixelColor(int(Bar(9).center().x()), kHeight - 30), QColor(255, 7, 65));
    QDir().mkpath(PICTURES_DIR);
    EXPECT_TRUE(picture.save(PICTURES_DIR "/PEQWithRTAWidget.png"));

    // A level that falls redraws its bar shorter: the old top is cleared.
    Level(17, -4000);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mGraph->Meter(17)->Value() == -4000; }));
    const QImage lower = mGraph->grab().toImage();
    EXPECT_NE(lower.pixelColor(int(Bar(17).center().x()), 20), QColor(255, 7, 65));
}

TEST_F(PEQWithRTAWidgetTest, BandsWithoutABarAreRefused)
{
    mGraph->NewMeterValue(cPEQWithRTAWidget::kBands, 0);
    mGraph->NewMeterValue(200, 0);
    EXPECT_EQ(mSystem.Log().CountErrors("no analyser bar"), 2);
    mGraph->InitWithRTA("Again", 0, PEQ_MODE_FOUR_BANDS);
    EXPECT_TRUE(mSystem.Log().HasError("previously set up"));
}
