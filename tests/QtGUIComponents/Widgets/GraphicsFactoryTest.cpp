#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class GraphicsFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override { gProjectGraphicsFactory = &mFactory; }
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }

    cRecordingGraphicsFactory mFactory;
};

TEST_F(GraphicsFactoryTest, EachSizeAndStyleIsDrawnOnce)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap first = cache->GetPanel(QSize(40, 20), "PANEL_DEFAULT");
    const QPixmap second = cache->GetPanel(QSize(40, 20), "PANEL_DEFAULT");
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(first.size(), QSize(40, 20));
    cache->GetPanel(QSize(41, 20), "PANEL_DEFAULT");
    cache->GetPanel(QSize(40, 20), "panel_default");
    EXPECT_EQ(mFactory.Calls(), QStringList({"GetPanel 40x20 PANEL_DEFAULT", "GetPanel 41x20 PANEL_DEFAULT",
                                              "GetPanel 40x20 panel_default"}));
}

TEST_F(GraphicsFactoryTest, ZeroSizeGivesNullWithoutDrawing)
{
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetIcon(QSize(0, 40), "ICON_TICK").isNull());
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetIcon(QSize(40, 0), "ICON_TICK").isNull());
    EXPECT_EQ(mFactory.CallCount(), 0);
}

TEST_F(GraphicsFactoryTest, ClearingRedrawsButHeldPixmapsStayValid)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap held = cache->GetRotary(QSize(30, 30), "ROTARY");
    cache->ClearCache();
    EXPECT_FALSE(held.isNull());
    EXPECT_EQ(held.toImage().pixelColor(5, 5), QColor(10, 20, 30));
    cache->GetRotary(QSize(30, 30), "ROTARY");
    EXPECT_EQ(mFactory.CallCount(), 2);
}

// Past a sweep's worth of new looks, the looks nobody holds and nobody asked for since the last
// sweep go; a held one and one asked for again stay, and come without a second draw.
TEST_F(GraphicsFactoryTest, LooksNobodyHoldsGoAfterASweepsWorthOfDrawing)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap held = cache->GetPanel(QSize(40, 20), "HELD");
    cache->GetPanel(QSize(40, 20), "ASKED AGAIN");
    cache->GetPanel(QSize(40, 20), "LET GO");
    // About 1 MB each, as many as a sweep takes; the first sweep only marks what was asked for
    // before it.
    const int depth = cache->GetPanel(QSize(512, 512), QStringLiteral("TRANSIENT 0")).depth();
    const qint64 each = qint64(512) * 512 * depth / 8;
    const int sweep = int((cGraphicsFactory::kSweepAfterBytes + each - 1) / each);
    for (int index = 1; index < sweep; ++index)
        cache->GetPanel(QSize(512, 512), QStringLiteral("TRANSIENT %1").arg(index));
    EXPECT_EQ(cache->CachedCount(), sweep + 3) << "everything was asked for since the start";
    cache->GetPanel(QSize(40, 20), "ASKED AGAIN");
    for (int index = 0; index < sweep; ++index)
        cache->GetPanel(QSize(512, 512), QStringLiteral("LATER %1").arg(index));
    EXPECT_EQ(cache->CachedCount(), 2 + sweep);
    const int drawn = mFactory.CallCount();
    EXPECT_EQ(cache->GetPanel(QSize(40, 20), "HELD").cacheKey(), held.cacheKey());
    cache->GetPanel(QSize(40, 20), "ASKED AGAIN");
    EXPECT_EQ(mFactory.CallCount(), drawn);
    cache->GetPanel(QSize(40, 20), "LET GO");
    EXPECT_EQ(mFactory.CallCount(), drawn + 1);
}

// A look let go (its form hidden) goes once the editor has drawn nothing new for the idle delay,
// without a sweep's worth of drawing; a held look stays, and without a let-go nothing is swept.
TEST_F(GraphicsFactoryTest, LooksLetGoAreFreedOnceTheEditorRests)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cache->SetIdleSweepDelay(20);
    const QPixmap held = cache->GetPanel(QSize(40, 20), "HELD");
    cache->GetPanel(QSize(40, 20), "LET GO");
    QTest::qWait(100);
    EXPECT_EQ(cache->CachedCount(), 2) << "nothing was let go";

    cGraphicsFactory::SweepWhenIdle();
    EXPECT_EQ(cache->CachedCount(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cache->CachedCount() == 1; }, 5000));
    const int drawn = mFactory.CallCount();
    EXPECT_EQ(cache->GetPanel(QSize(40, 20), "HELD").cacheKey(), held.cacheKey());
    EXPECT_EQ(mFactory.CallCount(), drawn);
    cache->GetPanel(QSize(40, 20), "LET GO");
    EXPECT_EQ(mFactory.CallCount(), drawn + 1) << "drawn again";

    // The two sweeps done, the editor at rest sweeps no more until something is let go again.
    QTest::qWait(200);
    EXPECT_EQ(cache->CachedCount(), 2);
}

TEST_F(GraphicsFactoryTest, DeleteInstanceTwiceThenAFreshCache)
{
    cGraphicsFactory::Instance()->GetCell(QSize(10, 10), "CELL");
    cGraphicsFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    cGraphicsFactory::Instance()->GetCell(QSize(10, 10), "CELL");
    EXPECT_EQ(mFactory.CallCount(), 2);
}

TEST_F(GraphicsFactoryTest, MissBeforeTheProjectFactoryExistsIsReported)
{
    gProjectGraphicsFactory = nullptr;
    cRecordingEventLogger logger;
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetTabBar(QSize(10, 10), "TAB_BAR").isNull());
    EXPECT_EQ(logger.CountErrors("No project graphics factory for GetTabBar of style TAB_BAR"), 1);
}

// Lookups from several threads while the GUI thread clears the cache; run under ThreadSanitizer
// this shows the table is guarded.
TEST_F(GraphicsFactoryTest, LookupsFromSeveralThreadsWhileTheGuiThreadClears)
{
    cGraphicsFactory::DeleteInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> nullResults{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            int i = 0;
            while (!stop.load()) {
                const QPixmap pixmap = cGraphicsFactory::Instance()->GetButtonPixmap(
                    QSize(10 + (i % 7), 10), QString("BUTTON_%1").arg((i + t) % 5));
                if (pixmap.isNull())
                    ++nullResults;
                ++i;
            }
        });
    }
    // Clear while the readers draw, until they have drawn a good many looks between clears.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int clears = 0; clears < 200 || mFactory.CallCount() < 200; ++clears) {
        if (std::chrono::steady_clock::now() > deadline)
            break;
        cGraphicsFactory::Instance()->ClearCache();
        std::this_thread::yield();
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(nullResults.load(), 0);
    EXPECT_GE(mFactory.CallCount(), 200);
}

} // namespace
