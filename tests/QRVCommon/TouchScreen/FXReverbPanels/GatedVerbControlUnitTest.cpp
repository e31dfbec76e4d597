#include "QRVCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "tests/QRVCommon/TouchScreen/FXReverbPanels/FXReverbPanelFixture.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr UWORD kZero = 32768;

class GatedVerbControlUnitTest : public FXReverbPanelTest
{
protected:
    GatedVerbControlUnitTest()
    {
        LoadProgram(IFX_PROG_GATED_VERB);
        mPanel = std::make_unique<cGatedVerbControlUnit>("FXForm", mScreenForm.get(), &Unit());
        mPanel->show();
        SettleAll();
    }
    ~GatedVerbControlUnitTest() override
    {
        SetEnvelope(kZero, kZero, kZero, kZero);
        mPanel.reset();
    }

    cGatedVerbGraphWidget& Graph() const { return *mPanel->GetGraph(); }
    // Predelay, attack, hold and release set on the rack, which the graph's own drivers follow.
    // The rack keeps the three times within 500 ms together, so they are cleared first.
    void SetEnvelope(UWORD predelay, UWORD attack, UWORD hold, UWORD release)
    {
        for (int i = 1; i < cGatedVerbGraphWidget::kNumberOfValues; ++i)
            SetParameterOnRack(cGatedVerbGraphWidget::kParameterIndices[i], kZero);
        const UWORD values[] = {predelay, attack, hold, release};
        for (int i = 0; i < cGatedVerbGraphWidget::kNumberOfValues; ++i)
            SetParameterOnRack(cGatedVerbGraphWidget::kParameterIndices[i], values[i]);
        for (int i = 0; i < cGatedVerbGraphWidget::kNumberOfValues; ++i)
            EXPECT_EQ(Graph().GetDriver(i)->GetValueInterpreter()->GetCurrentValue(), values[i])
                << i << " " << Graph().GetDriver(i)->GetControllerRangeLower() << " "
                << Graph().GetDriver(i)->GetControllerRangeUpper();
    }
    // The corners a person sees: a line to the point it starts from draws nothing.
    static std::vector<QPointF> Corners(std::vector<QPointF> points)
    {
        points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    }
    static std::vector<QPointF> Points(const QPainterPath& path)
    {
        std::vector<QPointF> points;
        for (int i = 0; i < path.elementCount(); ++i)
            points.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
        return points;
    }
    static UWORD Steps(int steps) { return UWORD(kZero + 16 * steps); }

    std::unique_ptr<cGatedVerbControlUnit> mPanel;
};

TEST_F(GatedVerbControlUnitTest, BindsSevenRotariesTwoSwitchesAndTheGraphAtTheirPlaces)
{
    EXPECT_EQ(mPanel->mHelpTag, QStringLiteral("FXGatedVerb"));
    const struct
    {
        int mRotary;
        QRect mRect;
        const char* mName;
    } rotaries[] = {
        {0, {255, 168, 71, 71}, "Pr FXForm Gated Verb 1 ParamControl 1"},
        {1, {349, 168, 71, 71}, "Pr FXForm Gated Verb 1 ParamControl 3"},
        {4, {662, 168, 71, 71}, "Pr FXForm Gated Verb 1 ParamControl 7"},
        {6, {147, 168, 71, 71}, "Pr FXForm Gated Verb 1 ParamControl 9"},
    };
    for (const auto& row : rotaries) {
        EXPECT_EQ(mPanel->GetRotary(row.mRotary)->geometry(), row.mRect) << row.mRotary;
        EXPECT_EQ(mPanel->GetRotary(row.mRotary)->objectName(), QString::fromLatin1(row.mName));
    }
    EXPECT_EQ(mPanel->GetSwitch(1)->geometry(), QRect(647, 94, 43, 58));
    EXPECT_EQ(mPanel->GetSwitch(1)->objectName(), QStringLiteral("Pr FXForm Gated Verb 1 ParamControl 6"));
    EXPECT_EQ(Graph().geometry(), QRect(259, 47, 355, 95));
    EXPECT_EQ(Graph().GetDriver(3)->GetAudioObject() != nullptr, true);

    // The reflection switch's three states are the parameter's three values.
    const UWORD start = ParameterOnRack(1);
    for (UBYTE state = 0; state < 3; ++state) {
        mPanel->GetSwitch(0)->SetState(state);
        SettleAll();
        EXPECT_EQ(ParameterOnRack(1), Steps(state)) << int(state);
    }
    // Values between the positions or past the range show a state of the switch, never beyond.
    const struct
    {
        UWORD mValue;
        UBYTE mState;
    } values[] = {{UWORD(Steps(0) + 8), 0}, {UWORD(Steps(1) + 15), 1}, {0xFFFF, 2}, {0x0000, 0}};
    for (const auto& entry : values) {
        SetParameterOnRack(1, entry.mValue);
        EXPECT_EQ(mPanel->GetSwitch(0)->GetCurrentState(), entry.mState) << entry.mValue;
    }
    SetParameterOnRack(1, start);
}

TEST_F(GatedVerbControlUnitTest, TheGraphFollowsTheRackWithoutThePanelsRotaries)
{
    SetParameterOnRack(4, Steps(100));
    EXPECT_EQ(Graph().GetDriver(3)->GetValueInterpreter()->GetCurrentValue(), Steps(100));
    EXPECT_EQ(mPanel->GetRotaryDriver(3)->GetValueInterpreter()->GetCurrentValue(), Steps(100));
}

TEST_F(GatedVerbControlUnitTest, AllValuesAtZeroCollapseTheEnvelopeToASpike)
{
    SetEnvelope(kZero, kZero, kZero, kZero);
    ASSERT_EQ(Graph().GetLeftEdge(), 5);
    ASSERT_EQ(Graph().GetRightEdge(), 344);
    ASSERT_EQ(Graph().GetBaseline(), 78);
    const std::vector<QPointF> expected = {{5, 78}, {5, 78},   {6, 78},   {6, 0},  {6, 0}, {6, 78},
                                           {7, 78}, {344, 78}, {344, 79}, {5, 79}, {5, 78}};
    EXPECT_EQ(Points(Graph().EnvelopePath()), Corners(expected));
    EXPECT_FALSE(Graph().IsWarningShown());

    const QImage picture = Graph().grab().toImage();
    EXPECT_GT(picture.pixelColor(6, 40).blue(), 100) << "the spike";
    EXPECT_GT(picture.pixelColor(200, 78).blue(), 100) << "the strip along the baseline";
    EXPECT_LT(picture.pixelColor(200, 40).blue(), 60) << "nothing above the strip";
    SavePicture(&Graph(), "GatedVerbGraphSpike");

    // Around the envelope the panel's artwork shows through the graph.
    const QPoint above = Graph().geometry().topLeft() + QPoint(200, 40);
    const QColor withGraph = mPanel->grab().toImage().pixelColor(above);
    Graph().hide();
    EXPECT_EQ(mPanel->grab().toImage().pixelColor(above), withGraph);
    Graph().show();
    SavePicture(mPanel.get(), "GatedVerbPanelSpike");
}

TEST_F(GatedVerbControlUnitTest, TheWarningShowsFromTheLongestGateOn)
{
    const struct
    {
        int mAttack;
        int mHold;
        int mRelease;
        bool mWarning;
    } cases[] = {{200, 200, 99, false}, {200, 200, 100, true}, {500, 0, 0, true}, {0, 0, 499, false}, {0, 1, 499, true}};
    for (const auto& entry : cases) {
        SetEnvelope(kZero, Steps(entry.mAttack), Steps(entry.mHold), Steps(entry.mRelease));
        EXPECT_EQ(Graph().IsWarningShown(), entry.mWarning) << entry.mAttack << " " << entry.mHold << " " << entry.mRelease;
    }

    // Envelope points scale with the values: 32 steps are one pixel.
    SetEnvelope(Steps(40), Steps(64), Steps(32), Steps(96));
    const std::vector<QPointF> expected = {{5, 78},  {25, 78},  {26, 78},  {58, 0},  {74, 0},
                                           {122, 78}, {123, 78}, {344, 78}, {344, 79}, {5, 79}, {5, 78}};
    EXPECT_EQ(Points(Graph().EnvelopePath()), expected);

    SetEnvelope(kZero, Steps(200), Steps(200), Steps(100));
    const QImage picture = Graph().grab().toImage();
    // Inside the triangle, 251 + 6 base pixels from the left at zero predelay.
    EXPECT_GT(picture.pixelColor(263, 63).blue(), 100);
    SavePicture(&Graph(), "GatedVerbGraphWarning");
}

TEST_F(GatedVerbControlUnitTest, PositionsScaleWithTheGraphAndRoundHalvesAwayFromZero)
{
    Graph().resize(710, 190);
    SettleAll();
    EXPECT_EQ(Graph().GetLeftEdge(), 10);
    EXPECT_EQ(Graph().GetRightEdge(), 688);
    EXPECT_EQ(Graph().GetBaseline(), 156);
    EXPECT_EQ(Graph().GetTickTop(), 158);
    EXPECT_EQ(Graph().GetTickBottom(), 161);
    EXPECT_EQ(Graph().GetLabelBaseline(), 186);
    // At 1.5 per base pixel, 1.5017 and -1.5017 go to 2 and -2, not 1 and -1.
    Graph().resize(533, 95);
    EXPECT_EQ(Graph().GetRelativeX(1), 2);
    EXPECT_EQ(Graph().GetRelativeX(-1), -2);
    EXPECT_EQ(Graph().GetRelativeY(10), 10);
    mPanel->LayoutComponents();
    EXPECT_EQ(Graph().size(), QSize(355, 95));
}

} // namespace
