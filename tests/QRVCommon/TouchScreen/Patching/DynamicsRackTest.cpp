#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tManager = cAudioSendReceivePointManager;

// Feeds the given Tessa inputs from inputs of the mixer, leaving the others unassigned.
void FeedUnits(tManager& manager, const std::vector<UBYTE>& units)
{
    for (UBYTE unit : units)
        manager.PerformTaskSetTargetToHaveSource(DYNAMICS_UNIT_INPUT_TARGET, unit, SOURCE_INSERT_A_SEND, unit);
}

TEST(DynamicsRackTest, OwnsEveryUnitAndTracesNumbersOutOfRange)
{
    cKVNetTestSystem system(false);
    tManager manager;
    cDynamicsRack rack(&manager);
    ASSERT_NE(rack.GetDynamicsUnit(63), nullptr);
    EXPECT_EQ(rack.GetDynamicsUnit(63)->GetUnitNumber(), 63);
    EXPECT_EQ(manager.GetSendPoint(SOURCE_DYNAMICS_UNIT, 5)->GetParent(),
              static_cast<cAudioSendPointParent*>(rack.GetDynamicsUnit(5)));
    EXPECT_EQ(rack.GetDynamicsUnit(64), nullptr);
    EXPECT_TRUE(system.Log().HasError("Invalid dynamics unit: 64"));

    cDynamicsRack unlinked(nullptr);
    EXPECT_EQ(unlinked.GetDynamicsUnit(0), nullptr);
    EXPECT_EQ(unlinked.FindFirstFreeUnit(true), 0);
}

// Which unit an insert is offered: the first free one, for a stereo channel the first free even
// pair, and unit 0 when none is.
TEST(DynamicsRackTest, FindsTheFirstFreeUnitOrPair)
{
    struct sCase
    {
        const char* mName;
        std::vector<UBYTE> mFed;
        UBYTE mMono;
        UBYTE mStereo;
    };
    std::vector<UBYTE> all;
    for (UBYTE unit = 0; unit < 64; ++unit)
        all.push_back(unit);
    std::vector<UBYTE> allButOdd63 = all;
    allButOdd63.pop_back();
    const std::vector<sCase> cases = {
        {"nothing fed", {}, 0, 0},
        {"first units fed", {0, 1, 2}, 3, 4},
        {"a hole at an odd unit", {0, 2, 3}, 1, 4},
        {"all fed", all, 0, 0},
        {"only the last unit free", allButOdd63, 63, 0},
    };
    for (const sCase& c : cases)
    {
        cKVNetTestSystem system(false);
        tManager manager;
        cDynamicsRack rack(&manager);
        FeedUnits(manager, c.mFed);
        EXPECT_EQ(rack.FindFirstFreeUnit(true), c.mMono) << c.mName;
        EXPECT_EQ(rack.FindFirstFreeUnit(false), c.mStereo) << c.mName;
    }
}

TEST(DynamicsRackTest, TessaLogoIsReadOnceAndShared)
{
    const QImage logo = cDynamicsImages::GetTessaLogo();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(120, 40));
    EXPECT_EQ(cDynamicsImages::GetTessaLogo().cacheKey(), logo.cacheKey());
}

} // namespace
