#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQFreqResponseGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "GraphTestSystem.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"

#include <QApplication>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace {

constexpr SLONG kOne = SLONG(1) << 28;

// A peaking biquad at a frequency of the 96 kHz response, in the rack's fixed point.
std::vector<SLONG> Peaking(double frequency, double gainDb, double q)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * M_PI * frequency / 96000.0;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double norm = 1.0 + alpha / a;
    const double b[3] = {(1.0 + alpha * a) / norm, -2.0 * std::cos(w0) / norm, (1.0 - alpha * a) / norm};
    const double den[2] = {-2.0 * std::cos(w0) / norm, (1.0 - alpha / a) / norm};
    auto fixed = [](double value) { return SLONG(std::lround(value * kOne)); };
    // The rack's denominator is 1 - b1 z^-1 - b2 z^-2.
    return {fixed(b[0]), fixed(b[1]), fixed(b[2]), fixed(-den[0]), fixed(-den[1])};
}

class GraphicEQFreqResponseGraphTest : public GraphTest
{
protected:
    GraphicEQFreqResponseGraphTest()
        : mGraph(mScreen)
    {
        mGraph.resize(748, 200);
        mGraph.Init("Processing", 28);
        mGraph.show();
        Deliver();
    }

    void SendBand(int band, const std::vector<SLONG>& coefficients)
    {
        std::vector<UBYTE> payload{UBYTE(band)};
        for (SLONG value : coefficients)
            AppendSLONG(payload, value);
        Post(*mGraph.GetGraphicEQDriver(), cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, payload);
    }

    void SendLevel(int rtaBand, SWORD level)
    {
        std::vector<UBYTE> payload;
        AppendSWORD(payload, level);
        Post(*mGraph.GetDriver(), UWORD(cRTAWidgetDriver::P_BAND_LEVEL + rtaBand), payload);
    }

    cGraphicEQFreqResponseGraph mGraph;
};

TEST_F(GraphicEQFreqResponseGraphTest, TheGraphNamesItsTwoDriversAfterTheScreen)
{
    EXPECT_STREQ(mGraph.GetGraphicEQDriver()->GetName(), "Processing GEQ Freq Response Graph");
    EXPECT_STREQ(mGraph.GetDriver()->GetName(), "Un Processing RTA Widget Driver");
    EXPECT_EQ(mGraph.GetDriver()->GetBandCount(), 30) << "the analyser's two bands below the GEQ's";
    EXPECT_EQ(mGraph.objectName(), QStringLiteral("Processing GEQ Freq Response Graph"));
}

// The scale at the form's size, for the eye: band labels under their lines, gain marks and the
// analyser's title in their places.
TEST_F(GraphicEQFreqResponseGraphTest, WritesAPictureOfTheScale)
{
    SendBand(10, Peaking(cGraphicEQFreqResponseGraph::BandCentreFrequency(10), 9.0, 2.0));
    Deliver();
    const QImage picture = mGraph.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(748, 200));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/GraphicEQResponse.png")));
}

TEST_F(GraphicEQFreqResponseGraphTest, UnityCoefficientsAreFlatAndASilentNumeratorIsTheFloor)
{
    SendBand(5, {kOne, 0, 0, 0, 0});
    const float zeroLine = mGraph.GetGraphPosFromGain(0.0);
    for (int column = 0; column < mGraph.GetGraphWidth(); ++column) {
        ASSERT_NEAR(mGraph.GetBandResponse(5)[column], 0.0, 1e-12);
        ASSERT_FLOAT_EQ(mGraph.GetSumY()[column], zeroLine);
    }
    SendBand(6, {0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(mGraph.GetBandResponse(6)[300], -80.0);
    EXPECT_DOUBLE_EQ(mGraph.GetSumResponse()[300], -80.0);
}

TEST_F(GraphicEQFreqResponseGraphTest, TheSumFollowsEachBandsLatestResponse)
{
    mGraph.grab();
    const int rebuilds = mGraph.GetPixmapRebuilds();
    SendBand(3, Peaking(62.5, 6.0, 4.3));
    SendBand(10, Peaking(315, -9.0, 4.3));
    SendBand(3, Peaking(62.5, -3.0, 4.3));
    SendBand(20, {kOne, 0, 0, 0, 0});
    const std::vector<double>& sum = mGraph.GetSumResponse();
    for (int column = 0; column < mGraph.GetGraphWidth(); column += 7) {
        double expected = 0.0;
        for (int band = 0; band < 28; ++band)
            expected += mGraph.GetBandResponse(band)[column];
        ASSERT_NEAR(sum[column], expected, 1e-9) << "column " << column;
    }
    // The bell's peak is where its band stands on the axis.
    const int centre = int(std::lround(mGraph.GetGraphPosFromFreq(62.5f)));
    EXPECT_NEAR(mGraph.GetBandResponse(3)[centre], -3.0, 0.05);
    mGraph.grab();
    EXPECT_EQ(mGraph.GetPixmapRebuilds(), rebuilds) << "the coefficients alone redraw nothing";
    Post(*mGraph.GetGraphicEQDriver(), cGraphicEQWidgetDriver::P_BYPASS, {1});
    EXPECT_TRUE(mGraph.IsBypassed());
    EXPECT_TRUE(mGraph.IsGraphPixmapDirty() || mGraph.GetPixmapRebuilds() == rebuilds + 1);
}

TEST_F(GraphicEQFreqResponseGraphTest, AResizeFlattensTheCurvesUntilTheNextCoefficients)
{
    SendBand(12, Peaking(500, 12.0, 4.3));
    mGraph.resize(600, 180);
    QCoreApplication::processEvents();
    ASSERT_EQ(mGraph.GetGraphWidth(), 600);
    EXPECT_DOUBLE_EQ(mGraph.GetBandResponse(12)[300], 0.0);
    EXPECT_FLOAT_EQ(mGraph.GetSumY()[300], mGraph.GetGraphPosFromGain(0.0));
}

TEST_F(GraphicEQFreqResponseGraphTest, AnalyserLevelsAreClampedAndShiftedOntoTheGEQBands)
{
    SendLevel(0, -100);
    SendLevel(1, -100);
    for (int band = 0; band < 28; ++band)
        EXPECT_EQ(mGraph.GetRTALevel(band), GAIN_OFF) << "bands below the GEQ's lowest are ignored";
    SendLevel(2, 300);
    SendLevel(29, -20000);
    EXPECT_EQ(mGraph.GetRTALevel(0), 0) << "above 0 dB drawn at 0 dB";
    EXPECT_EQ(mGraph.GetRTALevel(27), -12288) << "below -48 dB drawn at -48 dB";

    mGraph.grab();
    const int rebuilds = mGraph.GetPixmapRebuilds();
    SendLevel(29, -12300);
    EXPECT_FALSE(mGraph.IsRTAPixmapDirty()) << "the same clamped level changes nothing";
    mGraph.grab();
    EXPECT_EQ(mGraph.GetPixmapRebuilds(), rebuilds) << "a repaint without changes rebuilds nothing";
}

TEST_F(GraphicEQFreqResponseGraphTest, ThePeakBandTurnsItsBarRed)
{
    for (int rtaBand = 2; rtaBand < 30; ++rtaBand)
        SendLevel(rtaBand, SWORD(-6144));
    Post(*mGraph.GetDriver(), cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});
    Post(*mGraph.GetDriver(), cRTAWidgetDriver::P_PEAK_BAND, {9});
    const QImage picture = mGraph.grab().toImage();
    const QRectF peakBar = mGraph.GetRTABarRect(7);
    const QRectF otherBar = mGraph.GetRTABarRect(8);
    const int y = int(peakBar.bottom()) - 4;
    EXPECT_EQ(picture.pixelColor(int(peakBar.center().x()), y), QColor(180, 0, 0));
    EXPECT_EQ(picture.pixelColor(int(otherBar.center().x()), y), QColor(0, 120, 0));
    EXPECT_EQ(picture.pixelColor(int(otherBar.center().x()), 20), QColor(14, 14, 14))
        << "a half-height bar: the band's grid line above it";
}

TEST_F(GraphicEQFreqResponseGraphTest, TheGraphIsPicturedWithItsCurvesAndAnalyser)
{
    const double gains[28] = {3, 5, 6, 4, 2, 0, -2, -4, -6, -5, -3, 0, 2, 4, 6, 8, 6, 3, 0, -3, -6, -9, -6, -3, 0, 2, 4, 3};
    for (int band = 0; band < 28; ++band) {
        SendBand(band, Peaking(cGraphicEQFreqResponseGraph::BandCentreFrequency(band), gains[band], 4.3));
        SendLevel(band + 2, SWORD(-12288 + 400 * band));
    }
    mGraph.SetFillSeparateCurves(true);
    Post(*mGraph.GetGraphicEQDriver(), cGraphicEQWidgetDriver::P_REDRAW, {});
    Deliver();
    SaveGraphPicture(&mGraph, "geq-response");
    const QImage picture = mGraph.grab().toImage();
    // The sum's colour over the scale's black where the curve crosses column 400.
    const int column = 400;
    const int y = int(mGraph.GetSumY()[column]);
    bool yellow = false;
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor colour = picture.pixelColor(column, y + dy);
        yellow = yellow || (colour.red() > 150 && colour.green() > 150 && colour.blue() < colour.red());
    }
    EXPECT_TRUE(yellow);
}

TEST_F(GraphicEQFreqResponseGraphTest, EachBandLabelKeepsToItsColumn)
{
    const QColor background(11, 11, 11);
    for (int width : {748, 480}) {
        SCOPED_TRACE(width);
        mGraph.resize(width, 200);
        Deliver();
        const QImage picture = mGraph.grab().toImage();
        // The label row, above the frame's bottom line.
        const int rowTop = mGraph.height() - 16;
        auto inked = [&](int x) {
            for (int y = rowTop; y < mGraph.height() - 1; ++y) {
                if (picture.pixelColor(x, y) != background)
                    return true;
            }
            return false;
        };
        for (int band = 0; band < 28; ++band) {
            const int x = int(mGraph.GetRTABarRect(band).center().x());
            EXPECT_TRUE(inked(x)) << "band " << band << " is labelled";
            if (band > 0) {
                const int previous = int(mGraph.GetRTABarRect(band - 1).center().x());
                EXPECT_FALSE(inked((previous + x) / 2)) << "a gap between bands " << band - 1 << " and " << band;
            }
        }
    }
}

TEST_F(GraphicEQFreqResponseGraphTest, GainMarksAreDrawnWholeInTheTouchScreenFont)
{
    // The graph font as the touch screen sizes it: two points larger than the design's. A mark
    // wider than its place loses its first glyph: "12" shows as ".2", no more ink than "0".
    const sFont touchScreenFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold), 1.0f);
    const QColor white(Qt::white);
    mGraph.SetFontStyle(sFontStyle(&touchScreenFont, &white));
    Deliver();
    const QImage picture = mGraph.grab().toImage();
    const int frame = int(std::ceil(cScreenScaling::GetScalingFactor()));
    auto markInk = [&](int gain) {
        // Left of the curves, which start at column 18.
        const int y = int(std::trunc(mGraph.height() / 54.0 * (24 - gain) + 0.5));
        int ink = 0;
        for (int x = frame; x <= 14; ++x) {
            for (int row = y - 5; row <= y + 4; ++row) {
                const int grey = qGray(picture.pixel(x, row));
                ink += grey > 100 ? grey : 0;
            }
        }
        return ink;
    };
    const int zero = markInk(0);
    EXPECT_GT(zero, 0);
    EXPECT_GT(markInk(12), zero * 14 / 10) << "both digits of +12";
    EXPECT_GT(markInk(-12), zero * 14 / 10) << "both digits of -12";
}

TEST_F(GraphicEQFreqResponseGraphTest, BadRangesAndASecondInitAreRefused)
{
    mGraph.SetGraphMinFreq(30000.0f);
    mGraph.SetGraphMaxFreq(10.0f);
    mGraph.SetGraphMinFreq(-1.0f);
    EXPECT_FLOAT_EQ(mGraph.GetMinFrequency(), 22.5f);
    EXPECT_FLOAT_EQ(mGraph.GetMaxFrequency(), 22500.0f);
    EXPECT_EQ(Errors("refused"), 3);
    mGraph.Init("Other", 28);
    EXPECT_EQ(Errors("set up already"), 1);
    mGraph.CalculateBiQuad(28, 1, 0, 0, 0, 0);
    EXPECT_EQ(Errors("no band 28 of 28"), 1);
    EXPECT_TRUE(mGraph.GetBandResponse(28).empty());

    cGraphicEQFreqResponseGraph empty;
    empty.Init("Wide", 29);
    EXPECT_EQ(empty.GetGraphicEQDriver(), nullptr);
    mGraph.SetGraphMinFreq(40.0f);
    EXPECT_NEAR(mGraph.GetGraphPosFromFreq(40.0f), 0.0f, 1e-3);
}

// Under ThreadSanitizer this is the race check of the graph's shared state: the syscall thread
// delivers levels, peak bands, coefficients and bypasses while the GUI thread repaints.
TEST_F(GraphicEQFreqResponseGraphTest, TheSyscallThreadFeedsWhileTheGuiThreadPaints)
{
    const UWORD rta = mGraph.GetDriver()->GetHandle();
    const UWORD geq = mGraph.GetGraphicEQDriver()->GetHandle();
    auto post = [](UWORD handle, UWORD method, const std::vector<UBYTE>& payload) {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = handle;
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
    };
    post(rta, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, {1});
    mSystem.StartSyscallThread();
    std::atomic<bool> done{false};
    std::thread feeder([&] {
        for (int i = 0; i < 2000; ++i) {
            std::vector<UBYTE> level;
            AppendSWORD(level, SWORD(-12288 + (i * 97) % 12289));
            post(rta, UWORD(cRTAWidgetDriver::P_BAND_LEVEL + 2 + i % 28), level);
            post(rta, cRTAWidgetDriver::P_PEAK_BAND, {UBYTE(2 + i % 30)});
            if (i % 50 == 0) {
                std::vector<UBYTE> band{UBYTE(i % 28)};
                for (SLONG value : Peaking(cGraphicEQFreqResponseGraph::BandCentreFrequency(i % 28), 3.0, 2.0))
                    AppendSLONG(band, value);
                post(geq, cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, band);
                post(geq, cGraphicEQWidgetDriver::P_BYPASS, {UBYTE(i % 100 == 0)});
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        std::vector<UBYTE> last;
        AppendSWORD(last, -6144);
        post(rta, UWORD(cRTAWidgetDriver::P_BAND_LEVEL + 2), last);
        done = true;
    });
    while (!done) {
        mGraph.repaint();
        QApplication::processEvents();
    }
    feeder.join();
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
    QApplication::processEvents();
    mGraph.repaint();
    EXPECT_EQ(mGraph.GetRTALevel(0), -6144);
}

} // namespace
