#include "QRVQtGUIComponents/Dynamics/BriskLimiterLookup.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorModels.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/ProcessingGraphs/QRVCompQmlBackEnd.h"
#include "tests/support/RecordingEventLogger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(QRVCompQmlBackEndTest, OneRowPerStartedPixelColumn)
{
    cQRVCompQmlBackEnd backEnd;
    EXPECT_TRUE(backEnd.getYPixelCoords().isEmpty());
    backEnd.setHeightInPixels(100.0);
    backEnd.setWidthInPixels(100.0);
    EXPECT_EQ(backEnd.getYPixelCoords().size(), 100);
    backEnd.setWidthInPixels(100.5);
    EXPECT_EQ(backEnd.property("yPixelCoords").value<QList<qreal>>().size(), 101);
    backEnd.setWidthInPixels(std::nan(""));
    EXPECT_TRUE(backEnd.getYPixelCoords().isEmpty());
}

TEST(QRVCompQmlBackEndTest, TheKneeStartsWhereTheInputReachesTheThresholdLessEighteen)
{
    cQRVCompQmlBackEnd backEnd;
    backEnd.setHeightInPixels(184.0);
    backEnd.setRatio(20);
    backEnd.setThreshold(-10.0f);
    backEnd.setWidthInPixels(368.0);
    const QList<qreal> rows = backEnd.getYPixelCoords();
    // Column i is the input (1 - i / W) * -92 dB: -28 dB at i = 256.
    const QPointF knee = backEnd.thresholdDragPoint();
    EXPECT_DOUBLE_EQ(knee.x(), 255.5);
    EXPECT_NEAR(knee.y(), 28.0 * 2.0, 0.05);
    EXPECT_NEAR(rows[100], (1.0 - 100.0 / 368) * 92.0 * 2.0, 0.05);
    // Above the knee one dB out for three in.
    EXPECT_NEAR(rows[340], (28.0 - (28.0 - (1.0 - 340.0 / 368) * 92.0) / 3.0) * 2.0, 0.05);
    backEnd.setSoftKnee(true);
    backEnd.updateLineCalculation();
    EXPECT_NEAR(backEnd.thresholdDragPoint().x(), 255.5 - 14 * 4, 8.0);
}

TEST(QRVCompQmlBackEndTest, MadeFromQmlItDrawsTheLineOfAllItsBindings)
{
    RegisterProcessingGraphsQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import KVQml 1.0\n"
                      "QRVCompQmlBackEnd { widthInPixels: 368; heightInPixels: 184; ratio: 20; threshold: -10 }",
                      QUrl());
    std::unique_ptr<QObject> made(component.beginCreate(engine.rootContext()));
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    auto* graph = qobject_cast<cQRVCompQmlBackEnd*>(made.get());
    ASSERT_NE(graph, nullptr);
    component.completeCreate();
    // The size's bindings draw the line; the graph's QML asks again on every other change.
    EXPECT_EQ(graph->getYPixelCoords().size(), 368);
    QSignalSpy drawn(graph, &cQRVCompQmlBackEnd::yPixelCoordsChanged);
    graph->updateLineCalculation();
    EXPECT_EQ(drawn.count(), 1);

    cQRVCompQmlBackEnd set;
    set.setHeightInPixels(184.0);
    set.setRatio(20);
    set.setThreshold(-10.0f);
    set.setWidthInPixels(368.0);
    EXPECT_EQ(graph->getYPixelCoords(), set.getYPixelCoords());
    EXPECT_EQ(graph->thresholdDragPoint(), set.thresholdDragPoint());
    graph->setThreshold(-20.0f);
    graph->updateLineCalculation();
    EXPECT_EQ(drawn.count(), 2);
    EXPECT_NE(graph->getYPixelCoords(), set.getYPixelCoords());
}

TEST(QRVCompQmlBackEndTest, TheDuckerLineDropsByTheDepthFromTheThreshold)
{
    cQRVCompQmlBackEnd backEnd;
    backEnd.setType(COMPRESS_DUCKER);
    backEnd.setThreshold(-72.0f);
    backEnd.setDepth(0.0f);
    backEnd.setHeightInPixels(92.0);
    backEnd.setWidthInPixels(92.0);
    QList<qreal> rows = backEnd.getYPixelCoords();
    for (int i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i], 92.0 - i);
    backEnd.setThreshold(-26.0f);
    backEnd.setDepth(23.0f);
    backEnd.updateLineCalculation();
    rows = backEnd.getYPixelCoords();
    EXPECT_EQ(rows[45], 92.0 - 45);
    EXPECT_EQ(rows[46], 92.0 + 23 - 46);
}

TEST(QRVCompQmlBackEndTest, TheMakeUpOffsetFollowsTheGainOfTheModel)
{
    cQRVCompQmlBackEnd backEnd;
    backEnd.setHeightInPixels(184.0);
    QSignalSpy offset(&backEnd, &cQRVCompQmlBackEnd::yPixelMakeupGainChanged);
    backEnd.setMakeUpGain(6.0f);
    EXPECT_EQ(backEnd.yPixelMakeupGain(), -12);
    backEnd.setBriskAmpOutGain(9.0f);
    EXPECT_EQ(backEnd.yPixelMakeupGain(), -12);
    backEnd.setType(COMPRESS_BRISK_LIMITER);
    EXPECT_EQ(backEnd.yPixelMakeupGain(), -18);
    backEnd.setMakeUpGain(1.0f);
    EXPECT_EQ(backEnd.yPixelMakeupGain(), -18);
    backEnd.setType(COMPRESS_MANUAL_PEAK);
    EXPECT_EQ(backEnd.yPixelMakeupGain(), -2);
    const int signals = offset.count();
    backEnd.setHeightInPixels(368.0);
    EXPECT_EQ(backEnd.yPixelMakeupGain(), -2);
    EXPECT_EQ(offset.count(), signals);
}

TEST(QRVCompQmlBackEndTest, UnknownModelsAndButtonsAreTracedAndLeaveTheLine)
{
    cRecordingEventLogger log;
    cQRVCompQmlBackEnd backEnd;
    backEnd.setHeightInPixels(92.0);
    backEnd.setWidthInPixels(92.0);
    const QList<qreal> before = backEnd.getYPixelCoords();
    backEnd.setType(9);
    backEnd.updateLineCalculation();
    EXPECT_TRUE(log.HasError("Unhandled Comp Type: 9"));
    EXPECT_EQ(backEnd.getYPixelCoords(), before);
    backEnd.setType(COMPRESS_BRISK_LIMITER);
    backEnd.setBriskAmpRatio(5);
    backEnd.updateLineCalculation();
    EXPECT_TRUE(log.HasError("Unhandled BRK Ratio: 5"));
    // Ratio 1: the line is the diagonal, capped at 0 dB.
    EXPECT_NEAR(backEnd.getYPixelCoords()[46], 46.0, 0.01);
}

TEST(QRVCompQmlBackEndTest, RangesAreTheParameterWords)
{
    cQRVCompQmlBackEnd backEnd;
    EXPECT_EQ(backEnd.property("numberOfRatios").toInt(), 40);
    EXPECT_EQ(backEnd.property("minThresholdOffsetDB").value<UWORD>(), 0x5200);
    EXPECT_EQ(backEnd.property("maxDepthOffsetDB").value<UWORD>(), 0xBC00);
    EXPECT_EQ(backEnd.property("minBRKInputOffsetDB").value<UWORD>(), 0x3000);
    EXPECT_EQ(backEnd.property("maxBRKOutputOffsetDB").value<UWORD>(), 0x9200);
}

TEST(BriskLimiterLookupTest, TheKnobPositionsSpreadOverMinus80ToPlus18dB)
{
    const cBriskLimiterLookup lookup;
    const UWORD* table = lookup.GetTable();
    EXPECT_EQ(table, cBriskLimiterLookup().GetTable()) << "one table for every instance";
    EXPECT_EQ(lookup.GetLastIndex(), 126);
    const std::pair<int, UWORD> rows[] = {{0, 12288}, {2, 32768 - 12800}, {3, 22528}, {23, 27648}, {62, 32640},
                                          {63, 32768}, {95, 35840}, {96, 35888}, {122, 37136}, {126, 37376}};
    for (const auto& [index, word] : rows)
        EXPECT_EQ(table[index], word) << index;
    for (int i = 1; i <= 126; ++i)
        ASSERT_LT(table[i - 1], table[i]) << i;
    EXPECT_EQ(lookup.GetIndex(37376), 126);
    EXPECT_EQ(lookup.GetIndex(0xFFFF), 126);
    EXPECT_EQ(lookup.GetIndex(32768), 63);
    EXPECT_EQ(lookup.GetIndex(32700), 63);
    // Coarse at the bottom, fine at the top: a position is 10 dB there and 60/256 dB here.
    EXPECT_EQ(table[3] - table[2], 10 * 256);
    EXPECT_EQ(table[126] - table[125], 60);
    EXPECT_EQ(table[96] - table[95], 48);
    // A value between two positions shows at the upper one; below the law, at the bottom.
    EXPECT_EQ(lookup.GetIndex(UWORD(table[40] + 1)), 41);
    EXPECT_EQ(lookup.GetIndex(0), 0);
}
