#include "tests/QRVCommon/SceneManagement/SceneDataTestFixture.h"

#include "tests/support/ParameterMessaging.h"

#include <string>
#include <vector>

// What a scene manager informs is that manager's state: the data objects take it from the
// manager they linked and from nobody else. A peer's action-queue count would otherwise stand for
// the rack's busy count and hold every scene key until the rack's own count next changed.
namespace {

using cData = cSceneManagerIntermediateData;

struct sFollowedCase
{
    const char* mName;
    UWORD mManagerParameter;
    UWORD mParameter;
    std::vector<UBYTE> mPayload;
};

// The header change last: the header it asks for stays unanswered.
const std::vector<sFollowedCase> kFollowed = {
    {"recall complete", cSceneManager::kSceneRecallCompleteParameter, cData::kSceneRecallCompleteParameter, {0, 3}},
    {"last scene recalled", cSceneManager::kLastSceneRecalledParameter, cData::kLastSceneRecalledParameter, {0, 3, 0}},
    {"last embedded scene recalled", cSceneManager::kEmbeddedRecallStartedParameter,
     cData::kLastEmbeddedSceneRecalledParameter, {0, 4, 0}},
    {"action-queue count", cSceneManager::kActionQueueCountParameter, cData::kAddingObjectsParameter, {0, 0, 0, 1}},
    {"preview mode", cSceneManager::kPreviewModeParameter, cData::kPreviewModeParameter, {1}},
    {"update scope", cSceneManager::kSceneUpdateScopeParameter, cData::kSceneUpdateScopeParameter, {1}},
    {"copy filter started", 0x1015, cData::kCopyFilterStartedParameter, {}},
    {"copy filter progress", 0x1016, cData::kCopyFilterProgressParameter, {50}},
    {"copy filter complete", 0x1017, cData::kCopyFilterCompleteParameter, {}},
    {"header changed", cSceneManager::kSceneHeaderChangedParameter, cData::kSceneHeaderChangedParameter, {0, 3}},
};

TEST_F(SceneDataTest, BothSidesTakeWhatTheyFollowOnlyFromTheirOwnManager)
{
    MakeRack();
    MakeSurface();
    cScriptedSceneManager peer("Peer");
    struct
    {
        cSceneManagerIntermediateData* mData;
        cScriptedSceneManager* mManager;
    } const sides[] = {{mRack.get(), &mRackManager}, {mSurface.get(), &mSurfaceManager}};
    for (const auto& side : sides) {
        for (const sFollowedCase& followed : kFollowed) {
            SCOPED_TRACE(std::string(side.mData->GetName()) + ", " + followed.mName);
            // Nothing reported to the owner, nothing asked of the manager.
            const auto unchanged = [&] { return mParent.mReports.empty() && side.mManager->mReceived.empty(); };
            ExpectTakenOnlyFromSource(mSystem, *side.mData, followed.mParameter, followed.mPayload, *side.mManager,
                                      peer, unchanged, [&] {
                                          InformAndDeliver(*side.mManager, followed.mManagerParameter,
                                                           followed.mPayload);
                                      });
            Settle(*side.mManager);
        }
    }
    EXPECT_TRUE(peer.mReceived.empty()) << "a refusal is not answered";
}

} // namespace
