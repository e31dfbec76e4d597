#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

class MeterVariantsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(200, 300);
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        mLooks.reset();
    }
    bool Asked(const QString& call) const { return mFactory.Calls().contains(call); }

    cRecordingGraphicsFactory mFactory;
    QWidget mWindow;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(MeterVariantsTest, StereoSplitsTheWidthAndAnOddMiddleColumnBelongsToBoth)
{
    const struct
    {
        int width;
        QRect left;
        QRect right;
    } cases[] = {{21, QRect(0, 0, 11, 100), QRect(10, 0, 11, 100)}, {20, QRect(0, 0, 10, 100), QRect(10, 0, 10, 100)}};
    for (const auto& c : cases)
    {
        cStereoReadyMeterContainer container(&mWindow);
        container.resize(c.width, 100);
        container.Init(-12288, 0);
        container.show();
        EXPECT_EQ(container.LeftMeter()->geometry(), QRect(0, 0, c.width, 100)) << "mono covers the slot";
        EXPECT_FALSE(container.RightMeter()->isVisible());

        container.SetStereo(true);
        EXPECT_EQ(container.LeftMeter()->geometry(), c.left) << c.width;
        EXPECT_EQ(container.RightMeter()->geometry(), c.right) << c.width;
        EXPECT_TRUE(container.RightMeter()->isVisible());

        container.Init(-12288, 0);
        EXPECT_FALSE(container.IsStereo()) << "Init returns the slot to mono";
        EXPECT_EQ(container.LeftMeter()->geometry(), QRect(0, 0, c.width, 100));
    }
}

TEST_F(MeterVariantsTest, StereoGivesTheMetersTheirSideLooksAndMonoAgainChangesNothing)
{
    cStereoReadyMeterContainer container(&mWindow);
    container.resize(20, 102);
    container.show();
    container.Init(-12288, 0);
    EXPECT_TRUE(Asked("GetScaledMeter 18x100 METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE"))
        << "the scale reads 18 dB higher";
    const int calls = mFactory.CallCount();
    const QRect mono = container.LeftMeter()->geometry();
    container.SetStereo(false);
    EXPECT_EQ(mFactory.CallCount(), calls);
    EXPECT_EQ(container.LeftMeter()->geometry(), mono);

    container.SetStereo(true);
    EXPECT_TRUE(Asked(
        "GetScaledStereoMeter 8x100 METER_STEREO_STYLE_DEFAULT LEFT Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE"));
    EXPECT_TRUE(Asked(
        "GetScaledStereoMeter 8x100 METER_STEREO_STYLE_DEFAULT RIGHT Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE"));

    container.ShowScaleNumbers(true);
    container.SetEnabled(false);
    QApplication::processEvents();
    EXPECT_TRUE(Asked(
        "GetScaledStereoMeter 8x100 METER_STEREO_STYLE_DEFAULT RIGHT Min:**-7680** Max:**4608** INACTIVE_NUMERICAL_SCALE"));

    QSignalSpy deletion(&container, &cStereoReadyMeterContainer::AboutToBeDeleted);
    container.SignalDeletion();
    EXPECT_EQ(deletion.count(), 1);
}

TEST_F(MeterVariantsTest, PeakBandLooksIgnoreTheOffsetAndSurviveAResize)
{
    cPeakBandMeterWidget meter(&mWindow);
    EXPECT_EQ(meter.size(), QSize(11, 5));
    meter.resize(12, 102);
    meter.show();
    meter.Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 4608);
    EXPECT_TRUE(Asked("GetMeterBorderedBackground 12x102 PEAK_HOLD_METER"));
    EXPECT_TRUE(Asked("GetMeterGradient 10x100 PEAK_HOLD_METER Min:**-12288** Max:**0** ACTIVE"));
    EXPECT_TRUE(Asked("GetMeterGradient 10x100 PEAK_HOLD_METER Min:**-12288** Max:**0** INACTIVE"));
    EXPECT_TRUE(Asked("GetMeterGradient 10x100 PEAK_HOLD_PEAK_BAND_METER Min:**-12288** Max:**0** ACTIVE"));
    EXPECT_TRUE(mFactory.Calls().filter("GetScaledMeter").isEmpty()) << "no style look at all";

    auto look = [](const QString& key, QSize size) {
        return cGraphicsFactory::Instance()->GetMeterGradient(size, key).cacheKey();
    };
    cBasicMeterWidget* bar = meter.BasicMeter();
    EXPECT_EQ(bar->ActivePixmap().cacheKey(), look("PEAK_HOLD_METER Min:**-12288** Max:**0** ACTIVE", {10, 100}));
    meter.SetIsPeakBand(true);
    EXPECT_EQ(bar->ActivePixmap().cacheKey(),
              look("PEAK_HOLD_PEAK_BAND_METER Min:**-12288** Max:**0** ACTIVE", {10, 100}));
    EXPECT_EQ(bar->InactivePixmap().cacheKey(),
              look("PEAK_HOLD_PEAK_BAND_METER Min:**-12288** Max:**0** INACTIVE", {10, 100}));

    meter.resize(12, 62);
    EXPECT_TRUE(meter.IsPeakBand());
    EXPECT_EQ(bar->ActivePixmap().size(), QSize(10, 60));
    EXPECT_EQ(bar->ActivePixmap().cacheKey(),
              look("PEAK_HOLD_PEAK_BAND_METER Min:**-12288** Max:**0** ACTIVE", {10, 60}));
    meter.SetIsPeakBand(false);
    EXPECT_EQ(bar->ActivePixmap().cacheKey(), look("PEAK_HOLD_METER Min:**-12288** Max:**0** ACTIVE", {10, 60}));
}

} // namespace
