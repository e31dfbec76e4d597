#include "GraphTestFixture.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphWidget.h"

#include <QSignalSpy>

#include <cmath>

namespace {

std::vector<UBYTE> GainBytes(float dB)
{
    const UWORD word = GainToUWORD(GAIN(std::trunc(dB * 256.0f)));
    return {UBYTE(word >> 8), UBYTE(word)};
}

} // namespace

class GateGraphTest : public cGraphTest
{
protected:
    GateGraphTest()
    {
        mWidget.resize(232, 186);
        mWidget.setAttribute(Qt::WA_DontShowOnScreen);
        mWidget.show();
        mGraph = mWidget.Graph();
        mGraph->Init("Test Gate Graph");
        mDriver = mGraph->Driver();
        cMessagesPollLocker lock;
        mListener = std::make_unique<cRecordingNetObject>("Test Gate Listener", 4);
    }
    ~GateGraphTest() override
    {
        cMessagesPollLocker lock;
        mListener.reset();
    }
    void SetUp() override
    {
        mSystem.DeliverAll();
        for (UWORD method = 0x1000; method <= 0x1003; ++method)
            AddListener(mSystem, *mDriver, method, *mListener, method, false);
    }
    void Send(UWORD method, const std::vector<UBYTE>& bytes) { PostToObject(mSystem, *mDriver, method, bytes); }

    cGateGraphWidget mWidget;
    cGateGraph* mGraph = nullptr;
    cGateGraphDriver* mDriver = nullptr;
    std::unique_ptr<cRecordingNetObject> mListener;
};

TEST_F(GateGraphTest, ReceivedValuesAreClampedToTheGraphsRanges)
{
    EXPECT_EQ(mGraph->objectName(), QStringLiteral("Test Gate Graph"));
    EXPECT_EQ(mGraph->geometry(), QRect(1, 1, 230, 184));
    const std::tuple<float, float, float, float> cases[] = {
        // received depth, threshold -> shown depth, threshold
        {80.0f, 20.0f, 60.0f, 12.0f},
        {-5.0f, -90.0f, 0.0f, -72.0f},
        {30.0f, -40.0f, 30.0f, -40.0f},
    };
    for (const auto& [depth, threshold, shownDepth, shownThreshold] : cases) {
        Send(0x1001, GainBytes(depth));
        Send(0x1002, GainBytes(threshold));
        EXPECT_FLOAT_EQ(mGraph->Depth(), shownDepth);
        EXPECT_FLOAT_EQ(mGraph->Threshold(), shownThreshold);
    }
    Send(0x1003, {1});
    Send(0x1000, {0});
    EXPECT_EQ(mGraph->Type(), GATE_TYPE_DUCKER);
    EXPECT_TRUE(mGraph->IsGraphBypassed());
    mListener->ClearReceived();
    mSystem.Tick(2);
    EXPECT_TRUE(mListener->Received().empty());
}

// A gate lowers the diagonal left of the threshold by the depth, a ducker right of it.
TEST_F(GateGraphTest, TheStepLiesOnTheThresholdsSide)
{
    Send(0x1001, GainBytes(46.0f));
    Send(0x1002, GainBytes(-26.0f));
    const int w = mGraph->width();
    const int h = mGraph->height();
    const int tx = w - int(46.0f * w / 92.0f);
    const int step = int(46.0f * h / 92.0f);
    for (int type : {GATE_TYPE_GATE, GATE_TYPE_DUCKER}) {
        Send(0x1003, {UBYTE(type)});
        const QImage image = Painted(*mGraph);
        SaveGallery(image, type == GATE_TYPE_GATE ? QStringLiteral("Gate") : QStringLiteral("GateDucker"));
        // Just under the unlowered diagonal, 20 columns either side of the threshold, the fill
        // shows only where the line was not lowered.
        const auto filled = [&](int x) {
            const int y = int(h - x * double(h) / w) + 6;
            return qBlue(image.pixel(x, y)) > 80;
        };
        const bool gate = type == GATE_TYPE_GATE;
        EXPECT_EQ(filled(tx - 20), !gate) << "left of the threshold";
        EXPECT_EQ(filled(tx + 20), gate) << "right of the threshold";
    }
    EXPECT_EQ(mGraph->DragPointPosition(cGateGraph::DRAG_POINT_DEPTH).y(),
              mGraph->DragPointPosition(cGateGraph::DRAG_POINT_THRESHOLD).y() + step);
}

TEST_F(GateGraphTest, DraggedValuesAreSentAndOverlappingPointsMoveTogether)
{
    Send(0x1002, GainBytes(-20.0f));
    Painted(*mGraph);
    const QPoint threshold = mGraph->DragPointPosition(cGateGraph::DRAG_POINT_THRESHOLD);
    QSignalSpy selected(&mWidget, &cGateGraphWidget::DragPointSelected);
    EXPECT_EQ(mGraph->FindNearestDragPoint(threshold), cGateGraph::DRAG_POINT_THRESHOLD_AND_DEPTH);
    Mouse(*mGraph, QEvent::MouseButtonPress, threshold);
    Mouse(*mGraph, QEvent::MouseMove, threshold + QPoint(0, 46));
    Painted(*mGraph);
    Mouse(*mGraph, QEvent::MouseButtonRelease, threshold + QPoint(0, 46));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(int(selected.first().first().value<cGateGraph::eGateDragPoint>()),
              int(cGateGraph::DRAG_POINT_THRESHOLD_AND_DEPTH));
    EXPECT_NEAR(mGraph->Depth(), 23.0f, 0.6f);
    // The release re-resolves the pair to the nearer point now they are apart.
    EXPECT_EQ(mGraph->CurrentDragPoint(), cGateGraph::DRAG_POINT_DEPTH);
    mSystem.Tick();
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_TRUE(mListener->ReceivedWithMethod(0x1002).empty());
    // Between drags the driver rests from ticks; the next drag wakes it.
    EXPECT_TRUE(mDriver->IsRestingFromTicks());

    Painted(*mGraph);
    const QPoint depth = mGraph->DragPointPosition(cGateGraph::DRAG_POINT_DEPTH);
    Drag(*mGraph, depth, depth + QPoint(0, 1000));
    EXPECT_FLOAT_EQ(mGraph->Depth(), 60.0f);
    Painted(*mGraph);
    const QPoint moved = mGraph->DragPointPosition(cGateGraph::DRAG_POINT_THRESHOLD);
    Drag(*mGraph, moved, moved + QPoint(1000, 0));
    EXPECT_FLOAT_EQ(mGraph->Threshold(), 12.0f);
    mListener->ClearReceived();
    mSystem.Tick();
    const auto sent = mListener->ReceivedWithMethod(0x1002);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), GainToUWORD(12 * 256));
    EXPECT_EQ(mListener->ReceivedWithMethod(0x1001).size(), 1u);
}

TEST_F(GateGraphTest, ASecondInitAndAnUnknownTypeAreTraced)
{
    mGraph->Init("Other");
    EXPECT_EQ(mGraph->Driver(), mDriver);
    EXPECT_TRUE(mSystem.Log().HasError("previously set up cGateGraph"));
    Send(0x1003, {7});
    Painted(*mGraph);
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled Type: 7"));
}
