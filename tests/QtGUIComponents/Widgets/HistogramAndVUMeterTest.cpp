#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Lit looks red, unlit looks blue, so a grab shows which one a pixel came from.
class cLitUnlitGraphicsFactory : public cRecordingGraphicsFactory
{
public:
    QPixmap GetScaledMeter(QSize size, QString style) override
    {
        QPixmap pixmap = cRecordingGraphicsFactory::GetScaledMeter(size, style);
        pixmap.fill(style.contains("INACTIVE") ? Qt::blue : Qt::red);
        return pixmap;
    }
};

class HistogramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(300, 300);
        mHistogram = new cHistogramWidget(&mWindow);
        mHistogram->setGeometry(0, 0, 104, 104); // a curve area of 100 x 100 inside the border of 2
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        mLooks.reset();
    }
    std::vector<double> Cache() const
    {
        const circular_buffer<double>& cache = mHistogram->InnerHistogram()->Cache();
        std::vector<double> values;
        for (std::size_t k = 0; k < cache.size(); ++k)
            values.push_back(cache[k]);
        return values;
    }
    QColor Pixel(int x, int y) const { return mHistogram->InnerHistogram()->grab().toImage().pixelColor(x, y); }

    cLitUnlitGraphicsFactory mFactory;
    QWidget mWindow;
    cHistogramWidget* mHistogram;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(HistogramTest, ValuesAreSpacedByCapacityAndTheOldestIsDropped)
{
    mHistogram->Init(0, 100, 4);
    EXPECT_DOUBLE_EQ(mHistogram->InnerHistogram()->XStep(), 25.0);
    for (SWORD level : {10, 20, 30, 40, 50})
        mHistogram->NewMeterValueLog(level, GAIN_OFF);
    EXPECT_EQ(Cache(), (std::vector<double>{80, 70, 60, 50})) << "y of each level, 0 at the top";

    mHistogram->CacheUpdated(-5);
    mHistogram->CacheUpdated(200);
    EXPECT_EQ(Cache(), (std::vector<double>{60, 50, 100, 0})) << "limited to the range";
}

TEST_F(HistogramTest, TheAreaAboveTheCurveIsLitOnlyWhileConnected)
{
    mHistogram->Init(0, 100, 4);
    for (int i = 0; i < 4; ++i)
        mHistogram->CacheUpdated(50);
    EXPECT_EQ(Pixel(60, 10), QColor(Qt::blue)) << "disconnected: unlit only";
    mHistogram->SetConnected(true);
    EXPECT_EQ(Pixel(60, 40), QColor(Qt::red));
    EXPECT_EQ(Pixel(60, 60), QColor(Qt::blue));
    EXPECT_EQ(Pixel(2, 40), QColor(Qt::blue)) << "left of the oldest value the curve returns to the top";

    circular_buffer<SWORD> empty(8);
    mHistogram->SetHistory(&empty);
    EXPECT_TRUE(Cache().empty());
    EXPECT_EQ(Pixel(60, 10), QColor(Qt::blue));

    circular_buffer<SWORD> history(3);
    for (SWORD level : {90, 80, 70})
        history.push_back(level);
    mHistogram->SetHistory(&history);
    EXPECT_EQ(Cache(), (std::vector<double>{10, 20, 30}));
}

TEST_F(HistogramTest, KeysFollowTheRangeAndTheEnabledState)
{
    mHistogram->Init(-12288, 0, 4);
    EXPECT_TRUE(mFactory.Calls().contains("GetMeterBorderedBackground 104x104 HISTOGRAM"));
    EXPECT_TRUE(
        mFactory.Calls().contains("GetScaledMeter 100x100 HISTOGRAM: Min:**-12288** Max:**0** ACTIVE_NUMERICAL_SCALE"));
    mHistogram->EnabledChanged(false);
    QApplication::processEvents();
    EXPECT_TRUE(mFactory.Calls().contains(
        "GetScaledMeter 100x100 GREY_HISTOGRAM: Min:**-12288** Max:**0** INACTIVE_NUMERICAL_SCALE"));
}

TEST_F(HistogramTest, AValueFromAnotherThreadIsAppendedOnTheGuiThread)
{
    mHistogram->Init(0, 100, 4);
    std::thread feeder([this] { mHistogram->NewMeterValueLog(25, GAIN_OFF); });
    feeder.join();
    EXPECT_TRUE(Cache().empty());
    QApplication::processEvents();
    EXPECT_EQ(Cache(), std::vector<double>{75});
}

TEST_F(HistogramTest, NoHistoryLengthIsRefused)
{
    cRecordingEventLogger logger;
    mHistogram->Init(0, 100, 0);
    EXPECT_TRUE(logger.HasError("at least one value"));
    EXPECT_FALSE(mHistogram->IsSetUp());
    mHistogram->CacheUpdated(50);
    mHistogram->SetConnected(true);
    mHistogram->InnerHistogram()->repaint();
    EXPECT_EQ(mFactory.CallCount(), 0);
}

TEST(VUMeterLookupTest, FindsTheFirstEntryAtOrAboveTheLevel)
{
    const SWORD table[] = {-100, -50, 0, 50};
    const cVUMeterLookup lookup(table, 3);
    const struct
    {
        SWORD level;
        UBYTE index;
    } cases[] = {{-200, 0}, {-100, 0}, {-75, 1}, {0, 2}, {10, 3}, {60, 3}, {GAIN_OFF, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(lookup.GetMeterIndex(c.level), c.index) << c.level;
}

TEST(VUMeterConversionTest, LevelsAreConvertedWideAndHeldToTheRange)
{
    const struct
    {
        int type;
        SWORD level;
        SWORD offset;
        SWORD converted;
    } cases[] = {
        {2, -300, 100, SWORD(-684 * 5 + 100)},
        {2, -50, 100, SWORD(-250 + 100)},
        {2, -100, 0, SWORD(-125 * 5)},
        {2, -700, 0, SWORD(-1468 * 5)},
        {2, GAIN_OFF, 0, -32768},
        {2, 20000, 0, 32767},
        {0, GAIN_OFF, -100, -32768},
        {0, -1000, 250, -750},
        {1, -1000, 250, -1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cVUMeterWidget::ConvertLevel(c.type, c.level, c.offset), c.converted)
            << c.type << " " << c.level;
}

// 117 frames from -58 to +58 degrees around (100, 138), cropped to 200 x 94: the compressor's set.
class VUMeterTest : public ::testing::Test
{
protected:
    static constexpr int kFrames = 117;

    VUMeterTest() : mLookup(mTable.data(), kFrames - 1)
    {
        for (int i = 0; i < kFrames; ++i)
            mTable[i] = SWORD(-11600 + i * 200);
        QPixmap background(200, 138);
        background.fill(Qt::white);
        QPixmap needle(200, 138);
        needle.fill(Qt::transparent);
        {
            QPainter painter(&needle);
            painter.setPen(QPen(Qt::black, 6));
            painter.drawLine(QPointF(100, 138), QPointF(100, 30));
        }
        QPixmap overlay(200, 138);
        overlay.fill(Qt::transparent);
        mImages = std::make_unique<sVUMeterImages>(kFrames, &mLookup, background, needle, overlay, -58.0, 58.0, 1.0,
                                                   100.0f, 138.0f, 0, 0, 0, QRect(0, 0, 200, 94));
    }

    std::array<SWORD, kFrames> mTable;
    cVUMeterLookup mLookup;
    std::unique_ptr<sVUMeterImages> mImages;
};

TEST_F(VUMeterTest, FramesTurnTheNeedleAboutThePivotAndSaveAll)
{
    ASSERT_EQ(mImages->mFrames.size(), std::size_t(kFrames));
    // Every frame is there once the set is made, before any is asked for.
    for (const QPixmap& frame : mImages->mFrames)
        ASSERT_EQ(frame.size(), QSize(200, 94));
    // 90 px up the needle at -58 degrees lies at about (24, 90); at +58 degrees at (176, 90).
    const QImage first = mImages->mFrames.front().toImage();
    const QImage last = mImages->mFrames.back().toImage();
    EXPECT_LT(first.pixelColor(24, 90).lightness(), 100);
    EXPECT_EQ(first.pixelColor(176, 90), QColor(Qt::white));
    EXPECT_LT(last.pixelColor(176, 90).lightness(), 100);
    EXPECT_EQ(last.pixelColor(24, 90), QColor(Qt::white));

    QTemporaryDir folder;
    cRecordingEventLogger logger;
    mImages->SaveAll(folder.filePath("VU"));
    EXPECT_EQ(QDir(folder.path()).entryList({"VU_*.png"}).size(), kFrames);
    EXPECT_EQ(QImage(folder.filePath("VU_117.png")).size(), QSize(200, 94));
    EXPECT_EQ(logger.CountErrors("Saved: "), kFrames);
    mImages->SaveAll(folder.filePath("missing/VU"));
    EXPECT_EQ(logger.CountErrors("Failed to save: "), kFrames);
}

TEST_F(VUMeterTest, AnglesBeyondTheLastAngleDrawAtTheLastAngle)
{
    QPixmap background(40, 40);
    background.fill(Qt::white);
    QPixmap needle(40, 40);
    needle.fill(Qt::transparent);
    {
        QPainter painter(&needle);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(20, 40, 20, 5);
    }
    sVUMeterImages images(4, &mLookup, background, needle, QPixmap(), -10.0, 10.0, 10.0, 20.0f, 40.0f, 0, 0, 0,
                                QRect(0, 0, 40, 40));
    EXPECT_NE(images.Frame(1).toImage(), images.Frame(2).toImage());
    EXPECT_EQ(images.Frame(3).toImage(), images.Frame(2).toImage());
}

TEST_F(VUMeterTest, PositionsStopAtTheLastFrame)
{
    cVUMeterWidget meter;
    meter.PositionChanged(1.0f);
    EXPECT_EQ(meter.FrameIndex(), 0) << "nothing before Init";
    meter.Init(mImages.get(), true, 0);
    EXPECT_EQ(meter.size(), QSize(200, 94));
    EXPECT_EQ(meter.GetMeterLevelProperty(), mTable[0]);

    const struct
    {
        float position;
        int entry;
    } cases[] = {{1.0f, 116}, {0.5f, 58}, {0.0f, 0}, {2.0f, 116}, {-1.0f, 0}, {NAN, 0}};
    for (const auto& c : cases)
    {
        meter.PositionChanged(c.position);
        EXPECT_EQ(meter.GetMeterLevelProperty(), mTable[c.entry]) << c.position;
        EXPECT_EQ(meter.FrameIndex(), c.entry) << c.position;
    }

    // More frames than the table has entries: the last position stops at the table's end.
    cVUMeterLookup shortLookup(mTable.data(), 9);
    sVUMeterImages many(300, &shortLookup, nullptr);
    cVUMeterWidget wide;
    wide.Init(&many, false, 0);
    wide.PositionChanged(1.0f);
    EXPECT_EQ(wide.GetMeterLevelProperty(), mTable[9]);
    EXPECT_EQ(wide.FrameIndex(), 9);
}

TEST_F(VUMeterTest, NoSignalOnTheGainReductionTypeShowsTheFirstFrame)
{
    cVUMeterWidget meter;
    meter.Init(mImages.get(), false, 0);
    meter.SetType(cVUMeterWidget::VU_GAIN_REDUCTION_EXPANDED);
    meter.NewMeterValueLog(0, 0);
    EXPECT_EQ(meter.FrameIndex(), 58);
    meter.NewMeterValueLog(GAIN_OFF, GAIN_OFF);
    EXPECT_EQ(meter.GetMeterLevelProperty(), -32768);
    EXPECT_EQ(meter.FrameIndex(), 0);

    cRecordingEventLogger logger;
    meter.SetType(static_cast<cVUMeterWidget::eVUType>(5));
    meter.NewMeterValueLog(0, 0);
    EXPECT_TRUE(logger.HasError("Unahndled Type: 5"));
    EXPECT_EQ(meter.GetMeterLevelProperty(), -32768) << "the level stays";
}

TEST_F(VUMeterTest, DisconnectedShowsTheFirstFrame)
{
    cVUMeterWidget meter;
    meter.Init(mImages.get(), true, 0);
    meter.NewMeterValueLog(11600, 11600);
    ASSERT_EQ(meter.FrameIndex(), 116);
    auto rgb = [](const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(rgb(meter.grab()), rgb(mImages->Frame(0)));
    meter.SetConnected(true);
    EXPECT_EQ(rgb(meter.grab()), rgb(mImages->Frame(116)));
}

TEST(VUMeterRefusalTest, ImagesWithoutFramesAreRefused)
{
    cRecordingEventLogger logger;
    const SWORD table[] = {0};
    cVUMeterLookup lookup(table, 0);
    sVUMeterImages none(0, &lookup, nullptr);
    cVUMeterWidget meter;
    meter.Init(&none, true, 0);
    EXPECT_TRUE(logger.HasError("needs frames"));
    EXPECT_FALSE(meter.IsSetUp());
    meter.NewMeterValueLog(10, 10);
    meter.PositionChanged(1.0f);
    EXPECT_EQ(meter.FrameIndex(), 0);
}

} // namespace
