#include "GraphTestFixture.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorModels.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "tests/support/ParameterMessaging.h"

#include <QSignalSpy>

#include <cmath>

namespace {

constexpr int kSide = 276;

UWORD GainWord(float dB)
{
    return GainToUWORD(GAIN(std::trunc(dB * 256.0f)));
}

// The output level of column j in dB, read back from the curve.
float CurveDB(const cCompressorGraphWidget& widget, int j)
{
    return widget.Curve()[size_t(j)] / widget.DBScale();
}

float ColumnInput(int j)
{
    return (1.0f - float(j) / kSide) * -92.0f;
}

} // namespace

class CompressorGraphTest : public cGraphTest
{
protected:
    CompressorGraphTest()
    {
        mWidget.resize(kSide, kSide);
        mWidget.setAttribute(Qt::WA_DontShowOnScreen);
        mWidget.show();
        mWidget.Init("Test Compressor Graph");
        mDriver = mWidget.Driver();
        mListener = MakeListener();
    }
    ~CompressorGraphTest() override
    {
        cMessagesPollLocker lock;
        mListener.reset();
    }

    std::unique_ptr<cRecordingNetObject> MakeListener()
    {
        std::unique_ptr<cRecordingNetObject> listener;
        {
            cMessagesPollLocker lock;
            listener = std::make_unique<cRecordingNetObject>("Test Compressor Listener", 12);
        }
        mSystem.DeliverAll();
        for (UWORD method = 0x1000; method <= 0x100A; ++method)
            AddListener(mSystem, *mDriver, method, *listener, method, false);
        return listener;
    }

    void Send(UWORD method, const std::vector<UBYTE>& bytes) { PostToObject(mSystem, *mDriver, method, bytes); }

    cCompressorGraphWidget mWidget;
    cCompressorGraphDriver* mDriver = nullptr;
    std::unique_ptr<cRecordingNetObject> mListener;
};

// Below T' = T - 18 the output is the input; above it the output rises 1 dB per R dB of input.
TEST_F(CompressorGraphTest, HardKneeCurvesFollowTheGainComputer)
{
    struct sCase
    {
        int mType;
        int mRatioIndex;
        float mThreshold;
        bool mSoftKnee;
        int mBriskButton;
        double mRatio;
        float mKneeThreshold;
    };
    const sCase cases[] = {
        {COMPRESS_MANUAL_PEAK, 20, -10.0f, false, 1, 3.0, -10.0f},
        {COMPRESS_VIGROM, 36, -30.0f, false, 1, 12.0, -30.0f},
        {COMPRESS_GLINT, 27, 0.0f, false, 1, 4.0, 0.0f},
        // FerrinVU ignores the soft knee.
        {COMPRESS_FERRIN_VU, 24, -20.0f, true, 1, 5.0, -20.0f},
        // Ferrin past the infinite ratio falls.
        {COMPRESS_FERRIN, 34, -10.0f, false, 1, -5.0, -10.0f},
        // The Brisk Limiter's button fixes ratio and threshold whatever the threshold value.
        {COMPRESS_BRISK_LIMITER, 20, 5.0f, true, 0, -40.0, -12.7f},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mType);
        mWidget.SetCompressType(c.mType);
        mWidget.SetRatio(UWORD(c.mRatioIndex));
        mWidget.SetThreshold(c.mThreshold);
        mWidget.SetSoftKnee(c.mSoftKnee);
        mWidget.SetBriskAmpRatio(c.mBriskButton);
        mWidget.SetBriskAmpABState(true);
        Painted(mWidget);
        const double knee = double(c.mKneeThreshold) - 18.0;
        for (int j = 0; j < kSide; ++j) {
            const double x = ColumnInput(j);
            double expected = x <= knee ? x : knee + (x - knee) / c.mRatio;
            if (c.mType == COMPRESS_BRISK_LIMITER)
                expected = std::min(0.0, expected);
            ASSERT_NEAR(CurveDB(mWidget, j), expected, 0.01) << "column " << j;
        }
    }
}

TEST_F(CompressorGraphTest, SoftKneeRoundsTheKneeFromAbout14dBBelowTheThreshold)
{
    mWidget.SetRatio(20);
    mWidget.SetThreshold(-10.0f);
    mWidget.SetSoftKnee(true);
    Painted(mWidget);
    const float knee = -28.0f;
    // Column of an input level: j = side * (1 + x / 92).
    const auto column = [](float x) { return int(std::lround(kSide * (1.0f + x / 92.0f))); };
    EXPECT_NEAR(CurveDB(mWidget, column(knee - 16.0f)), ColumnInput(column(knee - 16.0f)), 0.01);
    EXPECT_LT(CurveDB(mWidget, column(knee - 8.0f)), ColumnInput(column(knee - 8.0f)) - 0.1f);
    EXPECT_LT(CurveDB(mWidget, column(knee)), knee - 0.5f);
}

TEST_F(CompressorGraphTest, RatioTextsAndLists)
{
    const std::pair<double, const char*> texts[] = {
        {1, "1  : 1"},      {1.025, "1.03 : 1"}, {1.075, "1.07 : 1"}, {2.25, "2.3 : 1"}, {2.75, "2.7 : 1"},
        {5.75, "5.7 : 1"},  {3, "3 : 1"},        {1.15, "1.15 : 1"},  {-3.2, "-3.2 : 1"}, {60, "Infinity"},
    };
    for (const auto& [ratio, text] : texts)
        EXPECT_EQ(CompressorRatioText(ratio), QString::fromLatin1(text)) << ratio;
    EXPECT_EQ(CompressorRatioText(COMPRESS_MANUAL_RMS, 20), QStringLiteral("3 : 1"));
    EXPECT_EQ(CompressorRatioText(COMPRESS_FERRIN, 33), QStringLiteral("Infinity"));
    EXPECT_EQ(CompressorRatioValue(COMPRESS_EVENOR, 40), 10.0);
    EXPECT_EQ(CompressorRatioValue(COMPRESS_FERRIN_VU, 1), 1.1);
}

TEST_F(CompressorGraphTest, DragsStopAtTheirRangesAndTheRatioHandleFollowsItsAngle)
{
    mWidget.SetThreshold(-10.0f);
    Painted(mWidget);
    const QPoint threshold = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
    EXPECT_EQ(threshold, QPoint(kSide - 1 - 90, 90)); // (20 - -10) * 276 / 92
    QSignalSpy selected(&mWidget, &cCompressorGraphWidget::DragPointSelected);
    Drag(mWidget, threshold, threshold + QPoint(400, 0));
    EXPECT_FLOAT_EQ(mWidget.Threshold(), 18.0f);
    Painted(mWidget);
    Drag(mWidget, mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD), QPoint(-400, 30));
    EXPECT_FLOAT_EQ(mWidget.Threshold(), -46.0f);
    ASSERT_GE(selected.count(), 1);
    EXPECT_EQ(int(selected.first().first().value<cCompressorGraphWidget::eCompDragPoint>()), int(cCompressorGraphWidget::DRAG_POINT_THRESHOLD));

    Painted(mWidget);
    const QPoint gain = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_MAKE_UP_GAIN);
    Drag(mWidget, gain, gain - QPoint(0, 400));
    EXPECT_FLOAT_EQ(mWidget.MakeUpGain(), 18.0f);
    Painted(mWidget);
    const QPoint raised = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_MAKE_UP_GAIN);
    Drag(mWidget, raised, raised + QPoint(0, 400));
    EXPECT_FLOAT_EQ(mWidget.MakeUpGain(), 0.0f);

    // The ratio handle: level with the threshold point is 40, on its 45 degree line 0.
    mWidget.SetThreshold(-10.0f);
    Painted(mWidget);
    const QPoint at = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
    const int run = kSide - 1 - at.x();
    EXPECT_EQ(mWidget.GetRatioIndex(QPoint(kSide - 1, at.y())), 40);
    EXPECT_EQ(mWidget.GetRatioIndex(QPoint(kSide - 1, at.y() + 30)), 40);
    EXPECT_EQ(mWidget.GetRatioIndex(QPoint(kSide - 1, at.y() - run)), 0);
    EXPECT_EQ(mWidget.GetRatioIndex(QPoint(kSide - 1, at.y() - run / 2)), 20);
    const QPoint ratio = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_RATIO);
    Drag(mWidget, ratio, QPoint(ratio.x(), at.y() - run));
    EXPECT_EQ(mWidget.Ratio(), 0);
}

TEST_F(CompressorGraphTest, PressesAwayFromEveryPointSelectNothingAndTheDisabledGraphIgnoresThem)
{
    Painted(mWidget);
    QSignalSpy selected(&mWidget, &cCompressorGraphWidget::DragPointSelected);
    Mouse(mWidget, QEvent::MouseButtonPress, QPoint(kSide / 2, kSide - 5));
    EXPECT_EQ(selected.count(), 0);
    mWidget.ExternalSetCurrentDragpoint(cCompressorGraphWidget::DRAG_POINT_RATIO);
    mWidget.BeginGesture(QPoint(kSide / 2, kSide - 5));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(mWidget.CurrentDragPoint(), cCompressorGraphWidget::DRAG_POINT_NONE);

    mWidget.setEnabled(false);
    const QPoint threshold = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
    Drag(mWidget, threshold, threshold + QPoint(50, 0));
    EXPECT_TRUE(mWidget.IsThresholdUntouched());
}

TEST_F(CompressorGraphTest, DuckerPointsThatOverlapAreDraggedTogether)
{
    mWidget.SetCompressType(COMPRESS_DUCKER);
    mWidget.SetThreshold(-20.0f);
    Painted(mWidget);
    const QPoint threshold = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
    EXPECT_EQ(mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_DEPTH), threshold);
    EXPECT_EQ(mWidget.FindNearestDragPoint(threshold + QPoint(3, 3)),
              cCompressorGraphWidget::DRAG_POINT_THRESHOLD_AND_DEPTH);
    Drag(mWidget, threshold, threshold + QPoint(0, 30));
    EXPECT_GT(mWidget.Depth(), 5.0f);
    EXPECT_FALSE(mWidget.IsDepthUntouched());
    // With the points apart each is its own handle.
    mWidget.SetDepth(40.0f);
    Painted(mWidget);
    const QPoint depth = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_DEPTH);
    EXPECT_EQ(mWidget.FindNearestDragPoint(depth), cCompressorGraphWidget::DRAG_POINT_DEPTH);
    Drag(mWidget, depth, depth + QPoint(0, 600));
    EXPECT_FLOAT_EQ(mWidget.Depth(), 60.0f);
}

TEST_F(CompressorGraphTest, ReceivedValuesReachTheGraphAndAreNeverEchoed)
{
    Send(0x1001, {UBYTE(COMPRESS_GLINT)});
    Send(0x1003, WordBytes(GainWord(-20.0f)));
    Send(0x1004, WordBytes(27));
    Send(0x1000, {0});
    Send(0x1006, WordBytes(GainWord(80.0f)));
    EXPECT_EQ(mWidget.CompressType(), COMPRESS_GLINT);
    EXPECT_FLOAT_EQ(mWidget.Threshold(), -20.0f);
    EXPECT_EQ(mWidget.Ratio(), 27);
    EXPECT_TRUE(mWidget.IsGraphBypassed());
    EXPECT_FLOAT_EQ(mWidget.Depth(), 60.0f);
    // A ratio past the lists is ignored, a short payload refused.
    cRecordingEventLogger& log = mSystem.Log();
    Send(0x1004, WordBytes(41));
    Send(0x1003, {0x80});
    EXPECT_EQ(mWidget.Ratio(), 27);
    EXPECT_FLOAT_EQ(mWidget.Threshold(), -20.0f);
    EXPECT_GE(log.CountErrors("length"), 1);

    mListener->ClearReceived();
    mSystem.Tick(3);
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(CompressorGraphTest, OnlyDraggedValuesAreSentOnTheNextTick)
{
    Send(0x1003, WordBytes(GainWord(-10.0f)));
    Send(0x1002, WordBytes(GainWord(4.0f)));
    Painted(mWidget);
    mListener->ClearReceived();
    const QPoint threshold = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
    Drag(mWidget, threshold, threshold + QPoint(15, 0)); // 15 px = 5 dB
    mSystem.Tick();
    const auto sent = mListener->Received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1003);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), GainWord(-5.0f));
    mListener->ClearReceived();
    mSystem.Tick(2);
    EXPECT_TRUE(mListener->Received().empty());

    // Once dragged, a value from the network updates the copy and is still not sent back.
    Send(0x1003, WordBytes(GainWord(-30.0f)));
    mListener->ClearReceived();
    mSystem.Tick(2);
    EXPECT_TRUE(mListener->Received().empty());
    EXPECT_FLOAT_EQ(mWidget.Threshold(), -30.0f);

    // Between drags the driver rests from ticks; the next drag wakes it.
    EXPECT_TRUE(mDriver->IsRestingFromTicks());
    Send(0x1004, WordBytes(20));
    Painted(mWidget);
    mListener->ClearReceived();
    const QPoint ratio = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_RATIO);
    Drag(mWidget, ratio, ratio - QPoint(0, 200));
    mSystem.Tick();
    EXPECT_EQ(mWidget.Ratio(), 0);
    const auto ratios = mListener->ReceivedWithMethod(0x1004);
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_EQ(ratios[0].GetDataBufferUWORD(0), mWidget.Ratio());
    for (const cKVNetMessage& message : mListener->Received())
        EXPECT_TRUE(message.mMethod == 0x1004) << std::hex << message.mMethod;
}

TEST_F(CompressorGraphTest, ASecondInitKeepsTheFirstDriverAndARepaintRecomputesNothing)
{
    EXPECT_EQ(mWidget.objectName(), QStringLiteral("Test Compressor Graph"));
    mWidget.Init("Another Name");
    EXPECT_EQ(mDriver, mWidget.Driver());
    EXPECT_EQ(mWidget.objectName(), QStringLiteral("Test Compressor Graph"));
    EXPECT_TRUE(mSystem.Log().HasError("previously set up cCompressorGraphWidget"));

    Painted(mWidget);
    const int calculations = mWidget.CurveCalculations();
    Painted(mWidget);
    mWidget.SetThreshold(mWidget.Threshold());
    Painted(mWidget);
    EXPECT_EQ(mWidget.CurveCalculations(), calculations);
    mWidget.SetThreshold(-3.0f);
    Painted(mWidget);
    EXPECT_EQ(mWidget.CurveCalculations(), calculations + 1);
}

TEST_F(CompressorGraphTest, AResizeReappliesTheCachedValues)
{
    Send(0x1003, WordBytes(GainWord(-24.0f)));
    mWidget.SetThreshold(0.0f);
    mWidget.resize(184, 200);
    QResizeEvent resize(QSize(184, 200), QSize(kSide, kSide));
    QApplication::sendEvent(&mWidget, &resize);
    EXPECT_EQ(mWidget.Side(), 184);
    EXPECT_FLOAT_EQ(mWidget.Threshold(), -24.0f);
}

TEST_F(CompressorGraphTest, TypeWatchersStartAtTheirDefaultsAndSignalOnlyChanges)
{
    std::unique_ptr<cCompressorTypeWatcher> compressor;
    std::unique_ptr<cGateTypeWatcher> gate;
    {
        cMessagesPollLocker lock;
        compressor = std::make_unique<cCompressorTypeWatcher>("Test Compressor Type");
        gate = std::make_unique<cGateTypeWatcher>("Test Gate Type");
    }
    mSystem.DeliverAll();
    EXPECT_EQ(compressor->compressorType(), COMPRESS_MANUAL_RMS);
    EXPECT_EQ(gate->gateType(), 0);
    QSignalSpy changed(compressor.get(), &cCompressorTypeWatcher::compressorTypeChanged);
    SendParameterBytes(mSystem, *compressor, 0x1000, {1});
    EXPECT_EQ(changed.count(), 0);
    SendParameterBytes(mSystem, *compressor, 0x1000, {6});
    SendParameterBytes(mSystem, *compressor, 0x1000, {6});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(compressor->property("compressorType").toInt(), 6);
    SendParameterBytes(mSystem, *compressor, 0x1000, {});
    EXPECT_EQ(compressor->compressorType(), 6);
    cMessagesPollLocker lock;
    compressor.reset();
    gate.reset();
}

// One picture per model, at the compressor tab's graph size, with the curve under the threshold
// handle and the make-up line above it.
TEST_F(CompressorGraphTest, EveryModelDrawsItsCurve)
{
    struct sModel
    {
        int mType;
        const char* mName;
    };
    const sModel models[] = {{COMPRESS_MANUAL_PEAK, "ManualPeak"}, {COMPRESS_MANUAL_RMS, "ManualRMS"},
                             {COMPRESS_GLINT, "Glint"},           {COMPRESS_FERRIN, "Ferrin"},
                             {COMPRESS_FERRIN_VU, "FerrinVU"},    {COMPRESS_DUCKER, "Ducker"},
                             {COMPRESS_BRISK_LIMITER, "BriskLimiter"}, {COMPRESS_VIGROM, "Vigrom"},
                             {COMPRESS_EVENOR, "Evenor"}};
    mWidget.SetThreshold(-20.0f);
    mWidget.SetRatio(24);
    mWidget.SetGain(6.0f);
    mWidget.SetDepth(20.0f);
    mWidget.SetSoftKnee(true);
    mWidget.SetBriskAmpRatio(2);
    mWidget.SetBriskAmpOutGain(4.0f);
    for (const sModel& model : models) {
        mWidget.SetCompressType(model.mType);
        const QImage image = Painted(mWidget);
        SaveGallery(image, QStringLiteral("Compressor%1").arg(QLatin1String(model.mName)));
        // The handle sits on the scale's diagonal at the threshold, over the drawn curve.
        const QPoint threshold = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
        EXPECT_NEAR(threshold.x() + threshold.y(), kSide - 1, 1) << model.mName;
        const QColor below = image.pixelColor(threshold.x(), std::min(kSide - 2, threshold.y() + 40));
        EXPECT_GT(below.blue(), below.red()) << model.mName << ": filled under the curve";
    }
    // As the east panel shows it: disabled, thin light blue, no labels and no handles.
    mWidget.SetCompressType(COMPRESS_MANUAL_PEAK);
    mWidget.SetStyle(QStringLiteral("East"));
    mWidget.setEnabled(false);
    const QImage east = Painted(mWidget);
    SaveGallery(east, QStringLiteral("CompressorEast"));
    const QPoint threshold = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_THRESHOLD);
    EXPECT_LT(east.pixelColor(threshold + QPoint(0, -8)).green(), 100) << "no handle ring";
}

// Values arrive on the syscall thread and dragged values leave on the tick thread while the GUI
// thread paints and drags: the graph's values are atomic (run under ThreadSanitizer).
TEST_F(CompressorGraphTest, ValuesCrossThreadsWhilePaintingAndDragging)
{
    Painted(mWidget);
    mSystem.StartSyscallThread();
    SyscallSetStartTicks(true);
    mSystem.StartActionTicks();
    const QPoint gain = mWidget.DragPointPosition(cCompressorGraphWidget::DRAG_POINT_MAKE_UP_GAIN);
    Mouse(mWidget, QEvent::MouseButtonPress, gain);
    for (int step = 0; step < 200; ++step) {
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mDriver->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = UWORD(0x1003 + step % 2 * 3);
        message.SetDataBufferUWORD(GainWord(float(-(step % 40))), 0);
        SyscallSendMessage(message);
        Mouse(mWidget, QEvent::MouseMove, gain - QPoint(0, step % 30));
        Painted(mWidget);
    }
    Mouse(mWidget, QEvent::MouseButtonRelease, gain);
    // A tick or two to send the last drag step.
    QThread::msleep(60);
    EXPECT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
    SyscallSetStartTicks(false);
    EXPECT_GE(mWidget.MakeUpGain(), 0.0f);
    EXPECT_LE(mWidget.MakeUpGain(), 18.0f);
    EXPECT_FALSE(mListener->ReceivedWithMethod(0x1002).empty());
}
