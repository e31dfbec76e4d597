#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/TreeInstantiator.h"
#include "tests/TouchScreen/Forms/Scenes/GlobalSafesFixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTouchDevice>

#include <functional>

namespace {

QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    return FindSafesItem(item, name);
}

TEST_F(GlobalSafesTest, ShowsTheTabsButtonsAndTitleOfTheGlobalSafes)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nodeType(), cSceneSafeNode::GlobalSafe);
    EXPECT_EQ(view->title(), QStringLiteral("Global Scene Safes"));
    for (const char* tab : {"tab_Inputs", "tab_Mixes", "tab_FX Units", "tab_FX Sends", "tab_FX Returns", "tab_DCAs",
                            "tab_Mute Groups", "tab_SoftKeys", "tab_MIDI", "tab_Controllers", "tab_Tessa", "tab_Other"}) {
        QQuickItem* item = Item(tab);
        ASSERT_NE(item, nullptr) << tab;
        EXPECT_TRUE(item->isVisible()) << tab;
    }
    ASSERT_NE(Item("tab_Preamps"), nullptr);
    EXPECT_FALSE(Item("tab_Preamps")->isVisible()) << "the preamps have no tab of their own";
    ASSERT_NE(Item("Safe All"), nullptr);
    ASSERT_NE(Item("Safe None"), nullptr);
    ASSERT_NE(Item("Global Safe Apply"), nullptr);
    EXPECT_TRUE(Item("Safe All")->isEnabled());
    EXPECT_FALSE(Item("Global Safe Apply")->isEnabled()) << "nothing changed yet";
    SavePicture(view, "GlobalSafesInputs");

    // "Safe All" reaches every model's cells; the tab's state follows.
    QMetaObject::invokeMethod(Item("Safe All"), "clicked");
    SettleShell();
    cSafesModel* inputs = Model(QStringLiteral("Inputs"));
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->allNode()->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(Model(QStringLiteral("SoftKeys"))->allNode()->onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(Item("tab_Inputs")->property("stateImage").toString().endsWith(QLatin1String("GlobalSafeOn.png")));

    // Locked, the buttons and the grid take no touch and the lock shows.
    view->SetLocked(true);
    view->setDirty(true);
    SettleShell();
    EXPECT_FALSE(Item("Safe All")->isEnabled());
    EXPECT_FALSE(Item("Global Safe Apply")->isEnabled());
    EXPECT_TRUE(Item("Cancel")->isEnabled()) << "Cancel follows dirty, locked or not";
    EXPECT_TRUE(Item("SafesLock")->isVisible());
    view->SetLocked(false);
    SettleShell();
    EXPECT_TRUE(Item("Global Safe Apply")->isEnabled());
    view->setDirty(false);
}

TEST_F(GlobalSafesTest, HeaderItemsFollowTheTreeAndFold)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    auto* rows = qobject_cast<cTreeInstantiator*>(Item("SafesRowTree"));
    ASSERT_NE(rows, nullptr);
    cSafesModel* inputs = Model(QStringLiteral("Inputs"));
    auto* root = qobject_cast<cSceneSafeHeader*>(inputs->rows());
    ASSERT_NE(root, nullptr);
    // One item for every header under the root.
    int headers = 0;
    std::function<void(cSceneSafeHeader*)> count = [&](cSceneSafeHeader* header) {
        for (cSceneSafeHeader* child : header->childHeaders())
            if (child != nullptr) {
                ++headers;
                count(child);
            }
    };
    count(root);
    EXPECT_EQ(rows->ItemCount(), headers);
    cSceneSafeHeader* first = root->childHeaders().value(0);
    ASSERT_NE(first, nullptr);
    QQuickItem* item = rows->ItemOf(first);
    ASSERT_NE(item, nullptr);
    const bool wasFolded = first->folded();
    // A reload over the same tree keeps the items.
    rows->load();
    EXPECT_EQ(rows->ItemOf(first), item);
    first->setFolded(false);
    EXPECT_TRUE(WaitForRest()) << "the fold ended";
    // The unfolded panel is (3 - depth) whole cells wide on the screen at any zoom; the title
    // above the grid keeps clear of the buttons' row by its margins.
    QQuickItem* unfolded = FindItem(item, QStringLiteral("unfoldedLayer"));
    ASSERT_NE(unfolded, nullptr);
    const double cell = cIOScreenCellSize::mIOScreenCellSize;
    EXPECT_NEAR(unfolded->mapRectToScene(QRectF(0, 0, unfolded->width(), unfolded->height())).width(), 3 * cell,
                0.5);
    // The all label is 70 design pixels square, scaled with the screen.
    QQuickItem* allLabel = FindItem(Item("SafesPage_Inputs"), QStringLiteral("SafesAllLabel"));
    ASSERT_NE(allLabel, nullptr);
    const double scaling = qmlContext(allLabel)->contextProperty(QStringLiteral("_screenScalingFactor")).toDouble();
    ASSERT_GT(scaling, 0.0);
    EXPECT_NEAR(allLabel->width(), 70 * scaling, 0.01);
    QQuickItem* title = Item("SceneSafesTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->y(), 8.0, 0.01);
    SavePicture(view, "GlobalSafesInputsUnfolded");
    first->setFolded(true);
    EXPECT_TRUE(WaitForRest()) << "the fold ended";
    SavePicture(view, "GlobalSafesInputsFolded");
    first->setFolded(wasFolded);
    SettleShell();
}

// A tree's headers under folded groups get their items on the next turn of the event loop, after
// the shown ones; unfolding a group before then makes them at once, so its children come in. A
// new tree is made with the same header component as the first, which the script engine's
// collection must not take.
TEST_F(GlobalSafesTest, HeadersUnderFoldedGroupsGetTheirItemsLaterOrOnAnUnfold)
{
    ASSERT_NE(OpenGlobalSafes(), nullptr);
    auto* rows = qobject_cast<cTreeInstantiator*>(Item("SafesRowTree"));
    ASSERT_NE(rows, nullptr);
    auto* inputs = qobject_cast<cSceneSafeHeader*>(Model(QStringLiteral("Inputs"))->rows());
    auto* mixes = qobject_cast<cSceneSafeHeader*>(Model(QStringLiteral("Mixes"))->rows());
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(mixes, nullptr);
    cSceneSafeHeader* group = inputs->childHeaders().value(0);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->folded());
    cSceneSafeHeader* child = group->childHeaders().value(0);
    ASSERT_NE(child, nullptr);

    // Another tree and back: every item is made anew, from the header component the script made,
    // however long ago.
    QQmlEngine* engine = qmlEngine(rows);
    ASSERT_NE(engine, nullptr);
    engine->collectGarbage();
    rows->setRootNode(mixes);
    rows->setRootNode(inputs);
    EXPECT_NE(rows->ItemOf(group), nullptr);
    EXPECT_EQ(rows->ItemOf(child), nullptr);
    EXPECT_TRUE(rows->HasWaitingItems());
    group->setFolded(false);
    EXPECT_NE(rows->ItemOf(child), nullptr) << "made before the children move in";
    EXPECT_FALSE(rows->HasWaitingItems());
    group->setFolded(true);
    SettleShell();

    rows->setRootNode(mixes);
    rows->setRootNode(inputs);
    SettleShell();
    EXPECT_FALSE(rows->HasWaitingItems());
    EXPECT_NE(rows->ItemOf(child), nullptr);
}

// Rebuilds replace the nodes the QML items show; with a fold animating and another tab loading
// none of them may be read after it is gone (the sanitised tree's check).
TEST_F(GlobalSafesTest, RebuildsWithTheViewOpenLeaveNoItemOnADeletedNode)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    auto* manager = qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager());
    ASSERT_NE(manager, nullptr);
    QQuickItem* bar = Item("SafesTabBar");
    ASSERT_NE(bar, nullptr);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto* root = qobject_cast<cSceneSafeHeader*>(Model(QStringLiteral("Inputs"))->rows());
        ASSERT_NE(root, nullptr);
        if (cSceneSafeHeader* first = root->childHeaders().value(0))
            first->toggleFolded();
        bar->setProperty("currentTabId", round % 2 == 0 ? 1 : 0);
        if (round % 2 == 0)
            manager->InputConfigChanged();
        else
            manager->MixerConfigChanged(false);
        QCoreApplication::processEvents();
    }
    bar->setProperty("currentTabId", 0);
    SettleShell();
    auto* rows = qobject_cast<cTreeInstantiator*>(Item("SafesRowTree"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rootNode(), Model(QStringLiteral("Inputs"))->rows());
    EXPECT_TRUE(WaitForRest()) << "the last fold ended";
    SavePicture(view, "GlobalSafesAfterRebuilds");
}

// A finger dragged across the grid pans it, as it does across the headers: the zoom area takes
// the gesture from the cells and headers it holds, and no cell under the finger toggles.
TEST_F(GlobalSafesTest, ADragOnTheGridOrAHeaderPansTheGrid)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    QQuickItem* page = Item("SafesPage_Inputs");
    QQuickItem* zoomArea = FindItem(page, QStringLiteral("SafesZoomArea"));
    QQuickItem* grid = FindItem(page, QStringLiteral("SceneSafeItem"));
    QQuickItem* headers = FindItem(page, QStringLiteral("SafesColumnHeaderSurface"));
    ASSERT_NE(zoomArea, nullptr);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(headers, nullptr);
    cSafesModel* inputs = Model(QStringLiteral("Inputs"));
    ASSERT_NE(inputs, nullptr);
    static QTouchDevice* device = QTest::createTouchDevice();
    const auto drag = [&](QQuickItem* item, QPointF local) {
        QPoint point = item->mapToScene(local).toPoint();
        QTest::touchEvent(view, device).press(0, point, view);
        for (int step = 0; step < 10; ++step) {
            point -= QPoint(20, 0);
            QTest::touchEvent(view, device).move(0, point, view);
            QTest::qWait(16);
        }
        QTest::touchEvent(view, device).release(0, point, view);
        QTest::qWait(300);
        SettleShell();
    };
    const double side = cIOScreenCellSize::mIOScreenCellSize * zoomArea->property("zoom").toDouble();
    const qreal start = zoomArea->property("offset").toPointF().x();
    drag(grid, QPointF(4.5 * side, 1.5 * side));
    const qreal afterGrid = zoomArea->property("offset").toPointF().x();
    EXPECT_LT(afterGrid, start - side) << "the grid moves with the finger";
    EXPECT_EQ(inputs->allNode()->onGS(), cSceneSafeNode::Off) << "no cell toggled";
    drag(headers, QPointF(8 * side, 2 * cIOScreenCellSize::mIOScreenCellSize));
    EXPECT_LT(zoomArea->property("offset").toPointF().x(), afterGrid - side) << "the headers move it too";
    EXPECT_EQ(inputs->allNode()->onGS(), cSceneSafeNode::Off);
}

// The Mixes tab over the offline rack's buses: a row per bus, the routing columns of every
// channel under its name.
TEST_F(GlobalSafesTest, MixesTabShowsTheRacksBuses)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    cSafesModel* mixes = Model(QStringLiteral("Mixes"));
    ASSERT_NE(mixes, nullptr);
    auto* root = qobject_cast<cSceneSafeHeader*>(mixes->rows());
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->childCount(), 0) << "the offline rack has buses";
    cSceneSafeHeader* firstBuses = root->childHeaders()[0];

    QMetaObject::invokeMethod(Item("tab_Mixes"), "pressed");
    // The tab loads its own trees on the event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            SettleShell();
            // Each loaded tab has a row tree of its own.
            std::function<bool(QQuickItem*)> shows = [&](QQuickItem* item) {
                auto* rows = qobject_cast<cTreeInstantiator*>(item);
                if (rows != nullptr && item->objectName() == QLatin1String("SafesRowTree")
                    && rows->ItemOf(firstBuses) != nullptr)
                    return true;
                for (QQuickItem* child : item->childItems())
                    if (shows(child))
                        return true;
                return false;
            };
            return shows(view->rootObject());
        },
        10000));
    EXPECT_TRUE(WaitForRest()) << "the tab's grid laid out";
    SavePicture(view, "GlobalSafesMixes");

    // A tab of one column has no grid: its rows are toggled by their indicators.
    QMetaObject::invokeMethod(Item("tab_SoftKeys"), "pressed");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            SettleShell();
            QQuickItem* page = Item("SafesPage_SoftKeys");
            return page != nullptr && page->isVisible() && FindItem(page, QStringLiteral("RowHeader_Soft 26")) != nullptr;
        },
        10000));
    EXPECT_EQ(FindItem(Item("SafesPage_SoftKeys"), QStringLiteral("SceneSafeItem")), nullptr);
    EXPECT_TRUE(WaitForRest()) << "the tab's rows laid out";
    SavePicture(view, "GlobalSafesSoftKeys");
    QMetaObject::invokeMethod(Item("tab_Inputs"), "pressed");
    SettleShell();
}

// The program draws with Qt Quick's software renderer where no graphics device is.
class GlobalSafesOnSoftwareTest : public GlobalSafesTest
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        GlobalSafesTest::SetUpTestSuite();
    }
};

TEST_F(GlobalSafesOnSoftwareTest, EveryHeaderDrawsItsSafeState)
{
    cQuickScenesWidget* view = OpenGlobalSafes();
    ASSERT_NE(view, nullptr);
    // The renderer is chosen once a process: run after a suite on OpenGL, the case cannot tell.
    if (view->quickWindow()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "an earlier suite of this process drew on another renderer";
    const QImage drawn = view->quickWindow()->grabWindow();
    int indicators = 0;
    std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems())
            check(child);
        if (!item->inherits("cSceneHeaderIndicator") || !item->isVisible() || item->width() <= 0)
            return;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        if (!drawn.rect().contains(centre))
            return;
        ++indicators;
        // Every state's picture is a disc lighter than the black headers it sits on.
        EXPECT_GT(qGray(drawn.pixel(centre)), 60) << "the indicator at " << centre.x() << ", " << centre.y();
    };
    check(view->rootObject());
    EXPECT_GT(indicators, 10) << "the Inputs tab shows a header indicator for every row group and column";
    SavePicture(view, "GlobalSafesInputsOnSoftware");
}

} // namespace
