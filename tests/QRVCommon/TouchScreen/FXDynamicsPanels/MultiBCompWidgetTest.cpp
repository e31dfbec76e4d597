#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompCrossOverWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "tests/QRVCommon/TouchScreen/FXDynamicsPanels/GraphTestSupport.h"
#include "tests/support/KVNetTestSystem.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace GraphTestSupport;

constexpr int kGraphWidth = 400;
constexpr int kGraphHeight = 200;

double DecibelsOf(std::complex<double> value)
{
    return 20.0 * std::log10(std::abs(value));
}

// The product of a band's sections at one angular frequency.
std::complex<double> BandAt(const UBYTE* sections, int count, UWORD frequency, eMBCompSlopeMode mode, double w)
{
    std::complex<double> product(1.0, 0.0);
    for (int i = 0; i < count; ++i)
        product *= sMBCompSPlaneStruct(sections[i], frequency, mode).SPlaneFunction(w, w * w);
    return product;
}

TEST(MultiBCompSectionsTest, EachSlopeMeetsItsCrossoverAtItsOwnLevel)
{
    const UWORD crossover = FreqToUWORD(1000.0);
    const double wc = UWORDToFreq(crossover) * 6.283185308;
    const UBYTE lowSide[2] = {0, 1};
    const UBYTE highSide[2] = {2, 3};
    const struct
    {
        eMBCompSlopeMode mMode;
        double mLow;
        double mHigh;
    } cases[] = {
        {MBC_SLOPE_6, -3.01, -3.01},  // one first-order section each side, the other unity
        {MBC_SLOPE_18, -3.01, -3.01}, // first order -3.01 dB, the Q = 1 section 0 dB
        {MBC_SLOPE_24, -6.02, -6.02}, // two Butterworth sections of -3.01 dB
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DecibelsOf(BandAt(lowSide, 2, crossover, c.mMode, wc)), c.mLow, 0.005) << c.mMode;
        EXPECT_NEAR(DecibelsOf(BandAt(highSide, 2, crossover, c.mMode, wc)), c.mHigh, 0.005) << c.mMode;
    }
    // "Slope 6"'s second sections are exactly 1 at every frequency.
    for (double w : {10.0, wc, 1e5})
        EXPECT_EQ(sMBCompSPlaneStruct(1, crossover, MBC_SLOPE_6).SPlaneFunction(w, w * w), std::complex<double>(1, 0));
}

TEST(MultiBCompSectionsTest, AnUnknownSlopeIsTracedAndDrawnAsSlopeSix)
{
    cKVNetTestSystem system(false);
    const sMBCompSlopeMode* slope = sMBCompSlopeMode::GetStruct(eMBCompSlopeMode(3));
    EXPECT_EQ(slope->mName, QStringLiteral("Slope 6"));
    EXPECT_EQ(system.Log().CountErrors("Unhandled eMBCompSlopeMode: 3"), 1);
}

class MultiBCompWidgetTest : public testing::Test
{
protected:
    explicit MultiBCompWidgetTest(cMultiBCompWidget::eMBCBandNumber bands = cMultiBCompWidget::MBC_FOUR_BANDS)
    {
        mGraph = std::make_unique<cMultiBCompWidget>("Test MBC 1 Meter Netobject", bands, &Style(), &Lines());
        mGraph->resize(kGraphWidth, kGraphHeight);
        mGraph->show();
        mCrossOverPaints = std::make_unique<cPaintCounter>(mGraph->GetCrossOverWidget());
        mOverallPaints = std::make_unique<cPaintCounter>(mGraph->GetOverallGainCurveWidget());
        mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_1, FreqToUWORD(200), FreqToUWORD(1000), FreqToUWORD(5000));
        mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(200), FreqToUWORD(1000), FreqToUWORD(5000));
        mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_3, FreqToUWORD(200), FreqToUWORD(1000), FreqToUWORD(5000));
        for (UBYTE b = 0; b < 4; ++b)
            mGraph->SetMBCBandIn(b, true);
        Paint();
    }

    // Both views painted, the crossover view first, as the graph's repaint does.
    void Paint()
    {
        mGraph->GetCrossOverWidget()->grab();
        mGraph->GetOverallGainCurveWidget()->grab();
        mCrossOverPaints->Take();
        mOverallPaints->Take();
    }
    cMultiBCompOverallGainCurveWidget& Overall() const { return *mGraph->GetOverallGainCurveWidget(); }
    cMultiBCompMeterNetObject& Meters() const { return *Overall().GetMeterNetObject(); }
    void MeterRound(SWORD value, UBYTE bands = 4)
    {
        for (UWORD n = 0; n < bands; ++n) {
            cKVNetMessage message = Meter(UWORD(0x100 + n), value);
            Meters().EntrypointMessage(message);
        }
    }
    void PassStartup()
    {
        for (int i = 0; i < cMultiBCompMeterNetObject::kStartupRounds; ++i)
            MeterRound(0);
    }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<cMultiBCompWidget> mGraph;
    std::unique_ptr<cPaintCounter> mCrossOverPaints;
    std::unique_ptr<cPaintCounter> mOverallPaints;
};

TEST_F(MultiBCompWidgetTest, ACrossoverTooCloseToTheNextIsPushedDownByTheNextOnesLimits)
{
    const UWORD second = FreqToUWORD(6000);
    const UWORD thirdMaximum = 55921;
    mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_3, FreqToUWORD(200), second, thirdMaximum);
    mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(200), second, thirdMaximum);
    mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_1, FreqToUWORD(5000), second, thirdMaximum);
    // 12.07 kHz would be needed above it; the third crossover's maximum allows 0.414 of itself.
    const double expected = 0.414 * 0.414 * UWORDToFreq(thirdMaximum);
    for (int s = 0; s < 4; ++s)
        EXPECT_NEAR(UWORDToFreq(mGraph->GetSection(s)->GetFreq()), expected, 1.0) << s;
    EXPECT_NEAR(expected, 3080, 10);
    // The other crossovers' sections keep theirs.
    EXPECT_EQ(mGraph->GetSection(4)->GetFreq(), second);
    EXPECT_EQ(mGraph->GetSection(8)->GetFreq(), thirdMaximum);
}

// A crossover that its limits leave where it is keeps its own code, even one whose frequency
// converts back to the code below.
TEST_F(MultiBCompWidgetTest, ACrossoverItsLimitsLeaveKeepsItsCode)
{
    UWORD second = FreqToUWORD(1800);
    while (FreqToUWORD(UWORDToFreq(second)) == second)
        ++second;
    // The first crossover lies within 0.414 of the second: the second's lower limit is checked,
    // and leaves it where it is.
    mGraph->SetFourBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(1000), second, 55921);
    for (int s = 4; s < 8; ++s)
        EXPECT_EQ(mGraph->GetSection(s)->GetFreq(), second) << s;
}

TEST(MultiBCompThreeBandsTest, TwoCrossoversKeepTheirSpacingAndTheThirdBandEndsTheGraph)
{
    cKVNetTestSystem system(false);
    cMultiBCompWidget graph("Test MBC3 Meter Netobject", cMultiBCompWidget::MBC_THREE_BANDS, &Style(), &Lines());
    ASSERT_EQ(graph.GetBandCount(), 3);
    ASSERT_EQ(graph.GetSectionCount(), 8);
    EXPECT_EQ(graph.GetBand(2)->GetSectionCount(), 2);
    EXPECT_EQ(graph.GetBand(2)->GetSectionList()[0], 6);
    EXPECT_EQ(graph.GetBand(2)->GetLineColour(), QColor(255, 0, 0));
    const UWORD second = FreqToUWORD(2000);
    // The first crossover at 1.5 kHz would leave the second less than 2.414 times above it.
    graph.SetThreeBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(200), second);
    graph.SetThreeBandFreqs(cMultiBCompWidget::MBC_FREQ_1, FreqToUWORD(1500), second);
    EXPECT_NEAR(UWORDToFreq(graph.GetSection(0)->GetFreq()), 0.414 * 2.414 * 1500, 1.0);
    // The second at 300 Hz is pushed above the first's lowest companion.
    graph.SetThreeBandFreqs(cMultiBCompWidget::MBC_FREQ_2, FreqToUWORD(200), FreqToUWORD(300));
    EXPECT_NEAR(UWORDToFreq(graph.GetSection(4)->GetFreq()), std::max(2.414 * 0.414 * 300, 300.0), 1.0);
    // No third crossover on three bands: nothing changes.
    const UWORD before = graph.GetSection(7)->GetFreq();
    graph.SetThreeBandFreqs(cMultiBCompWidget::MBC_FREQ_3, 20000, 30000);
    EXPECT_EQ(graph.GetSection(7)->GetFreq(), before);
}

TEST_F(MultiBCompWidgetTest, TheSameSlopeAgainRepaintsWithoutNewCoefficients)
{
    mGraph->SetMBCSlopeMode(MBC_SLOPE_24);
    Paint();
    mGraph->SetMBCSlopeMode(MBC_SLOPE_24);
    for (int s = 0; s < mGraph->GetSectionCount(); ++s)
        EXPECT_FALSE(mGraph->GetSection(s)->IsCoefficientsDirty()) << s;
    EXPECT_EQ(mCrossOverPaints->Take(), 1);
    EXPECT_EQ(mOverallPaints->Take(), 1);
    mGraph->SetMBCSlopeMode(MBC_SLOPE_18);
    for (int s = 0; s < mGraph->GetSectionCount(); ++s)
        EXPECT_TRUE(mGraph->GetSection(s)->IsCoefficientsDirty()) << s;
}

TEST_F(MultiBCompWidgetTest, OutOrBypassedBandsAreGreyInTheCrossoverView)
{
    // Band 0 is alone at the left edge, where its low-pass passes everything.
    const auto colourAtLeft = [&] {
        const QImage image = mGraph->GetCrossOverWidget()->grab().toImage();
        return image.pixelColor(3, image.height() / 2);
    };
    const auto isGrey = [](QColor c) { return std::abs(c.red() - c.green()) < 12 && std::abs(c.red() - c.blue()) < 12; };
    EXPECT_FALSE(isGrey(colourAtLeft())) << colourAtLeft().name().toStdString();
    mGraph->SetMBCBandIn(0, false);
    EXPECT_TRUE(isGrey(colourAtLeft())) << colourAtLeft().name().toStdString();
    mGraph->SetMBCBandIn(0, true);
    mGraph->SetBypass(true);
    EXPECT_TRUE(isGrey(colourAtLeft())) << colourAtLeft().name().toStdString();
}

TEST_F(MultiBCompWidgetTest, PotentialGainIsThresholdTimesRatioLimitedToMinusEighteen)
{
    const double thresholdCode = 4608 - 30 * 256; // -30 dB
    const struct
    {
        UWORD mRatio;
        double mGain;
    } cases[] = {{22, -15.0}, {52, -18.0}, {0, 0.0}};
    for (const auto& c : cases) {
        mGraph->SetThreshold(1, thresholdCode);
        mGraph->SetRatio(1, c.mRatio);
        Paint();
        EXPECT_NEAR(20 * std::log10(mGraph->GetBand(1)->GetPotentialGain()), c.mGain, 1e-9) << c.mRatio;
        // The band's potential stash is its static one at that gain.
        const auto* band = mGraph->GetBand(1);
        const int i = kGraphWidth / 2;
        EXPECT_NEAR(std::abs(band->GetPotentialGainStash()[i]),
                    std::abs(band->GetStaticGainStash()[i]) * std::pow(10.0, c.mGain / 20), 1e-12);
    }
}

TEST_F(MultiBCompWidgetTest, AnOutBandAddsItsCrossoverResponseWithoutItsMakeUpGain)
{
    mGraph->SetGain(2, 6.0);
    Paint();
    const auto* band = mGraph->GetBand(2);
    const int i = kGraphWidth / 2;
    EXPECT_NEAR(std::abs(band->GetStaticGainStash()[i]), std::abs(band->GetFunctionStash()[i]) * std::pow(10, 0.3),
                1e-12);
    const double inRow = Overall().GetStaticY()[i];
    mGraph->SetMBCBandIn(2, false);
    Paint();
    EXPECT_EQ(band->GetStaticGainStash()[i], band->GetFunctionStash()[i]);
    EXPECT_GT(Overall().GetStaticY()[i], inRow);
    EXPECT_EQ(Overall().GetPotentialY()[i], Overall().GetStaticY()[i]);
}

TEST_F(MultiBCompWidgetTest, MetersAtZeroDecibelsLeaveNoGainReductionAndAQuietRoundPaintsNothing)
{
    mGraph->SetGain(0, 3.0);
    mOverallPaints->Take();
    PassStartup();
    EXPECT_EQ(mOverallPaints->Take(), 0);
    Paint();
    for (int i = 0; i < mGraph->GetPointCount(); ++i)
        ASSERT_EQ(Overall().GetDynamicY()[i], Overall().GetStaticY()[i]) << i;
    // A round with a change repaints the overall view once, and the live curve only.
    MeterRound(-6 * 256);
    EXPECT_FALSE(Overall().UpdateMBCOverallStaticGainCurvePixelY());
    EXPECT_FALSE(Overall().UpdateMBCOverallPotentialGainCurvePixelY());
    EXPECT_TRUE(Overall().UpdateMBCOverallDynamicGainCurvePixelY());
    EXPECT_EQ(mOverallPaints->Take(), 1);
    EXPECT_EQ(mCrossOverPaints->Take(), 0);
    EXPECT_NEAR(Overall().GetDynamicY()[kGraphWidth / 2] - Overall().GetStaticY()[kGraphWidth / 2],
                6 * (kGraphHeight * 0.75 - 1) / 44.0, 0.5);
    // The same values again: nothing to paint. A method past the meters counts for nothing.
    MeterRound(-6 * 256);
    EXPECT_EQ(mOverallPaints->Take(), 0);
    for (int n = 0; n < 3; ++n) {
        cKVNetMessage message = Meter(UWORD(0x100 + n), -3 * 256);
        Meters().EntrypointMessage(message);
    }
    cKVNetMessage beyond = Meter(0x104, -3 * 256);
    Meters().EntrypointMessage(beyond);
    cKVNetMessage shortMessage(1);
    shortMessage.mMethod = 0x103;
    Meters().EntrypointMessage(shortMessage);
    EXPECT_EQ(mOverallPaints->Take(), 0);
    MeterRound(-3 * 256, 1);
    EXPECT_EQ(mOverallPaints->Take(), 1);
}

TEST(MultiBCompMeterNetObjectTest, EveryMeterMethodCountsWhateverTheBandCount)
{
    cKVNetTestSystem system(false);
    // A three-band graph counts a round of three messages, but all four meter methods are its.
    cMultiBCompMeterNetObject meters("Test MBC3 Meters", 3, nullptr);
    cKVNetMessage fourth = Meter(0x103, -3 * 256);
    meters.EntrypointMessage(fourth);
    EXPECT_EQ(meters.GetValue(3), SWORD(-3 * 256));
    cKVNetMessage beyond = Meter(0x104, -6 * 256);
    meters.EntrypointMessage(beyond);
    for (UBYTE band = 0; band < 4; ++band)
        EXPECT_NE(meters.GetValue(band), SWORD(-6 * 256)) << int(band);
}

TEST_F(MultiBCompWidgetTest, TheEmphasisedGridLinesLieOverTheOrdinaryOnesInTheSecondColour)
{
    // In the top rows of the gain view (+18 dB and up) no curve runs, only the vertical grid.
    const QImage picture = Overall().grab().toImage();
    const int n = mGraph->GetPointCount();
    const auto colourNear = [&](UWORD frequency, const QColor& wanted) {
        const int x = int(std::lround(mGraph->GetGraphPosFromFreq(frequency, n)));
        for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < picture.width() && picture.pixelColor(x + dx, 2) == wanted)
                return true;
        return false;
    };
    const struct
    {
        UWORD mFrequency;
        QColor mColour;
    } cases[] = {
        {21398, Style().mGridColour},      // 100 Hz, an ordinary line
        {52014, Style().mGridColour},      // 10 kHz, an ordinary line
        {36707, Style().mMajorGridColour}, // 1 kHz, ordinary and emphasised: the emphasis on top
    };
    for (const auto& c : cases)
        EXPECT_TRUE(colourNear(c.mFrequency, c.mColour)) << c.mFrequency;
}

TEST_F(MultiBCompWidgetTest, DrawsItsCurvesGainReductionAndGreyBands)
{
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    mGraph->resize(515, 262);
    mGraph->SetMBCSlopeMode(MBC_SLOPE_24);
    const double thresholds[4] = {-20, -30, -12, -24};
    const UWORD ratios[4] = {22, 35, 14, 49};
    const double gains[4] = {2, 4, 0, 3};
    for (UBYTE b = 0; b < 4; ++b) {
        mGraph->SetThreshold(b, 4608 + thresholds[b] * 256);
        mGraph->SetRatio(b, ratios[b]);
        mGraph->SetGain(b, gains[b]);
    }
    PassStartup();
    const SWORD live[4] = {-3 * 256, -8 * 256, -1 * 256, -5 * 256};
    for (UWORD n = 0; n < 4; ++n) {
        cKVNetMessage message = Meter(UWORD(0x100 + n), live[n]);
        Meters().EntrypointMessage(message);
    }
    const auto save = [&](const char* name) {
        const QImage image = mGraph->grab().toImage();
        EXPECT_EQ(image.size(), QSize(515, 262));
        image.save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)));
        return image;
    };
    const QImage picture = save("MultiBandGraph");
    // The gain reduction's red lies between the static and live curves in the middle.
    const int x = 257;
    const int y = int((Overall().GetStaticY()[x] + Overall().GetDynamicY()[x]) / 2);
    const QColor reduction = picture.pixelColor(x, y);
    EXPECT_GT(reduction.red(), 2 * reduction.green() + 40) << reduction.name().toStdString();
    mGraph->SetMBCBandIn(1, false);
    save("MultiBandGraphBandOut");
    mGraph->SetBypass(true);
    save("MultiBandGraphBypassed");
}

TEST_F(MultiBCompWidgetTest, ABandBeyondTheCountIsTracedAndIgnored)
{
    mGraph->SetThreshold(4, 0);
    mGraph->SetGain(5, 3);
    mGraph->SetRatio(4, 10);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! MBCBand: 4"), 2);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range! MBCBand: 5"), 1);
}

} // namespace
