#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"
#include "tests/support/RecordingEventLogger.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tBlockNodes = cNodeManager<eInputSafeColumnType, eInputSafeRowType>;

class SafesBuildingBlocksTest : public ::testing::Test
{
protected:
    // The blocks of the legs; each leaf is the column of its channel number.
    NodeList Blocks(const std::vector<sSafesLeg>& legs)
    {
        return GroupLegsInBlocks(
            QVector<sSafesLeg>(legs.begin(), legs.end()), QStringLiteral("Input"), [](const sSafesLeg& leg) { return leg; },
            [this](const sSafesLeg& leg) {
                return static_cast<cSceneSafeNode*>(
                    mNodes.MakeColumnHeader(QStringLiteral("Ch %1").arg(leg.mNumber + 1), eInputSafeColumnType(0),
                                            UBYTE(leg.mNumber)));
            },
            [this](const QString& name, const NodeList& block) {
                return static_cast<cSceneSafeNode*>(mNodes.MakeColumnGroup(name, block));
            });
    }

    // "name:leaves" per header of the result; a bare leaf reads "name:-".
    static QStringList Describe(const NodeList& headers)
    {
        QStringList out;
        for (const cSceneSafeNode* node : headers) {
            const auto* header = static_cast<const cSceneSafeHeader*>(node);
            out.append(header->displayName() + ':' +
                       (header->hasChildren() ? QString::number(header->childCount()) : QStringLiteral("-")));
        }
        return out;
    }

    // Any grid's model will do as the headers' parent.
    cFXUnitSafesModel mModel{nullptr, nullptr};
    tBlockNodes mNodes{&mModel};
};

std::vector<sSafesLeg> Mono(int count)
{
    std::vector<sSafesLeg> legs;
    for (int i = 0; i < count; ++i)
        legs.push_back({i, true});
    return legs;
}

std::vector<sSafesLeg> Stereo(int legCount)
{
    std::vector<sSafesLeg> legs;
    for (int i = 0; i < legCount; ++i)
        legs.push_back({i, i % 2 == 0});
    return legs;
}

TEST_F(SafesBuildingBlocksTest, ChannelsGatherInBlocksOfTwelveChannelNumbers)
{
    QStringList all128;
    for (int first = 1; first <= 109; first += 12)
        all128.append(QStringLiteral("Input %1-%2:12").arg(first).arg(first + 11));
    all128.append(QStringLiteral("Input 121-128:8"));

    const struct
    {
        const char* mWhat;
        std::vector<sSafesLeg> mLegs;
        QStringList mExpected;
    } cases[] = {
        {"128 mono", Mono(128), all128},
        {"13 mono: a block of one is still a group", Mono(13), {"Input 1-12:12", "Input 13-13:1"}},
        {"24 mono: no empty block after a full one", Mono(24), {"Input 1-12:12", "Input 13-24:12"}},
        {"8 stereo legs", Stereo(8), {"Input 1-8:4"}},
        {"30 stereo legs count legs", Stereo(30), {"Input 1-12:6", "Input 13-24:6", "Input 25-30:3"}},
        {"a lone left leg first is a bare leaf", {{4, true}, {5, false}}, {"Ch 5:-"}},
        {"a lone left leg not first is nothing", {{4, false}, {5, true}}, {}},
        {"right legs only", {{1, false}, {3, false}}, {}},
        {"no legs", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(Blocks(c.mLegs)), c.mExpected) << c.mWhat;
}

TEST_F(SafesBuildingBlocksTest, SameChildrenGiveTheSameGroupWhateverItsName)
{
    const NodeList first = Blocks(Mono(13));
    const NodeList again = Blocks(Mono(13));
    EXPECT_EQ(first, again);

    const NodeList leaves{mNodes.MakeColumnHeader(QStringLiteral("A"), eInputSafeColumnType(3), 0),
                          mNodes.MakeColumnHeader(QStringLiteral("B"), eInputSafeColumnType(3), 1)};
    tBlockNodes::tColumnHeader* named = mNodes.MakeColumnGroup(QStringLiteral("Old"), leaves);
    tBlockNodes::tColumnHeader* renamed = mNodes.MakeColumnGroup(QStringLiteral("New"), QStringLiteral("n"), leaves);
    EXPECT_EQ(named, renamed);
    EXPECT_EQ(renamed->displayName(), "New");
    EXPECT_EQ(renamed->name(), "Old") << "the node name it was made with stays";
    EXPECT_EQ(renamed->hashKey(), "_3,0;3,1;");

    tBlockNodes::tColumnHeader* empty = mNodes.MakeColumnGroup(QStringLiteral("None"), {});
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->hasChildren());
    EXPECT_EQ(empty->hashKey(), "_");
}

TEST_F(SafesBuildingBlocksTest, GroupOfMoreThan128ChildrenIsRefusedAndLeftOut)
{
    cRecordingEventLogger traces;
    NodeList children;
    for (int i = 0; i < 129; ++i)
        children.append(mNodes.MakeColumnHeader(QStringLiteral("Ch"), eInputSafeColumnType(i / 128), UBYTE(i % 128)));
    EXPECT_EQ(mNodes.MakeColumnGroup(QStringLiteral("All"), children), nullptr);
    EXPECT_EQ(traces.CountErrors("Too many children"), 1);
    for (const cSceneSafeNode* child : children)
        EXPECT_TRUE(child->orphan()) << "released by the next sweep";
    children.removeLast();
    EXPECT_NE(mNodes.MakeColumnGroup(QStringLiteral("All"), children), nullptr);
}

} // namespace
