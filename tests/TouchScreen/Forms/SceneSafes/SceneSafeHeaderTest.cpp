#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tColumnHeader = cSceneSafeColumnHeaderImpl<eInputSafeColumnType>;
using tRowHeader = cSceneSafeRowHeaderImpl<eInputSafeRowType>;

tColumnHeader* ColumnLeaf(int type, int index)
{
    const QString name = QStringLiteral("Leaf %1.%2").arg(type).arg(index);
    return new tColumnHeader(QString(name), QString(name), eInputSafeColumnType(type), UBYTE(index), nullptr);
}

tColumnHeader* ColumnGroup(const QString& name, const NodeList& children)
{
    return new tColumnHeader(QString(name), QString(name), children, nullptr);
}

// A column tree: a root over a group of five leaves and two more leaves, laid out as the
// grids' builder lays it out.
struct sTree
{
    sTree()
    {
        NodeList five;
        for (int i = 0; i < 5; ++i)
            five.append(ColumnLeaf(1, i));
        mGroup = ColumnGroup(QStringLiteral("Inputs 1-5"), five);
        mAfter = ColumnLeaf(2, 0);
        mLast = ColumnLeaf(2, 1);
        mRoot.reset(ColumnGroup(QStringLiteral("Inputs"), NodeList{mGroup, mAfter, mLast}));
        mRoot->SetupSiblings();
        mRoot->UpdateAllUnfoldedOrRoot();
        mRoot->RecalculateOffsets();
    }
    std::unique_ptr<tColumnHeader> mRoot;
    tColumnHeader* mGroup;
    tColumnHeader* mAfter;
    tColumnHeader* mLast;
};

TEST(SceneSafeHeaderTest, FoldingAGroupTakesItToOneLineAndMovesTheNextSiblingsUp)
{
    sTree tree;
    EXPECT_TRUE(tree.mGroup->folded()) << "groups start folded";
    EXPECT_EQ(tree.mGroup->rowCount(), 1);
    EXPECT_EQ(tree.mAfter->offset(), 1);

    tree.mGroup->setFolded(false);
    EXPECT_EQ(tree.mGroup->rowCount(), 5);
    EXPECT_EQ(tree.mGroup->childHeaders().at(4)->offset(), 4);
    EXPECT_EQ(tree.mAfter->offset(), 5);
    EXPECT_EQ(tree.mLast->offset(), 6);
    EXPECT_EQ(tree.mRoot->rowCount(), 7);
    EXPECT_TRUE(tree.mGroup->childHeaders().at(0)->visible());

    QSignalSpy moved(tree.mLast, &cSceneSafeHeader::offsetChanged);
    tree.mGroup->toggleFolded();
    EXPECT_EQ(tree.mGroup->rowCount(), 1);
    EXPECT_EQ(tree.mAfter->offset(), 1);
    EXPECT_EQ(tree.mLast->offset(), 2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).value<quint16>(), 2);
    for (cSceneSafeHeader* child : tree.mGroup->childHeaders())
        EXPECT_EQ(child->offset(), 0) << "children collapse onto the group's line";
    EXPECT_FALSE(tree.mGroup->childHeaders().at(0)->visible());
    EXPECT_TRUE(tree.mGroup->cellsVisible());
    EXPECT_EQ(tree.mRoot->rowCount(), 3);
}

TEST(SceneSafeHeaderTest, RootsAndLeavesKeepTheirFoldRules)
{
    sTree tree;
    EXPECT_TRUE(tree.mRoot->allUnfoldedOrRoot()) << "a root shows the level below it while folded";
    EXPECT_FALSE(tree.mRoot->cellsVisible()) << "the all cell is drawn apart from the grid";
    EXPECT_TRUE(tree.mAfter->cellsVisible());

    QSignalSpy folded(tree.mAfter, &cSceneSafeHeader::foldedChanged);
    tree.mAfter->toggleFolded();
    EXPECT_EQ(folded.count(), 0);

    std::unique_ptr<tColumnHeader> empty(ColumnGroup(QStringLiteral("None"), {}));
    EXPECT_TRUE(empty->hasChildren());
    empty->setFolded(false);
    EXPECT_EQ(empty->rowCount(), 0) << "an unfolded group without children spans no line";
}

TEST(SceneSafeHeaderTest, KeysNameTheLeavesUnderAHeader)
{
    std::unique_ptr<tColumnHeader> group(ColumnGroup(QStringLiteral("g"), NodeList{ColumnLeaf(1, 0), ColumnLeaf(1, 1), ColumnLeaf(1, 2)}));
    const QString leaves = QStringLiteral("_1,0;1,1;1,2;");
    EXPECT_EQ(HashHeaderData(0, 0), "0,0;");
    EXPECT_EQ(HashHeaderData(3, 12), "3,12;");
    EXPECT_EQ(group->hashKey(), leaves);
    tRowHeader row(QStringLiteral("r"), QStringLiteral("r"), eInputSafeRowType(0), 7, nullptr);
    EXPECT_EQ(HashHeaderPair(group.get(), &row), leaves + "|0,7;");

    tColumnHeader* inner = group.release();
    std::unique_ptr<tColumnHeader> outer(ColumnGroup(QStringLiteral("o"), NodeList{inner, ColumnLeaf(4, 0)}));
    EXPECT_EQ(outer->hashKey(), "_" + leaves + "4,0;");
    // Both forms of a model's key builders give the header's own key.
    const QVector<cSceneSafeHeader*>& children = outer->childHeaders();
    EXPECT_EQ(HashColumnHeaders<eInputSafeColumnType>(outer->children()), outer->hashKey());
    EXPECT_EQ(HashColumnHeaders<eInputSafeColumnType>(children.constData(), children.size()), outer->hashKey());
    EXPECT_EQ(HashRowHeaders<eInputSafeRowType>(NodeList{}), "_");
    EXPECT_EQ(HashRowHeaders<eInputSafeRowType>(nullptr, 0), "_");

    delete inner->childHeaders().at(1);
    EXPECT_EQ(inner->childHeaders().at(1), nullptr);
    EXPECT_EQ(inner->Leaves().size(), 2) << "walks skip a deleted child";
    EXPECT_EQ(inner->hashKey(), "_1,0;1,2;") << "the key skips a deleted child";
    EXPECT_EQ(outer->hashKey(), "__1,0;1,2;4,0;") << "and so does its parent's";
}

TEST(SceneSafeHeaderTest, InputChannelsGroupInBlocksOfTwelve)
{
    const struct
    {
        int mChannel;
        int mBlock;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {23, 1}, {119, 9}, {120, 10}, {127, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(GetInputRowGrouping(UBYTE(c.mChannel)), c.mBlock) << c.mChannel;
}

TEST(SceneSafeHeaderTest, GroupOfMoreThan128ChildrenIsReported)
{
    cRecordingEventLogger traces;
    NodeList children;
    for (int i = 0; i < 128; ++i)
        children.append(ColumnLeaf(0, i));
    std::unique_ptr<tColumnHeader> full(ColumnGroup(QStringLiteral("full"), children));
    EXPECT_EQ(traces.CountErrors("Too many children"), 0);
    children.clear();
    for (int i = 0; i < 129; ++i)
        children.append(ColumnLeaf(0, i % 256));
    std::unique_ptr<tColumnHeader> over(ColumnGroup(QStringLiteral("over"), children));
    EXPECT_EQ(traces.CountErrors("Too many children"), 1);
}

// Rebuilds release headers by the hundred: a header's animations go with it, not with its owner.
TEST(SceneSafeHeaderTest, AHeadersAnimationsGoWithIt)
{
    QObject owner;
    auto* header = new tColumnHeader(QStringLiteral("h"), QStringLiteral("h"), eInputSafeColumnType(0), 0, &owner);
    EXPECT_EQ(header->findChildren<QVariantAnimation*>().size(), 2);
    delete header;
    EXPECT_TRUE(owner.findChildren<QVariantAnimation*>().isEmpty());
}

TEST(SceneSafeHeaderTest, RenamingToTheSameTextEmitsNothing)
{
    std::unique_ptr<tColumnHeader> leaf(ColumnLeaf(0, 0));
    QSignalSpy renamed(leaf.get(), &cSceneSafeHeader::displayNameChanged);
    leaf->setDisplayName(QStringLiteral("Leaf 0.0"));
    EXPECT_EQ(renamed.count(), 0);
    leaf->setDisplayName(QStringLiteral("Kick"));
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(leaf->displayName(), "Kick");
    EXPECT_EQ(leaf->name(), "Leaf 0.0") << "the node name stays the unique name";
}

} // namespace
