#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FrameRate/FPSWidget.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "tests/support/KVNetTestSystem.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window's global layer that notes what is put on it.
class cRecordingWindow : public cLayeredParent
{
public:
    void AddToLocalLayer(QWidget*, QRect, eUILayer, bool) override {}
    void RemoveFromLocalLayer(QWidget*) override {}
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        mWidget = widget;
        mGeometry = geometry;
        mLayer = layer;
        mBlocking = blocking;
        widget->setGeometry(geometry);
    }
    void RemoveFromGlobalLayer(QWidget* widget) override
    {
        if (widget == mWidget)
            mWidget = nullptr;
    }

    QWidget* mWidget = nullptr;
    QRect mGeometry;
    eUILayer mLayer = UI_LAYER_0;
    bool mBlocking = true;
};

class cFPSWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mWidget = std::make_unique<cFPSWidget>("Test FPS Widget", false);
        mWidget->SetClock([this] { return mNow; });
        mWidget->show();
    }

    // Ticks 20 ms apart, a paint after every ticksPerPaint of them.
    void Run(int ticks, int ticksPerPaint)
    {
        for (int tick = 1; tick <= ticks; ++tick) {
            mNow += 20;
            mWidget->Tick();
            if (tick % ticksPerPaint == 0)
                mWidget->grab();
        }
    }

    cKVNetTestSystem mSystem;
    int mNow = 36000000;
    std::unique_ptr<cFPSWidget> mWidget;
};

TEST_F(cFPSWidgetTest, EveryTickPaintedIsFiftyFramesAndEvenTicksMeasureTwenty)
{
    EXPECT_EQ(mWidget->size(), QSize(200, 10)); // a top-level window: the platform may move it
    Run(50, 1);
    EXPECT_EQ(mWidget->GetPaints(), 50);
    EXPECT_EQ(mWidget->GetMissedTicks(), 0);
    EXPECT_DOUBLE_EQ(mWidget->GetFrameRate(), 50.0);
    EXPECT_DOUBLE_EQ(mWidget->GetAverageTickInterval(), 20.0);
    EXPECT_DOUBLE_EQ(mWidget->GetIntervalDeviation(), 0.0);
    EXPECT_DOUBLE_EQ(mWidget->GetLongestInterval(), 20.0);
    EXPECT_EQ(mWidget->GetText(), "FPS: 50.0, AT: 20.0,  0.0, 20.0, M: 0, C: 50");
}

TEST_F(cFPSWidgetTest, TwoTicksAPaintTendToTwentyFive)
{
    Run(1000, 2);
    EXPECT_EQ(mWidget->GetPaints(), 500);
    EXPECT_EQ(mWidget->GetMissedTicks(), 500);
    EXPECT_DOUBLE_EQ(mWidget->GetFrameRate(), 25.0);
}

TEST_F(cFPSWidgetTest, HiddenOverlayGathersNoPendingTicks)
{
    mWidget->hide();
    Run(60, 100);
    mWidget->show();
    mNow += 20;
    mWidget->Tick();
    mWidget->grab();
    EXPECT_EQ(mWidget->GetMissedTicks(), 0);
    // The first paint measures every tick since the last measurement at once.
    EXPECT_DOUBLE_EQ(mWidget->GetLongestInterval(), 20.0);
    EXPECT_DOUBLE_EQ(mWidget->GetAverageTickInterval(), 20.0);
}

TEST(FPSWidgetStdDevTest, PopulationDeviation)
{
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({}), 0.0);
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({20, 20, 20}), 0.0);
    EXPECT_DOUBLE_EQ(cFPSWidget::CalcStdDev({10, 30}), 10.0);
}

TEST(FPSWidgetLayerTest, GoesOnTheWindowsTopLayerAndOffAgain)
{
    cKVNetTestSystem system;
    cRecordingWindow window;
    {
        cFPSWidget widget("Global FPS Widget", true, &window);
        EXPECT_EQ(window.mWidget, &widget);
        EXPECT_EQ(window.mGeometry, QRect(0, 0, 200, 10));
        EXPECT_EQ(window.mLayer, UI_LAYER_17);
        EXPECT_FALSE(window.mBlocking);
    }
    EXPECT_EQ(window.mWidget, nullptr);
    {
        cFPSWidget orphan("Orphan FPS Widget", true, nullptr);
    }
    EXPECT_TRUE(system.Log().HasError("Request to AddToGlobalLayer when user interface dialog is NULL"));
    EXPECT_TRUE(system.Log().HasError("Request to RemoveFromGlobalLayer when user interface dialog is NULL"));
}

TEST(FPSWidgetLayerTest, HolderTogglesTheOverlayAndAltFDoesTheSame)
{
    cKVNetTestSystem system;
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->ToggleFPSAnalysis(); // no maker yet
    EXPECT_TRUE(system.Log().HasError("No frame-rate overlay"));
    cRecordingWindow window;
    cUIManagerHolder::SetFPSWidgetMaker([&](const char* name) { return new cFPSWidget(name, true, &window); });
    holder->ToggleFPSAnalysis();
    ASSERT_TRUE(holder->IsFPSAnalysisOn());
    EXPECT_EQ(window.mWidget->objectName(), "Global FPS Widget");
    holder->ToggleFPSAnalysis();
    EXPECT_FALSE(holder->IsFPSAnalysisOn());

    QWidget focus;
    focus.show();
    QTest::keyClick(&focus, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(holder->IsFPSAnalysisOn());
    QTest::keyClick(&focus, Qt::Key_F, Qt::NoModifier);
    EXPECT_TRUE(holder->IsFPSAnalysisOn());
    QTest::keyClick(&focus, Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(holder->IsFPSAnalysisOn());
    cUIManagerHolder::SetFPSWidgetMaker(nullptr);
    cUIManagerHolder::DeleteInstance();
}

} // namespace
