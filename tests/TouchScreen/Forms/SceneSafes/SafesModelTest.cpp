#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tColumn = eFXSendSafeColumnType;
using tRow = eFXSendSafeRowType;

// An FX Sends grid whose headers a test sets: columns of the given types, rows of row type 1
// with the given indexes in one group, and optionally one leaf of row type 0, which never exists.
class cScriptedSafesModel : public cSafesModelImpl<tColumn, tRow>
{
public:
    explicit cScriptedSafesModel(cUISceneSafeManager* manager) : cSafesModelImpl(manager, nullptr) {}

    std::vector<int> mColumnTypes{0, 1};
    std::vector<int> mRowIndexes{0, 1, 2};
    bool mNoSendRow = false;

protected:
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        NodeList leaves;
        for (int type : mColumnTypes)
            leaves.append(NodeManager().MakeColumnHeader(QStringLiteral("Setting %1").arg(type), tColumn(type), 0));
        return NodeManager().MakeColumnGroup(QStringLiteral("Settings"), leaves);
    }
    // The sends' group is the root unless the leaf of row type 0 stands beside it.
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        NodeList sends;
        for (int index : mRowIndexes)
            sends.append(NodeManager().MakeRowHeader(QStringLiteral("Send %1").arg(index + 1), tRow(1), UBYTE(index)));
        cSceneSafeRowHeader* group = NodeManager().MakeRowGroup(QStringLiteral("Sends"), sends);
        if (!mNoSendRow)
            return group;
        return NodeManager().MakeRowGroup(QStringLiteral("All"),
                                          {group, NodeManager().MakeRowHeader(QStringLiteral("None"), tRow(0), 0)});
    }
};

// Runs the deletions and the aggregates' recalculations a rebuild queued.
void DeleteLater()
{
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString Leaf(int type, int index)
{
    return QStringLiteral("%1,%2;").arg(type).arg(index);
}

class SafesModelTest : public ::testing::Test
{
protected:
    void Rebuild()
    {
        mModel.Rebuild(NoChannelModelProxies(), mHardware);
        DeleteLater();
    }

    cSceneSafeCell* Cell(const QString& column, const QString& row) const
    {
        return mModel.cells().value(column + QLatin1Char('|') + row);
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    cUISceneSafeManager mManager;
    cScriptedSafesModel mModel{&mManager};
};

TEST_F(SafesModelTest, StartsEmptyAndNamesItselfAfterItsCategory)
{
    EXPECT_EQ(mModel.objectName(), "cSafesModel FX Sends");
    EXPECT_EQ(mModel.name(), "FX Sends");
    EXPECT_EQ(mModel.columns(), nullptr);
    EXPECT_EQ(mModel.allNode(), nullptr);
    EXPECT_TRUE(mModel.cells().isEmpty());
}

TEST_F(SafesModelTest, BuildsACellForEveryPairOnTheWayUpFromTheLeaves)
{
    Rebuild();
    const QString sends = "_" + Leaf(1, 0) + Leaf(1, 1) + Leaf(1, 2);
    const QString settings = "_" + Leaf(0, 0) + Leaf(1, 0);
    // Three column headers (two leaves and their group) times four row headers (three leaves
    // and their group, which is the root since it stands alone under it).
    EXPECT_EQ(mModel.cells().size(), (2 + 1) * (3 + 1));
    cSceneSafeCell* leaf = Cell(Leaf(0, 0), Leaf(1, 2));
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->hasChildren());
    EXPECT_EQ(leaf->columnParentNode(), Cell(settings, Leaf(1, 2)));
    EXPECT_EQ(leaf->rowParentNode(), Cell(Leaf(0, 0), sends));
    ASSERT_NE(mModel.allNode(), nullptr);
    EXPECT_EQ(mModel.allNode(), Cell(settings, sends));
    EXPECT_TRUE(mModel.allNode()->isAllNode());
    EXPECT_EQ((mManager.FindCell<tColumn, tRow>(tColumn(0), 0, tRow(1), 2)), leaf);
    EXPECT_EQ(mModel.GetCellNameForHash(Leaf(0, 0) + "|" + Leaf(1, 2)), "");
    EXPECT_EQ(mModel.GetCellNameForHash("9,9;|9,9;"), "Unknown");
}

TEST_F(SafesModelTest, UnchangedRebuildKeepsEveryObjectAndStateAndStillSignals)
{
    Rebuild();
    const CellModel before = mModel.cells();
    QPointer<cSceneSafeNode> columns = mModel.columns();
    QPointer<cSceneSafeNode> rows = mModel.rows();
    QPointer<cSceneSafeCell> all = mModel.allNode();
    cSceneSafeCell* leaf = Cell(Leaf(1, 0), Leaf(1, 1));
    leaf->setOnGS(cSceneSafeNode::On);
    DeleteLater();
    EXPECT_EQ(all->onGS(), cSceneSafeNode::Partial);

    std::vector<std::string> order;
    QObject::connect(&mModel, &cSafesModel::allNodeChanged, [&] { order.push_back("allNode"); });
    QObject::connect(&mModel, &cSafesModel::columnsChanged, [&] { order.push_back("columns"); });
    QObject::connect(&mModel, &cSafesModel::rowsChanged, [&] { order.push_back("rows"); });
    QObject::connect(&mModel, &cSafesModel::cellsChanged, [&] { order.push_back("cells"); });
    Rebuild();

    EXPECT_EQ(order, (std::vector<std::string>{"allNode", "columns", "rows", "cells"}));
    EXPECT_EQ(mModel.cells(), before);
    for (cSceneSafeCell* cell : before)
        EXPECT_EQ(cell->parent(), &mModel);
    EXPECT_EQ(mModel.columns(), columns.data());
    EXPECT_EQ(mModel.rows(), rows.data());
    EXPECT_EQ(mModel.allNode(), all.data());
    EXPECT_EQ(leaf->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(all->onGS(), cSceneSafeNode::Partial);
}

TEST_F(SafesModelTest, RemovingALeafRekeysItsAncestorsAndKeepsItsSiblings)
{
    Rebuild();
    QPointer<cSceneSafeCell> removed = Cell(Leaf(0, 0), Leaf(1, 2));
    QPointer<cSceneSafeCell> sibling = Cell(Leaf(0, 0), Leaf(1, 0));
    QPointer<cSceneSafeCell> oldGroup = sibling->rowParentNode() ? static_cast<cSceneSafeCell*>(sibling->rowParentNode()) : nullptr;
    QPointer<cSceneSafeCell> oldAll = mModel.allNode();
    QPointer<cSceneSafeNode> oldRows = mModel.rows();
    sibling->setOnRF(cSceneSafeNode::On);
    ASSERT_TRUE(oldGroup);

    QSignalSpy allChanged(&mModel, &cSafesModel::allNodeChanged);
    mModel.mRowIndexes = {0, 1};
    Rebuild();

    EXPECT_TRUE(removed.isNull());
    EXPECT_TRUE(oldGroup.isNull());
    EXPECT_TRUE(oldAll.isNull());
    EXPECT_TRUE(oldRows.isNull());
    EXPECT_EQ((mManager.FindCell<tColumn, tRow>(tColumn(0), 0, tRow(1), 2)), nullptr);
    ASSERT_FALSE(sibling.isNull());
    EXPECT_EQ(Cell(Leaf(0, 0), Leaf(1, 0)), sibling.data());
    EXPECT_EQ(sibling->onRF(), cSceneSafeNode::On);
    EXPECT_EQ(sibling->rowParentNode(), Cell(Leaf(0, 0), "_" + Leaf(1, 0) + Leaf(1, 1)));
    EXPECT_EQ(mModel.allNode(), Cell("_" + Leaf(0, 0) + Leaf(1, 0), "_" + Leaf(1, 0) + Leaf(1, 1)));
    EXPECT_EQ(allChanged.count(), 1);
    EXPECT_EQ(mModel.cells().size(), 3 * 3);
}

TEST_F(SafesModelTest, CellOfAPairThatNeverExistsIsStillIndexedButHidden)
{
    mModel.mNoSendRow = true;
    Rebuild();
    cSceneSafeCell* none = Cell(Leaf(0, 0), Leaf(0, 0));
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->exists());
    EXPECT_FALSE(none->rowVisible());
    EXPECT_FALSE(none->columnVisible());
    EXPECT_EQ((mManager.FindCell<tColumn, tRow>(tColumn(0), 0, tRow(0), 0)), none);
    cSceneSafeCell* send = Cell(Leaf(0, 0), Leaf(1, 0));
    send->rowHeader()->parentHeader()->setFolded(false);
    EXPECT_TRUE(send->rowVisible());
    EXPECT_TRUE(send->columnVisible());
}

TEST_F(SafesModelTest, EmptyTableReportsNoAllCell)
{
    Rebuild();
    cRecordingEventLogger traces;
    mModel.mColumnTypes = {};
    QSignalSpy allChanged(&mModel, &cSafesModel::allNodeChanged);
    QSignalSpy cellsChanged(&mModel, &cSafesModel::cellsChanged);
    Rebuild();
    EXPECT_TRUE(mModel.cells().isEmpty());
    EXPECT_EQ(mModel.allNode(), nullptr);
    EXPECT_EQ(allChanged.count(), 0);
    EXPECT_EQ(cellsChanged.count(), 1);
    EXPECT_TRUE(traces.HasError("All cell not found"));
}

// A cell holds its headers weakly: one that outlives a header reads it as gone, is shown nowhere
// along it, and is deleted without touching it.
TEST(SafesCellTest, ACellOutlivingItsHeadersReadsThemAsGone)
{
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumn>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRow>;
    auto* column = new tColumnHeader(QStringLiteral("A"), QStringLiteral("A"), tColumn(0), 0, nullptr);
    auto* row = new tRowHeader(QStringLiteral("B"), QStringLiteral("B"), tRow(1), 0, nullptr);
    auto cell = std::make_unique<cSceneSafeCellImpl<tColumn, tRow>>(column, row, true, nullptr);
    column->addChild(cell.get());
    row->addChild(cell.get());

    delete column;
    EXPECT_EQ(cell->columnHeader(), nullptr);
    EXPECT_EQ(cell->ColumnHeaderImpl(), nullptr);
    EXPECT_EQ(cell->rowHeader(), row);
    EXPECT_FALSE(cell->columnVisible());
    delete row;
    EXPECT_EQ(cell->rowHeader(), nullptr);
    EXPECT_FALSE(cell->rowVisible());
    cell.reset();
}

} // namespace
