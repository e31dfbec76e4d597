#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/StageBoxScene.h"
#include "tests/StageBox/Scenes/RackSceneObjects.h"
#include "tests/StageBox/Scenes/RackScenesFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> SceneBytes(UWORD scene)
{
    return {UBYTE(scene >> 8), UBYTE(scene & 0xFF)};
}

std::vector<std::string> RecordNames(const cSceneData& data)
{
    std::vector<std::string> names;
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (data.GetNextObjectStatus(offset, record))
        names.push_back(record.mName);
    return names;
}

// The eight messages of a whole filter, in the order they travel.
std::vector<std::vector<UBYTE>> FilterParts(const cStageBoxSceneSafesOrRecallFilter& filter)
{
    std::vector<std::vector<UBYTE>> parts;
    cKVNetMessage part(0);
    filter.AddInputSceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddMixSceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddFXSceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddFXSendSceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddDCASceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddOtherSceneSafesOrRecallFilterToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(part);
    parts.push_back(PayloadOf(part));
    return parts;
}

class RackSceneManagerTest : public RackScenesFixture
{
protected:
    RackSceneManagerTest()
    {
        cSceneFolders::SetRoots(mRoot.path(), QString());
        mStorageOfScenes = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
        mManager = std::make_unique<cQRVStageBoxSceneManager>("StageBox Scene Manager", mHost, *mStorageOfScenes);
        // In stored order: the FX unit, the input mixer, the ganging, the mix mixer.
        for (const char* name : {"Mix Mixer", "Channel Ganging", "Input Mixer", "FX Manager 01"})
            AddObject(name, {1, UBYTE(mObjects.size() + 0x10)});
        mClient = std::make_unique<cRecordingNetObject>("Rack Scene Client", 0x40);
        mSystem.DeliverAll();
        for (UWORD parameter : {UWORD(0x100B), UWORD(0x100C), UWORD(0x100D), UWORD(0x1013), UWORD(0x1014),
                                UWORD(0x1015), UWORD(0x1016), UWORD(0x1017)})
            AddListener(mSystem, *mManager, parameter, *mClient, parameter, false);
    }
    ~RackSceneManagerTest() override
    {
        mManager.reset();
        mObjects.clear();
        mClient.reset();
        cSceneFolders::SetRoots(QString(), QString());
    }

    cRackSceneObject& AddObject(const char* name, std::vector<UBYTE> status)
    {
        mObjects.push_back(std::make_unique<cRackSceneObject>(name, std::move(status), &mArrivals));
        mSystem.DeliverAll();
        return *mObjects.back();
    }
    cRackSceneObject& Object(const std::string& name)
    {
        for (std::unique_ptr<cRackSceneObject>& object : mObjects) {
            if (name == object->GetName())
                return *object;
        }
        throw std::runtime_error(name);
    }
    std::vector<cKVNetMessage> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return RequestFromObject(mSystem, *mManager, method, payload, *mClient);
    }
    UWORD Reply(const std::vector<cKVNetMessage>& received) const
    {
        UWORD method = 0;
        for (const cKVNetMessage& message : received) {
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                method = message.mMethod;
        }
        return method;
    }
    void Post(UWORD method, const std::vector<UBYTE>& payload)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
    }
    std::vector<int> Informed(UWORD parameter, bool word = true) const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mClient->ReceivedWithMethod(parameter))
            values.push_back(word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        return values;
    }
    void ClearTraffic()
    {
        for (std::unique_ptr<cRackSceneObject>& object : mObjects)
            object->mReceived.clear();
        mArrivals.clear();
        mClient->ClearReceived();
        mHost = cRecordingSceneHost();
    }
    std::unique_ptr<cStageBoxScene> Stored(UWORD scene)
    {
        std::unique_ptr<cStageBoxScene> stored(new cStageBoxScene);
        mStorageOfScenes->LoadScene(scene, *stored);
        return stored;
    }
    void StoreScene(UWORD scene) { ASSERT_EQ(Reply(Request(0x102, SceneBytes(scene))), M_REPLY_OK); }

    QTemporaryDir mRoot;
    std::unique_ptr<cQRVSceneStorageManager> mStorageOfScenes;
    cRecordingSceneHost mHost;
    std::unique_ptr<cQRVStageBoxSceneManager> mManager;
    std::vector<std::string> mArrivals;
    std::vector<std::unique_ptr<cRackSceneObject>> mObjects;
    std::unique_ptr<cRecordingNetObject> mClient;
};

TEST_F(RackSceneManagerTest, StoreKeepsEveryListedObjectInListOrder)
{
    StoreScene(4);
    EXPECT_EQ(RecordNames(Stored(4)->mData),
              (std::vector<std::string>{"FX Manager 01", "Input Mixer", "Channel Ganging", "Mix Mixer"}));
    EXPECT_STREQ(Stored(4)->mHeader.GetName(), "Scene 5");
    EXPECT_EQ(Object("Input Mixer").Methods(), std::vector<UWORD>{M_ALL_GET_CURRENT_STORE});
}

// The road of a mixer reconfiguration: the live state is stored as the current settings, the
// configuration changes, and a recall of the current settings brings the stored state back.
TEST_F(RackSceneManagerTest, AStoreOfTheCurrentSettingsIsAnsweredAndKeepsThemForTheirRecall)
{
    const std::vector<UBYTE> atStore = Object("Input Mixer").mStatus;
    const auto replies = Request(0x102, SceneBytes(kSceneCurrentSettings));
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 1u) << "one answer, no scene sent with it";
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK)[0].GetLength(), 0);
    EXPECT_EQ(Reply(replies), M_REPLY_OK);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_TRUE(Informed(0x100C).empty());
    EXPECT_EQ(QDir(mStorageOfScenes->GetFolder()).entryList(QDir::Files).size(), 0) << "kept in memory only";

    Object("Input Mixer").mStatus = {0x7F};
    ClearTraffic();
    Request(0x1002, SceneBytes(kSceneCurrentSettings));
    std::vector<UWORD> methods = Object("Input Mixer").Methods();
    ASSERT_FALSE(methods.empty());
    EXPECT_EQ(methods, std::vector<UWORD>(methods.size(), M_ALL_SET_CURRENT_STORE));
    EXPECT_EQ(PayloadOf(Object("Input Mixer").mReceived.back()), atStore) << "the state at the store";
    EXPECT_EQ(Informed(0x100B), std::vector<int>{kSceneCurrentSettings});

    // A download of the current settings still goes, whole, to its own asker only.
    cRecordingNetObject other("Rack Scene Other Client", 0x20);
    mSystem.DeliverAll();
    ClearTraffic();
    RequestFromObject(mSystem, *mManager, 0x105, SceneBytes(kSceneCurrentSettings), other);
    const auto sent = other.ReceivedWithMethod(M_REPLY_OK);
    ASSERT_GE(sent.size(), 10u) << "header, eight filter parts, length and data";
    EXPECT_EQ(sent[0].GetLength(), 328);
    EXPECT_TRUE(mClient->ReceivedWithMethod(M_REPLY_OK).empty());
}

TEST_F(RackSceneManagerTest, AnObjectThatNeverAnswersIsDroppedAfterItsTicks)
{
    Object("Input Mixer").mSilent = true;
    mManager->SetObjectAnswerLimit(3);
    Post(0x102, SceneBytes(6));
    mSystem.DeliverAll();
    mSystem.Tick(2);
    EXPECT_EQ(Reply(mClient->Received()), 0) << "still waiting";
    mSystem.Tick(1);
    EXPECT_EQ(Reply(mClient->Received()), M_REPLY_OK);
    EXPECT_EQ(RecordNames(Stored(6)->mData), (std::vector<std::string>{"FX Manager 01", "Channel Ganging", "Mix Mixer"}));
}

TEST_F(RackSceneManagerTest, RecallSendsTheGangingFirstThenEveryRecordInStoredOrder)
{
    StoreScene(0);
    ClearTraffic();
    Request(0x1002, SceneBytes(0));
    EXPECT_EQ(mArrivals, (std::vector<std::string>{"Channel Ganging", "FX Manager 01", "Input Mixer", "Channel Ganging",
                                                   "Mix Mixer"}));
    for (const std::unique_ptr<cRackSceneObject>& object : mObjects) {
        for (const cKVNetMessage& message : object->mReceived) {
            if (message.mMethod != M_ALL_GET_CURRENT_STORE) {
                EXPECT_EQ(message.mMethod, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED) << object->GetName();
            }
        }
    }
    EXPECT_EQ(mHost.mRoles, std::vector<UBYTE>{2});
    EXPECT_EQ(Informed(0x100B), std::vector<int>{0});
    EXPECT_EQ(mManager->GetLastSceneNumberRecalledOfRole(2), 0);
    EXPECT_EQ(mManager->GetCurrentRole(), 2);

    // A follower linked later learns the current role's last scene; an embedded recall of
    // another role is kept apart from it.
    Request(0x1009, SceneBytes(0));
    cRecordingNetObject follower("Rack Scene Follower", 0x20);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, 0x100D, follower, 0x100D, true);
    AddListener(mSystem, *mManager, 0x100E, follower, 0x100E, true);
    ASSERT_EQ(follower.ReceivedWithMethod(0x100D).size(), 1u);
    EXPECT_EQ(PayloadOf(follower.ReceivedWithMethod(0x100D)[0]), (std::vector<UBYTE>{0, 0, 2}));
    ASSERT_EQ(follower.ReceivedWithMethod(0x100E).size(), 1u);
    EXPECT_EQ(PayloadOf(follower.ReceivedWithMethod(0x100E)[0]), (std::vector<UBYTE>{0, 0, 3}));
}

TEST_F(RackSceneManagerTest, RecallNeverHangsOnTheSystemBuilderOrAMissingGanging)
{
    StoreScene(0);
    mManager->SetGangingWaitLimit(3);
    ClearTraffic();
    // A link to a missing object keeps the builder busy for ever.
    cSystemBuilder* builder = gSystemBuilder;
    ASSERT_NE(builder, nullptr);
    builder->EnterBusy();
    Request(0x1000, SceneBytes(0));
    EXPECT_EQ(mArrivals, std::vector<std::string>{"Channel Ganging"}) << "the rest waits for the builder";
    mSystem.Tick(2);
    EXPECT_EQ(mArrivals.size(), 1u);
    mSystem.Tick(1);
    builder->ExitBusy();
    EXPECT_EQ(mArrivals.size(), 5u);
    EXPECT_EQ(mArrivals.back(), "Mix Mixer");
    EXPECT_EQ(Informed(0x100B), std::vector<int>{0});

    // Without its ganging object the scene is recalled in one pass.
    mObjects.erase(mObjects.begin() + 1);
    mManager->NewMixerConfiguration(true); // objects go with a new configuration, and so do cached handles
    mSystem.DeliverAll();
    ClearTraffic();
    Request(0x1000, SceneBytes(0));
    EXPECT_EQ(mArrivals, (std::vector<std::string>{"FX Manager 01", "Input Mixer", "Mix Mixer"}));
    EXPECT_EQ(Informed(0x100B), std::vector<int>{0});
}

TEST_F(RackSceneManagerTest, QuickRecallsRunInOrderWithTheirOwnRoles)
{
    StoreScene(0);
    StoreScene(1);
    StoreScene(2);
    ClearTraffic();
    Post(0x1001, SceneBytes(0));
    Post(0x1002, SceneBytes(1));
    Post(0x1003, SceneBytes(2));
    mSystem.DeliverAll();
    EXPECT_EQ(mHost.mRoles, (std::vector<UBYTE>{1, 2, 3}));
    EXPECT_EQ(Informed(0x1014), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(std::count(mArrivals.begin(), mArrivals.end(), "Mix Mixer"), 3);
    EXPECT_EQ(Informed(0x100B).back(), 2);
    // An empty scene sends nothing and completes at once.
    ClearTraffic();
    Request(0x1000, SceneBytes(7));
    EXPECT_TRUE(mArrivals.empty());
    EXPECT_EQ(Informed(0x100B), std::vector<int>{7});
}

// Each role's undo brings back the state from before that role's last recall, whichever role
// was undone before it.
TEST_F(RackSceneManagerTest, EachRolesUndoRestoresThatRolesStateInEitherOrder)
{
    StoreScene(1);
    StoreScene(2);
    cRackSceneObject& inputs = Object("Input Mixer");
    for (const std::vector<UBYTE>& undoOrder : {std::vector<UBYTE>{1, 2}, std::vector<UBYTE>{2, 1}}) {
        inputs.mStatus = {1, 0x51};
        Request(0x1001, SceneBytes(1));
        inputs.mStatus = {1, 0x52};
        Request(0x1002, SceneBytes(2));
        inputs.mStatus = {1, 0x53};
        for (UBYTE role : undoOrder) {
            ClearTraffic();
            Request(0x112, {role});
            ASSERT_FALSE(inputs.mReceived.empty());
            EXPECT_EQ(PayloadOf(inputs.mReceived.back()), (std::vector<UBYTE>{1, UBYTE(0x50 + role)}))
                << "undo of role " << int(role) << " after " << int(undoOrder.front());
            EXPECT_EQ(mManager->GetLastSceneNumberRecalledOfRole(role), kSceneNone);
        }
    }
}

// An undo asked while another role's recall is capturing its undo state waits for it, and then
// recalls its own role's state.
TEST_F(RackSceneManagerTest, AnUndoAskedDuringAnotherRolesRecallRestoresItsOwnRole)
{
    StoreScene(1);
    StoreScene(2);
    cRackSceneObject& inputs = Object("Input Mixer");
    inputs.mStatus = {1, 0x52};
    Request(0x1002, SceneBytes(2));
    inputs.mStatus = {1, 0x51};
    ClearTraffic();
    Post(0x1001, SceneBytes(1));
    Post(0x112, {2});
    mSystem.DeliverAll();
    ASSERT_FALSE(inputs.mReceived.empty());
    EXPECT_EQ(PayloadOf(inputs.mReceived.back()), (std::vector<UBYTE>{1, 0x52}));
    ClearTraffic();
    Request(0x112, {1});
    ASSERT_FALSE(inputs.mReceived.empty());
    EXPECT_EQ(PayloadOf(inputs.mReceived.back()), (std::vector<UBYTE>{1, 0x51}));
}

// Requests that wait for a busy manager: the newest of a role replaces the one waiting, and the
// scene an undo returns to stays the one recalled before the burst.
TEST_F(RackSceneManagerTest, ABurstOfRecallsOfOneRoleRecallsTheLastAndUndoesToTheSceneBefore)
{
    for (UWORD scene : {3, 4, 5, 6})
        StoreScene(scene);
    Request(0x1000, SceneBytes(3));
    ClearTraffic();
    for (UWORD scene : {4, 5, 6})
        Post(0x1000, SceneBytes(scene));
    mSystem.DeliverAll();
    EXPECT_EQ(Informed(0x1014), std::vector<int>{6});
    EXPECT_EQ(mManager->GetLastSceneNumberRecalledOfRole(0), 6);
    EXPECT_EQ(mManager->GetPreviousSceneNumberRecalled(0), 3);
}

// A peer's last scene recalled moves only the role's last scene: an undo still returns to the
// scene before the role's own recall. A message without a role is for the current role.
TEST_F(RackSceneManagerTest, APeersLastSceneRecalledLeavesTheSceneAnUndoReturnsTo)
{
    StoreScene(3);
    StoreScene(4);
    Request(0x1001, SceneBytes(3));
    Request(0x1001, SceneBytes(4));
    struct sCase
    {
        std::vector<UBYTE> mPayload;
        UWORD mLast;
    };
    for (const sCase& c : {sCase{{0, 7, 1}, 7}, sCase{{0, 8}, 8}, sCase{{0, 9, 5}, 8}, sCase{{0}, 8}}) {
        Request(0x100D, c.mPayload);
        EXPECT_EQ(mManager->GetLastSceneNumberRecalledOfRole(1), c.mLast) << c.mPayload.size() << " bytes";
        EXPECT_EQ(mManager->GetPreviousSceneNumberRecalled(1), 3);
    }
    EXPECT_EQ(mManager->GetLastSceneNumberRecalledOfRole(0), kSceneNone);
}

TEST_F(RackSceneManagerTest, PreviewTakesTheHardwareOfflineAndKeepResendsEveryRecordWithMethod10)
{
    // Asked while a store runs, preview only tells its present state.
    Post(0x102, SceneBytes(2));
    Post(0x1013, {1});
    mSystem.DeliverAll();
    EXPECT_TRUE(mHost.mPreviewModes.empty());
    EXPECT_EQ(Informed(0x1013, false), std::vector<int>{0});
    ClearTraffic();

    PostToObject(mSystem, *mManager, 0x1013, {1});
    EXPECT_EQ(mHost.mPreviewModes, std::vector<bool>{true});
    EXPECT_EQ(Informed(0x1013, false), std::vector<int>{1});
    PostToObject(mSystem, *mManager, 0x1013, {1});
    EXPECT_EQ(mHost.mPreviewModes.size(), 1u) << "a second on does nothing";

    Object("Input Mixer").mStatus = {1, 0x77};
    ClearTraffic();
    Request(0x1013, {0, 1});
    EXPECT_EQ(mHost.mPreviewModes, std::vector<bool>{false});
    EXPECT_EQ(mArrivals.size(), 5u);
    for (const std::unique_ptr<cRackSceneObject>& object : mObjects) {
        ASSERT_FALSE(object->mReceived.empty());
        const cKVNetMessage& last = object->mReceived.back();
        EXPECT_EQ(last.mMethod, M_ALL_SET_CURRENT_STORE) << object->GetName();
        EXPECT_EQ(PayloadOf(last), object->mStatus) << "the previewed state is kept";
    }
}

TEST_F(RackSceneManagerTest, CopyingFiltersIntoThreeSlotsFillsTheStoredScenesAndReportsProgress)
{
    StoreScene(0);
    StoreScene(10);
    StoreScene(12);
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = mIdentity.GetMixerConfiguration();
    filter.mFX[2].mUnit = true;
    // Set scene 0's filter through the nine-message sequence.
    Request(0x111, SceneBytes(0));
    for (const std::vector<UBYTE>& part : FilterParts(filter))
        Request(0x111, part);
    EXPECT_TRUE(Stored(0)->mRecallFilter.mFX[2].mUnit);
    EXPECT_TRUE(Stored(0)->mHeader.mHasFilters);

    // A recall hands the rack root the scene's filter.
    ClearTraffic();
    Request(0x1000, SceneBytes(0));
    ASSERT_EQ(mHost.mRecallFilters.size(), 1u);
    EXPECT_TRUE(mHost.mRecallFilters[0].mFX[2].mUnit);

    ClearTraffic();
    Request(0x11C, {0, 0, 0, 3, 0, 10, 0, 11, 0, 12});
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1015).size(), 1u);
    EXPECT_EQ(Informed(0x1016, false), (std::vector<int>{85, 170, 255}));
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1017).size(), 1u);
    for (UWORD scene : {10, 12}) {
        EXPECT_TRUE(Stored(scene)->mRecallFilter.mFX[2].mUnit) << scene;
        EXPECT_TRUE(Stored(scene)->mHeader.mHasFilters) << scene;
    }
    // The empty slot between them is still empty: no file, nothing the scene list would show.
    cStageBoxScene empty;
    EXPECT_FALSE(mStorageOfScenes->LoadScene(11, empty));
    EXPECT_EQ(Informed(0x100C), (std::vector<int>{10, 12})) << "only the stored scenes' headers changed";
}

// A scene sent whole, as a show recall sends every one, finds the filter copies asked before it
// ended, so that no later step puts the copied filter back over the one the scene came with; a
// copy asked after it goes on as any other.
TEST_F(RackSceneManagerTest, AWholeSceneSentEndsTheFilterCopiesAskedBeforeIt)
{
    for (UWORD scene : {0, 10, 12})
        StoreScene(scene);
    // Scene 10 as it is, before any filter: the scene to send back.
    std::vector<cKVNetMessage> sceneTen = Request(0x105, SceneBytes(10));
    ASSERT_FALSE(sceneTen.empty());
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = mIdentity.GetMixerConfiguration();
    filter.mFX[2].mUnit = true;
    Request(0x111, SceneBytes(0));
    for (const std::vector<UBYTE>& part : FilterParts(filter))
        Request(0x111, part);
    ClearTraffic();

    Post(0x11C, {0, 0, 0, 2, 0, 12, 0, 10});
    Post(0x107, SceneBytes(10));
    for (cKVNetMessage& message : sceneTen) {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = 0x108;
        SyscallSendMessage(message);
    }
    Post(0x11C, {0, 0, 0, 2, 0, 12, 0, 0});
    mSystem.DeliverAll();
    EXPECT_EQ(Reply(mClient->Received()), M_REPLY_OK) << "the scene was taken";
    EXPECT_FALSE(Stored(10)->mRecallFilter.mFX[2].mUnit) << "the copy wrote scene 10 after the scene sent";
    EXPECT_FALSE(Stored(10)->mHeader.mHasFilters);
    EXPECT_TRUE(Stored(12)->mRecallFilter.mFX[2].mUnit);
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1015).size(), 2u);
    EXPECT_EQ(Informed(0x1016, false), (std::vector<int>{127, 255, 127, 255}));
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1017).size(), 2u);
}

TEST_F(RackSceneManagerTest, AScopeOfLockedScenesFailsAndQueuesNothing)
{
    StoreScene(3);
    Request(0x10E, {0, 3, 1});
    ASSERT_TRUE(Stored(3)->mHeader.mLocked);
    Request(0x117, {1, 0});
    ClearTraffic();
    Request(0x119, {0, 1, 0, 3});
    cStageBoxSceneSafesOrRecallFilter scope;
    scope.mMixerConfiguration = mIdentity.GetMixerConfiguration();
    scope.mFX[0].mUnit = true;
    std::vector<cKVNetMessage> replies;
    for (const std::vector<UBYTE>& part : FilterParts(scope)) {
        const std::vector<cKVNetMessage> received = Request(0x119, part);
        replies.insert(replies.end(), received.begin(), received.end());
    }
    EXPECT_EQ(Reply(replies), M_REPLY_FAIL);
    for (const std::unique_ptr<cRackSceneObject>& object : mObjects)
        EXPECT_TRUE(object->mReceived.empty()) << object->GetName();

    // Nothing of the update is left running: the next store ends as a store, telling no one
    // that an update's scope closed.
    AddListener(mSystem, *mManager, 0x1010, *mClient, 0x1010, false);
    ClearTraffic();
    StoreScene(5);
    EXPECT_TRUE(mClient->ReceivedWithMethod(0x1010).empty());
}

TEST_F(RackSceneManagerTest, AManualScopeUpdatesTheSelectedObjectsOfEachScene)
{
    StoreScene(3);
    StoreScene(4);
    Request(0x116, {1});
    Request(0x117, {1, 0});
    cStageBoxSceneSafesOrRecallFilter scope;
    scope.mMixerConfiguration = mIdentity.GetMixerConfiguration();
    scope.mFX[0].mUnit = true;
    Object("FX Manager 01").mStatus = {1, 0x99};
    ClearTraffic();
    Request(0x119, {0, 2, 0, 3, 0, 4});
    std::vector<cKVNetMessage> replies;
    for (const std::vector<UBYTE>& part : FilterParts(scope)) {
        const std::vector<cKVNetMessage> received = Request(0x119, part);
        replies.insert(replies.end(), received.begin(), received.end());
    }
    EXPECT_EQ(Reply(replies), M_REPLY_OK);
    ASSERT_EQ(mHost.mUpdateFilters.size(), 1u);
    EXPECT_TRUE(mHost.mUpdateFilters[0].mFX[0].mUnit);
    // The selected unit and the mixers that always take part, once per scene; the ganging,
    // not selected, not at all.
    EXPECT_EQ(Object("FX Manager 01").mReceived.size(), 2u);
    EXPECT_EQ(Object("Input Mixer").mReceived.size(), 2u);
    EXPECT_TRUE(Object("Channel Ganging").mReceived.empty());
    for (UWORD scene : {3, 4}) {
        const UBYTE* status = nullptr;
        UWORD length = 0;
        const std::unique_ptr<cStageBoxScene> stored = Stored(scene);
        ASSERT_TRUE(cSceneManager::FindObjectStatus(stored->mData, "FX Manager 01", status, length));
        EXPECT_EQ(std::vector<UBYTE>(status, status + length), (std::vector<UBYTE>{1, 0x99})) << scene;
    }
}

TEST_F(RackSceneManagerTest, AStoreThatCannotFitFailsAndLeavesTheSceneOnFile)
{
    StoreScene(0);
    const std::vector<std::string> before = RecordNames(Stored(0)->mData);
    for (int n = 2; n <= 9; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "FX Manager %02d", n);
        AddObject(name, std::vector<UBYTE>(60000, 1));
    }
    EXPECT_EQ(Reply(Request(0x102, SceneBytes(0))), M_REPLY_FAIL);
    EXPECT_EQ(RecordNames(Stored(0)->mData), before);
}

// The clipboard's records go under the target's own name and description, without the
// clipboard's embedded recalls; pasted over the working scene they are what it holds from then on.
TEST_F(RackSceneManagerTest, APasteKeepsTheTargetsNameAndDropsEmbeddedRecalls)
{
    cStageBoxScene source;
    source.mHeader.SetName("Source");
    source.mHeader.mHasEmbeddedRecalls = true;
    const UBYTE input[] = {1, 2};
    const UBYTE recall[] = {0, 9, 0};
    source.mData.AddObjectStatus("Input Mixer", input, sizeof(input));
    source.mData.AddObjectStatus("Embedded Scene Recall", recall, sizeof(recall));
    ASSERT_TRUE(mStorageOfScenes->SaveScene(3, source));
    cStageBoxScene named;
    named.mHeader.SetName("Drums");
    named.mHeader.SetDescription("Kit");
    ASSERT_TRUE(mStorageOfScenes->SaveScene(7, named));
    StoreScene(9);
    ClearTraffic();

    Request(0x109, SceneBytes(3));
    for (UWORD target : {UWORD(7), UWORD(9), UWORD(12), kSceneClipboard})
        Post(0x10A, SceneBytes(target));
    mSystem.DeliverAll();

    const struct
    {
        UWORD mScene;
        const char* mName;
        const char* mDescription;
    } targets[] = {{7, "Drums", "Kit"}, {9, "Scene 10", ""}, {12, "Scene 13", ""}};
    for (const auto& target : targets) {
        const std::unique_ptr<cStageBoxScene> pasted = Stored(target.mScene);
        EXPECT_STREQ(pasted->mHeader.GetName(), target.mName);
        EXPECT_STREQ(pasted->mHeader.GetDescription(), target.mDescription);
        EXPECT_EQ(RecordNames(pasted->mData), std::vector<std::string>{"Input Mixer"}) << target.mScene;
        EXPECT_FALSE(pasted->mHeader.mHasEmbeddedRecalls);
    }
    EXPECT_EQ(RecordNames(mManager->GetWorkingScene().mData), std::vector<std::string>{"Input Mixer"});
    EXPECT_STREQ(mManager->GetWorkingScene().mHeader.GetName(), "Scene 10");
    EXPECT_EQ(Informed(0x100C), (std::vector<int>{7, 9, 12}));
}

} // namespace
