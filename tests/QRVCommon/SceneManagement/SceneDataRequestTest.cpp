#include "tests/QRVCommon/SceneManagement/SceneDataTestFixture.h"

#include "tests/support/ParameterMessaging.h"

#include <QTextCodec>

#include <functional>
#include <string>
#include <vector>

namespace {

struct sRequestCase
{
    const char* mName;
    std::function<void(cSceneManagerIntermediateData&)> mRequest;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};

TEST_F(SceneDataTest, EachRequestSendsItsCommand)
{
    MakeRack();
    mRack->SetRoleNumber(2);
    const std::vector<sRequestCase> cases = {
        {"copy", [](cSceneManagerIntermediateData& data) { data.Copy(4); }, 0x109, {0, 4, 1}},
        {"paste", [](cSceneManagerIntermediateData& data) { data.Paste(4); }, 0x10A, {0, 4, 1}},
        {"lock", [](cSceneManagerIntermediateData& data) { data.ToggleLock(4); }, 0x10E, {0, 4, 1}},
        {"delete", [](cSceneManagerIntermediateData& data) { data.DeleteScene(499); }, 0x103, {1, 0xF3}},
        {"name", [](cSceneManagerIntermediateData& data) { data.SetSceneName(4, "Intro"); }, 0x10C,
         {0, 4, 'I', 'n', 't', 'r', 'o', 0}},
        {"description", [](cSceneManagerIntermediateData& data) { data.SetSceneDescription(4, ""); }, 0x10D, {0, 4, 0}},
        {"undo", [](cSceneManagerIntermediateData& data) { data.UndoRecall(); }, 0x112, {2}},
        {"relative", [](cSceneManagerIntermediateData& data) { data.SetSceneUpdateRelativeMode(1); }, 0x115, {1}},
        {"absolute", [](cSceneManagerIntermediateData& data) { data.SetSceneUpdateAbsoluteMode(0); }, 0x116, {0}},
        {"manual scope", [](cSceneManagerIntermediateData& data) { data.SetSceneUpdateManualScope(1); }, 0x117, {1, 2}},
        {"auto scope", [](cSceneManagerIntermediateData& data) { data.SetSceneUpdateAutoScope(0); }, 0x118, {0, 2}},
        {"reset undo", [](cSceneManagerIntermediateData& data) { data.ResetUndoSceneNumber(); }, 0x11B, {2}},
        {"copy filters", [](cSceneManagerIntermediateData& data) { data.CopySceneRecallFilters(3, {7, 9}); }, 0x11C,
         {0, 3, 0, 2, 0, 7, 0, 9}},
        {"recall", [](cSceneManagerIntermediateData& data) { data.Recall(300); }, 0x1002, {1, 44}},
        {"recall current settings", [](cSceneManagerIntermediateData& data) { data.Recall(0xFFFE); }, 0x1002,
         {0xFF, 0xFE}},
    };
    for (const sRequestCase& request : cases) {
        SCOPED_TRACE(request.mName);
        mRackManager.mReceived.clear();
        request.mRequest(*mRack);
        mSystem.DeliverAll();
        ASSERT_EQ(mRackManager.mReceived.size(), 1u);
        EXPECT_EQ(mRackManager.mReceived[0].mMethod, request.mMethod);
        EXPECT_EQ(PayloadOf(mRackManager.mReceived[0]), request.mPayload);
    }
    EXPECT_EQ(mRack->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneDataTest, RequestsOutsideTheirRangeOrStateSendNothing)
{
    MakeRack();
    mRack->Copy(500);
    mRack->ToggleLock(0xFFFE);
    mRack->PostGetRecallFilter(500);
    mRack->SetRoleNumber(5);
    mRack->Recall(1);
    mRack->SetRoleNumber(0);
    mRack->PostGetScene(1);
    mSystem.DeliverAll();
    ASSERT_EQ(MethodsReceivedBy(mRackManager), (std::vector<UWORD>{0x105}));
    mRack->Copy(1);
    mRack->SceneStoreAll(2);
    mRack->UndoRecall();
    mSystem.DeliverAll();
    EXPECT_EQ(MethodsReceivedBy(mRackManager), (std::vector<UWORD>{0x105}));
    EXPECT_EQ(mSystem.Log().CountErrors("Expected state STATE_IDLE, actual state STATE_GETTING_SCENE"), 3);
    EXPECT_TRUE(mSystem.Log().HasError("No recall for role 5"));
}

TEST_F(SceneDataTest, LockedScenesAreCopiedAndUnlockedWithTheirFlagCleared)
{
    MakeRack();
    mRackManager.InformHeaderChanged(4);
    mSystem.DeliverAll();
    cSceneHeader locked = cScriptedSceneManager::HeaderOf(4);
    locked.mLocked = true;
    cKVNetMessage header;
    locked.CreateKVNetMessage(header);
    mRackManager.ReplyWith(header);
    mSystem.DeliverAll();
    ASSERT_TRUE(mRack->GetSceneLocked(4));

    mRackManager.mReceived.clear();
    mRack->ToggleLock(4);
    mRack->Copy(4);
    mSystem.DeliverAll();
    ASSERT_EQ(mRackManager.mReceived.size(), 2u);
    EXPECT_EQ(PayloadOf(mRackManager.mReceived[0]), (std::vector<UBYTE>{0, 4, 0}));
    EXPECT_EQ(PayloadOf(mRackManager.mReceived[1]), (std::vector<UBYTE>{0, 4, 0}));
}

TEST_F(SceneDataTest, ANameIsSentWithTheLengthOfItsEncodedBytes)
{
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    MakeSurface();
    mSurface->SetSceneName(1, QString::fromUtf8("Caf\xC3\xA9"));
    mSystem.DeliverAll();
    QTextCodec::setCodecForLocale(previous);

    ASSERT_EQ(mSurfaceManager.mReceived.size(), 1u);
    EXPECT_EQ(PayloadOf(mSurfaceManager.mReceived[0]),
              (std::vector<UBYTE>{0, 1, 'C', 'a', 'f', 0xC3, 0xA9, 0}));
}

TEST_F(SceneDataTest, StoringAndDeletingKeepTheLastRecalledSceneInStep)
{
    MakeRack();
    mRack->SetRoleNumber(3);
    mRack->SceneStoreAll(0xFFFE);
    mSystem.DeliverAll();
    ReplyAndDeliver(mRackManager, M_REPLY_OK);
    EXPECT_EQ(mRack->GetLastSceneRecalled(), 0xFFFF);
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneStored 0 65534"}));

    mParent.mReports.clear();
    mRack->SceneStoreAll(12);
    mSystem.DeliverAll();
    ReplyAndDeliver(mRackManager, M_REPLY_FAIL);
    EXPECT_EQ(mRack->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"LastRecalled 0 12", "SceneStoreFailed 0 12"}));

    mParent.mReports.clear();
    mRackManager.mReceived.clear();
    mRack->DeleteScene(12);
    mSystem.DeliverAll();
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"LastRecalled 0 65535"}));
    ASSERT_EQ(MethodsReceivedBy(mRackManager),
              (std::vector<UWORD>{cSceneManager::kLastSceneRecalledParameter, cSceneManager::kSceneDelete}));
    EXPECT_EQ(PayloadOf(mRackManager.mReceived[0]), (std::vector<UBYTE>{0xFF, 0xFF, 3}));
    EXPECT_EQ(PayloadOf(mRackManager.mReceived[1]), (std::vector<UBYTE>{0, 12}));
}

struct sLastRecalledCase
{
    UBYTE mInformedRole;
    UBYTE mOwnRole;
    bool mTaken;
};

TEST_F(SceneDataTest, ALastRecalledSceneCountsForItsOwnRoleOrForEveryRoleWithRoleZero)
{
    MakeRack();
    const sLastRecalledCase cases[] = {{0, 0, true}, {0, 3, true}, {3, 3, true}, {3, 2, false}, {2, 0, false}};
    UWORD scene = 20;
    for (const sLastRecalledCase& test : cases) {
        SCOPED_TRACE(int(test.mInformedRole) * 10 + test.mOwnRole);
        mRack->SetRoleNumber(test.mOwnRole);
        mParent.mReports.clear();
        ++scene;
        InformAndDeliver(mRackManager, cSceneManager::kLastSceneRecalledParameter,
                         {0, UBYTE(scene), test.mInformedRole});
        EXPECT_EQ(mRack->GetLastSceneRecalled() == scene, test.mTaken);
        EXPECT_EQ(mParent.mReports.size(), test.mTaken ? 1u : 0u);
    }

    // The same scene again is no change; an embedded recall reports both.
    mRack->SetRoleNumber(0);
    mRackManager.Inform(cSceneManager::kLastSceneRecalledParameter, {0, 50, 0});
    mSystem.DeliverAll();
    mParent.mReports.clear();
    InformAndDeliver(mRackManager, cSceneManager::kLastSceneRecalledParameter, {0, 50, 0});
    InformAndDeliver(mRackManager, 0x100E, {0, 51, 0});
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"LastRecalled 0 51", "LastRecalledEmbedded 0 51"}));
}

TEST_F(SceneDataTest, TheManagersInformsReachTheOwner)
{
    MakeRack();
    MakeSurface();
    InformAndDeliver(mRackManager, cSceneManager::kSceneRecallCompleteParameter, {0, 9});
    InformAndDeliver(mRackManager, cSceneManager::kActionQueueCountParameter, {0, 1, 0, 2});
    InformAndDeliver(mSurfaceManager, cSceneManager::kPreviewModeParameter, {2});
    InformAndDeliver(mSurfaceManager, cSceneManager::kSceneUpdateScopeParameter, {1});
    InformAndDeliver(mRackManager, 0x1015, {});
    InformAndDeliver(mRackManager, 0x1016, {128});
    InformAndDeliver(mSurfaceManager, 0x1017, {});
    // Too short to read: refused.
    InformAndDeliver(mRackManager, cSceneManager::kActionQueueCountParameter, {7});
    EXPECT_EQ(mParent.mReports,
              (std::vector<std::string>{"SceneRecalled 0 9", "AddingObjects 0 65538", "Preview 1 1", "UpdateScope 1 1",
                                        "StageBoxCopyFilterStarted", "StageBoxCopyFilterProgress 128",
                                        "SurfaceCopyFilterComplete"}));
    EXPECT_EQ(mSystem.Log().CountErrors("StageBox Scene Manager Intermediate Data"), 1);
}

TEST_F(SceneDataTest, PreviewModeReachesTheManagerWithWhetherToKeepThePreview)
{
    MakeSurface();
    mSurface->SetPreviewMode(true, false);
    mSurface->SetPreviewMode(false, true);
    mSystem.DeliverAll();
    const std::vector<cKVNetMessage> preview = mSurfaceManager.ReceivedWithMethod(cSceneManager::kPreviewModeParameter);
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(PayloadOf(preview[0]), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(preview[1]), (std::vector<UBYTE>{0, 1}));
}

} // namespace
