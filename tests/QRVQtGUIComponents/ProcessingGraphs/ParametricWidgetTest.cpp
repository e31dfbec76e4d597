#include "PEQGraphFixture.h"

#include "QRVQtGUIComponents/ProcessingGraphs/HPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/LPFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PEQBand.h"

#include <QSignalSpy>

#include <vector>

using ParametricWidgetTest = PEQGraphFixture;

TEST_F(ParametricWidgetTest, ModesBuildTheirCurvesRangesAndAxes)
{
    struct sCase
    {
        ePEQModes mMode;
        int mBands;
        bool mHPF;
        bool mLPF;
        bool mSmall;
        std::vector<UBYTE> mFirstTypes;
        UWORD mFirstLowest;
        UWORD mFirstHighest;
        QColor mFirstColour;
    };
    const QColor purple(192, 70, 255);
    const sCase cases[] = {
        {PEQ_MODE_INPUT_CHANNEL, 4, true, true, false, {1, 0, 4}, 10699, 26007, purple},
        {PEQ_MODE_DEFAULT, 4, true, true, false, {1, 0, 4}, 10699, 26007, purple},
        {ePEQModes(12), 4, true, true, false, {1, 0, 4}, 10699, 26007, purple},
        {PEQ_MODE_FOUR_BANDS, 4, false, false, false, {1, 0, 4}, 10699, 26007, purple},
        {PEQ_MODE_SIDE_CHAIN, 2, false, false, true, {4, 6}, 10699, 47406, QColor(60, 230, 60)},
        {PEQ_MODE_HPF, 0, true, false, true, {}, 0, 0, QColor()},
        {PEQ_MODE_FILTERS, 0, true, true, true, {}, 0, 0, QColor()},
        {PEQ_MODE_ONE_BAND, 1, false, false, true, {4}, 10699, 41314, purple},
        {PEQ_MODE_COMPACT_HPF, 0, true, false, true, {}, 0, 0, QColor()},
        {PEQ_MODE_COMPACT_LPF, 0, false, true, true, {}, 0, 0, QColor()},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(int(test.mMode));
        cParametricWidget& graph = MakeGraph(test.mMode);
        ASSERT_EQ(graph.NumberOfBands(), test.mBands);
        EXPECT_EQ(graph.HPFBand() != nullptr, test.mHPF);
        EXPECT_EQ(graph.LPFBand() != nullptr, test.mLPF);
        EXPECT_EQ(graph.HasSmallGainRange(), test.mSmall);
        EXPECT_EQ(graph.Graph()->LowestGain(), test.mSmall ? -25 : -20);
        EXPECT_EQ(graph.Graph()->HighestGain(), test.mSmall ? 6 : 20);
        EXPECT_EQ(graph.PEQDriver() != nullptr, test.mBands > 0);
        EXPECT_EQ(graph.HPFDriver() != nullptr, test.mHPF);
        EXPECT_EQ(graph.LPFDriver() != nullptr, test.mLPF);
        if (test.mBands == 0)
            continue;
        const cPEQBand* first = graph.Band(0);
        const std::vector<UBYTE> types(first->GetAvailableTypes(),
                                       first->GetAvailableTypes() + first->GetNumberOfAvailableTypes());
        EXPECT_EQ(types, test.mFirstTypes);
        EXPECT_EQ(first->GetEQType(), test.mFirstTypes.front());
        EXPECT_EQ(first->LowestFreq(), test.mFirstLowest);
        EXPECT_EQ(first->HighestFreq(), test.mFirstHighest);
        EXPECT_EQ(first->Colour(), test.mFirstColour);
    }
    // The four-band modes' last band and the side chain's second.
    MakeGraph(PEQ_MODE_INPUT_CHANNEL);
    EXPECT_EQ(mGraph->Band(3)->GetEQType(), PEQ_HIGH_SHELF);
    EXPECT_EQ(mGraph->Band(3)->HighestFreq(), 56622);
    EXPECT_EQ(mGraph->Band(2)->Colour(), QColor(50, 100, 190));
    EXPECT_TRUE(mGraph->HPFBand()->IsFillOnly());
    MakeGraph(PEQ_MODE_SIDE_CHAIN);
    EXPECT_EQ(mGraph->Band(1)->GetEQType(), PEQ_LOW_PASS);
    EXPECT_EQ(mGraph->Band(1)->LowestFreq(), 22611);
    MakeGraph(PEQ_MODE_FILTERS);
    EXPECT_FALSE(mGraph->HPFBand()->IsFillOnly());
    EXPECT_EQ(mGraph->HPFBand()->HighestGain(), 0.0);
}

TEST_F(ParametricWidgetTest, FixedGainTypesForceTheirGain)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_SIDE_CHAIN);
    QSignalSpy gains(&graph, &cParametricWidget::GainChanged);
    QSignalSpy types(&graph, &cParametricWidget::EQTypeChanged);
    graph.SetGain(0, 5 * 256);
    graph.SetEQType(0, PEQ_LOW_SHELF_MINUS_9);
    EXPECT_EQ(graph.GetGraphGain(0), -2304);
    ASSERT_EQ(gains.count(), 2);
    EXPECT_EQ(gains.last().at(1).value<GAIN>(), GAIN(-2304));
    graph.SetEQType(1, PEQ_LOW_PASS);
    EXPECT_EQ(graph.GetGraphGain(1), 0);
    EXPECT_EQ(types.count(), 2);
    // A gain type leaves the gain where it was.
    graph.SetGain(1, 3 * 256);
    graph.SetEQType(1, PEQ_BELL);
    EXPECT_EQ(graph.GetGraphGain(1), 3 * 256);
}

TEST_F(ParametricWidgetTest, DragsMoveTheNearestHandleWithinItsRange)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    QSignalSpy selected(&graph, &cParametricWidget::PEQBandSelected);
    QSignalSpy freqs(&graph, &cParametricWidget::FrequencyChanged);
    graph.SetFreq(1, 25000);
    graph.SetGain(1, 0);
    const QPoint handle = graph.Band(1)->HandlePosition();
    graph.BeginGesture(handle + QPoint(3, -2));
    ASSERT_EQ(graph.Selection(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.last().at(0).value<SBYTE>(), 1);

    // The drag keeps the touch's offset from the handle and clamps at the band's range.
    graph.UpdateGesture(handle + QPoint(3 + 40, -2 - 50));
    EXPECT_EQ(graph.Band(1)->HandlePosition(), handle + QPoint(40, -50));
    EXPECT_GT(graph.GetGraphFreq(1), 25000);
    EXPECT_NEAR(graph.GetGraphGain(1) / 256.0, 50 / graph.Graph()->PixelsPerDB(), 0.01);
    graph.UpdateGesture(QPoint(5000, -5000));
    EXPECT_EQ(graph.GetGraphFreq(1), 36707);
    EXPECT_EQ(graph.GetGraphGain(1), 15 * 256);
    EXPECT_EQ(freqs.count(), 1); // only the value from outside
}

TEST_F(ParametricWidgetTest, BandsWithoutGainMoveOnlySideways)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_SIDE_CHAIN);
    graph.SetFreq(0, 20000);
    graph.SetEQType(0, PEQ_LOW_SHELF_MINUS_9);
    const QPoint handle = graph.Band(0)->HandlePosition();
    graph.BeginGesture(handle);
    ASSERT_EQ(graph.Selection(), 0);
    graph.UpdateGesture(handle + QPoint(30, -80));
    EXPECT_EQ(graph.Band(0)->HandlePosition(), handle + QPoint(30, 0));
    EXPECT_EQ(graph.GetGraphGain(0), -2304);
    EXPECT_GT(graph.GetGraphFreq(0), 20000);
}

TEST_F(ParametricWidgetTest, TouchFarFromEveryHandleSelectsNothing)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    for (UBYTE band = 0; band < 4; ++band)
        graph.SetFreq(band, graph.GetFreqRangeMin(band));
    QSignalSpy selected(&graph, &cParametricWidget::PEQBandSelected);
    const UWORD before = graph.GetGraphFreq(3);
    graph.BeginGesture(QPoint(kWidth - 5, 10));
    EXPECT_EQ(graph.Selection(), cParametricWidget::kSelectNone);
    graph.UpdateGesture(QPoint(kWidth - 50, 40));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(graph.GetGraphFreq(3), before);
}

TEST_F(ParametricWidgetTest, BandPassHandleTakesAnyTouchAndStopsAtItsEnds)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_INPUT_CHANNEL);
    QSignalSpy selected(&graph, &cParametricWidget::BandPassSelected);
    graph.SetBandPass(true);
    Settle();
    ASSERT_TRUE(graph.IsBandPass());
    graph.BeginGesture(QPoint(600, 300));
    EXPECT_EQ(graph.Selection(), cParametricWidget::kSelectBandPass);
    EXPECT_EQ(selected.count(), 1);
    const QPoint handle = graph.BandPassHandle();
    graph.UpdateGesture(QPoint(600, 300) - QPoint(handle.x() + 10, 0));
    EXPECT_EQ(graph.GetBandPassFreq(), 16791);
    graph.UpdateGesture(QPoint(600 + kWidth, 300));
    EXPECT_EQ(graph.GetBandPassFreq(), 53226);
    EXPECT_EQ(graph.Band(2)->GetBandPassFreq(), 53226);
    // Inside the widget but below 50 Hz: ignored.
    graph.UpdateGesture(QPoint(600, 300) - QPoint(handle.x() - 2, 0));
    EXPECT_EQ(graph.GetBandPassFreq(), 53226);
}

TEST_F(ParametricWidgetTest, RefusesBandsPastTheCountAndASecondInit)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    QSignalSpy gains(&graph, &cParametricWidget::GainChanged);
    graph.SetGain(4, 256);
    graph.SetFreq(200, 256);
    graph.SetEQType(4, 6);
    EXPECT_EQ(graph.GetGraphGain(4), 0);
    EXPECT_EQ(gains.count(), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Band out of range!"), 4);
    graph.ExternalSelectPEQBand(4);
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled band:4"));
    EXPECT_EQ(graph.Selection(), cParametricWidget::kSelectNone);

    graph.Init("Another", PEQ_MODE_ONE_BAND);
    EXPECT_TRUE(mSystem.Log().HasError("Trying to setup Another on a previously set up cParametricWidget!"));
    EXPECT_EQ(graph.NumberOfBands(), 4);
    EXPECT_EQ(graph.GetPreampHPFBand(), nullptr);
    EXPECT_TRUE(mSystem.Log().HasError("HPF not available - will return null!"));
}

TEST_F(ParametricWidgetTest, SummedCurveIsDrawnOnlyOverTwoBandsOrMore)
{
    // A one-band graph draws its band only when separate curves are filled.
    cParametricWidget& graph = MakeGraph(PEQ_MODE_ONE_BAND);
    graph.SetFreq(0, 41000);
    const int y = int(graph.Graph()->YOrigin()) + 20;
    const QColor panel(11, 11, 11);
    EXPECT_EQ(Picture().pixelColor(60, y), panel);
    graph.SetFillSeparateCurves(true);
    EXPECT_NE(Picture().pixelColor(60, y), panel);

    // Two bands: the sum fills under a cut.
    MakeGraph(PEQ_MODE_FOUR_BANDS);
    mGraph->SetGain(1, -12 * 256);
    mGraph->SetFreq(1, 30000);
    const int x = int(mGraph->GetGraphPosFromFreq(30000));
    const int below = int(mGraph->Graph()->YOrigin()) + 30;
    EXPECT_NEAR(Picture().pixelColor(x + 3, below).red(), (255 * 100 + 11 * 155) / 255, 2);
    EXPECT_NEAR(mGraph->SummedCurveDB()[size_t(x)], -12.0, 0.2);
}

TEST_F(ParametricWidgetTest, BypassedBandsLeaveTheSum)
{
    cParametricWidget& graph = MakeGraph(PEQ_MODE_FOUR_BANDS);
    graph.SetGain(1, 6 * 256);
    graph.SetGain(2, 6 * 256);
    graph.SetFreq(1, 30000);
    graph.SetFreq(2, 30000);
    Picture();
    const size_t x = size_t(graph.GetGraphPosFromFreq(30000));
    EXPECT_NEAR(graph.SummedCurveDB()[x], 12.0, 0.1);
    graph.SetBandBypass(2, 1);
    Picture();
    EXPECT_NEAR(graph.SummedCurveDB()[x], 6.0, 0.1);
}
