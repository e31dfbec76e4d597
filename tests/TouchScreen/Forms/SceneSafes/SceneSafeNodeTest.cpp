#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using eOn = cSceneSafeNode::eSceneSafeOn;
constexpr eOn On = cSceneSafeNode::On;
constexpr eOn Partial = cSceneSafeNode::Partial;
constexpr eOn Off = cSceneSafeNode::Off;

class cNode : public cSceneSafeNode
{
public:
    using cSceneSafeNode::cSceneSafeNode;
    bool isHeader() const override { return false; }
};

// Counts the recalculation events each watched node receives, by type.
class cEventCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() > QEvent::User && event->type() <= QEvent::User + 16)
            ++mCounts[watched][event->type() - QEvent::User];
        return false;
    }
    std::map<QObject*, std::map<int, int>> mCounts;
};

// Runs the recalculations, each level up posting the next.
void RunPosted()
{
    for (int level = 0; level < 4; ++level)
        QCoreApplication::sendPostedEvents();
}

struct sChild
{
    eOn mOn;
    bool mExists;
};

// A group over leaves with the given values and existence, its values settled.
struct sGroup
{
    explicit sGroup(const std::vector<sChild>& children)
    {
        NodeList nodes;
        for (const sChild& child : children) {
            auto* leaf = new cNode(QStringLiteral("leaf"), child.mExists, nullptr);
            leaf->setOnGS(child.mOn);
            leaf->setOnRF(child.mOn);
            nodes.append(leaf);
        }
        mGroup = std::make_unique<cNode>(QStringLiteral("group"), nodes, cSceneSafeNode::Column, true, nullptr);
        RunPosted();
    }
    cSceneSafeNode* Child(int i) const { return mGroup->children().at(i); }
    std::unique_ptr<cNode> mGroup;
};

TEST(SceneSafeNodeTest, GroupShowsTheCommonValueOfItsExistingChildren)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<sChild> mChildren;
        eOn mExpected;
        bool mExists;
    };
    const sCase cases[] = {
        {"agreeing children", {{On, true}, {On, true}}, On, true},
        {"a missing child does not count", {{On, true}, {On, true}, {Off, false}}, On, true},
        {"differing children", {{On, true}, {Off, true}}, Partial, true},
        {"a partial child", {{Partial, true}, {Partial, true}}, Partial, true},
        {"no child exists", {{On, false}, {On, false}}, Off, false},
        {"no children", {}, Off, true},
    };
    for (const sCase& c : cases) {
        sGroup group(c.mChildren);
        EXPECT_EQ(group.mGroup->onGS(), c.mExpected) << c.mWhat;
        EXPECT_EQ(group.mGroup->onRF(), c.mExpected) << c.mWhat;
        EXPECT_EQ(group.mGroup->onUF(), Off) << "untouched kinds agree at Off: " << c.mWhat;
        EXPECT_EQ(group.mGroup->exists(), c.mExists) << c.mWhat;
    }
}

TEST(SceneSafeNodeTest, SettingAGroupSkipsMissingChildrenUntilTheyAppear)
{
    sGroup group({{Off, true}, {Off, false}, {Off, true}});
    group.mGroup->setOnGS(On);
    EXPECT_EQ(group.Child(0)->onGS(), On) << "pushed down at once";
    EXPECT_EQ(group.Child(1)->onGS(), Off);
    RunPosted();
    EXPECT_EQ(group.mGroup->onGS(), On);

    group.Child(1)->setExists(true);
    EXPECT_EQ(group.mGroup->onGS(), On) << "parents follow on the next turn";
    RunPosted();
    EXPECT_EQ(group.mGroup->onGS(), Partial);

    group.Child(1)->setExists(false);
    RunPosted();
    EXPECT_EQ(group.mGroup->onGS(), On);
    group.mGroup->setExists(false);
    EXPECT_FALSE(group.Child(0)->exists()) << "existence goes down to every child";
}

TEST(SceneSafeNodeTest, ToggleTurnsPartialOnAndOnOff)
{
    cNode node(QStringLiteral("cell"), true, nullptr);
    node.setOnUF(Partial);
    const eOn expected[] = {On, Off, On};
    for (eOn value : expected) {
        node.toggle(cSceneSafeNode::UpdateFilter);
        EXPECT_EQ(node.onUF(), value);
    }
    EXPECT_EQ(node.onGS(), Off) << "other kinds untouched";
    node.toggle(cSceneSafeNode::RoleFilter);
    EXPECT_EQ(node.value(cSceneSafeNode::RoleFilter), On);
}

TEST(SceneSafeNodeTest, EqualSetEmitsAndPostsNothing)
{
    sGroup group({{On, true}});
    cEventCounter counter;
    group.mGroup->installEventFilter(&counter);
    QSignalSpy changed(group.Child(0), &cSceneSafeNode::onGSChanged);
    group.Child(0)->setOnGS(On);
    group.mGroup->addChild(group.Child(0));
    RunPosted();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(counter.mCounts.empty());
}

TEST(SceneSafeNodeTest, SetOnAGroupPostsOneRecalculationPerParentAndKind)
{
    // A grid's row of 64 cells under one row parent, itself under the all node.
    NodeList cells;
    for (int i = 0; i < 64; ++i)
        cells.append(new cNode(QStringLiteral("cell"), true, nullptr));
    cNode row(QStringLiteral("row"), cells, cSceneSafeNode::Column, true, nullptr);
    cNode all(QStringLiteral("all"), NodeList{&row}, cSceneSafeNode::Row, true, nullptr);
    RunPosted();

    cEventCounter counter;
    row.installEventFilter(&counter);
    all.installEventFilter(&counter);
    for (cSceneSafeNode* cell : cells)
        cell->setOnGS(On);
    RunPosted();
    EXPECT_EQ(counter.mCounts[&row], (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(counter.mCounts[&all], (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(all.onGS(), On);
}

// Recalculations asked for before the event loop turns reach their nodes together; a node
// deleted while its recalculation waits is passed over, and the others still recalculate.
TEST(SceneSafeNodeTest, ARecalculationWaitingForADeletedNodeIsPassedOver)
{
    NodeList first{new cNode(QStringLiteral("cell"), true, nullptr)};
    NodeList second{new cNode(QStringLiteral("cell"), true, nullptr)};
    auto* going = new cNode(QStringLiteral("going"), first, cSceneSafeNode::Column, true, nullptr);
    cNode staying(QStringLiteral("staying"), second, cSceneSafeNode::Column, true, nullptr);
    RunPosted();

    first[0]->setOnRF(On);
    second[0]->setOnRF(On);
    delete going;
    RunPosted();
    EXPECT_EQ(staying.onRF(), On);
}

// Counts what the event loop delivers to the application object itself.
class cApplicationEvents : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            ++mCalls;
        return false;
    }
    int mCalls = 0;
};

// A grid's thousands of requests are one posted call per turn of the loop, not an event per
// node: each post wakes the loop, and each node deleted with its event waiting makes Qt search
// the whole posted queue.
TEST(SceneSafeNodeTest, ManyRowsRecalculateFromOnePostedCallPerTurn)
{
    std::vector<std::unique_ptr<cNode>> rows;
    NodeList cells;
    for (int i = 0; i < 200; ++i) {
        cells.append(new cNode(QStringLiteral("cell"), true, nullptr));
        rows.push_back(std::make_unique<cNode>(QStringLiteral("row"), NodeList{cells.back()}, cSceneSafeNode::Column,
                                               true, nullptr));
    }
    RunPosted();

    cApplicationEvents calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    for (cSceneSafeNode* cell : cells)
        cell->setOnUF(On);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::instance()->removeEventFilter(&calls);
    EXPECT_EQ(calls.mCalls, 1);
    for (const std::unique_ptr<cNode>& row : rows)
        ASSERT_EQ(row->onUF(), On);
}

// Cells removed from a row recalculate it once per kind, however many go.
TEST(SceneSafeNodeTest, CellsGoingFromARowRecalculateItOncePerKind)
{
    NodeList cells;
    for (int i = 0; i < 64; ++i)
        cells.append(new cNode(QStringLiteral("cell"), true, nullptr));
    cNode row(QStringLiteral("row"), cells, cSceneSafeNode::Row, true, nullptr);
    RunPosted();
    cEventCounter counter;
    row.installEventFilter(&counter);

    delete cells.takeFirst();
    RunPosted();
    EXPECT_EQ(counter.mCounts[&row], (std::map<int, int>{{1, 1}, {2, 1}, {4, 1}, {8, 1}, {16, 1}}));
    EXPECT_EQ(row.children().size(), 63);

    counter.mCounts.clear();
    qDeleteAll(cells);
    RunPosted();
    EXPECT_EQ(counter.mCounts[&row], (std::map<int, int>{{1, 1}, {2, 1}, {4, 1}, {8, 1}, {16, 1}}));
    EXPECT_TRUE(row.children().isEmpty());
}

TEST(SceneSafeNodeTest, TwinsSettleWithoutEndlessPushing)
{
    cNode a(QStringLiteral("a"), true, nullptr);
    cNode b(QStringLiteral("b"), true, nullptr);
    cNode c(QStringLiteral("c"), true, nullptr);
    a.addTwin(&b);
    b.addTwin(&a);
    a.setUniqueTwin(&c);
    c.setUniqueTwin(&a);
    QSignalSpy bChanged(&b, &cSceneSafeNode::onRFChanged);
    a.setOnRF(On);
    EXPECT_EQ(b.onRF(), On);
    EXPECT_EQ(c.onRF(), On);
    EXPECT_EQ(bChanged.count(), 1);
    b.setOnRF(Off);
    EXPECT_EQ(a.onRF(), Off);
    EXPECT_EQ(c.onRF(), Off);
    c.setExists(false);
    EXPECT_FALSE(a.exists());
    EXPECT_FALSE(b.exists());
}

TEST(SceneSafeNodeTest, DeletedTwinIsForgottenByEveryNodeLinkedToIt)
{
    cNode a(QStringLiteral("a"), true, nullptr);
    auto* b = new cNode(QStringLiteral("b"), true, nullptr);
    a.addTwin(b); // one way: b does not know a as its twin
    delete b;
    EXPECT_TRUE(a.twins().isEmpty());
    a.setOnGS(On);

    cNode group(QStringLiteral("group"), NodeList{new cNode(QStringLiteral("leaf"), true, nullptr)},
                cSceneSafeNode::Column, true, nullptr);
    delete group.children().first();
    EXPECT_TRUE(group.children().isEmpty()) << "a deleted child leaves its parent";
}

TEST(SceneSafeNodeTest, AdoptUnlinksTheNodeFromItsTwinsOnly)
{
    cNode a(QStringLiteral("a"), true, nullptr);
    cNode b(QStringLiteral("b"), true, nullptr);
    cNode orphan(nullptr);
    EXPECT_TRUE(orphan.orphan());
    orphan.addTwin(&a);
    a.addTwin(&orphan);
    orphan.setUniqueTwin(&b);
    b.addTwin(&orphan);
    orphan.adopt();
    EXPECT_FALSE(orphan.orphan());
    EXPECT_TRUE(a.twins().isEmpty());
    EXPECT_TRUE(b.twins().isEmpty());
    EXPECT_EQ(orphan.twins().size(), 1) << "the manager links its own twins again";
}

// A cell is a node to the views: its class brings no meta-object of its own.
TEST(SceneSafeNodeTest, ACellIsSeenAsANode)
{
    struct cCell : cSceneSafeCell
    {
        using cSceneSafeCell::cSceneSafeCell;
        cSceneSafeColumnHeader* columnHeader() const override { return nullptr; }
        cSceneSafeRowHeader* rowHeader() const override { return nullptr; }
        bool rowVisible() const override { return exists(); }
        bool columnVisible() const override { return exists(); }
    } cell(QString(), true, nullptr);
    EXPECT_EQ(cell.metaObject(), &cSceneSafeNode::staticMetaObject);
    EXPECT_FALSE(cell.isAllNode());
    EXPECT_FALSE(cell.isHeader());
}

TEST(SceneSafeNodeTest, StoredFlagsConvertAndPartialReadsSetWithATrace)
{
    cRecordingEventLogger traces;
    EXPECT_EQ(BoolToOn(true), On);
    EXPECT_EQ(BoolToOn(false), Off);
    EXPECT_TRUE(OnToBool(On));
    EXPECT_FALSE(OnToBool(Off));
    EXPECT_EQ(traces.CountErrors("Bad conversion"), 0);
    EXPECT_TRUE(OnToBool(Partial));
    EXPECT_EQ(traces.CountErrors("Bad conversion from eSceneSafeOn::Partial to Bool"), 1);
}

TEST(SceneSafeNodeTest, DebugInfoNamesChildrenAndParents)
{
    cNode group(QStringLiteral("Inputs"), NodeList{new cNode(QStringLiteral("Input 1"), true, nullptr),
                                                    new cNode(QStringLiteral("Input 2"), true, nullptr)},
                cSceneSafeNode::Column, true, nullptr);
    EXPECT_EQ(group.debugInfo(), "Inputs:\n\tChildren:\n\t\tInput 1\n\t\tInput 2\n\tColumnParent: \n\tRowParent: ");
    EXPECT_EQ(group.children().first()->debugInfo(), "Input 1:\n\tColumnParent: Inputs\n\tRowParent: ");
}

} // namespace
