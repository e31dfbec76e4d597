#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "tests/QRVQtGUIComponents/SceneRowsFixture.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// The scene client's cross-fade countdowns, over the headers its own rack mirror fetches from a
// scene manager, and its joining of the two sides' reports.

namespace {

using tClient = cSceneManagerIntermediateClient;

class cSceneClientCrossFadeTest : public ::testing::Test
{
protected:
    cSceneClientCrossFadeTest()
    {
        SetCrossFade(1, 1);
        SetCrossFade(2, 256);
        SetCrossFade(3, 0);
        SetCrossFade(4, 512);
        mClient = std::make_unique<tClient>();
        mSystem.DeliverAll();
    }
    void SetCrossFade(UWORD scene, UWORD time)
    {
        cSceneHeader header;
        header.SetName("Fade");
        header.mExistsWithData = true;
        header.mCrossFadeTime = time;
        mRackManager.mHeaders[scene] = header;
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            mClient->CrossFadeTick();
    }
    cSceneManagerIntermediateDataParent& Reports() { return *mClient; }
    // From the rack's embedded recall, which the client follows there.
    void ReceiveEmbeddedRecall(UBYTE value)
    {
        cKVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = mEmbeddedRecall.GetHandle();
        message.mMethod = tClient::P_EMBEDDED_RECALL_ACTIVE;
        message.SetDataBufferUBYTE(value, 0);
        mClient->EntrypointMessage(message);
    }

    cKVNetTestSystem mSystem;
    cHeaderServingSceneManager mRackManager{tClient::kRackSceneManagerName};
    cRecordingNetObject mEmbeddedRecall{tClient::kEmbeddedRecallName, 1};
    std::unique_ptr<tClient> mClient;
};

TEST_F(cSceneClientCrossFadeTest, FadeTimesBecomeWholeTicksAndAnyNonZeroTimeAtLeastOne)
{
    const struct
    {
        UWORD mTime;
        int mTicks;
    } cases[] = {{0, 0}, {1, 1}, {5, 1}, {6, 1}, {256, 50}, {257, 50}, {512, 100}, {0xFFFF, 12799}};
    for (const auto& c : cases)
        EXPECT_EQ(tClient::CrossFadeTimeToTicks(c.mTime), c.mTicks) << c.mTime;

    // The lengths come from the rack mirror's headers once it has them all.
    QSignalSpy fades(mClient.get(), &tClient::StageBoxSceneRecallCrossFadeUpdated);
    mClient->StartSceneCrossFade(3);
    EXPECT_EQ(fades.count(), 0) << "a scene without a fade time starts no fade";
    EXPECT_FALSE(mClient->IsCrossFadeActive());
    mClient->StartSceneCrossFade(1);
    EXPECT_EQ(mClient->GetCrossFadeTicks(1).mTotal, 1);
    EXPECT_EQ(fades.count(), 1);
    mClient->StartSceneCrossFade(500);
    EXPECT_EQ(mClient->GetCrossFadeTicks(500).mTotal, 0);
}

TEST_F(cSceneClientCrossFadeTest, AFiftyTickFadeRunsThenHoldsItsBarFullFor99Ticks)
{
    QSignalSpy fades(mClient.get(), &tClient::StageBoxSceneRecallCrossFadeUpdated);
    QSignalSpy activity(mClient.get(), &tClient::SceneRecallActiveUpdated);
    // The rack reports that the recall of scene 2 has begun.
    cKVNetMessage begun(2);
    begun.mConnectionId = LOCAL_CONNECTION_ID;
    begun.mSource = mRackManager.GetHandle();
    begun.mMethod = tClient::P_RACK_RECALL_BEGUN;
    begun.SetDataBufferUWORD(2, 0);
    mClient->EntrypointMessage(begun);
    EXPECT_EQ(mClient->GetCrossFadeTicks(2).mTotal, 50);
    EXPECT_EQ(fades.count(), 1);
    EXPECT_EQ(activity.count(), 1);
    EXPECT_TRUE(mClient->IsSceneRecallActive());

    Tick(49);
    EXPECT_EQ(mClient->GetCrossFadeTicks(2).mRemaining, 1);
    EXPECT_EQ(activity.count(), 1);
    Tick(1);
    EXPECT_EQ(mClient->GetCrossFadeTicks(2).mRemaining, -1);
    EXPECT_EQ(activity.count(), 2) << "recall activity ends with the fade, not its hold";
    EXPECT_FALSE(mClient->IsSceneRecallActive());
    Tick(98);
    EXPECT_EQ(mClient->GetCrossFadeTicks(2).mRemaining, -99);
    EXPECT_EQ(activity.count(), 2);
    Tick(1);
    EXPECT_EQ(mClient->GetCrossFadeTicks(2).mRemaining, 0);
    EXPECT_EQ(activity.count(), 3);
    EXPECT_EQ(fades.count(), 1 + 50 + 99);
    EXPECT_FALSE(mClient->IsCrossFadeActive());
    Tick(5);
    EXPECT_EQ(fades.count(), 150);
    EXPECT_EQ(activity.count(), 3);
}

TEST_F(cSceneClientCrossFadeTest, ASecondRecallDuringAHoldCountsButEmitsNothingAtItsStart)
{
    mClient->StartSceneCrossFade(2);
    Tick(60);
    QSignalSpy fades(mClient.get(), &tClient::StageBoxSceneRecallCrossFadeUpdated);
    QSignalSpy activity(mClient.get(), &tClient::SceneRecallActiveUpdated);
    mClient->StartSceneCrossFade(4);
    EXPECT_EQ(fades.count() + activity.count(), 0);
    EXPECT_EQ(mClient->GetCrossFadeTicks(4).mRemaining, 100);
    Tick(1);
    EXPECT_EQ(mClient->GetCrossFadeTicks(4).mRemaining, 99);
    EXPECT_EQ(mClient->GetCrossFadeTicks(2).mRemaining, -12);
}

TEST_F(cSceneClientCrossFadeTest, AnEmbeddedRecallIsActiveAtOnceAndClearedOnTheNextTick)
{
    QSignalSpy activity(mClient.get(), &tClient::SceneRecallActiveUpdated);
    ReceiveEmbeddedRecall(1);
    ReceiveEmbeddedRecall(1);
    EXPECT_EQ(activity.count(), 1);
    EXPECT_TRUE(mClient->IsSceneRecallActive());
    Tick(3);
    EXPECT_TRUE(mClient->IsSceneRecallActive()) << "held while the rack reports it";
    ReceiveEmbeddedRecall(0);
    EXPECT_TRUE(mClient->IsSceneRecallActive());
    Tick(1);
    EXPECT_FALSE(mClient->IsSceneRecallActive());
    EXPECT_EQ(activity.count(), 2);
}

TEST_F(cSceneClientCrossFadeTest, BothSidesMustAgreeBeforeARecallIsReported)
{
    QSignalSpy last(mClient.get(), QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged));
    Reports().LastRecalledSceneNumberChanged(SCENE_DATA_TARGET_STAGEBOX, 5);
    Reports().LastRecalledSceneNumberChanged(SCENE_DATA_TARGET_SURFACE, 6);
    EXPECT_EQ(last.count(), 0);
    Reports().LastRecalledSceneNumberChanged(SCENE_DATA_TARGET_SURFACE, 5);
    ASSERT_EQ(last.count(), 1);
    EXPECT_EQ(last.at(0).at(0).value<UWORD>(), 5);
    EXPECT_EQ(mClient->GetLastSceneRecalled(), 5);

    QSignalSpy current(mClient.get(), &tClient::SceneCurrentSettingsRecalled);
    Reports().SceneRecalled(SCENE_DATA_TARGET_SURFACE, tClient::kCurrentSettings);
    Reports().SceneRecalled(SCENE_DATA_TARGET_SURFACE, tClient::kCurrentSettings);
    Reports().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, 4);
    EXPECT_EQ(current.count(), 0);
    Reports().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, tClient::kCurrentSettings);
    EXPECT_EQ(current.count(), 1);
    Reports().SceneRecalled(SCENE_DATA_TARGET_STAGEBOX, tClient::kCurrentSettings);
    EXPECT_EQ(current.count(), 1) << "both flags were cleared together";

    QSignalSpy updated(mClient.get(), &tClient::ScenesUpdateCompleteSignal);
    mClient->SetScenesToUpdate({1, 2});
    mClient->ApplySceneUpdate(nullptr, nullptr);
    Reports().ScenesUpdated(SCENE_DATA_TARGET_SURFACE);
    EXPECT_EQ(updated.count(), 0);
    Reports().ScenesUpdated(SCENE_DATA_TARGET_STAGEBOX);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(cSceneClientCrossFadeTest, CopyProgressWeighsTheRackAndCompletesWhenBothSidesHave)
{
    QSignalSpy started(mClient.get(), &tClient::CopyFilterStarted);
    QSignalSpy progress(mClient.get(), &tClient::CopyFilterProgressUpdated);
    QSignalSpy complete(mClient.get(), &tClient::CopyFilterComplete);
    Reports().StageBoxCopyFilterStarted();
    Reports().SurfaceCopyFilterStarted();
    EXPECT_EQ(started.count(), 1);

    const struct
    {
        UBYTE mRack;
        UBYTE mSurface;
        int mShown;
    } cases[] = {{100, 0, 98}, {0, 100, 1}, {50, 50, 50}, {100, 100, 100}};
    for (const auto& c : cases) {
        Reports().StageBoxCopyFilterProgressUpdated(c.mRack);
        Reports().SurfaceCopyFilterProgressUpdated(c.mSurface);
        EXPECT_EQ(int(progress.last().at(0).value<UBYTE>()), c.mShown) << int(c.mRack) << "/" << int(c.mSurface);
    }
    Reports().SurfaceCopyFilterComplete();
    EXPECT_EQ(complete.count(), 0) << "the rack still copies";
    Reports().StageBoxCopyFilterComplete();
    EXPECT_EQ(complete.count(), 1);
    Reports().SurfaceCopyFilterProgressUpdated(0);
    EXPECT_EQ(int(progress.last().at(0).value<UBYTE>()), 0) << "both values were reset";
}

TEST_F(cSceneClientCrossFadeTest, AddingCountsOfBothSidesAreSummed)
{
    QSignalSpy display(mClient.get(), &tClient::DisplaySceneAddingObjectsBusyStatus);
    QSignalSpy remove(mClient.get(), &tClient::RemoveSceneAddingObjectsBusyStatus);
    QSignalSpy changed(mClient.get(), &tClient::SceneAddingObjectsBusyStatusChanged);
    Reports().AddingObjectBusyStatusChanged(SCENE_DATA_TARGET_STAGEBOX, 3);
    Reports().AddingObjectBusyStatusChanged(SCENE_DATA_TARGET_SURFACE, 2);
    Reports().AddingObjectBusyStatusChanged(SCENE_DATA_TARGET_STAGEBOX, 0);
    Reports().AddingObjectBusyStatusChanged(SCENE_DATA_TARGET_SURFACE, 0);
    EXPECT_EQ(display.count(), 1);
    EXPECT_EQ(remove.count(), 1);
    ASSERT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 5);
    EXPECT_EQ(changed.at(3).at(0).toInt(), 0);
}

TEST_F(cSceneClientCrossFadeTest, TheRacksStatusesAreTheClientsAndOtherTargetsAreRefused)
{
    QSignalSpy local(mClient.get(), &tClient::LocalSceneUpdateStatusChangedSignal);
    QSignalSpy autoUpdate(mClient.get(), &tClient::AutoUpdateStatusChangedSignal);
    QSignalSpy headers(mClient.get(), QOverload<UWORD>::of(&tClient::SceneHeaderChanged));
    Reports().SceneUpdateStatusChanged(SCENE_DATA_TARGET_SURFACE, cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    EXPECT_EQ(local.count(), 0);
    Reports().SceneUpdateStatusChanged(SCENE_DATA_TARGET_STAGEBOX, cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    EXPECT_EQ(local.count(), 1);
    ASSERT_EQ(autoUpdate.count(), 1);
    EXPECT_TRUE(autoUpdate.at(0).at(0).toBool());
    Reports().SceneHeaderChanged(SCENE_DATA_TARGET_SURFACE, 7);
    EXPECT_EQ(headers.count(), 0);
    Reports().SceneHeaderChanged(SCENE_DATA_TARGET_STAGEBOX, 7);
    EXPECT_EQ(headers.count(), 1);

    cRecordingEventLogger traces;
    QSignalSpy last(mClient.get(), QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged));
    Reports().LastRecalledSceneNumberChanged(eSceneDataTarget(2), 0xFFFF);
    Reports().AddingObjectBusyStatusChanged(eSceneDataTarget(7), 4);
    EXPECT_EQ(traces.CountErrors("Unhandled eSceneDataTarget: "), 2);
    EXPECT_EQ(last.count(), 0);
}

} // namespace
