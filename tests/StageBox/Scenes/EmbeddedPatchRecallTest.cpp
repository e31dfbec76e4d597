#include "StageBox/Core/Scenes/EmbeddedPatchRecall.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QHostAddress>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> Record(UWORD number, UWORD delay, const std::string& unit, UBYTE version = 1)
{
    std::vector<UBYTE> bytes(5 + unit.size() + 1, 0);
    bytes[0] = version;
    bytes[1] = UBYTE(number >> 8);
    bytes[2] = UBYTE(number);
    bytes[3] = UBYTE(delay >> 8);
    bytes[4] = UBYTE(delay);
    std::memcpy(bytes.data() + 5, unit.data(), unit.size());
    return bytes;
}

class EmbeddedPatchRecallTest : public ::testing::Test
{
protected:
    EmbeddedPatchRecallTest()
    {
        mRecall = std::make_unique<cEmbeddedPatchRecall>();
        mRecall->SetOwnUnitName("FOH Rack");
        mRecall->SetUnitSource([] {
            QList<sUnit> units;
            units.append(sUnit{QHostAddress("10.0.0.9"), QString("Monitor Rack"), QString("Some Other Find")});
            return units;
        });
        mSceneManager = std::make_unique<cRecordingNetObject>("StageBox Scene Manager", 0x20);
        mListener = std::make_unique<cRecordingNetObject>("Embedded Recall Listener", 4);
        mSystem.DeliverAll();
        AddListener(mSystem, *mRecall, cEmbeddedPatchRecall::kBusyParameter, *mListener, 0x1000, false);
    }
    ~EmbeddedPatchRecallTest() override
    {
        mRecall.reset();
        mSystem.DeliverAll();
    }

    std::vector<int> Busy() const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mListener->ReceivedWithMethod(0x1000))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    std::vector<cKVNetMessage> Recalls(UWORD role) const { return mSceneManager->ReceivedWithMethod(UWORD(0x1006 + role)); }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cRecordingNetObject> mSceneManager;
    std::unique_ptr<cRecordingNetObject> mListener;
};

TEST_F(EmbeddedPatchRecallTest, StoreAnswersTheSettingsAsARecord)
{
    cRecordingNetObject requester("Embedded Requester", 4);
    mSystem.DeliverAll();
    std::vector<UBYTE> settings = {0, 41, 2, 0};
    for (char c : std::string("A very long unit name"))
        settings.push_back(UBYTE(c));
    settings.push_back(0);
    PostToObject(mSystem, *mRecall, cEmbeddedPatchRecall::kSetSettings, settings);
    const std::vector<cKVNetMessage> replies = RequestFromObject(mSystem, *mRecall, M_ALL_GET_CURRENT_STORE, {}, requester);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(PayloadOf(replies[0]), Record(41, 512, "A very long unit"));
}

TEST_F(EmbeddedPatchRecallTest, EachRecordStartsAWorkerThatRecallsAfterItsDelay)
{
    mRecall->SetRoleID(2);
    mSystem.Tick(2);
    ASSERT_TRUE(mRecall->IsRestingFromTicks()) << "no worker, no ticks";
    PostToObject(mSystem, *mRecall, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record(7, 512, "Local Unit"));
    PostToObject(mSystem, *mRecall, M_ALL_SET_CURRENT_STORE, Record(8, 0, "Local Unit"));
    PostToObject(mSystem, *mRecall, M_ALL_SET_CURRENT_STORE, Record(9, 0, "Local Unit"));
    ASSERT_EQ(mRecall->GetNumberOfWorkers(), 3u);
    EXPECT_STREQ(mRecall->GetWorker(0)->GetName(), "Embedded Scene Recall Worker 01");
    EXPECT_STREQ(mRecall->GetWorker(2)->GetName(), "Embedded Scene Recall Worker 03");
    EXPECT_EQ(mRecall->GetWorker(0)->GetRemainingDelayTicks(), 100);
    EXPECT_EQ(Busy(), std::vector<int>{1});

    mSystem.Tick(100);
    ASSERT_EQ(Recalls(2).size(), 2u) << "the undelayed ones went at once";
    mSystem.Tick(1);
    ASSERT_EQ(Recalls(2).size(), 3u);
    EXPECT_EQ(Recalls(2)[2].GetDataBufferUWORD(0), 7);
    mSystem.Tick(1);
    EXPECT_EQ(mRecall->GetNumberOfWorkers(), 0u);
    EXPECT_EQ(Busy(), (std::vector<int>{1, 0}));
    mSystem.Tick(1);
    EXPECT_TRUE(mRecall->IsRestingFromTicks());
}

TEST_F(EmbeddedPatchRecallTest, RecordsThatNameNoReachableUnitStartNothing)
{
    const std::vector<std::vector<UBYTE>> records = {
        Record(1, 0, "FOH Rack"),             // this rack itself
        Record(1, 0, "Nowhere"),              // not found on the network
        Record(1, 0, "Monitor Rack"),         // found, but of no known kind
        Record(1, 0, "Local Unit", 2),        // another version
        {1, 0, 1, 0},                         // cut short
        {1, 0, 1, 0, 0, 'L', 'o', 'c', 'a'},  // name without its end
    };
    for (const std::vector<UBYTE>& record : records)
        PostToObject(mSystem, *mRecall, M_ALL_SET_CURRENT_STORE, record);
    mSystem.Tick(3);
    EXPECT_EQ(mRecall->GetNumberOfWorkers(), 0u);
    EXPECT_TRUE(Busy().empty());
    EXPECT_TRUE(Recalls(0).empty());
}

} // namespace
