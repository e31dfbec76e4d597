#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"
#include "tests/StageBox/ChannelMapper/ChannelSelectorTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The channel selector manager: one selector per surface, slots answered to link requests and
// freed when a surface's connection ends.

namespace {

class ChannelSelectorManagerTest : public ::testing::Test
{
protected:
    ChannelSelectorManagerTest()
    {
        mManager = std::make_unique<cChannelSelectorManager>(mRack.Patch(), mRack.Hardware(), mRack.Configuration(),
                                                             mRack.Stereo());
        mRack.DeliverAll();
    }
    ~ChannelSelectorManagerTest() override { mManager.reset(); }

    // A surface on this unit asks for a slot as its synchronised link to the request point does
    // (again when it links anew); the slot it is answered.
    int AskForSlot(cRecordingNetObject& surface)
    {
        surface.ClearReceived();
        mManager->UpdateNewObject(LOCAL_CONNECTION_ID, surface.GetHandle(), PARAMETER_BASE,
                                  cChannelSelectorManager::kSlotRequestMethod);
        mRack.DeliverAll();
        const std::vector<cKVNetMessage> answers = surface.ReceivedWithMethod(PARAMETER_BASE);
        return answers.size() == 1 && answers[0].GetLength() == 1 ? answers[0].GetDataBufferUBYTE(0) : -1;
    }
    cRecordingNetObject& NewSurface()
    {
        mSurfaces.push_back(
            std::make_unique<cRecordingNetObject>(("Surface " + std::to_string(mSurfaces.size())).c_str(), 1));
        mRack.System().DeliverAll();
        return *mSurfaces.back();
    }

    cChannelSelectorTestRack mRack;
    std::unique_ptr<cChannelSelectorManager> mManager;
    std::vector<std::unique_ptr<cRecordingNetObject>> mSurfaces;
};

TEST_F(ChannelSelectorManagerTest, SlotZerosSelectorExistsFromTheStartAndIsFree)
{
    ASSERT_NE(mManager->GetSelector(0), nullptr);
    EXPECT_STREQ(mManager->GetSelector(0)->GetName(), "Control Surface Channel Selector 01");
    EXPECT_EQ(mManager->GetSelector(1), nullptr);
    EXPECT_FALSE(mManager->IsSlotHeld(0));
    EXPECT_STREQ(mManager->GetName(), "Channel Selector Manager");
}

TEST_F(ChannelSelectorManagerTest, EachSurfaceGetsItsOwnSlotUntilAllEightAreHeld)
{
    cRecordingNetObject& first = NewSurface();
    AddListener(mRack.System(), *mManager, cChannelSelectorManager::kSlotRequestMethod, first, PARAMETER_BASE, true);
    ASSERT_EQ(first.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(first.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{0});
    // Asking again keeps the slot it holds.
    EXPECT_EQ(AskForSlot(first), 0);
    for (int slot = 1; slot < 8; ++slot) {
        EXPECT_EQ(AskForSlot(NewSurface()), slot);
        ASSERT_NE(mManager->GetSelector(UBYTE(slot)), nullptr);
    }
    EXPECT_STREQ(mManager->GetSelector(7)->GetName(), "Control Surface Channel Selector 08");
    EXPECT_EQ(AskForSlot(NewSurface()), 8);
    EXPECT_EQ(AskForSlot(first), 0);
}

TEST_F(ChannelSelectorManagerTest, AnEndedConnectionFreesItsSlotAndTheSelectorKeepsItsState)
{
    mManager->UpdateNewObject(5, 0x10, PARAMETER_BASE, cChannelSelectorManager::kSlotRequestMethod);
    mManager->UpdateNewObject(7, 0x10, PARAMETER_BASE, cChannelSelectorManager::kSlotRequestMethod);
    mRack.DeliverAll();
    EXPECT_TRUE(mManager->IsSlotHeld(0));
    EXPECT_TRUE(mManager->IsSlotHeld(1));
    cChannelSelector* first = mManager->GetSelector(0);
    PostToObject(mRack.System(), *first, cChannelSelector::kSelectMethod, {CST_INPUT, 10, 9});

    mManager->ConnectionTerminated(5, true);
    EXPECT_FALSE(mManager->IsSlotHeld(0));
    EXPECT_TRUE(mManager->IsSlotHeld(1));

    cRecordingNetObject& third = NewSurface();
    EXPECT_EQ(AskForSlot(third), 0);
    EXPECT_EQ(mManager->GetSelector(0), first);
    EXPECT_EQ(first->GetSelectedIndex(), 9);
    EXPECT_EQ(first->GetSelectedKind(), cChannelSelector::KIND_INPUT);
}

TEST_F(ChannelSelectorManagerTest, RackEventsReachEverySelectorThatExists)
{
    cRecordingNetObject& first = NewSurface();
    cRecordingNetObject& second = NewSurface();
    AskForSlot(first);
    AskForSlot(second);
    mRack.Patch().SetInputSource(3, SOURCE_LOCAL_INPUT, 20);
    for (UBYTE slot = 0; slot < 2; ++slot)
        PostToObject(mRack.System(), *mManager->GetSelector(slot), cChannelSelector::kSelectMethod, {CST_INPUT, 4, 3});

    mManager->LinkInputMicPre(3, 0);
    EXPECT_TRUE(mManager->GetSelector(0)->IsPreampRefreshPending());
    EXPECT_TRUE(mManager->GetSelector(1)->IsPreampRefreshPending());
    mRack.DeliverAll();
    mRack.Peer("StageBox Analogue Input, Number %02d", 21)->SetParameter(1, 0x9100);
    mRack.DeliverAll();
    for (UBYTE slot = 0; slot < 2; ++slot)
        EXPECT_EQ(mManager->GetSelector(slot)->GetCache(0x1493 + 3), 0x9100u) << "slot " << int(slot);
}

} // namespace
