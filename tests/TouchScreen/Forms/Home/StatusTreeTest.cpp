#include "TouchScreen/Forms/Home/StatusMessage.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const eScreenState kState = eScreenState(6);

QStringList MessageTexts(const cSystemNode& node)
{
    QStringList texts;
    for (cStatus* message : node.messages()->toList())
        texts << message->name();
    return texts;
}

cStatus* Redundant(cSystemNode* node)
{
    return new cStatus(QStringLiteral("Velox"), QStringLiteral("A"), QStringLiteral("B"), kState, node,
                       QStringLiteral("down"), QStringLiteral("active"), true);
}

} // namespace

TEST(StatusTreeTest, ANodesDisplayStatusIsItsWorstLineUnlessItIsGoneOrNeverWas)
{
    cSystemNode node(QStringLiteral("Korvo"), QString(), nullptr);
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_OK);

    auto* warning = new cStatus(QStringLiteral("Jumper3 Set"), cStatus::DEVICE_WARNING, kState, &node);
    auto* unknown = new cStatus(QStringLiteral("Nothing"), cStatus::DEVICE_UNKNOWN_REDUNDANT, kState, &node);
    node.AddStatus(unknown);
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_OK) << "an unknown line never lowers a node below OK";
    node.AddStatus(warning);
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_WARNING);

    auto* child = new cSystemNode(QStringLiteral("Linx Ports"), QString(), &node);
    child->AddStatus(new cStatus(QStringLiteral("Updating"), cStatus::DEVICE_UPDATING, kState, child));
    QSignalSpy changes(&node, &cSystemNode::combinedStatusChanged);
    node.AddChild(child);
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_UPDATING) << "a plain maximum: updating outranks an error";

    struct sCase
    {
        cSystemNode::eExistance mExistance;
        cStatus::eDeviceStatus mDisplay;
    };
    for (sCase c : {sCase{cSystemNode::Existed, cStatus::DEVICE_ERROR}, sCase{cSystemNode::DoesntExist, cStatus::DEVICE_OK},
                    sCase{cSystemNode::Exists, cStatus::DEVICE_UPDATING}}) {
        node.setExistance(c.mExistance);
        EXPECT_EQ(node.displayStatus(), c.mDisplay) << c.mExistance;
    }

    // A line added twice or removed when absent changes nothing.
    changes.clear();
    node.AddStatus(warning);
    node.RemoveStatus(new cStatus(QStringLiteral("Other"), cStatus::DEVICE_ERROR, kState, &node));
    node.AddMessage(nullptr);
    EXPECT_EQ(node.statuses()->size(), 2);
    EXPECT_EQ(changes.count(), 0);
}

TEST(StatusTreeTest, ARedundantSideNeverSeenGoodStaysUnknownWhenReportedBad)
{
    cSystemNode node(QStringLiteral("Korvo"), QString(), nullptr);
    cStatus* link = Redundant(&node);
    node.AddStatus(link);

    link->setStatusAFromBool(false);
    link->setStatusBFromBool(false);
    EXPECT_EQ(link->statusA(), cStatus::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_EQ(link->statusB(), cStatus::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_TRUE(node.messages()->isEmpty());
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_OK);

    // First good report: no message; then each change leaves the message of its direction.
    link->setStatusAFromBool(true);
    EXPECT_TRUE(node.messages()->isEmpty());
    link->setStatusAFromBool(false);
    EXPECT_EQ(MessageTexts(node), QStringList{QStringLiteral("Velox A down")});
    link->setStatusAFromBool(true);
    EXPECT_EQ(MessageTexts(node), QStringList{QStringLiteral("Velox A active")});
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_INFORMATION);
}

TEST(StatusTreeTest, ALineYetToSyncIgnoresBadReportsUntilItsFirstGoodOne)
{
    cSystemNode node(QStringLiteral("Korvo"), QString(), nullptr);
    auto* sync = new cStatus(QStringLiteral("Audio Sync Lock"), cStatus::DEVICE_YET_TO_SYNC, eScreenState(12), &node,
                             QStringLiteral("lost"), QStringLiteral("recovered"), false);
    node.AddStatus(sync);
    QSignalSpy sideA(sync, &cStatus::statusAChanged);

    sync->setStatusAFromBool(false);
    EXPECT_EQ(sync->statusA(), cStatus::DEVICE_YET_TO_SYNC);
    EXPECT_EQ(sideA.count(), 0);

    sync->setStatusAFromBool(true);
    EXPECT_EQ(sync->statusA(), cStatus::DEVICE_OK);
    EXPECT_TRUE(node.messages()->isEmpty());

    sync->setStatusAFromBool(false);
    EXPECT_EQ(MessageTexts(node), QStringList{QStringLiteral("Audio Sync Lock lost")});
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_ERROR);
    sync->setStatusAFromBool(true);
    EXPECT_EQ(MessageTexts(node), QStringList{QStringLiteral("Audio Sync Lock recovered")});

    // Not dismissable: acknowledging only removes the message.
    node.acknowledgeMessage(node.messages()->at(0));
    EXPECT_EQ(sync->statusA(), cStatus::DEVICE_OK);
    EXPECT_TRUE(node.messages()->isEmpty());

    // A line made without texts follows its reports and leaves no messages.
    auto* plain = new cStatus(QStringLiteral("Clock"), kState, &node);
    EXPECT_EQ(plain->statusA(), cStatus::DEVICE_UNKNOWN_REDUNDANT);
    plain->setStatusAFromBool(true);
    plain->setStatusAFromBool(false);
    EXPECT_EQ(plain->statusA(), cStatus::DEVICE_ERROR);
    EXPECT_EQ(plain->parent(), &node);
    EXPECT_TRUE(node.messages()->isEmpty());
}

TEST(StatusTreeTest, AcknowledgingTheDownMessageOfASideStillDownReturnsItToUnknown)
{
    cSystemNode node(QStringLiteral("Korvo"), QString(), nullptr);
    cStatus* link = Redundant(&node);
    node.AddStatus(link);
    link->setStatusAFromBool(true);
    link->setStatusBFromBool(true);
    link->setStatusBFromBool(false);
    ASSERT_EQ(MessageTexts(node), QStringList{QStringLiteral("Velox B down")});
    ASSERT_EQ(node.displayStatus(), cStatus::DEVICE_ERROR);

    node.acknowledgeMessage(node.messages()->at(0));
    EXPECT_EQ(link->statusB(), cStatus::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_EQ(link->statusA(), cStatus::DEVICE_OK);
    EXPECT_TRUE(node.messages()->isEmpty());
    EXPECT_EQ(node.displayStatus(), cStatus::DEVICE_OK);

    // A message without an owner (an event log notification) is only removed.
    auto* notification = new cStatusMessage(QStringLiteral("Clock lost"), cStatus::DEVICE_INFORMATION, eScreenState(3),
                                            nullptr, false, true);
    notification->setParent(&node);
    node.AddMessage(notification);
    node.acknowledgeMessage(notification);
    EXPECT_TRUE(node.messages()->isEmpty());
}

TEST(StatusTreeTest, FocusPassesOverAnUpdatingNodeAndStopsWhereNothingIsToReport)
{
    cSystemNode root(QStringLiteral("root"), QString(), nullptr);
    auto* ok = new cSystemNode(QStringLiteral("ok"), QString(), &root);
    auto* updating = new cSystemNode(QStringLiteral("updating"), QString(), &root);
    auto* warning = new cSystemNode(QStringLiteral("warning"), QString(), &root);
    updating->AddStatus(new cStatus(QStringLiteral("Updating...  "), cStatus::DEVICE_UPDATING, kState, updating));
    warning->AddStatus(new cStatus(QStringLiteral("Jumper3 Set"), cStatus::DEVICE_WARNING, kState, warning));
    for (cSystemNode* child : {ok, updating, warning})
        root.AddChild(child);
    EXPECT_EQ(ok->tabPosition(), cSystemNode::FirstTab);
    EXPECT_EQ(updating->tabPosition(), cSystemNode::MiddleTab);
    EXPECT_EQ(warning->tabPosition(), cSystemNode::LastTab);

    QSignalSpy okFocus(ok, &cSystemNode::requestFocus);
    QSignalSpy updatingFocus(updating, &cSystemNode::requestFocus);
    QSignalSpy warningFocus(warning, &cSystemNode::requestFocus);
    cSystemNode::FocusWorstChild(*root.children());
    EXPECT_EQ(warningFocus.count(), 1);
    EXPECT_EQ(updatingFocus.count(), 0);
    EXPECT_EQ(okFocus.count(), 0);

    // Nothing at information or worse: nothing is focused.
    cSystemNode quiet(QStringLiteral("quiet"), QString(), nullptr);
    auto* lone = new cSystemNode(QStringLiteral("lone"), QString(), &quiet);
    quiet.AddChild(lone);
    EXPECT_EQ(lone->tabPosition(), cSystemNode::LastTab);
    QSignalSpy loneFocus(lone, &cSystemNode::requestFocus);
    cSystemNode::FocusWorstChild(*quiet.children());
    EXPECT_EQ(loneFocus.count(), 0);
}
