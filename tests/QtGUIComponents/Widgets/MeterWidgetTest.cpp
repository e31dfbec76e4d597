#include "KVNet/Core/MeterNet.h"
#include "MeterTestDriver.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/PageStyledOpaqueMeters.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

QColor PixelOf(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

class MeterWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(200, 300);
        mMeter = new cMeterWidget(&mWindow);
        mMeter->setGeometry(10, 10, 12, 102); // style 1 has a border of 1: a bar of 10 x 100
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        cBasicMeterWidget::mAllowUpdates = true;
        mLooks.reset();
    }
    QStringList Calls(const QString& look) const { return mFactory.Calls().filter(look + " "); }

    cRecordingGraphicsFactory mFactory;
    QWidget mWindow;
    cMeterWidget* mMeter;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(MeterWidgetTest, LevelsMapLinearlyOntoTheBarAndTruncate)
{
    mMeter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    ASSERT_EQ(mMeter->BasicMeter()->size(), QSize(10, 100));
    const struct
    {
        SWORD level;
        int pixels;
    } cases[] = {{GAIN_OFF, 0}, {-12288, 0}, {-12287, 0}, {-6144, 50}, {-6000, 51}, {-1, 99}, {0, 100}, {10, 100}};
    for (const auto& c : cases)
    {
        mMeter->NewMeterValueLog(c.level, c.level);
        EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), c.pixels) << c.level;
        EXPECT_EQ(mMeter->GetMeterLevelProperty(), c.level);
    }
    mMeter->NewMeterValueLog(-6144, 0);
    EXPECT_EQ(mMeter->BasicMeter()->PeakInPixels(), 100);
}

TEST_F(MeterWidgetTest, AZeroWidthRangeIsEitherEmptyOrFull)
{
    mMeter->Init(-100, -100, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    mMeter->NewMeterValueLog(-101, -101);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 0);
    mMeter->NewMeterValueLog(-99, -99);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 100);
}

TEST_F(MeterWidgetTest, OnlyTheChangedBandIsRequestedAndNothingWhileUpdatesAreOff)
{
    mMeter->Init(0, 100, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    cBasicMeterWidget* bar = mMeter->BasicMeter();
    mMeter->NewMeterValueLog(10, 10);
    QSignalSpy spy(bar, &cBasicMeterWidget::UpdateThisRect);
    mMeter->NewMeterValueLog(10, 10);
    EXPECT_EQ(spy.count(), 0) << "the same level again requests nothing";

    mMeter->NewMeterValueLog(12, 12);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(QPoint(0, 88), QPoint(9, 90)));

    mMeter->NewMeterValueLog(11, 40);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toRect(), QRect(QPoint(0, 60), QPoint(9, 89))) << "old and new level and peak";

    cBasicMeterWidget::mAllowUpdates = false;
    mMeter->NewMeterValueLog(70, 70);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(bar->LevelInPixels(), 70) << "the level is still taken";
    cBasicMeterWidget::mAllowUpdates = true;

    bar->hide();
    mMeter->NewMeterValueLog(20, 20);
    EXPECT_EQ(spy.count(), 2) << "a hidden bar requests nothing";
}

TEST_F(MeterWidgetTest, HorizontalBandRunsAlongTheWidth)
{
    mMeter->Init(0, 100, METER_STYLE_SQUARE_GREEN, nullptr, 0); // no border
    mMeter->SetAlignment(cBasicMeterWidget::HORIZONTAL);
    mMeter->setGeometry(10, 10, 100, 12);
    QSignalSpy spy(mMeter->BasicMeter(), &cBasicMeterWidget::UpdateThisRect);
    mMeter->NewMeterValueLog(30, 30);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(QPoint(0, 0), QPoint(30, 11)));
}

TEST_F(MeterWidgetTest, SteppedLevelsFillWholeStepsAndLeaveThePeakAlone)
{
    mMeter->Init(-1000, 1000, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    SWORD thresholds[] = {-100, 0};
    mMeter->SetStepped(2, thresholds, cBasicMeterWidget::VERTICAL);
    const struct
    {
        SWORD level;
        int pixels;
    } cases[] = {{-200, 0}, {-50, 50}, {0, 100}, {-100, 50}, {-101, 0}};
    for (const auto& c : cases)
    {
        mMeter->NewMeterValueLog(c.level, 1000);
        EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), c.pixels) << c.level;
        EXPECT_EQ(mMeter->BasicMeter()->PeakInPixels(), 0) << "a stepped meter moves its level only";
    }
}

TEST_F(MeterWidgetTest, SteppedWithoutThresholdsIsRefusedAndWithoutStepsIsFull)
{
    cRecordingEventLogger logger;
    mMeter->Init(0, 100, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    mMeter->SetStepped(3, nullptr, cBasicMeterWidget::VERTICAL);
    EXPECT_EQ(logger.CountErrors("needs the thresholds"), 1);
    mMeter->NewMeterValueLog(25, 25);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 25) << "still continuous";

    SWORD thresholds[] = {50};
    mMeter->SetStepped(0, thresholds, cBasicMeterWidget::VERTICAL);
    mMeter->NewMeterValueLog(-100, -100);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 100) << "no step is passed, so every step is lit";
}

TEST_F(MeterWidgetTest, FactoryKeysFollowStyleRangeOffsetAndToggle)
{
    mMeter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    EXPECT_EQ(Calls("GetScaledMeter"),
              (QStringList{"GetScaledMeter 10x100 METER_STYLE_DEFAULT Mono Min:**-12288** Max:**0** ACTIVE_LINE_SCALE",
                           "GetScaledMeter 10x100 METER_STYLE_DEFAULT Mono Min:**-12288** Max:**0** INACTIVE_LINE_SCALE"}));
    EXPECT_EQ(Calls("GetMeterBorderedBackground"),
              QStringList{"GetMeterBorderedBackground 12x102 METER_STYLE_DEFAULT"});

    cMeterWidget offset(&mWindow);
    offset.resize(12, 102);
    offset.Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 4608);
    EXPECT_TRUE(mFactory.Calls().contains(
        "GetScaledMeter 10x100 METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** ACTIVE_LINE_SCALE"));
    offset.ShowScaleNumbers(true);
    QApplication::processEvents();
    EXPECT_TRUE(mFactory.Calls().contains(
        "GetScaledMeter 10x100 METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** INACTIVE_NUMERICAL_SCALE"));

    cMeterWidget gr(&mWindow);
    gr.resize(12, 102);
    gr.SetDisplayStateToggle(false);
    QApplication::processEvents();
    gr.Init(-12288, 0, METER_STYLE_GR, nullptr, 4608);
    EXPECT_TRUE(mFactory.Calls().contains(
        "GetScaledMeter 10x100 GREY_GR_METER Mono Min:**-12288** Max:**0** ACTIVE_LINE_SCALE"));
    gr.SetDisplayStateToggle(true);
    QApplication::processEvents();
    EXPECT_TRUE(
        mFactory.Calls().contains("GetScaledMeter 10x100 GR_METER Mono Min:**-12288** Max:**0** ACTIVE_LINE_SCALE"));

    cMeterWidget square(&mWindow);
    square.resize(12, 102);
    square.Init(-12288, 0, METER_STYLE_SQUARE_ORANGE, nullptr, 0);
    EXPECT_TRUE(
        mFactory.Calls().contains("GetMeterGradient 10x100 SQUARE_ORANGE_METER Mono Min:**-12288** Max:**0** ACTIVE"));

    // A side of a pair names itself in the key, also for a style that has no stereo look.
    const struct
    {
        eMeterStyle mStyle;
        eStereoChannel mChannel;
        const char* mCall;
    } sides[] = {
        {METER_STYLE_DEFAULT, STEREO_CHANNEL_LEFT,
         "GetScaledStereoMeter 10x100 METER_STEREO_STYLE_DEFAULT LEFT Min:**-12288** Max:**0** ACTIVE_LINE_SCALE"},
        {METER_STYLE_GR, STEREO_CHANNEL_RIGHT, "GetScaledMeter 10x100 GR_METER RIGHT Min:**-12288** Max:**0** ACTIVE_LINE_SCALE"},
    };
    for (const auto& side : sides) {
        cMeterWidget meter(&mWindow);
        meter.resize(12, 102);
        meter.Init(-12288, 0, side.mStyle, nullptr, 0);
        meter.SetStereoChannel(side.mChannel);
        EXPECT_TRUE(mFactory.Calls().contains(side.mCall)) << side.mCall;
        EXPECT_EQ(meter.minimumSizeHint(), QSize(2, 3));
    }
}

TEST_F(MeterWidgetTest, HorizontalMeterAsksForTheTurnedSizeAndTurnsThePixmaps)
{
    mMeter->Init(0, 100, METER_STYLE_SQUARE_GREEN, nullptr, 0);
    mMeter->SetAlignment(cBasicMeterWidget::HORIZONTAL);
    mMeter->resize(100, 12);
    EXPECT_TRUE(mFactory.Calls().contains("GetMeterGradient 12x100 SQUARE_GREEN_METER Mono Min:**0** Max:**100** ACTIVE"));
    EXPECT_EQ(mMeter->BasicMeter()->ActivePixmap().size(), QSize(100, 12));
    EXPECT_EQ(mMeter->BasicMeter()->InactivePixmap().size(), QSize(100, 12));
}

TEST_F(MeterWidgetTest, UnknownStyleTracesAndDrawsTheDefaultMonoLook)
{
    cRecordingEventLogger logger;
    mMeter->Init(-12288, 0, static_cast<eMeterStyle>(20), nullptr, 0);
    EXPECT_TRUE(logger.HasError("Meter graphics NYI"));
    EXPECT_TRUE(mFactory.Calls().contains(
        "GetScaledMeter 12x102 METER_STYLE_DEFAULT Mono Min:**-12288** Max:**0** ACTIVE_LINE_SCALE"))
        << "no border and the overlay stays on";
}

TEST_F(MeterWidgetTest, RawStylesSkipBallistics)
{
    cRecordingEventLogger logger;
    for (int style = 0; style <= 20; ++style)
    {
        cMeterWidget meter;
        meter.Init(0, 100, static_cast<eMeterStyle>(style), nullptr, 0);
        const bool raw = style == 0 || style == 4 || style == 10 || style > 13;
        EXPECT_EQ(meter.UseDisplayValueNoBallistics(), raw) << style;
    }
}

TEST_F(MeterWidgetTest, SetScaleBeforeInitTracesAndLeavesTheGeometry)
{
    cRecordingEventLogger logger;
    mMeter->SetStereoChannel(STEREO_CHANNEL_LEFT);
    EXPECT_TRUE(logger.HasError("SetScale() on cMeterWidget before Setup() (did you call SetStereo()?)"));
    EXPECT_EQ(mMeter->BasicMeter()->size(), QSize(3, 123));
    EXPECT_EQ(mFactory.CallCount(), 0);
}

TEST_F(MeterWidgetTest, DisconnectedShowsOnlyTheUnlitImage)
{
    sMeterWidgetImages images;
    images.mActiveImage = QImage(4, 4, QImage::Format_RGB32);
    images.mActiveImage.fill(Qt::red);
    images.mInactiveImage = QImage(4, 4, QImage::Format_RGB32);
    images.mInactiveImage.fill(Qt::blue);
    mMeter->Init(0, 100, METER_STYLE_DEFAULT_BALLISTICS, &images, 0);
    EXPECT_EQ(mMeter->Border(), 0);
    EXPECT_TRUE(mMeter->Background().isNull());
    cBasicMeterWidget* bar = mMeter->BasicMeter();
    mMeter->NewMeterValueLog(100, 100);
    EXPECT_EQ(PixelOf(bar, 5, 90), QColor(Qt::blue));
    mMeter->SetConnected(true);
    EXPECT_EQ(PixelOf(bar, 5, 90), QColor(Qt::red));
    mMeter->NewMeterValueLog(50, 50);
    EXPECT_EQ(PixelOf(bar, 5, 90), QColor(Qt::red));
    EXPECT_EQ(PixelOf(bar, 5, 10), QColor(Qt::blue));
}

TEST_F(MeterWidgetTest, HangingStyleLightsFromTheTop)
{
    sMeterWidgetImages images;
    images.mActiveImage = QImage(4, 4, QImage::Format_RGB32);
    images.mActiveImage.fill(Qt::red);
    images.mInactiveImage = QImage(4, 4, QImage::Format_RGB32);
    images.mInactiveImage.fill(Qt::blue);
    mMeter->Init(0, 100, METER_STYLE_GR, &images, 0);
    mMeter->SetConnected(true);
    mMeter->NewMeterValueLog(70, 70);
    EXPECT_EQ(PixelOf(mMeter->BasicMeter(), 5, 10), QColor(Qt::red));
    EXPECT_EQ(PixelOf(mMeter->BasicMeter(), 5, 90), QColor(Qt::blue));
}

TEST_F(MeterWidgetTest, HorizontalBarLightsFromTheLeft)
{
    sMeterWidgetImages images;
    images.mActiveImage = QImage(4, 4, QImage::Format_RGB32);
    images.mActiveImage.fill(Qt::red);
    images.mInactiveImage = QImage(4, 4, QImage::Format_RGB32);
    images.mInactiveImage.fill(Qt::blue);
    mMeter->Init(0, 100, METER_STYLE_SQUARE_GREEN, &images, 0);
    mMeter->SetAlignment(cBasicMeterWidget::HORIZONTAL);
    mMeter->setGeometry(10, 10, 100, 12);
    mMeter->SetConnected(true);
    mMeter->NewMeterValueLog(30, 30);
    EXPECT_EQ(PixelOf(mMeter->BasicMeter(), 10, 5), QColor(Qt::red));
    EXPECT_EQ(PixelOf(mMeter->BasicMeter(), 90, 5), QColor(Qt::blue));
}

TEST_F(MeterWidgetTest, FallingLevelFromTheMeterObjectDropsOneAndAHalfDecibelsPerValue)
{
    mMeter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    ASSERT_FALSE(mMeter->UseDisplayValueNoBallistics());
    cKVNetTestSystem system;
    cTestMeterDisplayDriver driver(mMeter, "Widget Meter");
    auto send = [&](SWORD level) { SendMeterLevel(system, driver.Object(), level); };
    send(0);
    EXPECT_EQ(mMeter->GetMeterLevelProperty(), 0);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 100);
    for (int value = 1; value <= 4; ++value)
    {
        send(GAIN_OFF);
        EXPECT_EQ(mMeter->GetMeterLevelProperty(), -384 * value);
        EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), static_cast<int>((12288 - 384 * value) * 100.0f / 12288));
    }
}

TEST(MeterWidgetDeletionTest, FeedingThreadLetsGoOnTheFirstDeletionSignal)
{
    cRecordingGraphicsFactory factory;
    gProjectGraphicsFactory = &factory;
    QWidget window;
    window.resize(100, 200);
    auto* meter = new cMeterWidget(&window);
    meter->setGeometry(0, 0, 12, 102);
    meter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    window.show();

    std::mutex lock;
    cMeterDriverBase* fed = meter;
    int deletions = 0;
    QMetaObject::Connection connection;
    connection = QObject::connect(
        meter, &cMeterWidgetBase::AboutToBeDeleted, meter,
        [&] {
            std::lock_guard<std::mutex> locker(lock);
            ++deletions;
            fed = nullptr;
            QObject::disconnect(connection);
        },
        Qt::DirectConnection);
    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        for (SWORD level = -12288; !stop; level = level >= 0 ? -12288 : SWORD(level + 97))
        {
            std::lock_guard<std::mutex> locker(lock);
            if (fed != nullptr)
                fed->NewMeterValueLog(level, level);
            started = true;
        }
    });
    while (!started)
        std::this_thread::yield();
    QTest::qWait(20);
    delete meter;
    stop = true;
    feeder.join();
    EXPECT_EQ(deletions, 1) << "the receiver lets go on the first signal";
    QApplication::processEvents();
    cGraphicsFactory::DeleteInstance();
    gProjectGraphicsFactory = nullptr;
}

// A meter made bare, as a strip makes its meters, and then moved onto a page.
cMeterWidget* MeterMovedOnto(QWidget* page, eMeterStyle style, int x)
{
    auto* meter = new cMeterWidget(nullptr);
    meter->setGeometry(x, 10, 12, 102);
    meter->Init(-12288, 0, style, nullptr, 0);
    meter->setParent(page);
    meter->show();
    return meter;
}

// Two pages side by side under forms' see-through sheets: meters made as ever, with sheets of
// their own, and meters made for a page whose one sheet styles them all. A bordered meter (style
// 1) has its bar opaque; a borderless one (style 6) the meter as well.
TEST_F(MeterWidgetTest, MetersMadeForAPageTakeTheSameBackgroundFromItsSheet)
{
    const QString green = QStringLiteral("background-color: rgb(50, 250, 50);");
    auto* ownSheets = new QWidget(&mWindow);
    ownSheets->setGeometry(0, 120, 100, 150);
    ownSheets->setStyleSheet(QStringLiteral("background-color: transparent"));
    auto* form = new QWidget(&mWindow);
    form->setGeometry(100, 120, 100, 150);
    form->setStyleSheet(QStringLiteral("background-color: transparent"));
    auto* pageSheet = new QWidget(form);
    pageSheet->setGeometry(0, 0, 100, 150);
    pageSheet->setStyleSheet(cPageStyledOpaqueMeters::PageStyleSheet());
    ownSheets->show();
    form->show();
    pageSheet->show();

    const struct
    {
        eMeterStyle mStyle;
        bool mOuterOpaque;
    } cases[] = {{METER_STYLE_DEFAULT_BALLISTICS, false}, {METER_STYLE_SQUARE_GREEN, true}};
    int x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mStyle);
        cMeterWidget* own = MeterMovedOnto(ownSheets, c.mStyle, x);
        cMeterWidget* paged = nullptr;
        {
            const cPageStyledOpaqueMeters styledByPage;
            paged = MeterMovedOnto(pageSheet, c.mStyle, x);
        }
        x += 40;
        EXPECT_FALSE(cPageStyledOpaqueMeters::IsActive());

        EXPECT_EQ(own->BasicMeter()->styleSheet(), green);
        EXPECT_EQ(own->styleSheet(), c.mOuterOpaque ? green : QString());
        EXPECT_TRUE(paged->BasicMeter()->styleSheet().isEmpty());
        EXPECT_TRUE(paged->styleSheet().isEmpty());
        EXPECT_TRUE(paged->BasicMeter()->property(cPageStyledOpaqueMeters::kMarkProperty).toBool());
        EXPECT_EQ(paged->property(cPageStyledOpaqueMeters::kMarkProperty).toBool(), c.mOuterOpaque);

        // The declaration reaches both alike: the same background brush and the same attributes.
        for (auto pair : {std::make_pair<QWidget*, QWidget*>(own, paged),
                          std::make_pair<QWidget*, QWidget*>(own->BasicMeter(), paged->BasicMeter())}) {
            EXPECT_EQ(pair.first->palette().color(QPalette::Window), pair.second->palette().color(QPalette::Window));
            EXPECT_EQ(pair.first->testAttribute(Qt::WA_StyledBackground),
                      pair.second->testAttribute(Qt::WA_StyledBackground));
            EXPECT_EQ(pair.first->testAttribute(Qt::WA_OpaquePaintEvent),
                      pair.second->testAttribute(Qt::WA_OpaquePaintEvent));
        }
        EXPECT_EQ(paged->BasicMeter()->palette().color(QPalette::Window), QColor(50, 250, 50));
        EXPECT_EQ(own->grab().toImage(), paged->grab().toImage());
    }
}

// An opaque meter's bar, and a borderless opaque meter itself, carry the green sheet of their own,
// which holds under a form's see-through sheet; images with an alpha channel make neither opaque.
TEST_F(MeterWidgetTest, OpaqueMetersCarryTheirOwnGreenSheet)
{
    const QString green = QStringLiteral("background-color: rgb(50, 250, 50);");
    auto* form = new QWidget(&mWindow);
    form->setGeometry(0, 120, 200, 150);
    form->setStyleSheet(QStringLiteral("background-color: transparent"));
    form->show();
    sMeterWidgetImages opaqueImages;
    opaqueImages.mActiveImage = QImage(4, 4, QImage::Format_RGB32);
    opaqueImages.mInactiveImage = QImage(4, 4, QImage::Format_RGB32);
    sMeterWidgetImages seeThroughImages;
    seeThroughImages.mActiveImage = QImage(4, 4, QImage::Format_ARGB32);
    seeThroughImages.mInactiveImage = QImage(4, 4, QImage::Format_RGB32);

    const struct
    {
        eMeterStyle mStyle;
        sMeterWidgetImages* mImages;
        bool mBarOpaque;
        bool mOuterOpaque;
    } cases[] = {
        {METER_STYLE_DEFAULT_BALLISTICS, nullptr, true, false},
        {METER_STYLE_SQUARE_GREEN, nullptr, true, true},
        {METER_STYLE_DEFAULT_BALLISTICS, &opaqueImages, true, true},
        {METER_STYLE_SQUARE_GREEN, &seeThroughImages, false, false},
    };
    int x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(x);
        auto* meter = new cMeterWidget(form);
        meter->setGeometry(x, 10, 12, 102);
        x += 40;
        meter->Init(-12288, 0, c.mStyle, c.mImages, 0);
        meter->show();
        cBasicMeterWidget* bar = meter->BasicMeter();
        EXPECT_EQ(bar->styleSheet(), c.mBarOpaque ? green : QString());
        EXPECT_EQ(bar->testAttribute(Qt::WA_OpaquePaintEvent), c.mBarOpaque);
        EXPECT_EQ(meter->styleSheet(), c.mOuterOpaque ? green : QString());
        EXPECT_EQ(meter->testAttribute(Qt::WA_OpaquePaintEvent), c.mOuterOpaque);
        if (c.mBarOpaque)
            EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(50, 250, 50));
    }
}

} // namespace
