#include "tests/QRVCommon/SceneManagement/SceneDataTestFixture.h"

#include "tests/support/ParameterMessaging.h"

#include <string>
#include <vector>

// Scenes and recall filters carried to and from the managers.

namespace {

std::vector<UBYTE> UWORDBytes(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

std::vector<UBYTE> ULONGBytes(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

std::vector<UWORD> LengthsReceivedBy(const cScriptedSceneManager& manager)
{
    std::vector<UWORD> lengths;
    for (const cKVNetMessage& message : manager.mReceived)
        lengths.push_back(message.GetLength());
    return lengths;
}

// A rack filter with a flag set in its first and last area, so a mix-up of areas shows.
cStageBoxSceneSafesOrRecallFilter MarkedRackFilter()
{
    cStageBoxSceneSafesOrRecallFilter filter;
    cKVNetMessage area;
    filter.AddInputSceneSafesOrRecallFilterToKVNetMessage(area);
    area.SetDataBufferUBYTE(1, 5);
    filter.GetInputSceneSafesOrRecallFilterFromKVNetMessage(area);
    filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(area);
    area.SetDataBufferUBYTE(3, 0);
    filter.GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(area);
    return filter;
}

void ReplyWithRackFilter(cScriptedSceneManager& manager, const cStageBoxSceneSafesOrRecallFilter& filter)
{
    cKVNetMessage area;
    filter.AddInputSceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddMixSceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddFXSceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddDCASceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddOtherSceneSafesOrRecallFilterToKVNetMessage(area);
    manager.ReplyWith(area);
    filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(area);
    manager.ReplyWith(area);
}

cKVNetMessage SurfaceFilterMessage(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    const UWORD length = UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength());
    cKVNetMessage message(length);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset);
    return message;
}

TEST_F(SceneDataTest, ARackSceneWithoutDataArrivesWithItsTenthAnswer)
{
    MakeRack();
    const cStageBoxSceneSafesOrRecallFilter filter = MarkedRackFilter();
    mRack->PostGetScene(3);
    mSystem.DeliverAll();
    cKVNetMessage header;
    cScriptedSceneManager::HeaderOf(3).CreateKVNetMessage(header);
    mRackManager.ReplyWith(header);
    ReplyWithRackFilter(mRackManager, filter);
    mSystem.DeliverAll();
    EXPECT_TRUE(mParent.mReports.empty());

    ReplyAndDeliver(mRackManager, M_REPLY_OK, ULONGBytes(0));
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneReceived 0"}));
    EXPECT_EQ(mRack->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mRack->GetWorkingScene().mHeader, cScriptedSceneManager::HeaderOf(3));
    EXPECT_EQ(mRack->GetWorkingScene().mRecallFilter, filter);
    EXPECT_EQ(mRack->GetWorkingScene().mData.GetLength(), 0u);
}

TEST_F(SceneDataTest, ASurfaceSceneArrivesWithItsDataInChunks)
{
    MakeSurface();
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mSurfaceIllumination = true;
    mSurface->PostGetScene(3);
    mSystem.DeliverAll();
    cKVNetMessage header;
    cScriptedSceneManager::HeaderOf(3).CreateKVNetMessage(header);
    mSurfaceManager.ReplyWith(header);
    mSurfaceManager.ReplyWith(SurfaceFilterMessage(filter));
    mSurfaceManager.Reply(M_REPLY_OK, ULONGBytes(35003));
    mSurfaceManager.Reply(M_REPLY_OK, std::vector<UBYTE>(35000, 0x5A));
    mSystem.DeliverAll();
    EXPECT_TRUE(mParent.mReports.empty());

    ReplyAndDeliver(mSurfaceManager, M_REPLY_OK, {1, 2, 3});
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneReceived 1"}));
    EXPECT_EQ(mSurface->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_EQ(mSurface->GetWorkingScene().mRecallFilter, filter);
    ASSERT_EQ(mSurface->GetWorkingScene().mData.GetLength(), 35003u);
    EXPECT_EQ(mSurface->GetWorkingScene().mData.GetData()[34999], 0x5A);
    EXPECT_EQ(mSurface->GetWorkingScene().mData.GetData()[35002], 3);
}

struct sBadFetchCase
{
    const char* mName;
    // The answers after the header and the filter.
    std::vector<std::vector<UBYTE>> mAnswers;
};

TEST_F(SceneDataTest, ASceneFetchWhoseAnswersCannotBeTakenFailsAndFreesTheObject)
{
    MakeSurface();
    const sBadFetchCase cases[] = {
        {"length beyond the scene's room", {ULONGBytes(450001)}},
        {"length cut short", {{0, 1}}},
        {"data beyond the announced length", {ULONGBytes(4), {1, 2, 3, 4, 5}}},
        {"second chunk beyond the announced length", {ULONGBytes(4), {1, 2}, {3, 4, 5}}},
    };
    for (const sBadFetchCase& test : cases) {
        SCOPED_TRACE(test.mName);
        mParent.mReports.clear();
        mSurface->PostGetScene(3);
        mSystem.DeliverAll();
        cKVNetMessage header;
        cScriptedSceneManager::HeaderOf(3).CreateKVNetMessage(header);
        mSurfaceManager.ReplyWith(header);
        mSurfaceManager.ReplyWith(SurfaceFilterMessage(cSurfaceSceneSafesOrRecallFilter()));
        for (const std::vector<UBYTE>& answer : test.mAnswers)
            mSurfaceManager.Reply(M_REPLY_OK, answer);
        // A late chunk finds the object idle and is dropped.
        mSurfaceManager.Reply(M_REPLY_OK, {9});
        mSystem.DeliverAll();
        EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"GetSceneFailed 1"}));
        EXPECT_EQ(mSurface->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    }

    // A short header fails the fetch at once.
    mParent.mReports.clear();
    mSurface->PostGetScene(4);
    mSystem.DeliverAll();
    ReplyAndDeliver(mSurfaceManager, M_REPLY_OK, {'A', 0});
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"GetSceneFailed 1"}));
}

TEST_F(SceneDataTest, ARackRecallFilterArrivesAsEightAreas)
{
    MakeRack();
    const cStageBoxSceneSafesOrRecallFilter filter = MarkedRackFilter();
    mRack->PostGetRecallFilter(42);
    mSystem.DeliverAll();
    ReplyWithRackFilter(mRackManager, filter);
    mSystem.DeliverAll();
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneRecallFilterReceived 0 42"}));
    EXPECT_EQ(mRack->GetReceivedRecallFilter(), filter);
    EXPECT_EQ(mRack->GetState(), cSceneManagerIntermediateData::STATE_IDLE);

    // An area that does not fit ends the fetch without a report.
    mParent.mReports.clear();
    mRack->PostGetRecallFilter(43);
    mSystem.DeliverAll();
    ReplyAndDeliver(mRackManager, M_REPLY_OK, {1, 2, 3});
    EXPECT_TRUE(mParent.mReports.empty());
    EXPECT_EQ(mRack->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_TRUE(mSystem.Log().HasError("Failed to get scene recall filter"));
}

TEST_F(SceneDataTest, ASurfaceRecallFilterArrivesInOneAnswer)
{
    MakeSurface();
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mOutputPolarity = true;
    mSurface->PostGetRecallFilter(7);
    mSystem.DeliverAll();
    mSurfaceManager.ReplyWith(SurfaceFilterMessage(filter));
    mSystem.DeliverAll();
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneRecallFilterReceived 1 7"}));
    EXPECT_EQ(mSurface->GetReceivedRecallFilter(), filter);
}

TEST_F(SceneDataTest, SettingARackSceneSendsHeaderAreasLengthAndChunks)
{
    MakeRack();
    cStageBoxScene scene;
    scene.mHeader.SetName("Stored");
    scene.mHeader.mCrossFadeTime = 600;
    scene.mData.SetLength(40000);
    scene.mData.GetBuffer()[39999] = 0x77;
    mRack->SetStageBoxScene(6, scene);
    mSystem.DeliverAll();

    EXPECT_EQ(LengthsReceivedBy(mRackManager),
              (std::vector<UWORD>{2, 328, 63488, 27456, 32, 592, 15552, 96, 787, 11, 4, 35000, 5000}));
    EXPECT_EQ(mRackManager.mReceived.front().mMethod, cSceneManager::kSceneUploadStart);
    for (size_t i = 1; i < mRackManager.mReceived.size(); ++i)
        EXPECT_EQ(mRackManager.mReceived[i].mMethod, cSceneManager::kSceneUpload) << i;
    EXPECT_EQ(PayloadOf(mRackManager.mReceived[0]), UWORDBytes(6));
    EXPECT_EQ(PayloadOf(mRackManager.mReceived[10]), ULONGBytes(40000));
    EXPECT_EQ(mRackManager.mReceived[12].GetDataBufferUBYTE(4999), 0x77);
    EXPECT_EQ(mRack->GetSceneName(6), "Stored");
    EXPECT_EQ(mRack->GetCrossFadeTime(6), 600);

    // While it is being set, the manager's header change is the owner's news at once.
    mRackManager.InformHeaderChanged(6);
    mSystem.DeliverAll();
    EXPECT_TRUE(mRackManager.HeaderRequests().empty());
    ReplyAndDeliver(mRackManager, M_REPLY_FAIL);
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneHeaderChanged 0 6", "SetSceneFailed 0"}));
}

TEST_F(SceneDataTest, SettingASurfaceSceneSendsItsFilterWhole)
{
    MakeSurface();
    cSurfaceScene scene;
    mSurface->SetSurfaceScene(0xFFFE, scene);
    mSurface->SetSurfaceScene(7, scene);
    mSystem.DeliverAll();
    EXPECT_EQ(LengthsReceivedBy(mSurfaceManager), (std::vector<UWORD>{2, 328, 576, 4}));
    EXPECT_TRUE(mSystem.Log().HasError("Expected state STATE_IDLE, actual state STATE_SETTING_SCENE_AND_DATA"));
    ReplyAndDeliver(mSurfaceManager, M_REPLY_OK);
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneSet 1"}));
}

TEST_F(SceneDataTest, UpdatesAndFilterWritesCarryTheirScenesAndFilters)
{
    MakeRack();
    MakeSurface();
    cSurfaceSceneSafesOrRecallFilter surfaceFilter;
    mSurface->UpdateScenes({3, 9}, &surfaceFilter);
    mSurface->SetSurfaceRecallFilter(2, surfaceFilter);
    mRack->SetStageBoxRecallFilter(2, MarkedRackFilter());
    mRack->UpdateScenes({3}, nullptr);
    mSystem.DeliverAll();
    ASSERT_EQ(LengthsReceivedBy(mSurfaceManager), (std::vector<UWORD>{6 + 576}));
    EXPECT_EQ(mSurfaceManager.mReceived[0].GetDataBufferUWORD(4), 9);
    EXPECT_TRUE(mSystem.Log().HasError("Expected state STATE_IDLE, actual state STATE_UPDATING_SCENES"));
    std::vector<UWORD> rackMethods(9, cSceneManager::kSceneSetRecallFilters);
    rackMethods.push_back(cSceneManager::kApplySceneUpdate);
    EXPECT_EQ(MethodsReceivedBy(mRackManager), rackMethods);
    EXPECT_EQ(PayloadOf(mRackManager.mReceived.back()), (std::vector<UBYTE>{0, 1, 0, 3}));

    ReplyAndDeliver(mSurfaceManager, M_REPLY_FAIL);
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"ScenesUpdated 1"}));
    EXPECT_TRUE(mSystem.Log().HasError("Failed to Update Scenes"));
}

} // namespace
