#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/MultiChannelDCADriverHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The holder's switches against a whole rack of this process: one rack for the suite, a holder
// per test.
class MultiChannelDCADriverHolderTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sRack = new cRKBoxTestRack();
        sRack->Build();
        cDiscovery::Instance()->Connect("", nullptr, true);
        sRack->DeliverAll();
        const cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        sChannels = new cChannelManager(nullptr, rack.GetMixerConfiguration(), rack.GetInputConfiguration());
        cUIManagerHolder::Instance()->SetChannelManager(sChannels);
        Deliver();
    }
    static void TearDownTestSuite()
    {
        cUIManagerHolder::DeleteInstance();
        delete sChannels;
        cDiscovery::DeleteInstance();
        delete sRack;
    }
    void SetUp() override { mHolder = std::make_unique<cMultiChannelDCADriverHolder>(); }
    void TearDown() override
    {
        // The links still being made go first, as the program's tear-down finds them made.
        Deliver();
        mHolder.reset();
        Deliver();
    }
    static void Deliver()
    {
        for (int round = 0; round < 3; ++round) {
            sRack->DeliverAll();
            QCoreApplication::processEvents();
        }
    }
    // A rebuild that waits for the system builder finishes on its timer.
    void DeliverUntilRebuilt()
    {
        QElapsedTimer clock;
        clock.start();
        Deliver();
        while (mHolder->IsReconstructPending() && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            sRack->DeliverAll();
        }
    }
    static bool DriverExists(int dca, int index)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "MultiChannel DCA Member %d %d", dca, index);
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }
    cRecordingEventLogger& Log() { return sRack->System().Log(); }
    // The holder makes every DCA's drivers a while after it starts; a test that must not see them
    // come in its middle waits for them first (a slow host takes longer than that delay to get there).
    static void WaitForEveryDCAsDrivers(const QElapsedTimer& clock)
    {
        while (!DriverExists(cMultiChannelDCADriverHolder::kNumberOfDCAs - 1, 0) && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            sRack->DeliverAll();
        }
    }

    static cRKBoxTestRack* sRack;
    static cChannelManager* sChannels;
    std::unique_ptr<cMultiChannelDCADriverHolder> mHolder;
};

cRKBoxTestRack* MultiChannelDCADriverHolderTest::sRack = nullptr;
cChannelManager* MultiChannelDCADriverHolderTest::sChannels = nullptr;

TEST_F(MultiChannelDCADriverHolderTest, DriversAreMadePerDCAOnFirstUse)
{
    // Every channel a DCA can control, inputs first.
    const QList<cChannel*>& relevant = mHolder->GetRelevantChannels();
    ASSERT_GT(relevant.size(), 8);
    EXPECT_EQ(relevant.first(), sChannels->GetChannel({CST_INPUT, 0}));
    for (const cChannel* channel : relevant)
        EXPECT_NE(channel->GetChannelStripKey().mChannelStripType, CST_DCA);
    const int last = relevant.size() - 1;
    EXPECT_FALSE(DriverExists(3, 0));

    QList<int> indexes{99};
    EXPECT_TRUE(mHolder->GetOnChannelList(3, indexes).isEmpty());
    EXPECT_TRUE(indexes.isEmpty());
    EXPECT_TRUE(DriverExists(3, 0));
    EXPECT_TRUE(DriverExists(3, last));
    EXPECT_FALSE(DriverExists(3, last + 1));
    EXPECT_FALSE(DriverExists(2, 0));
    mHolder->GetOnChannelList(3, indexes);
    EXPECT_EQ(Log().CountErrors("Net object name is not unique"), 0) << "a second call makes nothing";

    indexes = {1};
    EXPECT_TRUE(mHolder->GetOnChannelList(24, indexes).isEmpty());
    EXPECT_TRUE(indexes.isEmpty());
    EXPECT_EQ(Log().CountErrors("DCANumber out of range"), 1);
}

TEST_F(MultiChannelDCADriverHolderTest, MembershipFollowsTheRack)
{
    QList<int> indexes;
    mHolder->GetOnChannelList(2, indexes);
    Deliver();
    cChannel* input7 = mHolder->GetRelevantChannels()[7];
    ASSERT_EQ(input7, sChannels->GetChannel({CST_INPUT, 7}));
    ASSERT_STREQ(input7->GetMixerName(), "Input Mixer");
    QSignalSpy changed(mHolder.get(),
                       qOverload<int, cChannel*, int, bool>(&cMultiChannelDCADriverHolder::DriverValueChanged));

    // Input 7 in DCA 2: the input mixer's DCA assignment 0xDA00 + DCA + 32 x input.
    const cNetObject* mixer = gRegistryRouter->FindObjectByName("Input Mixer");
    ASSERT_NE(mixer, nullptr);
    SendParameterBytes(sRack->System(), *mixer, UWORD(0xDA00 + 2 + 32 * 7), {1});
    Deliver();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_EQ(changed[0][1].value<cChannel*>(), input7);
    EXPECT_EQ(changed[0][2].toInt(), 7);
    EXPECT_TRUE(changed[0][3].toBool());
    EXPECT_EQ(mHolder->GetOnChannelList(2, indexes), QList<cChannel*>{input7});
    EXPECT_EQ(indexes, QList<int>{7});

    // Leaving the DCA on the rack takes the channel off the list.
    SendParameterBytes(sRack->System(), *mixer, UWORD(0xDA00 + 2 + 32 * 7), {0});
    Deliver();
    EXPECT_TRUE(mHolder->GetOnChannelList(2, indexes).isEmpty());
}

TEST_F(MultiChannelDCADriverHolderTest, ReconfigurationDropsTheDriversUnlessAShowIsRecalled)
{
    QElapsedTimer clock;
    clock.start();
    WaitForEveryDCAsDrivers(clock);
    QList<int> indexes;
    mHolder->GetOnChannelList(5, indexes);
    QSignalSpy resync(mHolder.get(), &cMultiChannelDCADriverHolder::ResyncRequired);

    Q_EMIT cUIManagerHolder::Instance()->MixerConfigurationChanged(true);
    Deliver();
    EXPECT_TRUE(resync.isEmpty());
    EXPECT_TRUE(DriverExists(5, 0));

    Q_EMIT cUIManagerHolder::Instance()->InputConfigurationChanged();
    DeliverUntilRebuilt();
    EXPECT_EQ(resync.size(), 1);
    EXPECT_FALSE(DriverExists(5, 0));
    mHolder->GetOnChannelList(5, indexes);
    EXPECT_TRUE(DriverExists(5, 0)) << "made again on the next use";

    Q_EMIT cUIManagerHolder::Instance()->MixerConfigurationChanged(false);
    DeliverUntilRebuilt();
    EXPECT_EQ(resync.size(), 2);
    EXPECT_FALSE(DriverExists(5, 0));
}

// The drivers wait for the links being made before they go, without holding the screen, and a
// builder that never settles is given up on after a bound; with no drivers there is nothing to
// wait for (a busy builder at start, or after a show recall, raised an internal error before).
TEST_F(MultiChannelDCADriverHolderTest, ARebuildWaitsForTheSystemBuilderOnlyForDriversAndNeverHoldsTheScreen)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    sParameterLinkingCommand command;
    command.SetSourcePath("No Such Rack Object");
    command.SetDestinationPath("MultiChannel DCA Member 6 0");
    command.mSourceParam = 0x1000;
    command.mDestParam = 0x1000;
    QSignalSpy resync(mHolder.get(), &cMultiChannelDCADriverHolder::ResyncRequired);

    // No drivers yet: the rebuild is done at once, whatever the builder does.
    builder->AddLinkCommandToList(command, false);
    ASSERT_TRUE(builder->IsBusy());
    Log().Clear();
    mHolder->Reconstruct();
    EXPECT_FALSE(mHolder->IsReconstructPending());
    EXPECT_EQ(resync.size(), 1);
    EXPECT_EQ(Log().CountErrors("System builder still busy"), 0);
    builder->AbortAllLinksAndExitbusy();
    Deliver();

    QList<int> indexes;
    mHolder->GetOnChannelList(6, indexes);
    Deliver();
    ASSERT_TRUE(DriverExists(6, 0));
    builder->AddLinkCommandToList(command, false);
    ASSERT_TRUE(builder->IsBusy());
    QElapsedTimer clock;
    clock.start();
    mHolder->Reconstruct();
    EXPECT_LT(clock.elapsed(), 100) << "the caller goes on";
    EXPECT_TRUE(mHolder->IsReconstructPending());
    EXPECT_TRUE(DriverExists(6, 0)) << "kept while the builder may still name them";
    // The builder's messages held back: it stays busy.
    while (mHolder->IsReconstructPending() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(clock.elapsed(), cMultiChannelDCADriverHolder::kBuilderIdleWaitMs);
    EXPECT_EQ(resync.size(), 2);
    EXPECT_FALSE(DriverExists(6, 0));
    EXPECT_EQ(Log().CountErrors("System builder still busy"), 1);
    builder->AbortAllLinksAndExitbusy();
    Deliver();

    // A builder that settles lets the rebuild go on at once, with no trace.
    mHolder->GetOnChannelList(6, indexes);
    Deliver();
    Log().Clear();
    mHolder->Reconstruct();
    DeliverUntilRebuilt();
    EXPECT_EQ(resync.size(), 3);
    EXPECT_FALSE(DriverExists(6, 0));
    EXPECT_EQ(Log().CountErrors("System builder still busy"), 0);
}

TEST_F(MultiChannelDCADriverHolderTest, EveryDCAsDriversAreMadeTwoSecondsAfterStart)
{
    QElapsedTimer clock;
    clock.start();
    Deliver();
    EXPECT_FALSE(DriverExists(0, 0));
    EXPECT_FALSE(DriverExists(23, 0));
    WaitForEveryDCAsDrivers(clock);
    EXPECT_GE(clock.elapsed(), cMultiChannelDCADriverHolder::kCreateAllDriversDelayMs - 100);
    for (int dca = 0; dca < cMultiChannelDCADriverHolder::kNumberOfDCAs; ++dca)
        EXPECT_TRUE(DriverExists(dca, 0)) << dca;
}

} // namespace
