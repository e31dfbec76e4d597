#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetBase.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"
#include "GraphTestSystem.h"

#include "KVNet/Core/KVNetMethods.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>

#include <string>
#include <vector>

namespace {

// Records what the driver asks of its widget, in order.
class cRecordingRTA : public cRTAWidgetBase
{
public:
    explicit cRecordingRTA(const cControlData& screen = cControlData())
        : cRTAWidgetBase(screen)
    {
    }
    void NewMeterValue(UBYTE band, GAIN level) override { mCalls.push_back("level " + std::to_string(band) + " " + std::to_string(level)); }
    void ShowPeakBand(UBYTE band) override { mCalls.push_back("show " + std::to_string(band)); }
    void HidePeakBand(UBYTE band) override { mCalls.push_back("hide " + std::to_string(band)); }

    std::vector<std::string> mCalls;
};

using RTAWidgetBaseTest = GraphTest;

TEST_F(RTAWidgetBaseTest, PeakBandsAreMarkedOnlyWhileShownAndHidingForgetsTheBand)
{
    cRecordingRTA widget(mScreen);
    widget.CreateDriver("MeteringScreen", 31);
    cRTAWidgetDriver* driver = widget.GetDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver->GetName(), "Un MeteringScreen RTA Widget Driver") << "the screen's prefix";

    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {7});
    EXPECT_TRUE(widget.mCalls.empty()) << "not shown: the band is dropped, not stored";
    EXPECT_EQ(widget.GetPeakBand(), cRTAWidgetBase::kNoPeakBand);

    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});
    EXPECT_TRUE(widget.mCalls.empty()) << "no peak band to show yet";
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {7});
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {7});
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {9});
    EXPECT_EQ(widget.mCalls, (std::vector<std::string>{"hide 255", "show 7", "hide 7", "show 9"}))
        << "a repeat of the band changes nothing";

    widget.mCalls.clear();
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {0});
    EXPECT_EQ(widget.mCalls, (std::vector<std::string>{"hide 9"}));
    EXPECT_EQ(widget.GetPeakBand(), cRTAWidgetBase::kNoPeakBand) << "turning off clears the band";
    widget.mCalls.clear();
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});
    EXPECT_TRUE(widget.mCalls.empty()) << "on again marks nothing until the next peak band";
}

TEST_F(RTAWidgetBaseTest, LevelsArriveBandByBandOrAllAtOnce)
{
    cRecordingRTA widget;
    widget.CreateDriver("Graph", 31);
    cRTAWidgetDriver* driver = widget.GetDriver();
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});

    Post(*driver, cRTAWidgetDriver::P_BAND_LEVEL + 30, {0xFF, 0x00});
    EXPECT_EQ(widget.mCalls, (std::vector<std::string>{"level 30 -256"}));

    widget.mCalls.clear();
    std::vector<UBYTE> all;
    for (int band = 0; band < 31; ++band)
        AppendSWORD(all, SWORD(-100 * band));
    all.push_back(4);
    Post(*driver, cRTAWidgetDriver::P_ALL_BANDS, all);
    ASSERT_EQ(widget.mCalls.size(), 33u);
    EXPECT_EQ(widget.mCalls[0], "level 0 0");
    EXPECT_EQ(widget.mCalls[30], "level 30 -3000");
    EXPECT_EQ(widget.mCalls[32], "show 4") << "the peak band follows the levels";

    // The method past the last band is the net object's own business, and a short payload is
    // refused before anything is read.
    widget.mCalls.clear();
    Post(*driver, cRTAWidgetDriver::P_BAND_LEVEL + 31, {0, 0});
    all.pop_back();
    Post(*driver, cRTAWidgetDriver::P_ALL_BANDS, all);
    Post(*driver, cRTAWidgetDriver::P_BAND_LEVEL, {0});
    EXPECT_TRUE(widget.mCalls.empty());
}

TEST_F(RTAWidgetBaseTest, OperationsAWidgetLeavesAloneAreTracedAndASecondDriverRefused)
{
    struct cBareRTA : cRTAWidgetBase
    {
        cBareRTA()
            : cRTAWidgetBase(cControlData())
        {
        }
    } widget;
    widget.CreateDriver("Bare", 3);
    cRTAWidgetDriver* driver = widget.GetDriver();
    widget.CreateDriver("Bare", 3);
    EXPECT_EQ(widget.GetDriver(), driver);
    EXPECT_EQ(Errors("the RTA driver is made already"), 1);

    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {1});
    Post(*driver, cRTAWidgetDriver::P_BAND_LEVEL + 2, {0, 0});
    EXPECT_EQ(Errors("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass"), 1);
    EXPECT_EQ(Errors("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass"), 1);
    EXPECT_EQ(Errors("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass"), 1);
}

using RTAWidgetTest = GraphTest;

TEST_F(RTAWidgetTest, TheDisplayBuildsTwoNamedRowsAndMarksThePeakBandOnBoth)
{
    cRTAWidget display(mScreen);
    display.Init("MeteringScreen", 31);
    display.show();
    Deliver();
    ASSERT_EQ(display.GetBandCount(), 31);
    EXPECT_EQ(display.objectName(), QStringLiteral("Un MeteringScreen RTA Widget Driver"));
    EXPECT_EQ(display.Panel()->size(), QSize(701, 235));
    EXPECT_EQ(display.LeftMeter(0)->size(), QSize(11, 80));
    EXPECT_EQ(display.LeftMeterDriver(4)->GetObjectName(), "Un MeteringScreen RTA Left Channel Meter 4");
    EXPECT_EQ(display.RightMeterDriver(30)->GetObjectName(), "Un MeteringScreen RTA Right Channel Meter 30");
    EXPECT_STREQ(cRTAWidget::BandLabel(18), "1k25");
    EXPECT_LT(display.LeftMeter(0)->geometry().bottom(), display.RightMeter(0)->geometry().top())
        << "left row above the right";
    EXPECT_GT(display.LeftMeter(10)->x() - display.LeftMeter(9)->x(), 30) << "a gap before band 10";
    // Each label keeps inside its column, with room before the next one's.
    ASSERT_EQ(display.BandLabels().size(), 62);
    for (const cTextDisplay* label : display.BandLabels()) {
        const QFontMetrics metrics(label->FontStyle().mFont->mFont);
        EXPECT_LE(metrics.horizontalAdvance(label->GetText()), label->width() - 4) << label->GetText().toStdString();
    }

    cRTAWidgetDriver* driver = display.GetDriver();
    ASSERT_NE(driver, nullptr);
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {12});
    EXPECT_TRUE(display.LeftMeter(12)->IsPeakBand());
    EXPECT_TRUE(display.RightMeter(12)->IsPeakBand());
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {0xFF});
    EXPECT_FALSE(display.LeftMeter(12)->IsPeakBand()) << "none: the old band goes back";
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {40});
    for (int band = 0; band < 31; ++band)
        EXPECT_FALSE(display.LeftMeter(band)->IsPeakBand()) << "a band past the display names no meter";
    EXPECT_EQ(Errors("no meter for peak band 40 of 31"), 1);
    EXPECT_EQ(Errors("no meter for peak band 255"), 0) << "none is no fault";

    // A silent analyser reports band 0: not marked while its left meter sits on the floor.
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {0});
    EXPECT_FALSE(display.LeftMeter(0)->IsPeakBand());
    display.LeftMeter(0)->NewMeterValueLog(-1024, -1024);
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {3});
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {0});
    EXPECT_TRUE(display.LeftMeter(0)->IsPeakBand());
    Post(*driver, cRTAWidgetDriver::P_PEAK_BAND, {12});
    SaveGraphPicture(&display, "rta-display");
}

TEST_F(RTAWidgetTest, ABadBandCountOrASecondInitIsRefused)
{
    cRTAWidget display;
    display.Init("Zero", 0);
    EXPECT_EQ(display.GetDriver(), nullptr);
    display.Init("Wide", 32);
    EXPECT_EQ(display.GetDriver(), nullptr);
    EXPECT_EQ(Errors("is not possible"), 2);
    display.Init("Once", 10);
    display.Init("Twice", 10);
    EXPECT_EQ(Errors("the RTA display is built already"), 1);
    EXPECT_STREQ(display.GetDriver()->GetName(), " Once RTA Widget Driver") << "no screen: an empty prefix";
}

} // namespace
