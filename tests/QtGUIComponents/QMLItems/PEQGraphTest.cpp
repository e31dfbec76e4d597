#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/QMLItems/HPFQmlBand.h"
#include "QtGUIComponents/QMLItems/PEQQmlBackEnd.h"
#include "QtGUIComponents/QMLItems/PEQQmlBand.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <complex>
#include <functional>

namespace {
// A graph of the default size with its bands appended as QML appends them, started.
struct sGraph
{
    explicit sGraph(std::vector<cPEQQmlBandBase*> bands)
    {
        auto list = graph.bandList();
        for (cPEQQmlBandBase* band : bands)
            list.append(&list, band);
        graph.setQMLPEQObjectAndStart(nullptr);
    }
    cPEQQmlBackEnd graph;
};

double Hz(int column, const cPEQQmlBackEnd& graph)
{
    return UWORDToFreq(graph.GetFreqFromGraphPos(UWORD(column)));
}

double Db(double magnitudeSquared)
{
    return 10.0 * std::log10(magnitudeSquared);
}
} // namespace

TEST(PEQGraphTest, DefaultScaleHasItsLinesAndLabels)
{
    cPEQQmlBackEnd graph;
    graph.InitBasedOnSize();
    EXPECT_DOUBLE_EQ(graph.PixelsPerDb(), 8.125);

    QStringList gains;
    for (const cPEQScaleText* text : graph.ScaleTexts())
        gains << text->scaleText();
    EXPECT_EQ(gains, (QStringList{"50", "100", "200", "500", "1k", "2k", "5k", "10k", "12", "6", "0", "6", "12"}));

    const QString major = graph.svgPathDataScaleMajor();
    EXPECT_EQ(major.count('M'), 3);
    const int x100 = int(graph.GetGraphPosFromFreq(FreqToUWORD(100.0)));
    EXPECT_TRUE(major.startsWith(QString("M %1,0 L %1,325 ").arg(x100 + 0.5))) << major.toStdString();
    // 20 … 90, 200 … 900, 2000 … 9000 Hz and four gain lines.
    EXPECT_EQ(graph.svgPathDataScaleMinor().count('M'), 8 + 8 + 8 + 4);
    EXPECT_EQ(graph.svgPathDataScaleZero(), "M 0,163.5 L 649,163.5 ");
}

TEST(PEQGraphTest, BellIsFlatAtZeroAndPeaksAtItsFrequency)
{
    cPEQQmlBand bell;
    sGraph setup({&bell});
    bell.SetFrequency(FreqToUWORD(1000.0));
    bell.SetWidth(0x0800);
    bell.SetType(cPEQQmlBand::BELL);
    bell.UpdateSPlaneCalculation();
    for (double db : bell.ResponseDb())
        EXPECT_NEAR(db, 0.0, 1e-9);
    // A flat curve simplifies to its two ends.
    EXPECT_EQ(bell.Curve().size(), 2u);

    bell.SetGain(UWORD(GAIN(12 * 256)));
    bell.UpdateSPlaneCalculation();
    const std::vector<double>& response = bell.ResponseDb();
    const auto peak = std::max_element(response.begin(), response.end());
    EXPECT_NEAR(*peak, 12.0, 0.05);
    EXPECT_NEAR(Hz(int(peak - response.begin()), setup.graph), 1000.0, 15.0);
}

TEST(PEQGraphTest, ShelvesPassesAndHighPassSlopesFollowTheirFormulas)
{
    const double f = 500.0;
    const double w = UWORDToFreq(FreqToUWORD(f)) * 6.283185308;
    const double a = std::pow(10.0, 6.0 / 20.0);
    struct sCase
    {
        const char* name;
        bool highPass;
        int type;
        std::function<double(double)> expectedDb;  // of ω
    };
    const double wb = w / 1.44761713315;
    const std::vector<sCase> cases = {
        {"low shelf", false, cPEQQmlBand::LFSHELF,
         [&](double o) {
             const double z = 6.283185308 * w * a / (1 + a), p = 6.283185308 * w / (1 + a);
             return Db((o * o + z * z) / (o * o + p * p));
         }},
        {"high shelf", false, cPEQQmlBand::HFSHELF,
         [&](double o) {
             const double b = 6.283185308 * a / (1 + a), e = 6.283185308 / (1 + a);
             return Db((b * b * o * o + w * w) / (e * e * o * o + w * w));
         }},
        {"low pass", false, cPEQQmlBand::LPASS, [&](double o) { return Db(std::pow(w, 4) / (std::pow(w, 4) + std::pow(o, 4))); }},
        {"high pass", false, cPEQQmlBand::HPASS, [&](double o) { return Db(std::pow(o, 4) / (std::pow(w, 4) + std::pow(o, 4))); }},
        {"12 dB/oct", true, 0, [&](double o) { return Db(std::pow(o, 4) / (std::pow(w, 4) + std::pow(o, 4))); }},
        {"18 dB/oct", true, 1, [&](double o) { return Db(std::pow(o, 6) / (std::pow(w, 6) + std::pow(o, 6))); }},
        {"24 dB/oct", true, 2, [&](double o) { return Db(std::pow(o, 8) / (std::pow(w, 8) + std::pow(o, 8))); }},
        {"Bessel", true, 3,
         [&](double o) {
             const double p = w / 1.32267579991, q = wb / 0.691046625825;
             return Db(o * o / (o * o + p * p)) +
                    Db(std::pow(o, 4) / (std::pow(wb * wb - o * o, 2) + q * q * o * o));
         }},
        {"out of range", true, 9, [&](double o) { return Db(std::pow(o, 4) / (std::pow(w, 4) + std::pow(o, 4))); }},
    };
    for (const sCase& c : cases) {
        cPEQQmlBand peq;
        cHPFQmlBand hpf;
        cPEQQmlBandBase& band = c.highPass ? static_cast<cPEQQmlBandBase&>(hpf) : peq;
        sGraph setup({&band});
        band.SetFrequency(FreqToUWORD(f));
        band.SetGain(UWORD(GAIN(6 * 256)));
        band.SetType(UBYTE(c.type));
        band.UpdateSPlaneCalculation();
        ASSERT_EQ(band.ResponseDb().size(), 650u) << c.name;
        for (int x = 0; x <= 649; x += 32) {
            const double omega = 2.0 * Hz(x, setup.graph) * 3.141592654;
            EXPECT_NEAR(band.ResponseDb()[size_t(x)], c.expectedDb(omega), 0.01) << c.name << " column " << x;
        }
    }
}

TEST(PEQGraphTest, WidthIndexPastTheTableDrawsTheNarrowestBell)
{
    cRecordingEventLogger logger;
    cPEQQmlBand wide;
    cPEQQmlBand narrowest;
    sGraph setup({&wide, &narrowest});
    for (cPEQQmlBand* band : {&wide, &narrowest}) {
        band->SetFrequency(FreqToUWORD(1000.0));
        band->SetGain(UWORD(GAIN(6 * 256)));
    }
    wide.SetWidth(25 << 8);
    narrowest.SetWidth(24 << 8);
    wide.UpdateSPlaneCalculation();
    narrowest.UpdateSPlaneCalculation();
    EXPECT_EQ(wide.ResponseDb(), narrowest.ResponseDb());
    EXPECT_EQ(logger.CountErrors("Width index out of range 25"), 1);
}

// Only the gain, frequency and type setters tell the index; the rest, getters too, are refused
// in the same words without it.
TEST(PEQGraphTest, ABandPastTheListIsRefusedAndReadsZero)
{
    cRecordingEventLogger logger;
    cPEQQmlBand band;
    sGraph setup({&band});
    cPEQQmlBackEnd& graph = setup.graph;
    graph.SetBandGain(3, GAIN(256));
    graph.SetBandFreq(3, 1000);
    graph.SetBandType(3, 1);
    EXPECT_EQ(logger.CountErrors("Band index out of range 3\t("), 3);
    graph.SetBandWidth(3, 1000);
    graph.SetBandFreqRange(3, 10, 20);
    graph.SetBypass(3, true);
    EXPECT_EQ(graph.GetBandFreq(3), 0);
    EXPECT_EQ(graph.GetBandGain(3), 0);
    EXPECT_EQ(logger.CountErrors("Band index out of range\t("), 5);
}

namespace {
// A band whose response is a zero everywhere: its numerator vanishes at every ω.
class cSilentBand : public cPEQQmlBandBase
{
public:
    void UpdateSPlaneCalculation() override
    {
        const sSection silence{0.0, 0.0, 0.0, 0.0, 1.0, 1.0};
        EvaluateSections(&silence, 1);
    }
    void SetType(UBYTE) override {}
    UBYTE GetType() const override { return 0; }
};
} // namespace

TEST(PEQGraphTest, ZeroMagnitudeShowsMinusEighty)
{
    cSilentBand silent;
    sGraph setup({&silent});
    silent.UpdateSPlaneCalculation();
    ASSERT_EQ(silent.ResponseDb().size(), 650u);
    for (double db : silent.ResponseDb())
        ASSERT_EQ(db, -80.0);
}

TEST(PEQGraphTest, SimplificationKeepsEndsAndEveryPointOffItsChord)
{
    const std::vector<QPointF> two{{0, 0}, {5, 5}};
    EXPECT_EQ(cPEQQmlBandBase::SimplifyCurve(two), two);

    std::vector<QPointF> line;
    for (int x = 0; x <= 100; ++x)
        line.emplace_back(x, 0.5 * x);
    const std::vector<QPointF> straight = cPEQQmlBandBase::SimplifyCurve(line);
    ASSERT_EQ(straight.size(), 2u);
    EXPECT_EQ(straight.front(), line.front());
    EXPECT_EQ(straight.back(), line.back());

    std::vector<QPointF> kinked;
    for (int x = 0; x <= 100; ++x)
        kinked.emplace_back(x, 0.0);
    kinked[51].setY(0.1);
    const std::vector<QPointF> kept = cPEQQmlBandBase::SimplifyCurve(kinked);
    EXPECT_NE(std::find(kept.begin(), kept.end(), kinked[51]), kept.end());
    EXPECT_LE(kept.size(), 5u);
    kinked[51].setY(0.09);
    const std::vector<QPointF> dropped = cPEQQmlBandBase::SimplifyCurve(kinked);
    EXPECT_EQ(dropped.size(), 2u);
}

TEST(PEQGraphTest, ManyChangesInOneTickCostOneRecalculation)
{
    cPEQQmlBand band;
    sGraph setup({&band});
    QSignalSpy recalculations(&band, &cPEQQmlBandBase::graphDragPointChanged);
    for (int i = 0; i < 10; ++i)
        setup.graph.SetBandFreq(0, UWORD(20000 + i * 100));
    setup.graph.InternalActionTick();
    setup.graph.InternalActionTick();
    EXPECT_EQ(recalculations.count(), 1);
    EXPECT_FALSE(setup.graph.CombinedCurve().empty());
}

namespace {
// Counts the repaints the scene graph asks of the graph.
class cCountingGraph : public cPEQQmlBackEnd
{
public:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override
    {
        ++mRepaints;
        return cPEQQmlBackEnd::updatePaintNode(node, data);
    }
    int mRepaints = 0;
};
} // namespace

TEST(PEQGraphTest, ManyChangesInOneTickCostOneRepaint)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(649, 325);
    // A hidden window of the software back end is grabbed only when a pointer Qt reads past the
    // end of its render context happens to be set; a shown one always goes through the loop.
    window.show();
    cCountingGraph graph;
    cPEQQmlBand band;
    graph.setParentItem(window.contentItem());
    graph.setSize(QSizeF(649, 325));
    auto list = graph.bandList();
    list.append(&list, &band);
    graph.setQMLPEQObjectAndStart(nullptr);
    graph.setAllowSizeChanges(true);
    window.grabWindow();
    const int first = graph.mRepaints;
    ASSERT_GE(first, 1);

    for (int i = 0; i < 10; ++i)
        graph.SetBandGain(0, GAIN(i * 100));
    graph.InternalActionTick();
    window.grabWindow();
    EXPECT_EQ(graph.mRepaints, first + 1);
    graph.InternalActionTick();
    window.grabWindow();
    EXPECT_EQ(graph.mRepaints, first + 1);
}

// QML sets a graph's width and height one by one before it starts: each size is followed at
// once, as by a graph started first and sized after.
TEST(PEQGraphTest, SizesSetBeforeTheStartAreFollowedAtOnce)
{
    cPEQQmlBand early;
    cPEQQmlBackEnd graph;
    auto list = graph.bandList();
    list.append(&list, &early);
    graph.setAllowSizeChanges(true);
    graph.setWidth(90);
    graph.setHeight(40);
    graph.setWidth(60);

    cPEQQmlBand late;
    sGraph sized({&late});
    sized.graph.setAllowSizeChanges(true);
    sized.graph.setSize(QSizeF(60, 40));
    EXPECT_FALSE(graph.IsTicking());
    EXPECT_DOUBLE_EQ(graph.PixelsPerDb(), sized.graph.PixelsPerDb());
    EXPECT_EQ(graph.svgPathDataScaleMinor(), sized.graph.svgPathDataScaleMinor());
    EXPECT_EQ(graph.svgPathDataScaleZero(), sized.graph.svgPathDataScaleZero());
    graph.setQMLPEQObjectAndStart(nullptr);
    graph.InternalActionTick();
    sized.graph.InternalActionTick();
    EXPECT_EQ(early.ResponseDb(), late.ResponseDb());
    EXPECT_EQ(early.ResponseDb().size(), 61u);
}

// Once started, the graph ticks for its whole life, hidden or not.
TEST(PEQGraphTest, AStartedGraphTicksWhileHidden)
{
    cPEQQmlBand band;
    sGraph setup({&band});
    EXPECT_TRUE(setup.graph.IsTicking());
    setup.graph.InternalActionTick();
    const std::vector<QPointF> flat = setup.graph.CombinedCurve();
    setup.graph.setVisible(false);
    EXPECT_TRUE(setup.graph.IsTicking());
    setup.graph.SetBandGain(0, GAIN(1200));
    EXPECT_TRUE(QTest::qWaitFor([&] { return setup.graph.CombinedCurve() != flat; }, 1000));
}

// With nothing to draw a graph's tick rests, and a change wakes that graph's tick only: the curve
// follows.
TEST(PEQGraphTest, TheTickRestsUntilABandChanges)
{
    cPEQQmlBand band;
    sGraph setup({&band});
    cPEQQmlBand otherBand;
    sGraph other({&otherBand});
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup.graph.IsTickResting() && other.graph.IsTickResting(); }, 1000));
    EXPECT_TRUE(setup.graph.IsTicking());
    const std::vector<QPointF> flat = setup.graph.CombinedCurve();
    setup.graph.SetBandGain(0, GAIN(1200));
    EXPECT_FALSE(setup.graph.IsTickResting());
    EXPECT_TRUE(other.graph.IsTickResting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return setup.graph.CombinedCurve() != flat; }, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return setup.graph.IsTickResting(); }, 1000));

}

TEST(PEQGraphTest, DragsStopAtTheRangeAndPinchesSpanTheWidth)
{
    cPEQQmlBand band;
    cHPFQmlBand hpf;
    sGraph setup({&band, &hpf});
    band.setFrequencyRangeMax(1000.0);
    band.setDragPos(640, -40);
    EXPECT_EQ(band.Frequency(), FreqToUWORD(1000.0));
    EXPECT_EQ(band.Gain(), band.gainRangeMax() * 256);
    band.setDragPos(-5, 100000);
    EXPECT_EQ(band.Frequency(), FreqToUWORD(20.0));
    EXPECT_EQ(band.Gain(), -3840);

    band.setBandSelected(true);
    setup.graph.setPinchDelta(-50.0);
    EXPECT_EQ(band.Width(), 6272);
    setup.graph.setPinchDelta(50.0);
    EXPECT_EQ(band.Width(), 0);

    hpf.setDragPos(324, 0);
    EXPECT_EQ(hpf.Frequency(), setup.graph.GetFreqFromGraphPos(324));
    EXPECT_EQ(hpf.Gain(), 0);
}

TEST(PEQGraphTest, EmptyGainRangeKeepsTheLastScale)
{
    cRecordingEventLogger logger;
    cPEQQmlBackEnd graph;
    graph.setGainRangeMin(6);
    graph.setGainRangeMax(6);
    graph.InitBasedOnSize();
    EXPECT_DOUBLE_EQ(graph.PixelsPerDb(), 8.125);
    EXPECT_TRUE(std::isfinite(graph.GetGraphPosFromGain(0.0)));
    EXPECT_TRUE(logger.HasError("is empty"));

    graph.setAllowSizeChanges(true);
    graph.setSize(QSizeF(0.0, 100.0));
    EXPECT_EQ(graph.GraphWidth(), 649);
}
