#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/QRVQtGUIComponents/SceneRowsFixture.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/SignalCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The scene client's linked parameters are the surface's scene front end's state (positions, cue
// lists, questions to the person) and the rack's (a recall under way, the update status): the
// client takes each from the object it linked, and from no other sender.
namespace {

using tClient = cSceneManagerIntermediateClient;

struct sFollowed
{
    const char* mName;
    UWORD mMethod;
    cNetObject& mSource;
    UWORD mSourceParameter;
    std::vector<UBYTE> mPayload;
};

class SceneClientFollows : public ::testing::Test
{
protected:
    SceneClientFollows()
    {
        cSceneHeader header;
        header.mExistsWithData = true;
        header.mCrossFadeTime = 256;
        mRackScenes.mHeaders[2] = header;
        mClient = std::make_unique<tClient>(QString(), QString());
        mSystem.DeliverAll();
        mSystem.Tick(2);
    }
    // Informs the source's parameter with the payload over its links: a stand-in, or the rack's
    // scene manager that serves the headers the fades are timed by.
    void Inform(cNetObject& source, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        if (auto* standIn = dynamic_cast<cManagerStandIn*>(&source))
            standIn->Publish(parameter, MessageWithPayload(payload));
        else
            static_cast<cScriptedSceneManager&>(source).Inform(parameter, payload);
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cManagerStandIn mIntermediate{tClient::kIntermediateName, 0x27};
    cManagerStandIn mEmbeddedRecall{tClient::kEmbeddedRecallName, 1};
    cHeaderServingSceneManager mRackScenes{tClient::kRackSceneManagerName};
    cHeaderServingSceneManager mSurfaceScenes{tClient::kSurfaceSceneManagerName};
    cManagerStandIn mStranger{"Stranger", 1};
    std::unique_ptr<tClient> mClient;
};

TEST_F(SceneClientFollows, EachFollowedParameterIsTakenFromItsSourceOnly)
{
    const std::vector<UBYTE> cueList(2 * kNumberOfUserScenes, 0xFF);
    const std::vector<sFollowed> followed = {
        {"scene recalled", tClient::P_SCENE_RECALLED, mIntermediate, 0x1000, {0, 3, 'A', 0}},
        {"positions", tClient::P_POSITIONS, mIntermediate, 0x1001, {0, 1, 0, 1, 0, 2, 0, 2}},
        {"cue list selected", tClient::P_CUE_LIST_SELECTED, mIntermediate, 0x1002, {1}},
        {"cue list", tClient::P_CUE_LIST, mIntermediate, 0x1003, cueList},
        {"go performed", tClient::P_GO_PERFORMED, mIntermediate, 0x1004, {}},
        {"scene stored", tClient::P_SCENE_STORED, mIntermediate, 0x1005, {0, 3}},
        {"scene copied", tClient::P_SCENE_COPIED, mIntermediate, 0x1006, {0, 3}},
        {"scene pasted", tClient::P_SCENE_PASTED, mIntermediate, 0x1007, {0, 3}},
        {"scene list full", tClient::P_SCENE_LIST_FULL, mIntermediate, 0x1008, {}},
        {"scene undo", tClient::P_SCENE_UNDO, mIntermediate, 0x1009, {}},
        {"cue file names cleared", tClient::P_CLEAR_CUE_FILE_NAMES, mIntermediate, 0x100A, {}},
        {"cue file name", tClient::P_CUE_FILE_NAME, mIntermediate, 0x100B, {'S', 'e', 't', 0}},
        {"cue file deleted", tClient::P_CUE_FILE_DELETED, mIntermediate, 0x100C, {'S', 'e', 't', 0}},
        {"cue file loaded", tClient::P_CUE_FILE_LOADED, mIntermediate, 0x100D, {'S', 'e', 't', 0}},
        {"cue file dirty", tClient::P_CUE_FILE_DIRTY, mIntermediate, 0x100E, {1}},
        {"update switch", tClient::P_UPDATE_SWITCH, mIntermediate, 0x1010, {1}},
        {"recall question", tClient::P_RECALL_CONFIRMATION, mIntermediate, 0x1019, {0, 3}},
        {"undo question", tClient::P_UNDO_CONFIRMATION, mIntermediate, 0x101B, {0, 0}},
        {"store question", tClient::P_STORE_CONFIRMATION, mIntermediate, 0x101D, {0, 3}},
        {"embedded recall", tClient::P_EMBEDDED_RECALL_ACTIVE, mEmbeddedRecall, 0x1000, {1}},
        {"rack recall begun", tClient::P_RACK_RECALL_BEGUN, mRackScenes, cSceneManager::kSceneRecallStartedParameter,
         {0, 2}},
        {"rack update status", tClient::P_RACK_SCENE_UPDATE_STATUS, mRackScenes,
         cSceneManager::kAnyUnitSceneUpdateBusyParameter, {1}},
    };
    for (const sFollowed& row : followed) {
        SCOPED_TRACE(row.mName);
        const cSignalCounter signals(*mClient);
        ExpectTakenOnlyFromSource(
            mSystem, *mClient, row.mMethod, row.mPayload, row.mSource, mStranger, [&] { return signals.Count() == 0; },
            [&] { Inform(row.mSource, row.mSourceParameter, row.mPayload); });
    }
    EXPECT_TRUE(mStranger.mReceived.empty()) << "a refusal is not answered";
}

} // namespace
