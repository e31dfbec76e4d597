#include "StageBox/Core/ChannelMapper/ChannelSelectorLinks.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"
#include "StageBox/Core/Processing/VirtualSoundCheckIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

// The preamp option switches and the virtual soundcheck link point of an input pair.

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

class PreAmpOptionTest : public ::testing::Test
{
protected:
    PreAmpOptionTest()
        : mOwner(std::make_unique<cPreAmpOptionManager>(mRack.Storage()))
        , mManager(*mOwner)
    {
        for (UBYTE input = 0; input < cPreAmpOptionManager::kNumberOfInputs; ++input)
            mRack.Listen(mManager, UWORD(PARAMETER_BASE + input));
    }
    // How many of the 128 switches were reported.
    size_t Reports()
    {
        size_t count = 0;
        for (UBYTE input = 0; input < cPreAmpOptionManager::kNumberOfInputs; ++input)
            count += mRack.Heard(UWORD(PARAMETER_BASE + input)).size();
        return count;
    }

    cProcessingTestRack mRack;
    std::unique_ptr<cPreAmpOptionManager> mOwner;
    cPreAmpOptionManager& mManager;
};

TEST_F(PreAmpOptionTest, OneSwitchIsStoredAndPassedOnEveryTime)
{
    mRack.Post(mManager, PARAMETER_BASE + 5, {1});
    mRack.Post(mManager, PARAMETER_BASE + 5, {1});
    EXPECT_TRUE(mManager.GetInputPreAmpTrimOnSurface(5));
    EXPECT_EQ(mRack.Heard(PARAMETER_BASE + 5), (tPayloads{{1}, {1}}));
    EXPECT_FALSE(mManager.GetInputPreAmpTrimOnSurface(200));
}

TEST_F(PreAmpOptionTest, AllOnReportsOnlyTheSwitchesItChangesAndZeroDoesNothing)
{
    mRack.Post(mManager, PARAMETER_BASE + 0, {1});
    mRack.Post(mManager, PARAMETER_BASE + 3, {1});
    mRack.ClearHeard();
    mRack.Post(mManager, cPreAmpOptionManager::kAllOnMethod, {0});
    mRack.Post(mManager, cPreAmpOptionManager::kAllOffMethod, {0});
    EXPECT_EQ(Reports(), 0u);
    mRack.Post(mManager, cPreAmpOptionManager::kAllOnMethod, {1});
    EXPECT_EQ(Reports(), 126u);
    EXPECT_TRUE(mRack.Heard(PARAMETER_BASE + 3).empty());
    EXPECT_TRUE(mManager.GetInputPreAmpTrimOnSurface(127));
    mRack.ClearHeard();
    mRack.Post(mManager, cPreAmpOptionManager::kAllOffMethod, {1});
    EXPECT_EQ(Reports(), 128u);
    EXPECT_EQ(mRack.Heard(PARAMETER_BASE + 64), (tPayloads{{0}}));
}

TEST_F(PreAmpOptionTest, AStereoPairStartsWithBothSwitchesOffAndReportsThem)
{
    mRack.Post(mManager, PARAMETER_BASE + 6, {1});
    mRack.ClearHeard();
    mManager.ResetStereoPair(6);
    mManager.ResetStereoPair(127);
    mRack.System().DeliverAll();
    EXPECT_FALSE(mManager.GetInputPreAmpTrimOnSurface(6));
    EXPECT_EQ(mRack.Heard(PARAMETER_BASE + 6), (tPayloads{{0}}));
    EXPECT_EQ(mRack.Heard(PARAMETER_BASE + 7), (tPayloads{{0}}));
    EXPECT_EQ(Reports(), 2u);
}

// Records what the selectors were asked, with the switch the manager held at that moment.
class cRecordingSelectorLinks : public cChannelSelectorLinks
{
public:
    using tCall = std::tuple<int, int, bool>; // input, remove, switch at the call

    explicit cRecordingSelectorLinks(const cPreAmpOptionManager& manager) : mManager(manager) {}
    void LinkInputMicPre(UBYTE input, UBYTE remove) override
    {
        mCalls.emplace_back(input, remove, mManager.GetInputPreAmpTrimOnSurface(input));
    }
    void LinkExternalInput(UBYTE, UBYTE) override { ++mExternalCalls; }

    const cPreAmpOptionManager& mManager;
    std::vector<tCall> mCalls;
    int mExternalCalls = 0;
};

TEST_F(PreAmpOptionTest, TheSelectorsDropAnInputsPreampLinksBeforeItsSwitchChangesAndMakeThemAfter)
{
    cRecordingSelectorLinks selectors(mManager);
    mManager.SetChannelSelectorManager(&selectors);
    mRack.Post(mManager, PARAMETER_BASE + 5, {1});
    EXPECT_EQ(selectors.mCalls, (std::vector<cRecordingSelectorLinks::tCall>{{5, 1, false}, {5, 0, true}}));

    // All on re-links only the inputs it switches, each around its own change.
    selectors.mCalls.clear();
    mRack.Post(mManager, cPreAmpOptionManager::kAllOnMethod, {1});
    ASSERT_EQ(selectors.mCalls.size(), 2u * 127);
    EXPECT_EQ(selectors.mCalls[8], (cRecordingSelectorLinks::tCall{4, 1, false}));
    EXPECT_EQ(selectors.mCalls[10], (cRecordingSelectorLinks::tCall{6, 1, false}));
    EXPECT_EQ(selectors.mCalls[11], (cRecordingSelectorLinks::tCall{6, 0, true}));
    EXPECT_EQ(selectors.mExternalCalls, 0);

    // A pair turning stereo is the audio core's business: the selectors follow its new
    // configuration, not the switches.
    selectors.mCalls.clear();
    mManager.ResetStereoPair(6);
    EXPECT_TRUE(selectors.mCalls.empty());

    // Without a manager the switches work as before.
    mManager.SetChannelSelectorManager(nullptr);
    mRack.Post(mManager, PARAMETER_BASE + 5, {0});
    EXPECT_FALSE(mManager.GetInputPreAmpTrimOnSurface(5));
    EXPECT_TRUE(selectors.mCalls.empty());
}

TEST_F(PreAmpOptionTest, TheSwitchesSurviveARestartAndStayOutOfScenes)
{
    mRack.Post(mManager, PARAMETER_BASE + 9, {1});
    mOwner.reset();
    mRack.System().DeliverAll();
    mRack.ReopenStorage();
    cPreAmpOptionManager restarted(mRack.Storage());
    EXPECT_TRUE(restarted.GetInputPreAmpTrimOnSurface(9));
    EXPECT_FALSE(restarted.GetInputPreAmpTrimOnSurface(8));

    const std::pair<UWORD, std::vector<UBYTE>> answer = mRack.Request(restarted, M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(answer.first, 0);
    EXPECT_TRUE(mRack.HasError("Unknown Method"));
}

class VirtualSoundCheckTest : public ::testing::Test
{
protected:
    VirtualSoundCheckTest()
        : mMapper("Channel Mapper", 331)
        , mPair("Virtual Sound Check Input Channel 05 - Intermediate", 4, true)
    {
        mRack.System().DeliverAll();
        mMapper.ClearReceived();
    }
    // What the mapper was sent for input n's flag.
    tPayloads MapperHeard(UBYTE input)
    {
        tPayloads payloads;
        for (const cKVNetMessage& message :
             mMapper.ReceivedWithMethod(UWORD(cVirtualSoundCheckIntermediate::kMapperFirstInputActiveMethod + input)))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    cProcessingTestRack mRack;
    cRecordingNetObject mMapper;
    cVirtualSoundCheckIntermediate mPair;
};

TEST_F(VirtualSoundCheckTest, ThePairMovesTogetherAndTheRightChannelAloneIsTurnedBack)
{
    const UWORD left = cVirtualSoundCheckIntermediate::kStateMethod;
    const UWORD right = cVirtualSoundCheckIntermediate::kRightStateMethod;
    PostToObject(mRack.System(), mPair, right, {1}, mMapper.GetHandle());
    EXPECT_TRUE(MapperHeard(4).empty());
    EXPECT_EQ(MapperHeard(5), (tPayloads{{0}}));
    mMapper.ClearReceived();

    PostToObject(mRack.System(), mPair, left, {1}, mMapper.GetHandle());
    EXPECT_TRUE(mPair.GetState());
    EXPECT_EQ(MapperHeard(4), (tPayloads{{1}}));
    EXPECT_EQ(MapperHeard(5), (tPayloads{{1}}));
    mMapper.ClearReceived();

    // The state already held changes nothing and sends nothing.
    PostToObject(mRack.System(), mPair, left, {1}, mMapper.GetHandle());
    PostToObject(mRack.System(), mPair, right, {1}, mMapper.GetHandle());
    EXPECT_TRUE(mMapper.Received().empty());
}

} // namespace
