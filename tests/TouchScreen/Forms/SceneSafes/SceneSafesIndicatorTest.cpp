#include "QRVQtGUIComponents/ProcessingGraphs/QuickPinchZoom.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneHeaderIndicator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafesGridResources.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>

#include <memory>

namespace {

using tColumnHeader = cSceneSafeColumnHeaderImpl<eInputSafeColumnType>;
using tRowHeader = cSceneSafeRowHeaderImpl<eInputSafeRowType>;
using tCell = cSceneSafeCellImpl<eInputSafeColumnType, eInputSafeRowType>;

constexpr int kIndicatorCell = 50;

class cCellSize
{
public:
    cCellSize() : mOld(cIOScreenCellSize::mIOScreenCellSize) { cIOScreenCellSize::mIOScreenCellSize = kIndicatorCell; }
    ~cCellSize() { cIOScreenCellSize::mIOScreenCellSize = mOld; }

private:
    const int mOld;
};

// A column tree of a root over a folded group of two leaves and a row leaf, with the cell of
// each column leaf in the row.
struct sTree
{
    sTree()
    {
        mLeaves[0] = new tColumnHeader(QStringLiteral("A"), QStringLiteral("A"), eInputSafeColumnType(1), 0, nullptr);
        mLeaves[1] = new tColumnHeader(QStringLiteral("B"), QStringLiteral("B"), eInputSafeColumnType(1), 1, nullptr);
        mGroup = new tColumnHeader(QStringLiteral("Group"), QStringLiteral("Group"), NodeList{mLeaves[0], mLeaves[1]}, nullptr);
        mRoot.reset(new tColumnHeader(QStringLiteral("Root"), QStringLiteral("Root"), NodeList{mGroup}, nullptr));
        mRoot->SetupSiblings();
        mRoot->UpdateAllUnfoldedOrRoot();
        mRoot->RecalculateOffsets();
        mRow.reset(new tRowHeader(QStringLiteral("Row"), QStringLiteral("Row"), eInputSafeRowType(0), 0, nullptr));
        for (auto* leaf : mLeaves)
            mCells.emplace_back(new tCell(leaf, mRow.get(), true, nullptr));
    }
    std::unique_ptr<tColumnHeader> mRoot;
    std::unique_ptr<tRowHeader> mRow;
    tColumnHeader* mGroup;
    tColumnHeader* mLeaves[2];
    std::vector<std::unique_ptr<tCell>> mCells;
};

class SceneSafesIndicatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitSceneSafesGridResources();
        mWindow = new QQuickWindow();
        mWindow->setColor(Qt::black);
        mWindow->resize(4 * kIndicatorCell, 4 * kIndicatorCell);
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow));
    }

    static void TearDownTestSuite()
    {
        delete mWindow;
        mWindow = nullptr;
    }

    cCellSize mCellSize;
    static inline QQuickWindow* mWindow = nullptr;
};

TEST_F(SceneSafesIndicatorTest, TheAllCellShowsTheStatePictureOfItsKind)
{
    const struct
    {
        cSceneSafeNode::eNodeType type;
        int state;
        const char* path;
    } cases[] = {
        {cSceneSafeNode::GlobalSafe, cSceneSafeNode::On, ":/Textures/GlobalSafeOn.png"},
        {cSceneSafeNode::RecallFilter, cSceneSafeNode::Partial, ":/Textures/RecallFilterPartial.png"},
        {cSceneSafeNode::RoleFilter, cSceneSafeNode::Partial, ":/Textures/RoleFilterPartial.png"},
        {cSceneSafeNode::UpdateFilter, cSceneSafeNode::Off, ":/Textures/Off.png"},
        {cSceneSafeNode::RoleFilter, cSceneSafeNode::Off, ":/Textures/Off.png"},
        {cSceneSafeNode::GlobalSafe, 3, ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(QString::fromLatin1(row.path), cSceneCell::GetTexturePath(row.type, row.state));
        if (*row.path != '\0')
            EXPECT_FALSE(QImage(QString::fromLatin1(row.path)).isNull()) << row.path;
    }
    EXPECT_EQ(QString(), cSceneCell::GetNodeTypeString(4));

    // A Partial all cell of a role filter: grey above the diagonal, purple below it.
    sTree tree;
    tree.mCells[0]->setOnRoF(cSceneSafeNode::On);
    cSceneCell cell;
    cell.setParentItem(mWindow->contentItem());
    cell.setSize(QSizeF(kIndicatorCell, kIndicatorCell));
    cell.setNodeType(cSceneSafeNode::RoleFilter);
    cell.setBackend(tree.mCells[0].get());
    tree.mCells[0]->setOnRoF(cSceneSafeNode::Partial);
    const QImage image = mWindow->grabWindow();
    image.copy(0, 0, kIndicatorCell, kIndicatorCell).save(QStringLiteral(PICTURES_DIR "/AllCellRoleFilterPartial.png"));
    const QRgb below = image.pixel(kIndicatorCell / 2 + 8, kIndicatorCell / 2 + 8);
    const QRgb above = image.pixel(kIndicatorCell / 2 - 8, kIndicatorCell / 2 - 8);
    EXPECT_GT(qBlue(below), 150) << std::hex << below;
    EXPECT_GT(qRed(below), 110) << std::hex << below;
    EXPECT_LT(qGreen(below), 100) << std::hex << below;
    EXPECT_LT(std::abs(qRed(above) - qBlue(above)), 12) << std::hex << above;
    EXPECT_GT(qRed(above), 80) << std::hex << above;
}

TEST_F(SceneSafesIndicatorTest, TheAllCellTogglesOnATapAndHidesWithoutAnExistingBackend)
{
    sTree tree;
    auto* cell = new cSceneCell();
    cell->setParentItem(mWindow->contentItem());
    cell->setSize(QSizeF(kIndicatorCell, kIndicatorCell));
    EXPECT_FALSE(cell->isVisible()) << "no backend";
    QSignalSpy backendSpy(cell, &cSceneCell::backendChanged);
    cell->setBackend(tree.mCells[0].get());
    cell->setBackend(tree.mCells[0].get());
    EXPECT_EQ(1, backendSpy.count());
    EXPECT_TRUE(cell->isVisible());

    const QPoint centre(kIndicatorCell / 2, kIndicatorCell / 2);
    QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, centre + QPoint(4, 5));
    EXPECT_EQ(cSceneSafeNode::On, tree.mCells[0]->onGS());
    QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, centre + QPoint(5, 5));
    EXPECT_EQ(cSceneSafeNode::On, tree.mCells[0]->onGS()) << "10 pixels away is no tap";
    QTouchDevice* touch = QTest::createTouchDevice();
    QTest::touchEvent(mWindow, touch).press(0, centre, mWindow);
    QTest::touchEvent(mWindow, touch).move(0, centre + QPoint(30, 30), mWindow);
    QTest::touchEvent(mWindow, touch).release(0, centre + QPoint(30, 30), mWindow);
    EXPECT_EQ(cSceneSafeNode::Off, tree.mCells[0]->onGS()) << "a touch toggles wherever it ends";

    tree.mCells[0]->setExists(false);
    EXPECT_FALSE(cell->isVisible());
    tree.mCells[0]->setExists(true);
    EXPECT_TRUE(cell->isVisible());
    tree.mCells[0].reset();
    cell->UpdateVisible();
    EXPECT_FALSE(cell->isVisible()) << "a deleted backend reads as none";
    EXPECT_EQ(nullptr, cell->backend());
    delete cell;
}

TEST_F(SceneSafesIndicatorTest, AnIndicatorSitsOnItsHeadersInnerCornerAtEveryZoom)
{
    sTree tree;
    QQuickItem on, partial, off;
    cQuickPinchZoom zoom;
    zoom.setZoom(0.5);
    QQuickItem headerItem(mWindow->contentItem());
    headerItem.setSize(QSizeF(kIndicatorCell, 4 * kIndicatorCell));
    auto* column = new cSceneHeaderIndicator(&on, &partial, &off, tree.mGroup, 2, cSceneSafeNode::Column,
                                             cSceneSafeNode::GlobalSafe, &zoom, &headerItem);
    auto* row = new cSceneHeaderIndicator(&on, &partial, &off, tree.mGroup, 2, cSceneSafeNode::Row,
                                          cSceneSafeNode::GlobalSafe, &zoom, &headerItem);
    EXPECT_DOUBLE_EQ(100.0, column->y());
    EXPECT_DOUBLE_EQ(0.5, column->scale());
    // Scaled about its bottom-left corner, its bottom edge stays on the header item's at 150.
    EXPECT_DOUBLE_EQ(150.0, column->mapToItem(&headerItem, QPointF(0, kIndicatorCell)).y());
    EXPECT_DOUBLE_EQ(125.0, column->mapToItem(&headerItem, QPointF(0, 0)).y());
    EXPECT_DOUBLE_EQ(100.0, row->x());
    EXPECT_DOUBLE_EQ(150.0, row->mapToItem(&headerItem, QPointF(kIndicatorCell, 0)).x());

    zoom.setZoom(1.0);
    EXPECT_DOUBLE_EQ(50.0, column->y());
    EXPECT_DOUBLE_EQ(1.0, column->scale());
    EXPECT_DOUBLE_EQ(50.0, row->x());
}

TEST_F(SceneSafesIndicatorTest, AnIndicatorShowsWhileItsHeaderIsFoldedAndTogglesItsCells)
{
    sTree tree;
    QQuickItem on, partial, off;
    QQuickItem headerItem(mWindow->contentItem());
    headerItem.setSize(QSizeF(4 * kIndicatorCell, 4 * kIndicatorCell));
    QPointer<cSceneHeaderIndicator> indicator = new cSceneHeaderIndicator(
        &on, &partial, &off, tree.mGroup, 1, cSceneSafeNode::Column, cSceneSafeNode::RecallFilter, nullptr, &headerItem);
    ASSERT_TRUE(tree.mGroup->folded());
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_DOUBLE_EQ(1.0, indicator->opacity());

    // A tap toggles the whole group for the indicator's kind and leaves the fold alone.
    const QPoint centre = indicator->mapToScene(QPointF(kIndicatorCell / 2, kIndicatorCell / 2)).toPoint();
    QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(cSceneSafeNode::On, tree.mGroup->onRF());
    EXPECT_EQ(cSceneSafeNode::On, tree.mLeaves[1]->onRF());
    EXPECT_EQ(cSceneSafeNode::Off, tree.mLeaves[1]->onGS());
    EXPECT_TRUE(tree.mGroup->folded());

    // Unfolded, it fades out and hides once the fade ends.
    tree.mGroup->setFolded(false);
    EXPECT_TRUE(indicator->isVisible()) << "still fading";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !indicator->isVisible(); }, 2000));
    EXPECT_DOUBLE_EQ(0.0, indicator->opacity());

    // One made for an unfolded header starts hidden; a deleted header takes its indicator along.
    auto* hidden = new cSceneHeaderIndicator(&on, &partial, &off, tree.mGroup, 1, cSceneSafeNode::Column,
                                             cSceneSafeNode::RecallFilter, nullptr, &headerItem);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_DOUBLE_EQ(0.0, hidden->opacity());
    tree.mRoot.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.isNull(); }, 2000));
}

} // namespace
