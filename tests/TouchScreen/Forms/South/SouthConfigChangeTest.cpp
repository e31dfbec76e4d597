#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using eTask = cSouthConfigChange::eTask;

// A change whose record names it: a meter record of that bank, so that which record survives a
// merge shows.
cSouthConfigChange Make(eTask task, int index, int secondIndex = -1, UBYTE tag = 0)
{
    return cSouthConfigChange(task, cSouthMeterConfigData(eSouthMeterBank(tag)), index, secondIndex);
}

struct sChange
{
    eTask mTask;
    int mIndex;
    int mSecondIndex;
    UBYTE mTag;
};

QList<cSouthConfigChange> MakeList(const std::vector<sChange>& changes)
{
    QList<cSouthConfigChange> list;
    for (const sChange& change : changes)
        list.append(Make(change.mTask, change.mIndex, change.mSecondIndex, change.mTag));
    return list;
}

UBYTE TagOf(const cSouthConfigChange& change)
{
    return UBYTE(static_cast<const cSouthMeterConfigData&>(change.GetConfig()).mBank);
}

struct sCompactCase
{
    const char* mName;
    std::vector<sChange> mInput;
    std::vector<sChange> mExpected;
};

constexpr eTask ADD = cSouthConfigChange::TASK_ADD;
constexpr eTask REMOVE = cSouthConfigChange::TASK_REMOVE;
constexpr eTask MOVE = cSouthConfigChange::TASK_MOVE;
constexpr eTask CHANGE = cSouthConfigChange::TASK_CHANGE;

const sCompactCase kCompactCases[] = {
    {"empty", {}, {}},
    {"one change", {{ADD, 1, -1, 1}}, {{ADD, 1, -1, 1}}},
    {"added then removed", {{ADD, 2, -1, 1}, {REMOVE, 2, -1, 2}}, {}},
    {"added then moved keeps the add's record", {{ADD, 1, -1, 1}, {MOVE, 1, 3, 2}}, {{ADD, 3, -1, 1}}},
    {"added then changed keeps the change's record", {{ADD, 1, -1, 1}, {CHANGE, 1, -1, 2}}, {{ADD, 1, -1, 2}}},
    {"moved on", {{MOVE, 0, 2, 1}, {MOVE, 2, 4, 2}}, {{MOVE, 0, 4, 1}}},
    {"moved then removed", {{MOVE, 3, 1, 1}, {REMOVE, 1, -1, 2}}, {{REMOVE, 3, -1, 2}}},
    {"changed then removed", {{CHANGE, 2, -1, 1}, {REMOVE, 2, -1, 2}}, {{REMOVE, 2, -1, 2}}},
    {"four changes of one row keep the last",
     {{CHANGE, 0, -1, 1}, {CHANGE, 0, -1, 2}, {CHANGE, 0, -1, 3}, {CHANGE, 0, -1, 4}},
     {{CHANGE, 0, -1, 4}}},
    {"two pairs vanish in two passes",
     {{ADD, 0, -1, 1}, {REMOVE, 0, -1, 1}, {ADD, 1, -1, 2}, {REMOVE, 1, -1, 2}},
     {}},
    // Only the pairs at even positions are looked at: Add 1 and Remove 1 sit at 1 and 2.
    {"a mergeable pair at odd positions stays",
     {{ADD, 0, -1, 1}, {ADD, 1, -1, 2}, {REMOVE, 1, -1, 3}},
     {{ADD, 0, -1, 1}, {ADD, 1, -1, 2}, {REMOVE, 1, -1, 3}}},
    {"a remove never merges with what follows", {{REMOVE, 0, -1, 1}, {ADD, 0, -1, 2}},
     {{REMOVE, 0, -1, 1}, {ADD, 0, -1, 2}}},
    {"other rows are left alone", {{ADD, 0, -1, 1}, {REMOVE, 1, -1, 2}}, {{ADD, 0, -1, 1}, {REMOVE, 1, -1, 2}}},
};

class SouthConfigChangeCompactTest : public ::testing::TestWithParam<sCompactCase>
{
};

TEST_P(SouthConfigChangeCompactTest, CompactsToTheEquivalentList)
{
    const sCompactCase& c = GetParam();
    const QList<cSouthConfigChange> result = cSouthConfigChange::Compact(MakeList(c.mInput));
    ASSERT_EQ(result.size(), int(c.mExpected.size())) << cSouthConfigChange::DescribeResult(result).toStdString();
    for (int i = 0; i < result.size(); ++i) {
        const sChange& expected = c.mExpected[size_t(i)];
        EXPECT_EQ(result[i].GetTask(), expected.mTask) << i;
        EXPECT_EQ(result[i].GetIndex(), expected.mIndex) << i;
        EXPECT_EQ(result[i].GetSecondIndex(), expected.mSecondIndex) << i;
        EXPECT_EQ(TagOf(result[i]), expected.mTag) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SouthConfigChangeCompactTest, ::testing::ValuesIn(kCompactCases),
                         [](const ::testing::TestParamInfo<sCompactCase>& info) {
                             std::string name;
                             for (const char* c = info.param.mName; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(SouthConfigChangeTest, DescribesChangesAndLists)
{
    EXPECT_EQ(Make(ADD, 0).Describe(), QStringLiteral("Add @ 0"));
    EXPECT_EQ(Make(REMOVE, 2).Describe(), QStringLiteral("Remove 2"));
    EXPECT_EQ(Make(MOVE, 1, 3).Describe(), QStringLiteral("Move from 1 to 3"));
    EXPECT_EQ(Make(CHANGE, 4).Describe(), QStringLiteral("Change 4"));
    EXPECT_EQ(Make(eTask(9), 0).Describe(), QStringLiteral("Unknown task"));
    EXPECT_EQ(cSouthConfigChange::DescribeResult(MakeList({{ADD, 0, -1, 0}, {MOVE, 1, 3, 0}})),
              QStringLiteral("Add @ 0, Move from 1 to 3"));
    EXPECT_EQ(cSouthConfigChange::DescribeResult({}), QString());
    EXPECT_EQ(cSouthConfigChange::DebugPrintChangeList(QString(), MakeList({{ADD, 0, -1, 0}, {MOVE, 1, 3, 0}})),
              QStringList({QStringLiteral("Add 0"), QStringLiteral("Move 1 to 3")}));
}

// A change holds a record of its own: the copy it was made from, or copied from, may go first.
TEST(SouthConfigChangeTest, CopiesOwnTheirRecords)
{
    auto record = std::make_unique<cSouthMeterConfigData>(SOUTH_METER_BANK_FX);
    cSouthConfigChange change(CHANGE, *record, 1);
    record->mBank = SOUTH_METER_BANK_AMM;
    record.reset();
    auto copy = std::make_unique<cSouthConfigChange>(change);
    cSouthConfigChange assigned = Make(ADD, 0, -1, 6);
    assigned = *copy;
    copy.reset();
    const cSouthConfigChange& self = assigned;
    assigned = self;
    EXPECT_EQ(TagOf(change), SOUTH_METER_BANK_FX);
    EXPECT_EQ(TagOf(assigned), SOUTH_METER_BANK_FX);
    EXPECT_EQ(assigned.GetTask(), CHANGE);
    EXPECT_EQ(assigned.GetIndex(), 1);
}

} // namespace
