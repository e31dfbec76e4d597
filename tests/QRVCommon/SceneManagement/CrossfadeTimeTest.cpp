#include "tests/QRVCommon/SceneManagement/SceneDataTestFixture.h"

#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <vector>

// The current scene's cross-fade time, edited on the rack object's parameter 0x1002, reaches the
// manager only once the edits have stopped.

namespace {

class CrossfadeTimeTest : public SceneDataTest
{
protected:
    void SetUp() override
    {
        mParent.mCurrentScene = 5;
        MakeRack();
    }

    void Edit(UWORD time)
    {
        SendParameterBytes(mSystem, *mRack, cSceneManagerIntermediateData::kCrossFadeTimeParameter,
                           {UBYTE(time >> 8), UBYTE(time)});
    }

    // Ticks one at a time until the manager has been sent a time, at most limit ticks.
    int TicksUntilSent(int limit)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            mSystem.Tick();
            ++mTicks;
            if (!mRackManager.ReceivedWithMethod(cSceneManager::kSceneSetCrossfadeTime).empty())
                return tick;
        }
        return -1;
    }

    void TickAndCount(int count)
    {
        mSystem.Tick(count);
        mTicks += count;
    }

    // Ticks delivered so far: the object scans on a tick when this is a multiple of ten.
    int mTicks = 0;
};

TEST_F(CrossfadeTimeTest, EditsWithin100msSendOnlyTheLastOnceItIs220msOld)
{
    TickAndCount(3);
    Edit(5);
    TickAndCount(2);
    Edit(6);
    TickAndCount(2);
    Edit(7);
    const int lastEdit = mTicks;

    const int waited = TicksUntilSent(40);
    ASSERT_GT(waited, 0);
    const int sentAtScan = mTicks - 1;
    // The first scan (every tenth tick) at which the last edit had stood for 11 ticks.
    EXPECT_EQ(sentAtScan % 10, 0);
    EXPECT_GE(sentAtScan - lastEdit, 11);
    EXPECT_LT(sentAtScan - lastEdit, 21);

    TickAndCount(30);
    const std::vector<cKVNetMessage> sent = mRackManager.ReceivedWithMethod(cSceneManager::kSceneSetCrossfadeTime);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{0, 5, 0, 7}));
    EXPECT_EQ(mRack->GetPendingCrossfadeCount(), 0u);
}

TEST_F(CrossfadeTimeTest, AnEditWaitsForTheOutstandingRequestAndTheNextScan)
{
    Edit(300);
    mRack->PostGetScene(1);
    mSystem.DeliverAll();
    TickAndCount(40);
    EXPECT_TRUE(mRackManager.ReceivedWithMethod(cSceneManager::kSceneSetCrossfadeTime).empty());

    ReplyAndDeliver(mRackManager, M_REPLY_FAIL);
    const int waited = TicksUntilSent(10);
    ASSERT_GT(waited, 0);
    EXPECT_EQ((mTicks - 1) % 10, 0);
    EXPECT_EQ(PayloadOf(mRackManager.ReceivedWithMethod(cSceneManager::kSceneSetCrossfadeTime)[0]),
              (std::vector<UBYTE>{0, 5, 0x01, 0x2C}));
}

TEST_F(CrossfadeTimeTest, WithoutACurrentSceneAnEditIsDropped)
{
    mParent.mCurrentScene = 0xFFFF;
    Edit(9);
    TickAndCount(30);
    EXPECT_EQ(mRack->GetPendingCrossfadeCount(), 0u);
    EXPECT_TRUE(mRackManager.ReceivedWithMethod(cSceneManager::kSceneSetCrossfadeTime).empty());
}

TEST_F(CrossfadeTimeTest, TheFormShowsTheStoredTimeOfTheCurrentScene)
{
    cRecordingNetObject form("Scenes Form Crossfade");
    // A new link is told the current scene's time at once.
    AddListener(mSystem, *mRack, cSceneManagerIntermediateData::kCrossFadeTimeParameter, form, 0x1000, true);
    EXPECT_EQ(form.Value(0), 5);

    // A fresh header of the current scene is shown; one of another scene is not.
    form.ClearReceived();
    mRackManager.InformHeaderChanged(4);
    mSystem.DeliverAll();
    mRackManager.ReplyHeader(4);
    mSystem.DeliverAll();
    EXPECT_TRUE(form.Received().empty());
    mRackManager.InformHeaderChanged(5);
    mSystem.DeliverAll();
    mRackManager.ReplyHeader(5);
    mSystem.DeliverAll();
    ASSERT_EQ(form.Received().size(), 1u);

    // While the user's own edit waits, the stored value does not overwrite it.
    form.ClearReceived();
    Edit(70);
    mRackManager.InformHeaderChanged(5);
    mSystem.DeliverAll();
    mRackManager.ReplyHeader(5);
    mSystem.DeliverAll();
    EXPECT_TRUE(form.Received().empty());
}

} // namespace
