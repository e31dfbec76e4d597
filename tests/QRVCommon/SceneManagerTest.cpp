#include "QRVCommon/SceneManager.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SurfaceScene.h"
#include "tests/QRVCommon/TestSceneSide.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> SceneBytes(UWORD scene)
{
    return {UBYTE(scene >> 8), UBYTE(scene & 0xFF)};
}

// The method of the last answer among what the client received (informs aside); 0 for none.
UWORD ReplyTo(const std::vector<cKVNetMessage>& received)
{
    UWORD method = 0;
    for (const cKVNetMessage& message : received) {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            method = message.mMethod;
    }
    return method;
}

// The records of the data, name and status, in order.
std::vector<std::pair<std::string, std::vector<UBYTE>>> Records(const cSceneData& data)
{
    std::vector<std::pair<std::string, std::vector<UBYTE>>> records;
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (data.GetNextObjectStatus(offset, record))
        records.emplace_back(record.mName, std::vector<UBYTE>(record.mStatus, record.mStatus + record.mStatusLength));
    return records;
}

class SceneManagerTest : public ::testing::Test
{
protected:
    SceneManagerTest()
    {
        cSceneFolders::SetRoots(mRoot.path(), QString());
        mStorage.reset(new cQRVSceneStorageManager(cQRVSceneStorageManager::SCENE_STORAGE_SURFACE));
        mObjectA.reset(new cStoredObject("Scene Test A", {0xA1, 0xA2}));
        mObjectB.reset(new cStoredObject("Scene Test B", {0xB1}));
        mManager.reset(new cTestSceneManager(*mStorage, {"Scene Test A", "Scene Test B"}));
        mClient.reset(new cRecordingNetObject("Scene Test Client", 32));
        mSystem.DeliverAll();
        for (UWORD parameter : {cSceneManager::kSceneRecallCompleteParameter, cSceneManager::kSceneHeaderChangedParameter,
                                cSceneManager::kAnyUnitSceneUpdateBusyParameter})
            AddListener(mSystem, *mManager, parameter, *mClient, parameter, false);
    }
    ~SceneManagerTest() override
    {
        mManager.reset();
        cSceneFolders::SetRoots(QString(), QString());
    }

    std::vector<cKVNetMessage> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return RequestFromObject(mSystem, *mManager, method, payload, *mClient);
    }
    // Posts without delivering, so that several requests meet the manager in one run.
    void Post(UWORD method, const std::vector<UBYTE>& payload, UWORD source)
    {
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = source;
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
    }
    std::vector<UWORD> Informed(UWORD parameter) const
    {
        std::vector<UWORD> scenes;
        for (const cKVNetMessage& message : mClient->ReceivedWithMethod(parameter))
            scenes.push_back(message.GetDataBufferUWORD(0));
        return scenes;
    }
    void ClearObjects()
    {
        mObjectA->mReceived.clear();
        mObjectB->mReceived.clear();
        mClient->ClearReceived();
    }
    std::unique_ptr<cSurfaceScene> Stored(UWORD scene)
    {
        std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
        mStorage->LoadScene(scene, *stored);
        return stored;
    }

    QTemporaryDir mRoot;
    cKVNetTestSystem mSystem{true};
    std::unique_ptr<cQRVSceneStorageManager> mStorage;
    std::unique_ptr<cStoredObject> mObjectA;
    std::unique_ptr<cStoredObject> mObjectB;
    std::unique_ptr<cTestSceneManager> mManager;
    std::unique_ptr<cRecordingNetObject> mClient;
};

TEST_F(SceneManagerTest, AStoreAsksEveryObjectAndKeepsThePreservedRecords)
{
    // Scene 7 already holds records that a store keeps, and an old one of object A.
    const std::unique_ptr<cSurfaceScene> before(new cSurfaceScene);
    before->mHeader.SetName("Keep me");
    const UBYTE embedded[2] = {0, 3};
    before->mData.AddObjectStatus("Scene Test A", embedded, 1);
    before->mData.AddObjectStatus("Embedded Scene Recall", embedded, 2);
    before->mData.AddObjectStatus("Scene Custom MIDI", nullptr, 0);
    before->mData.AddObjectStatus("Embedded Scene Recall", embedded, 1);
    ASSERT_TRUE(mStorage->SaveScene(7, *before));

    const auto replies = Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(7));
    EXPECT_EQ(ReplyTo(replies), M_REPLY_OK);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_FALSE(mManager->IsStoringAllObjects());
    EXPECT_EQ(Informed(cSceneManager::kSceneHeaderChangedParameter), std::vector<UWORD>{7});

    const auto stored = Stored(7);
    using tRecords = std::vector<std::pair<std::string, std::vector<UBYTE>>>;
    EXPECT_EQ(Records(stored->mData), (tRecords{{"Embedded Scene Recall", {0, 3}},
                                                {"Scene Custom MIDI", {}},
                                                {"Embedded Scene Recall", {0}},
                                                {"Scene Test A", {0xA1, 0xA2}},
                                                {"Scene Test B", {0xB1}}}));
    EXPECT_STREQ(stored->mHeader.GetName(), "Keep me");
    EXPECT_TRUE(stored->mHeader.mExistsWithData);

    // An unnamed scene is named after its number as users see it.
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(7 + 1));
    EXPECT_STREQ(Stored(8)->mHeader.GetName(), "Scene 9");
}

TEST_F(SceneManagerTest, ARecallAskedDuringAStoreRunsAfterItWithoutAnUndoCapture)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(0));
    mObjectA->mStatus = {0xAA};
    ClearObjects();

    Post(cSceneManager::kAddAllObjectsToScene, SceneBytes(1), mClient->GetHandle());
    Post(cSceneManager::kSceneRecallParameter + 2, SceneBytes(0), INVALID_HANDLE);
    mSystem.DeliverAll();

    // One get each, for the store of scene 1; the recall then sends scene 0's records.
    EXPECT_EQ(mObjectA->Methods(), (std::vector<UWORD>{M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}));
    EXPECT_EQ(mObjectB->Methods(), (std::vector<UWORD>{M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}));
    EXPECT_EQ(PayloadOf(mObjectA->mReceived.back()), (std::vector<UBYTE>{0xA1, 0xA2}));
    EXPECT_EQ(Records(Stored(1)->mData).front().second, std::vector<UBYTE>{0xAA});
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{0});
    EXPECT_EQ(mManager->mRecallFilterRoles, std::vector<UBYTE>{2});
    EXPECT_TRUE(mManager->IsIdle());

    // Asked while idle, the recall first captures the present state into the undo scene.
    ClearObjects();
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(1));
    EXPECT_EQ(mObjectA->Methods(), (std::vector<UWORD>{M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}));
    EXPECT_EQ(Records(mManager->UndoScene().mData).front().second, std::vector<UBYTE>{0xAA});
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{1});
}

// A controller's flood of recall requests while the manager is busy: one recall waits per role,
// the newest, in the order the roles first asked.
TEST_F(SceneManagerTest, RecallRequestsWhileBusyLeaveOnlyTheNewestOfEachRoleWaiting)
{
    for (UWORD scene : {498, 499}) {
        mObjectA->mStatus = {UBYTE(scene - 400)};
        Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(scene));
    }
    mObjectB->mSilent = true;
    Post(cSceneManager::kAddAllObjectsToScene, SceneBytes(5), INVALID_HANDLE);
    mSystem.DeliverAll();
    ASSERT_FALSE(mManager->IsIdle());
    constexpr ULONG kRequests = 200000;
    for (ULONG n = 0; n < kRequests; ++n) {
        const UBYTE role = n % 2 == 0 ? 0 : 3;
        Post(UWORD(cSceneManager::kSceneRecallParameter + role), SceneBytes(UWORD(n % 500)), INVALID_HANDLE);
        if (n % 500 == 499)
            mSystem.DeliverAll();
    }
    mManager->SceneRecall(2, 7);
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Role 7"), 1);
    EXPECT_EQ(mManager->GetRecallQueueLength(), 2u);

    mObjectA->mReceived.clear();
    mManager->SetObjectAnswerLimit(1);
    mSystem.Tick();
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mManager->mRecallFilterRoles, (std::vector<UBYTE>{0, 3}));
    std::vector<std::vector<UBYTE>> recalled;
    for (const cKVNetMessage& message : mObjectA->mReceived)
        recalled.push_back(PayloadOf(message));
    EXPECT_EQ(recalled, (std::vector<std::vector<UBYTE>>{{98}, {99}})) << "the newest of each role: 498, then 499";
}

TEST_F(SceneManagerTest, RecallingAnEmptySceneInformsCompletionAndSendsNoRecord)
{
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(9));
    for (const cStoredObject* object : {mObjectA.get(), mObjectB.get()})
        EXPECT_EQ(object->Methods(), std::vector<UWORD>{M_ALL_GET_CURRENT_STORE}) << "the undo capture only";
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{9});
    EXPECT_TRUE(mManager->IsIdle());
}

// A scene whose file lost its data would recall nothing and report itself recalled: its recall
// fails, traced, and its completion names no scene, until the scene is stored again.
TEST_F(SceneManagerTest, ASceneThatCannotBeReadFailsItsRecallVisibly)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(3));
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(4));
    {
        QFile file(mStorage->GetSceneFilePath(3));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() - 1)) << "the data sentinel is lost";
    }
    ClearObjects();
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(3));
    for (const cStoredObject* object : {mObjectA.get(), mObjectB.get()})
        EXPECT_EQ(object->Methods(), std::vector<UWORD>{M_ALL_GET_CURRENT_STORE}) << "the undo capture only";
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{kSceneNone});
    EXPECT_TRUE(mSystem.Log().HasError("Scene Recall Failed: 4"));
    EXPECT_TRUE(mManager->IsIdle());

    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(3));
    ClearObjects();
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(3));
    EXPECT_EQ(mObjectA->Methods(), (std::vector<UWORD>{M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}));
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{3});
}

TEST_F(SceneManagerTest, SceneDataTravelsAsItsLengthAndChunks)
{
    cSceneData data;
    for (ULONG i = 0; i < 35001; ++i)
        data.GetBuffer()[i] = UBYTE(i);
    ASSERT_TRUE(data.SetLength(35001));
    mManager->SendSceneData(LOCAL_CONNECTION_ID, mClient->GetHandle(), cSceneManager::kSceneUpload, data);
    mSystem.DeliverAll();
    std::vector<UWORD> lengths;
    for (const cKVNetMessage& message : mClient->ReceivedWithMethod(cSceneManager::kSceneUpload))
        lengths.push_back(message.GetLength());
    EXPECT_EQ(lengths, (std::vector<UWORD>{4, 35000, 1}));
    EXPECT_EQ(mClient->ReceivedWithMethod(cSceneManager::kSceneUpload).front().GetDataBufferULONG(0), 35001u);
}

TEST_F(SceneManagerTest, TheLoopbackTestWritesScene502EqualToScene0)
{
    mObjectA->mStatus.assign(40000, 0x5A);
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(0));
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUploadDownloadLoopbackTest, {});
    const auto original = Stored(0);
    const auto copy = Stored(kSceneLoopbackTest);
    EXPECT_TRUE(QFile::exists(mStorage->GetFolder() + "Scene 502.dat"));
    EXPECT_GT(copy->mData.GetLength(), 40000u);
    EXPECT_EQ(copy->mData, original->mData);
    EXPECT_EQ(copy->mHeader, original->mHeader);
    EXPECT_TRUE(copy->mRecallFilter == original->mRecallFilter);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(SceneManagerTest, AnUploadBeyondItsLengthOrTheBufferIsAbandonedAndSavesNothing)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(4));
    const auto before = Stored(4);
    cSceneHeader header;
    header.SetName("Intruder");
    cKVNetMessage headerMessage;
    header.CreateKVNetMessage(headerMessage);
    const std::vector<UBYTE> filter(576, 0);

    struct sCase
    {
        const char* mWhat;
        std::vector<std::vector<UBYTE>> mMessages;
    };
    const std::vector<sCase> cases = {
        {"length beyond the buffer", {{0x00, 0x06, 0xDD, 0xD1}}},
        {"largest length", {{0xFF, 0xFF, 0xFF, 0xFF}}},
        {"chunk past the announced length", {{0, 0, 0, 2}, {1, 2, 3}}},
        {"short length message", {{0, 0, 2}}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mClient->ClearReceived();
        PostToObject(mSystem, *mManager, cSceneManager::kSceneUploadStart, SceneBytes(4), mClient->GetHandle());
        PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(headerMessage), mClient->GetHandle());
        PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, filter, mClient->GetHandle());
        for (const std::vector<UBYTE>& sent : c.mMessages)
            PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, sent, mClient->GetHandle());
        EXPECT_TRUE(mClient->ReceivedWithMethod(M_REPLY_OK).empty());
        const auto after = Stored(4);
        EXPECT_EQ(after->mHeader, before->mHeader);
        EXPECT_EQ(after->mData, before->mData);
        EXPECT_TRUE(mSystem.Log().HasError("Scene upload of 4 abandoned"));
    }
}

TEST_F(SceneManagerTest, AnUploadIntoTheWorkingSceneRefreshesItWhole)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(2));
    ASSERT_EQ(mManager->GetWorkingSceneNumber(), 2);

    const std::unique_ptr<cSurfaceScene> arriving(new cSurfaceScene);
    arriving->mHeader.SetName("Arrived");
    arriving->mRecallFilter.mOther.mSurfaceIllumination = true;
    const UBYTE status[3] = {7, 8, 9};
    arriving->mData.AddObjectStatus("Scene Test B", status, 3);

    PostToObject(mSystem, *mManager, cSceneManager::kSceneUploadStart, SceneBytes(2), mClient->GetHandle());
    cKVNetMessage message;
    arriving->mHeader.CreateKVNetMessage(message);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(message), mClient->GetHandle());
    EXPECT_EQ(mManager->WorkingScene().mHeader, arriving->mHeader) << "the header is replaced before the data arrive";
    EXPECT_FALSE(mManager->WorkingScene().mData == arriving->mData) << "the data follow when the upload completes";
    message.SetLength(576);
    int offset = 0;
    arriving->mRecallFilter.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(message), mClient->GetHandle());
    arriving->mData.CreateKVNetLengthMessage(message);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(message), mClient->GetHandle());
    ULONG position = 0;
    arriving->mData.CreateKVNetMessage(message, position);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(message), mClient->GetHandle());

    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 2u) << "the store's and the upload's";
    EXPECT_EQ(mManager->WorkingScene().mHeader, arriving->mHeader);
    EXPECT_EQ(mManager->WorkingScene().mData, arriving->mData);
    EXPECT_TRUE(mManager->WorkingScene().mRecallFilter == arriving->mRecallFilter);

    // Recalled now, the scene sends what arrived.
    ClearObjects();
    mManager->SceneRecall(2, 0);
    mSystem.DeliverAll();
    EXPECT_TRUE(mObjectA->mReceived.empty());
    ASSERT_EQ(mObjectB->Methods(), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED});
    EXPECT_EQ(PayloadOf(mObjectB->mReceived[0]), (std::vector<UBYTE>{7, 8, 9}));
}

TEST_F(SceneManagerTest, ARefusedObjectIsTracedAndDroppedAndTheStoreGoesOn)
{
    mObjectA->mRefuse = true;
    const auto replies = Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(3));
    EXPECT_EQ(ReplyTo(replies), M_REPLY_OK);
    EXPECT_TRUE(mSystem.Log().HasError("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for Scene Test A"));
    EXPECT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_GET_CURRENT_STORE}) << "asked once, not again";
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mManager->GetActionQueueLength(), 0u);
    ASSERT_EQ(Records(Stored(3)->mData).size(), 1u);
    EXPECT_EQ(Records(Stored(3)->mData)[0].first, "Scene Test B");

    // Asked alone, the refusal reaches the asker.
    std::vector<UBYTE> add = SceneBytes(3);
    for (char c : std::string("Scene Test A"))
        add.push_back(UBYTE(c));
    add.push_back(0);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddObjectToScene, add)), M_REPLY_FAIL);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, ALockedSceneRefusesAStoreAndEndsItAtOnce)
{
    const std::unique_ptr<cSurfaceScene> locked(new cSurfaceScene);
    locked->mHeader.mLocked = true;
    ASSERT_TRUE(mStorage->SaveScene(5, *locked));
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(5))), M_REPLY_FAIL);
    EXPECT_FALSE(mManager->IsStoringAllObjects());
    EXPECT_TRUE(mObjectA->mReceived.empty());

    // The next single add is answered for itself, not swallowed by a store.
    std::vector<UBYTE> add = SceneBytes(6);
    for (char c : std::string("Scene Test B"))
        add.push_back(UBYTE(c));
    add.push_back(0);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddObjectToScene, add)), M_REPLY_OK);
    EXPECT_TRUE(Informed(cSceneManager::kSceneHeaderChangedParameter).size() == 1u);
}

TEST_F(SceneManagerTest, AStoreThatCannotFitARecordFailsAndLeavesTheSceneOnFile)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    const auto before = Stored(1);
    mObjectA->mStatus.assign(60000, 1);
    mManager->mObjects.assign(8, "Scene Test A");
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1))), M_REPLY_FAIL);
    EXPECT_TRUE(mSystem.Log().HasError("Scene exceeds maximum size"));
    const auto after = Stored(1);
    EXPECT_EQ(after->mData, before->mData);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, AStoreWhoseFileCannotBeWrittenFailsAndChangesNoHeader)
{
    // A folder where the scene's file goes: the file cannot be replaced, whoever runs the test.
    const QString path = mStorage->GetSceneFilePath(0);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(0))), M_REPLY_FAIL);
    EXPECT_TRUE(Informed(cSceneManager::kSceneHeaderChangedParameter).empty()) << "no \"Scene 1\" to show";
    EXPECT_TRUE(mManager->IsIdle());

    // Writable again: the next store is the first to reach the file.
    ASSERT_TRUE(QDir().rmdir(path));
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(0))), M_REPLY_OK);
    EXPECT_EQ(Informed(cSceneManager::kSceneHeaderChangedParameter), std::vector<UWORD>{0});
    EXPECT_STREQ(Stored(0)->mHeader.GetName(), "Scene 1");
}

TEST_F(SceneManagerTest, RemovedRecordsReachTheFileAndTheLastOneDeletesTheScene)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(2));
    std::vector<UBYTE> remove = SceneBytes(2);
    for (char c : std::string("Scene Test A"))
        remove.push_back(UBYTE(c));
    remove.push_back(0);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kRemoveObjectFromScene, remove)), M_REPLY_OK);
    // Another scene is named: the changed one is put away.
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(3));
    ASSERT_EQ(Records(Stored(2)->mData).size(), 1u);

    mClient->ClearReceived();
    std::vector<UBYTE> removeLast = SceneBytes(2);
    for (char c : std::string("Scene Test B"))
        removeLast.push_back(UBYTE(c));
    removeLast.push_back(0);
    Request(cSceneManager::kRemoveObjectFromScene, removeLast);
    EXPECT_FALSE(QFile::exists(mStorage->GetFolder() + "Scene 3.dat"));
    EXPECT_EQ(Informed(cSceneManager::kSceneHeaderChangedParameter), std::vector<UWORD>{2});
}

TEST_F(SceneManagerTest, AnUpdateItemWithoutAModeNeverKeepsTheManagerBusy)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    ClearObjects();
    ASSERT_EQ(mManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    sSceneObjectInfo item;
    item.mSceneNumber = 1;
    item.SetObjectName("Scene Test A");
    item.mAction = MANUAL_UPDATE_ACTION;
    mManager->UpdateObjectInScene(item, false, true);
    mSystem.DeliverAll();
    EXPECT_TRUE(mSystem.Log().HasError("Incorrect eSceneUpdateMode"));
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mManager->GetActionQueueLength(), 0u);
    EXPECT_TRUE(mObjectA->mReceived.empty());

    // With a mode the same item is sent its record and the answer replaces it.
    PostToObject(mSystem, *mManager, cSceneManager::kSetAbsoluteSceneUpdateMode, {1});
    mObjectA->mStatus = {0x77};
    mManager->UpdateObjectInScene(item, false, true);
    mSystem.DeliverAll();
    ASSERT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE});
    EXPECT_EQ(PayloadOf(mObjectA->mReceived[0]), (std::vector<UBYTE>{0xA1, 0xA2}));
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(Records(Stored(1)->mData).front().second, std::vector<UBYTE>{0x77});
}

TEST_F(SceneManagerTest, BusyStatesAreKeptOnlyForConnectionIds1To70)
{
    for (UWORD connectionId : {UWORD(0), UWORD(1), UWORD(70), UWORD(71), UWORD(0xFFFF)}) {
        cKVNetMessage message(1);
        message.mConnectionId = connectionId;
        message.mDestination = mManager->GetHandle();
        message.mSource = 5;
        message.mMethod = cSceneManager::kUnitSceneUpdateScopeParameter;
        message.SetDataBufferUBYTE(cSceneManager::SCENE_UPDATE_SCOPE_AUTO, 0);
        mManager->EntrypointMessage(message);
    }
    mSystem.DeliverAll();
    EXPECT_EQ(mManager->GetBusyEntry(1), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    EXPECT_EQ(mManager->GetBusyEntry(70), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    for (UWORD connectionId : {UWORD(0), UWORD(2), UWORD(69), UWORD(71)})
        EXPECT_EQ(mManager->GetBusyEntry(connectionId), cSceneManager::SCENE_UPDATE_SCOPE_NONE) << connectionId;
    EXPECT_TRUE(mManager->GetSceneUpdateIsAnyBusy());
    EXPECT_EQ(mSystem.Log().CountErrors("Scene update scope from connection id"), 3);

    // A unit that goes away is no longer busy.
    mManager->ConnectionTerminated(1, true);
    mManager->ConnectionTerminated(70, true);
    mSystem.DeliverAll();
    EXPECT_FALSE(mManager->GetSceneUpdateIsAnyBusy());
    const auto busy = mClient->ReceivedWithMethod(cSceneManager::kAnyUnitSceneUpdateBusyParameter);
    ASSERT_FALSE(busy.empty());
    EXPECT_EQ(busy.back().GetDataBufferUBYTE(0), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
}

} // namespace

namespace {

std::vector<UBYTE> SceneAndText(UWORD scene, const std::string& text)
{
    std::vector<UBYTE> payload = SceneBytes(scene);
    payload.insert(payload.end(), text.begin(), text.end());
    payload.push_back(0);
    return payload;
}

TEST_F(SceneManagerTest, HeaderRequestsChangeOnlyWhatTheLockAllows)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(2));
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(3));
    ASSERT_EQ(mManager->GetWorkingSceneNumber(), 3);

    // The working scene and a stored one alike.
    for (UWORD scene : {UWORD(3), UWORD(2)}) {
        SCOPED_TRACE(scene);
        const auto replies = Request(cSceneManager::kSceneSetName, SceneAndText(scene, "Twenty-five characters!!!"));
        EXPECT_EQ(ReplyTo(replies), M_REPLY_OK);
        EXPECT_STREQ(Stored(scene)->mHeader.GetName(), "Twenty-five characte");
        EXPECT_EQ(Informed(cSceneManager::kSceneHeaderChangedParameter), std::vector<UWORD>{scene});
        EXPECT_EQ(Records(Stored(scene)->mData).size(), 2u) << "the records stay";
    }

    PostToObject(mSystem, *mManager, cSceneManager::kSceneSetLocked, {0, 2, 1});
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kSceneSetName, SceneAndText(2, "Other"))), M_REPLY_FAIL);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kSceneSetDescription, SceneAndText(2, "Other"))), M_REPLY_FAIL);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kSceneDelete, SceneBytes(2))), M_REPLY_FAIL);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(2))), M_REPLY_FAIL);
    // Cross-fade and lock are taken on a locked scene, without an answer.
    EXPECT_TRUE(Request(cSceneManager::kSceneSetCrossfadeTime, {0, 2, 0x02, 0x00}).size() == 1u);
    const auto locked = Stored(2);
    EXPECT_STREQ(locked->mHeader.GetName(), "Twenty-five characte");
    EXPECT_TRUE(locked->mHeader.mLocked);
    EXPECT_EQ(locked->mHeader.mCrossFadeTime, 0x0200);
    EXPECT_TRUE(QFile::exists(mStorage->GetFolder() + "Scene 3.dat"));
}

TEST_F(SceneManagerTest, AManualUpdateWritesOnlyTheScenesThatExistAndAreNotLocked)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(2));
    PostToObject(mSystem, *mManager, cSceneManager::kSceneSetLocked, {0, 2, 1});
    PostToObject(mSystem, *mManager, cSceneManager::kSetAbsoluteSceneUpdateMode, {1});
    PostToObject(mSystem, *mManager, cSceneManager::kSetManualSceneUpdateScope, {1, 0});
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_MANUAL);
    const auto lockedBefore = Stored(2);
    mObjectA->mStatus = {0xC1};
    mObjectB->mStatus = {0xC2};
    ClearObjects();

    // Scenes 1, 2 (locked) and 3 (never stored); both objects selected.
    const auto replies = Request(cSceneManager::kApplySceneUpdate, {0, 3, 0, 1, 0, 2, 0, 3, 0x03});
    EXPECT_EQ(ReplyTo(replies), M_REPLY_OK);
    ASSERT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE});
    EXPECT_EQ(PayloadOf(mObjectA->mReceived[0]), (std::vector<UBYTE>{0xA1, 0xA2})) << "its record in scene 1";
    ASSERT_EQ(mObjectB->Methods(), std::vector<UWORD>{M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE});
    using tRecords = std::vector<std::pair<std::string, std::vector<UBYTE>>>;
    EXPECT_EQ(Records(Stored(1)->mData), (tRecords{{"Scene Test A", {0xC1}}, {"Scene Test B", {0xC2}}}));
    EXPECT_EQ(Stored(2)->mData, lockedBefore->mData);
    EXPECT_FALSE(QFile::exists(mStorage->GetFolder() + "Scene 4.dat"));
    EXPECT_EQ(Informed(cSceneManager::kSceneHeaderChangedParameter), std::vector<UWORD>{1});
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_EQ(mManager->GetSceneUpdateMode(), cSceneManager::SCENE_UPDATE_MODE_NONE);
    EXPECT_TRUE(mManager->IsIdle());

    // Without a scope nothing is queued and the asker is told at once.
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kApplySceneUpdate, {0, 1, 0, 1, 0x03})), M_REPLY_FAIL);
    EXPECT_TRUE(mSystem.Log().HasError("ApplySceneUpdate with no Scope"));
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, ARelativeUpdateSendsTheBaseRecordThenTheScenesRecord)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(0));
    mObjectA->mStatus = {0xE1};
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    // Scene 0 becomes the last recalled, and so the update's base.
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(0));
    PostToObject(mSystem, *mManager, cSceneManager::kSetRelativeSceneUpdateMode, {1});
    PostToObject(mSystem, *mManager, cSceneManager::kSetManualSceneUpdateScope, {1, 0});
    ClearObjects();

    EXPECT_EQ(ReplyTo(Request(cSceneManager::kApplySceneUpdate, {0, 1, 0, 1, 0x01})), M_REPLY_OK);
    ASSERT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_RELATIVE_UPDATE_CURRENT_STORE});
    EXPECT_EQ(PayloadOf(mObjectA->mReceived[0]), (std::vector<UBYTE>{0xA1, 0xA2, 0xE1}));
    EXPECT_TRUE(mObjectB->mReceived.empty()) << "not selected";
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, AnAutoUpdateTracksEveryObjectAndStopsItAfterwards)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    ClearObjects();
    PostToObject(mSystem, *mManager, cSceneManager::kSetAbsoluteSceneUpdateMode, {1});
    PostToObject(mSystem, *mManager, cSceneManager::kSetAutoSceneUpdateScope, {1, 0});
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    EXPECT_TRUE(mManager->GetSceneUpdateIsAnyBusy());
    mObjectA->mStatus = {0xD1};

    const auto replies = Request(cSceneManager::kApplySceneUpdate, {0, 1, 0, 1});
    EXPECT_EQ(ReplyTo(replies), M_REPLY_OK);
    for (const cStoredObject* object : {mObjectA.get(), mObjectB.get()}) {
        ASSERT_EQ(object->Methods(), (std::vector<UWORD>{M_CURRENT_STORE_TRACKING_CHANGES, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE,
                                                         M_CURRENT_STORE_TRACKING_CHANGES}));
        EXPECT_EQ(PayloadOf(object->mReceived[0]), std::vector<UBYTE>{1});
        EXPECT_TRUE(PayloadOf(object->mReceived[1]).empty()) << "an object without the absolute flag";
        EXPECT_EQ(PayloadOf(object->mReceived[2]), std::vector<UBYTE>{0});
    }
    EXPECT_EQ(Records(Stored(1)->mData).front().second, std::vector<UBYTE>{0xD1});
    EXPECT_EQ(mManager->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_FALSE(mManager->GetSceneUpdateIsAnyBusy());
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, ARecordIsDownloadedAloneAndADeletedWorkingSceneIsEmptied)
{
    mObjectB->mStatus = {1, 2, 3, 4, 5};
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(6));
    std::vector<UBYTE> ask = SceneBytes(6);
    ask.push_back(12);
    for (char c : std::string("Scene Test B"))
        ask.push_back(UBYTE(c));
    const auto replies = Request(cSceneManager::kDownloadObjectFromScene, ask);
    ASSERT_EQ(ReplyTo(replies), M_REPLY_OK);
    EXPECT_EQ(PayloadOf(replies.back()), (std::vector<UBYTE>{1, 2, 3, 4, 5}));
    ask[2] = 11; // "Scene Test " names no record
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kDownloadObjectFromScene, ask)), M_REPLY_FAIL);
    ask[2] = 40; // longer than the payload
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kDownloadObjectFromScene, ask)), M_REPLY_FAIL);

    EXPECT_EQ(ReplyTo(Request(cSceneManager::kSceneDelete, SceneBytes(6))), M_REPLY_OK);
    EXPECT_FALSE(QFile::exists(mStorage->GetFolder() + "Scene 7.dat"));
    EXPECT_EQ(mManager->GetWorkingSceneNumber(), 6);
    EXPECT_EQ(mManager->WorkingScene().mData.GetLength(), 0u);
    EXPECT_EQ(Informed(cSceneManager::kSceneHeaderChangedParameter), std::vector<UWORD>{6});
    // The emptied scene is not written back when another is loaded.
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    EXPECT_FALSE(QFile::exists(mStorage->GetFolder() + "Scene 7.dat"));
}

TEST_F(SceneManagerTest, EmbeddedRecallRecordsAreRemovedByTheirCount)
{
    struct sCase
    {
        UWORD mK;
        std::vector<std::string> mLeft;
        bool mAnother;
    };
    const sCase cases[] = {
        {0, {"Other", "Embedded Scene Recall", "Embedded Scene Recall"}, true},
        {2, {"Embedded Scene Recall", "Other", "Embedded Scene Recall"}, true},
        {3, {"Embedded Scene Recall", "Other", "Embedded Scene Recall", "Embedded Scene Recall"}, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mK);
        cSceneData data;
        const UBYTE status[1] = {7};
        for (const char* name : {"Embedded Scene Recall", "Other", "Embedded Scene Recall", "Embedded Scene Recall"})
            data.AddObjectStatus(name, status, 1);
        EXPECT_EQ(cSceneManager::RemoveEmbeddedSceneRecall(c.mK, data), c.mAnother);
        std::vector<std::string> left;
        for (const auto& record : Records(data))
            left.push_back(record.first);
        EXPECT_EQ(left, c.mLeft);
    }
    EXPECT_EQ(mSystem.Log().CountErrors("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = 3"), 1);

    cSurfaceScene scene;
    scene.mHeader.mHasEmbeddedRecalls = true;
    scene.mData.AddObjectStatus("Embedded Scene Recall", nullptr, 0);
    scene.mData.AddObjectStatus("Other", nullptr, 0);
    cSceneManager::RemoveEmbeddedSceneRecalls(scene);
    EXPECT_FALSE(scene.mHeader.mHasEmbeddedRecalls);
    ASSERT_EQ(Records(scene.mData).size(), 1u);
    EXPECT_EQ(Records(scene.mData)[0].first, "Other");
}

TEST_F(SceneManagerTest, AnEmbeddedRecallSetsItsCrossFadeAndTellsItsLinks)
{
    AddListener(mSystem, *mManager, cSceneManager::kEmbeddedSceneRecallParameter + 3, *mClient, 0x1003, false);
    AddListener(mSystem, *mManager, cSceneManager::kEmbeddedRecallStartedParameter, *mClient,
                cSceneManager::kEmbeddedRecallStartedParameter, false);
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(4));
    PostToObject(mSystem, *mManager, cSceneManager::kSceneSetCrossfadeTime, {0, 4, 0x03, 0x00});
    ClearObjects();

    PostToObject(mSystem, *mManager, cSceneManager::kEmbeddedSceneRecallParameter + 3, SceneBytes(4));
    EXPECT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}) << "no undo capture";
    EXPECT_EQ(mManager->GetCrossFadeTimeInFrames(), 150) << "3 s of 20 ms frames";
    EXPECT_EQ(mManager->mCrossFadeFramesHandedOn, std::vector<UWORD>{150});
    const auto started = mClient->ReceivedWithMethod(cSceneManager::kEmbeddedRecallStartedParameter);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(PayloadOf(started[0]), (std::vector<UBYTE>{0, 4, 3}));
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(mManager->mRecallFilterRoles, std::vector<UBYTE>{3});

    // A late link to the embedded recall learns which scene and role it was.
    cRecordingNetObject late("Scene Test Late Embedded", 32);
    mSystem.DeliverAll();
    AddListener(mSystem, *mManager, cSceneManager::kEmbeddedRecallStartedParameter, late, 0x1000, true);
    const auto told = late.ReceivedWithMethod(0x1000);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(PayloadOf(told[0]), (std::vector<UBYTE>{0, 4, 3}));
}

TEST_F(SceneManagerTest, QueueProgressIsReportedAtOnceThenEveryTenthTick)
{
    AddListener(mSystem, *mManager, cSceneManager::kActionQueueCountParameter, *mClient,
                cSceneManager::kActionQueueCountParameter, false);
    mManager->mObjects.assign(30, "Scene Test Missing");
    // Idle, the manager rests; the queue, filled at once, wakes it, and the missing objects then
    // drain it while the ticks go by.
    gRegistryRouter->RegistryTick();
    mSystem.DeliverAll();
    ASSERT_TRUE(mManager->IsRestingFromTicks());
    Post(cSceneManager::kAddAllObjectsToScene, SceneBytes(1), mClient->GetHandle());
    gRegistryRouter->DeliverQueuedMessages(1);
    std::vector<ULONG> reported;
    for (int tick = 0; tick < 40; ++tick) {
        gRegistryRouter->RegistryTick();
        gRegistryRouter->DeliverQueuedMessages(4);
        for (const cKVNetMessage& message : mClient->ReceivedWithMethod(cSceneManager::kActionQueueCountParameter))
            reported.push_back(message.GetDataBufferULONG(0));
        mClient->ClearReceived();
    }
    mSystem.DeliverAll();
    for (int tick = 0; tick < 20; ++tick) {
        gRegistryRouter->RegistryTick();
        mSystem.DeliverAll();
    }
    for (const cKVNetMessage& message : mClient->ReceivedWithMethod(cSceneManager::kActionQueueCountParameter))
        reported.push_back(message.GetDataBufferULONG(0));
    EXPECT_TRUE(mManager->IsRestingFromTicks()) << "the queue's end told, it rests again";
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(reported.front(), 30u) << "the full queue at the first tick";
    EXPECT_EQ(reported.back(), 0u) << "and its end";
    for (size_t i = 1; i < reported.size(); ++i)
        EXPECT_LT(reported[i], reported[i - 1]);
    EXPECT_LE(reported.size(), 2u + 60u / 10u);
}

TEST_F(SceneManagerTest, ANewLinkGetsTheLastSceneOfItsRoleAndTheFirstBusyUnit)
{
    cRecordingNetObject late("Scene Test Late Link", 32);
    mSystem.DeliverAll();
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter + 1, SceneBytes(42));
    for (UWORD connectionId : {UWORD(9), UWORD(4)}) {
        cKVNetMessage message(1);
        message.mConnectionId = connectionId;
        message.mDestination = mManager->GetHandle();
        message.mSource = 5;
        message.mMethod = cSceneManager::kUnitSceneUpdateScopeParameter;
        message.SetDataBufferUBYTE(UBYTE(connectionId == 9 ? cSceneManager::SCENE_UPDATE_SCOPE_AUTO
                                                            : cSceneManager::SCENE_UPDATE_SCOPE_MANUAL),
                                   0);
        mManager->EntrypointMessage(message);
    }
    AddListener(mSystem, *mManager, cSceneManager::kSceneRecallParameter + 1, late, 0x1001, true);
    AddListener(mSystem, *mManager, cSceneManager::kAnyUnitSceneUpdateBusyParameter, late, 0x1002, true);
    EXPECT_EQ(late.Value(1), 42);
    EXPECT_EQ(late.Value(2), cSceneManager::SCENE_UPDATE_SCOPE_MANUAL) << "connection id 4 comes first";

    // The steps of a recall filter copy have no value to sync: a late link to them gets nothing.
    for (UWORD method : {cSceneManager::kCopyFilterStartedParameter, cSceneManager::kCopyFilterProgressParameter,
                         cSceneManager::kCopyFilterCompleteParameter}) {
        AddListener(mSystem, *mManager, method, late, method, true);
        EXPECT_TRUE(late.ReceivedWithMethod(method).empty()) << method;
    }
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(SceneManagerTest, UndoRecallsTheStateCapturedBeforeTheLastRecall)
{
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(0));
    mObjectA->mStatus = {0xAA};
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(0));
    ClearObjects();
    PostToObject(mSystem, *mManager, cSceneManager::kUndoSceneRecall, {0});
    ASSERT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED});
    EXPECT_EQ(PayloadOf(mObjectA->mReceived[0]), std::vector<UBYTE>{0xAA});
}

TEST_F(SceneManagerTest, PreviewEndsWhenTheConnectionThatOwnsItGoes)
{
    AddListener(mSystem, *mManager, cSceneManager::kPreviewModeParameter, *mClient, cSceneManager::kPreviewModeParameter,
                false);
    cKVNetMessage on(1);
    on.mConnectionId = 7;
    on.mDestination = mManager->GetHandle();
    on.mSource = 5;
    on.mMethod = cSceneManager::kPreviewModeParameter;
    on.SetDataBufferUBYTE(1, 0);
    mManager->EntrypointMessage(on);
    EXPECT_TRUE(mManager->IsPreviewOn());
    mManager->ConnectionTerminated(3, true);
    EXPECT_TRUE(mManager->IsPreviewOn()) << "another connection";
    mManager->ConnectionTerminated(7, true);
    EXPECT_FALSE(mManager->IsPreviewOn());
    mSystem.DeliverAll();
    std::vector<UBYTE> informed;
    for (const cKVNetMessage& message : mClient->ReceivedWithMethod(cSceneManager::kPreviewModeParameter))
        informed.push_back(message.GetDataBufferUBYTE(0));
    EXPECT_EQ(informed, (std::vector<UBYTE>{1, 0}));
}

TEST_F(SceneManagerTest, ARequestRefusedDuringAStoreIsAnsweredToItsOwnSender)
{
    cRecordingNetObject other("Scene Test Other Client", 4);
    mSystem.DeliverAll();
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(2));
    mClient->ClearReceived();
    std::vector<UBYTE> remove = SceneBytes(2);
    for (char c : std::string("Scene Test A"))
        remove.push_back(UBYTE(c));
    remove.push_back(0);
    Post(cSceneManager::kAddAllObjectsToScene, SceneBytes(3), mClient->GetHandle());
    Post(cSceneManager::kRemoveObjectFromScene, remove, other.GetHandle());
    mSystem.DeliverAll();
    EXPECT_EQ(ReplyTo(other.Received()), M_REPLY_FAIL);
    EXPECT_TRUE(mClient->ReceivedWithMethod(M_REPLY_FAIL).empty()) << "the store was not refused";
    EXPECT_EQ(ReplyTo(mClient->Received()), M_REPLY_OK);
    EXPECT_EQ(Records(Stored(2)->mData).size(), 2u);
}

TEST_F(SceneManagerTest, TheCurrentSettingsAreRecalledWithThePlainSetRightAfterTheyArrive)
{
    cSurfaceScene settings;
    const UBYTE status[2] = {0x51, 0x52};
    settings.mData.AddObjectStatus("Scene Test A", status, 2);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUploadStart, SceneBytes(kSceneCurrentSettings),
                 mClient->GetHandle());
    cKVNetMessage sent;
    settings.mHeader.CreateKVNetMessage(sent);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(sent), mClient->GetHandle());
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, std::vector<UBYTE>(576, 0), mClient->GetHandle());
    settings.mData.CreateKVNetLengthMessage(sent);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(sent), mClient->GetHandle());
    ULONG position = 0;
    settings.mData.CreateKVNetMessage(sent, position);
    PostToObject(mSystem, *mManager, cSceneManager::kSceneUpload, PayloadOf(sent), mClient->GetHandle());
    EXPECT_EQ(ReplyTo(mClient->Received()), M_REPLY_OK);
    EXPECT_EQ(QDir(mStorage->GetFolder()).entryList(QDir::Files).size(), 0) << "kept in memory only";

    mClient->ClearReceived();
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(kSceneCurrentSettings));
    ASSERT_EQ(mObjectA->Methods(), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE}) << "no undo capture either";
    EXPECT_EQ(PayloadOf(mObjectA->mReceived[0]), (std::vector<UBYTE>{0x51, 0x52}));
    EXPECT_TRUE(mObjectB->mReceived.empty());
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{kSceneCurrentSettings});

    // Once another scene was loaded, the current settings are gone.
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1));
    ClearObjects();
    PostToObject(mSystem, *mManager, cSceneManager::kSceneRecallParameter, SceneBytes(kSceneCurrentSettings));
    EXPECT_TRUE(mObjectA->mReceived.empty());
    EXPECT_EQ(Informed(cSceneManager::kSceneRecallCompleteParameter), std::vector<UWORD>{kSceneCurrentSettings});
}

// Two managers on their own folders, as the editor's and a live console's.
class SceneManagerSyncTest : public SceneManagerTest
{
protected:
    SceneManagerSyncTest()
    {
        cSceneFolders::SetRoots(mRemoteRoot.path(), QString());
        mRemoteStorage.reset(new cQRVSceneStorageManager(cQRVSceneStorageManager::SCENE_STORAGE_SURFACE));
        mRemote.reset(new cTestSceneManager(*mRemoteStorage, {"Scene Test B"}, "Remote Test Scene Manager"));
        mRemoteListener.reset(new cRecordingNetObject("Remote Test Listener", 32));
        mSystem.DeliverAll();
    }
    ~SceneManagerSyncTest() override { mRemote.reset(); }

    int RemoteScenes() const { return QDir(mRemoteStorage->GetFolder()).entryList(QDir::Files).size(); }
    int LocalScenes() const { return QDir(mStorage->GetFolder()).entryList(QDir::Files).size(); }

    QTemporaryDir mRemoteRoot;
    std::unique_ptr<cQRVSceneStorageManager> mRemoteStorage;
    std::unique_ptr<cTestSceneManager> mRemote;
    std::unique_ptr<cRecordingNetObject> mRemoteListener;
};

TEST_F(SceneManagerSyncTest, AMasterCopiesEveryScenePushedNoneComingBack)
{
    mObjectA->mStatus.assign(50000, 0x3C);
    Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(3));
    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    EXPECT_EQ(mManager->mScenesToSync, 500);
    mSystem.DeliverAll(10000000);

    EXPECT_TRUE(mManager->IsBoundToRemote());
    EXPECT_EQ(mRemote->GetNumberOfInformListItems(cSceneManager::kSceneHeaderChangedParameter), 1)
        << "the manager follows the remote's changes";
    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(RemoteScenes(), 500);
    EXPECT_EQ(LocalScenes(), 1) << "nothing fetched back";
    std::unique_ptr<cSurfaceScene> copied(new cSurfaceScene);
    mRemoteStorage->LoadScene(3, *copied);
    EXPECT_EQ(copied->mData, Stored(3)->mData);
    EXPECT_EQ(copied->mHeader, Stored(3)->mHeader);

    // Afterwards a changed scene follows on its own.
    Request(cSceneManager::kSceneSetName, SceneAndText(3, "Renamed"));
    mSystem.DeliverAll(1000000);
    mRemoteStorage->LoadScene(3, *copied);
    EXPECT_STREQ(copied->mHeader.GetName(), "Renamed");
    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_EQ(LocalScenes(), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("cSceneManager Error"), 0);
}

TEST_F(SceneManagerSyncTest, ASlaveFetchesEverySceneAndPushesNoneBack)
{
    std::unique_ptr<cSurfaceScene> remoteScene(new cSurfaceScene);
    remoteScene->mHeader.SetName("Remote 8");
    const UBYTE status[3] = {1, 2, 3};
    remoteScene->mData.AddObjectStatus("Scene Test B", status, 3);
    remoteScene->mRecallFilter.mOther.mOutputPolarity = true;
    ASSERT_TRUE(mRemoteStorage->SaveScene(7, *remoteScene));

    mManager->SetRemoteSceneManager("Remote Test Scene Manager", false);
    mSystem.DeliverAll(10000000);

    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(LocalScenes(), 500) << "empty scenes included";
    const auto fetched = Stored(7);
    EXPECT_EQ(fetched->mHeader, remoteScene->mHeader);
    EXPECT_EQ(fetched->mData, remoteScene->mData);
    EXPECT_TRUE(fetched->mRecallFilter == remoteScene->mRecallFilter);
    EXPECT_EQ(RemoteScenes(), 1) << "nothing pushed back";
    EXPECT_EQ(mSystem.Log().CountErrors("cSceneManager Error"), 0);
}

TEST_F(SceneManagerSyncTest, ARemoteFoundWhileBusySyncsOnceIdle)
{
    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    // The store arrives before the registry's answer about the remote.
    Post(cSceneManager::kAddAllObjectsToScene, SceneBytes(0), mClient->GetHandle());
    mSystem.DeliverAll(10000000);
    EXPECT_EQ(ReplyTo(mClient->Received()), M_REPLY_OK);
    EXPECT_EQ(Records(Stored(0)->mData).size(), 2u);
    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_EQ(RemoteScenes(), 500);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerSyncTest, ReleasingDuringACopyEmptiesTheQueueAndIgnoresLateAnswers)
{
    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    gRegistryRouter->DeliverQueuedMessages(200);
    ASSERT_EQ(mManager->GetState(), cSceneManager::SMS_SYNCING);
    ASSERT_GT(mManager->mScenesToSync, 0);
    mManager->SetRemoteSceneManager(nullptr, false);
    EXPECT_EQ(mManager->GetState(), cSceneManager::SMS_IDLE_REMOTE_RELEASED);
    EXPECT_EQ(mManager->mScenesToSync, 0);
    mSystem.DeliverAll(10000000);
    EXPECT_EQ(mSystem.Log().CountErrors("cSceneManager Error"), 0) << "the remote's late answer is no error";
    EXPECT_LT(RemoteScenes(), 500);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1))), M_REPLY_OK);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerSyncTest, ARemoteWhoseConnectionEndsIsReleasedMidCopy)
{
    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    gRegistryRouter->DeliverQueuedMessages(200);
    ASSERT_EQ(mManager->GetState(), cSceneManager::SMS_SYNCING);
    mManager->ConnectionTerminated(LOCAL_CONNECTION_ID, true);
    EXPECT_FALSE(mManager->IsBoundToRemote());
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mManager->mScenesToSync, 0);
    mSystem.DeliverAll(10000000);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1))), M_REPLY_OK);
}

// A scene the remote refuses is dropped and the copy goes on: kept queued, the manager would stay
// syncing for good and refuse every store and recall.
TEST_F(SceneManagerSyncTest, AScenePushRefusedByTheRemoteIsDroppedAndTheCopyGoesOn)
{
    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    gRegistryRouter->DeliverQueuedMessages(200);
    ASSERT_EQ(mManager->GetState(), cSceneManager::SMS_SYNCING);
    cKVNetMessage refusal(0);
    refusal.mConnectionId = LOCAL_CONNECTION_ID;
    refusal.mDestination = mManager->GetHandle();
    refusal.mSource = mRemote->GetHandle();
    refusal.mMethod = M_REPLY_FAIL;
    SyscallSendMessage(refusal);
    mSystem.DeliverAll(10000000);
    EXPECT_EQ(mSystem.Log().CountErrors("refused by the remote"), 1);
    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1))), M_REPLY_OK);
}

// A remote given up while its search is in flight (a unit that dies answers nothing): the next
// remote's search still goes out, and its copy runs to the end.
TEST_F(SceneManagerSyncTest, ARemoteReleasedBeforeItsSearchIsAnsweredLeavesTheNextBindingWhole)
{
    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    mManager->SetRemoteSceneManager(nullptr, false);
    EXPECT_EQ(mManager->mScenesToSync, 0);
    mSystem.DeliverAll(10000000);
    EXPECT_FALSE(mManager->IsBoundToRemote()) << "the late answer binds nothing";
    EXPECT_EQ(RemoteScenes(), 0);

    mManager->SetRemoteSceneManager("Remote Test Scene Manager", true);
    mSystem.DeliverAll(10000000);
    EXPECT_TRUE(mManager->IsBoundToRemote());
    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_EQ(RemoteScenes(), 500);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerSyncTest, AMissingRemoteIsTracedAndNothingStaysQueued)
{
    mManager->SetRemoteSceneManager("No Such Scene Manager", true);
    mSystem.DeliverAll();
    EXPECT_TRUE(mSystem.Log().HasError("Seek Remote Scene Manager Failed"));
    EXPECT_FALSE(mManager->IsBoundToRemote());
    EXPECT_EQ(mManager->mScenesToSync, 0);
    EXPECT_EQ(ReplyTo(Request(cSceneManager::kAddAllObjectsToScene, SceneBytes(1))), M_REPLY_OK);
    EXPECT_TRUE(mManager->IsIdle());
}

} // namespace
