#include "Surface/Core/QRVSurfaceSceneManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneNumbers.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "tests/Surface/Core/SurfaceSceneFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> SceneBytes(UWORD scene)
{
    return {UBYTE(scene >> 8), UBYTE(scene & 0xFF)};
}

std::vector<UBYTE> FilterBytes(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    int offset = 0;
    const UWORD length = UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength());
    cKVNetMessage message(length);
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, offset);
    return PayloadOf(message);
}

// A scene of three surface objects, one of them in the relative rows and one in the absolute; the
// root's own MIDI strip names and colours answer beside them.
class QRVSurfaceSceneManagerTest : public SurfaceSceneFixture
{
protected:
    QRVSurfaceSceneManagerTest()
    {
        for (const char* name : {"Surface QSnake Analogue Input, Number 02", "Surface Strip, MIDI 01",
                                 "Channel Left Bank Switcher", "Surface Soft Controls",
                                 "Surface QSnake Digital Input, Number 01",
                                 "Surface Port B QSnake Analogue Input, Slot 5 Number 128"})
            AddObject(name, {1, UBYTE(mObjects.size())});
        for (UWORD parameter : {UWORD(0x1000), UWORD(0x1002), UWORD(0x1003), UWORD(0x100B), UWORD(0x100C),
                                UWORD(0x100D), UWORD(0x1013), UWORD(0x1015), UWORD(0x1016), UWORD(0x1017),
                                UWORD(0x101D)})
            AddListener(mSystem, Manager(), parameter, *mClient, parameter, false);
        mAsker = std::make_unique<cRecordingNetObject>("Surface Scene Asker", 4);
        mSystem.DeliverAll();
    }
    ~QRVSurfaceSceneManagerTest() override { mAsker.reset(); }

    cQRVSurfaceSceneManager& Manager() const { return *mSurface->GetSceneManager(); }
    cSurfaceSceneObject& Object(const std::string& name)
    {
        for (std::unique_ptr<cSurfaceSceneObject>& object : mObjects) {
            if (name == object->GetName())
                return *object;
        }
        ADD_FAILURE() << name;
        return *mObjects.front();
    }
    std::vector<cKVNetMessage> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return RequestFromObject(mSystem, Manager(), method, payload, *mAsker);
    }
    // A recall or preview request from a sender that is on no inform list, so that the listener
    // hears what is passed on.
    void Post(UWORD method, const std::vector<UBYTE>& payload) { PostToObject(mSystem, Manager(), method, payload); }
    static UWORD Reply(const std::vector<cKVNetMessage>& received)
    {
        UWORD method = 0;
        for (const cKVNetMessage& message : received) {
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                method = message.mMethod;
        }
        return method;
    }
    std::vector<int> Informed(UWORD parameter) const
    {
        std::vector<int> values;
        for (const cKVNetMessage& message : mClient->ReceivedWithMethod(parameter))
            values.push_back(message.GetLength() >= 2 ? message.GetDataBufferUWORD(0)
                                                      : message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : -1);
        return values;
    }
    std::unique_ptr<cSurfaceScene> Stored(UWORD scene) const
    {
        std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
        mSurface->GetSceneStorage()->LoadScene(scene, *stored);
        return stored;
    }
    std::unique_ptr<cRecordingNetObject> mAsker;
    void StoreScene(UWORD scene) { ASSERT_EQ(Reply(Request(0x102, SceneBytes(scene))), M_REPLY_OK); }
    void SetStatusOfAll(UBYTE value)
    {
        for (std::unique_ptr<cSurfaceSceneObject>& object : mObjects)
            object->mStatus = {value, UBYTE(value + 1)};
    }
    std::vector<UWORD> SetsReceivedByAll() const
    {
        std::vector<UWORD> methods;
        for (const std::unique_ptr<cSurfaceSceneObject>& object : mObjects) {
            const std::vector<UWORD> sets = object->Sets();
            methods.insert(methods.end(), sets.begin(), sets.end());
        }
        return methods;
    }
};

TEST_F(QRVSurfaceSceneManagerTest, AStoreAsksEveryObjectOfTheTableThenTheCardsFirst)
{
    // The request alone: every item is queued before the first object is found.
    cKVNetMessage request(2);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = Manager().GetHandle();
    request.mSource = mAsker->GetHandle();
    request.mMethod = 0x102;
    request.SetDataBufferUWORD(4, 0);
    SyscallSendMessage(request);
    mSystem.DeliverAll(1);
    EXPECT_EQ(Manager().GetActionQueueLength(), 682u);
    mSystem.DeliverAll();
    EXPECT_EQ(Reply(mAsker->Received()), M_REPLY_OK);
    EXPECT_EQ(RecordNames(Stored(4)->mData),
              (std::vector<std::string>{"Channel Left Bank Switcher", "LED Brightness",
                                        "MIDI Strip Name Colour Manager", "Surface Strip, MIDI 01",
                                        "Surface Soft Controls", "Soft Rotaries Control Manager",
                                        "Surface Analogue Input, Number 01",
                                        "Surface Analogue Input, Number 02", "Surface Analogue Input, Number 03",
                                        "Surface Analogue Input, Number 04", "Surface Analogue Input, Number 05",
                                        "Surface Analogue Input, Number 06", "Surface Analogue Input, Number 07",
                                        "Surface Analogue Input, Number 08", "Surface Digital Input, Number 01",
                                        "Surface Digital Input, Number 02", "Surface QSnake Analogue Input, Number 02",
                                        "Surface QSnake Digital Input, Number 01", "Surface Output Socket Polarity",
                                        "Surface Port B QSnake Analogue Input, Slot 5 Number 128"}));

    // A card's scene object comes first; a slot without a card adds nothing.
    AddObject("Surface Card Two", {9});
    mSurface->SetOptionCardSceneObjectName(1, "Surface Card Two");
    SyscallSendMessage(request);
    mSystem.DeliverAll(1);
    EXPECT_EQ(Manager().GetActionQueueLength(), 683u);
    mSystem.DeliverAll();
    EXPECT_EQ(RecordNames(Stored(4)->mData).front(), "Surface Card Two");
}

TEST_F(QRVSurfaceSceneManagerTest, AnObjectThatNeverAnswersIsDroppedAndTheStoreEnds)
{
    cRecordingNetObject silent("Channel Middle Bank Switcher", 4);
    mSystem.DeliverAll();
    Manager().SetObjectAnswerLimit(3);
    PostToObject(mSystem, Manager(), 0x102, SceneBytes(6), mAsker->GetHandle());
    mSystem.Tick(2);
    EXPECT_EQ(Reply(mAsker->Received()), 0) << "still waiting";
    mSystem.Tick(1);
    EXPECT_EQ(Reply(mAsker->Received()), M_REPLY_OK);
    const std::vector<std::string> names = RecordNames(Stored(6)->mData);
    // The surface's own eight preamps, two AES inputs, output polarity, brightness, soft rotary
    // pages and MIDI strip names and colours answer as well.
    EXPECT_EQ(names.size(), mObjects.size() + 14);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Channel Middle Bank Switcher"), 0);
}

TEST_F(QRVSurfaceSceneManagerTest, ARecallSendsEveryRecordUnderTheEffectiveFilterAndReachesTheOtherSide)
{
    StoreScene(2);
    cSurfaceSceneSafesOrRecallFilter sceneFilter;
    sceneFilter.mSoftkey[4].mSoftkey = true;
    std::vector<UBYTE> set = SceneBytes(2);
    const std::vector<UBYTE> image = FilterBytes(sceneFilter);
    set.insert(set.end(), image.begin(), image.end());
    Request(0x111, set);
    EXPECT_TRUE(Stored(2)->mHeader.mHasFilters);
    PostToObject(mSystem, *mSurface->GetSceneSafeManager(), 0x1020, {1});
    ClearTraffic();

    Post(0x1000, SceneBytes(2));
    for (std::unique_ptr<cSurfaceSceneObject>& object : mObjects)
        EXPECT_EQ(object->Sets(), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED}) << object->GetName();
    EXPECT_TRUE(mSurface->GetEffectiveRecallFilter().mSoftkey[4].mSoftkey);
    EXPECT_TRUE(mSurface->GetEffectiveRecallFilter().mPreamp[0].mSafe);
    EXPECT_EQ(Informed(0x100D), std::vector<int>{2});
    EXPECT_EQ(Informed(0x100B), (std::vector<int>{2}));
    EXPECT_EQ(Informed(0x1000), std::vector<int>{2}) << "the rack hears of the recall";
    EXPECT_EQ(Informed(0x101D), std::vector<int>{2});

    // The request of the other side is recalled but not sent back.
    ClearTraffic();
    Post(0x1018, SceneBytes(2));
    EXPECT_EQ(SetsReceivedByAll().size(), mObjects.size());
    EXPECT_TRUE(Informed(0x1000).empty());
    EXPECT_TRUE(Informed(0x101D).empty());
}

TEST_F(QRVSurfaceSceneManagerTest, OnlyTheSurfacesRoleOrTheUnrestrictedOneRecallsHere)
{
    StoreScene(7);
    StoreScene(8);
    cSurfaceRoleManager& roles = *mSurface->GetRoleManager();
    roles.SetCurrentRoleID(2);
    PostToObject(mSystem, *roles.GetRoleSceneSafeManager(2), 0x1001, {1});
    Post(0x1002, SceneBytes(7));
    ClearTraffic();

    Post(0x1003, SceneBytes(8));
    EXPECT_TRUE(SetsReceivedByAll().empty()) << "role 3 is not the surface's";
    ASSERT_FALSE(Object("Surface Soft Controls").mReceived.empty());
    EXPECT_EQ(Object("Surface Soft Controls").mReceived[0].mMethod, M_ALL_GET_CURRENT_STORE) << "the undo capture";
    EXPECT_TRUE(Informed(0x100D).empty());
    EXPECT_EQ(Informed(0x1003), std::vector<int>{8}) << "the request still reaches the rack";

    Post(0x1002, SceneBytes(8));
    EXPECT_EQ(SetsReceivedByAll().size(), mObjects.size());
    EXPECT_EQ(mSurface->GetRecallRoleID(), 2);
    EXPECT_TRUE(mSurface->GetEffectiveRecallFilter().mMIDIStrip[1].mMIDI) << "the role's safes apply";
    EXPECT_EQ(Manager().GetUndoSceneNumber(), 7);
}

struct sPreviewExit
{
    const char* mWhat;
    std::vector<UBYTE> mPayload; // empty: the owner's connection ends
    bool mKeepsPreviewedState;
};

class QRVSurfaceScenePreviewTest : public QRVSurfaceSceneManagerTest,
                                   public ::testing::WithParamInterface<sPreviewExit>
{
};

TEST_P(QRVSurfaceScenePreviewTest, LeavingPreviewReadsTheByteAsTheRackDoes)
{
    SetStatusOfAll(0x10);
    Post(0x1013, {1});
    EXPECT_TRUE(Manager().IsPreviewOn());
    EXPECT_TRUE(mSurface->IsHardwareOffline());
    SetStatusOfAll(0x20); // what is tried while previewing
    ClearTraffic();

    if (GetParam().mPayload.empty())
        Manager().ConnectionTerminated(LOCAL_CONNECTION_ID, true);
    else
        Post(0x1013, GetParam().mPayload);
    mSystem.DeliverAll();

    EXPECT_FALSE(Manager().IsPreviewOn());
    EXPECT_FALSE(mSurface->IsHardwareOffline());
    const UBYTE expected = GetParam().mKeepsPreviewedState ? 0x20 : 0x10;
    for (std::unique_ptr<cSurfaceSceneObject>& object : mObjects) {
        EXPECT_EQ(object->Sets(), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE}) << object->GetName();
        EXPECT_EQ(object->LastSetStatus(), (std::vector<UBYTE>{expected, UBYTE(expected + 1)})) << object->GetName();
    }
    const std::vector<cKVNetMessage> previews = mClient->ReceivedWithMethod(0x1013);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].GetDataBufferUBYTE(0), 0) << "preview is over";
}

INSTANTIATE_TEST_SUITE_P(Exits, QRVSurfaceScenePreviewTest,
                         ::testing::Values(sPreviewExit{"keep", {0, 1}, true}, sPreviewExit{"restore", {0, 0}, false},
                                           sPreviewExit{"no byte", {0}, false},
                                           sPreviewExit{"lost owner", {}, false}),
                         [](const ::testing::TestParamInfo<sPreviewExit>& info) {
                             std::string name = info.param.mWhat;
                             for (char& c : name)
                                 c = c == ' ' ? '_' : c;
                             return name;
                         });

TEST_F(QRVSurfaceSceneManagerTest, AManualUpdateTouchesOnlyWhatItsScopeNames)
{
    StoreScene(5);
    Request(0x116, {1}); // absolute mode
    Request(0x117, {1}); // manual scope
    cSurfaceSceneSafesOrRecallFilter scope;
    scope.mPreamp[9].mSafe = true;
    std::vector<UBYTE> apply{0, 1, 0, 5};
    const std::vector<UBYTE> image = FilterBytes(scope);
    apply.insert(apply.end(), image.begin(), image.end());
    ClearTraffic();

    EXPECT_EQ(Reply(Request(0x119, apply)), M_REPLY_OK);
    std::vector<std::string> updated;
    for (std::unique_ptr<cSurfaceSceneObject>& object : mObjects) {
        for (const cKVNetMessage& message : object->mReceived) {
            if (message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE)
                updated.push_back(object->GetName());
        }
    }
    EXPECT_EQ(updated, (std::vector<std::string>{"Surface QSnake Analogue Input, Number 02", "Surface Soft Controls"}));
    EXPECT_EQ(mSurface->GetUpdateFilters(), scope);
}

TEST_F(QRVSurfaceSceneManagerTest, NamesLocksAndCrossFadesAreAnsweredButNotKept)
{
    StoreScene(3);
    ClearTraffic();
    std::vector<UBYTE> rename = SceneBytes(3);
    for (char c : std::string("Intro"))
        rename.push_back(UBYTE(c));
    rename.push_back(0);
    EXPECT_EQ(Reply(Request(0x10C, rename)), M_REPLY_OK);
    EXPECT_TRUE(mSystem.Log().HasError("Scene names are not set on surface"));
    std::vector<UBYTE> fade = SceneBytes(3);
    fade.insert(fade.end(), {0x01, 0x00});
    Request(0x10F, fade);
    EXPECT_TRUE(mSystem.Log().HasError("Scene crossfades are not set on surface"));
    EXPECT_STREQ(Stored(3)->mHeader.GetName(), "Scene 4");
    EXPECT_EQ(Stored(3)->mHeader.mCrossFadeTime, 0);
    EXPECT_EQ(Informed(0x100C), (std::vector<int>{3, 3}));
}

TEST_F(QRVSurfaceSceneManagerTest, AFilterCopiedToFourScenesReportsItsProgressInQuarters)
{
    for (UWORD scene : {10, 11, 12, 13, 14})
        StoreScene(scene);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mGPIOController[7].mOutput[7] = true;
    std::vector<UBYTE> set = SceneBytes(10);
    const std::vector<UBYTE> image = FilterBytes(filter);
    set.insert(set.end(), image.begin(), image.end());
    Request(0x111, set);
    ClearTraffic();

    Request(0x11C, {0, 10, 0, 4, 0, 11, 0, 12, 0, 13, 0, 14});
    EXPECT_EQ(Informed(0x1015), std::vector<int>{-1});
    EXPECT_EQ(Informed(0x1016), (std::vector<int>{63, 127, 191, 255}));
    EXPECT_EQ(Informed(0x1017), std::vector<int>{-1});
    for (UWORD scene : {11, 14}) {
        EXPECT_EQ(Stored(scene)->mRecallFilter, filter);
        EXPECT_TRUE(Stored(scene)->mHeader.mHasFilters);
    }
    const std::vector<cKVNetMessage> answer = Request(0x110, SceneBytes(14));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(PayloadOf(answer[0]), image);
}

TEST_F(QRVSurfaceSceneManagerTest, ADownloadedSceneCarriesHeaderFilterAndDataAndUploadsAgain)
{
    StoreScene(20);
    const std::vector<cKVNetMessage> answer = Request(0x105, SceneBytes(20));
    ASSERT_GE(answer.size(), 4u);
    EXPECT_EQ(answer[0].GetLength(), cSceneHeader::kKVNetMessageLength);
    EXPECT_EQ(answer[1].GetLength(), 576);
    for (const cKVNetMessage& message : answer)
        EXPECT_EQ(message.mMethod, M_REPLY_OK);
    EXPECT_TRUE(Request(0x105, SceneBytes(600)).empty());

    // The same messages, uploaded, make another scene with the same filter and data.
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mStripAssigns[2] = true;
    std::vector<UBYTE> set = SceneBytes(20);
    const std::vector<UBYTE> image = FilterBytes(filter);
    set.insert(set.end(), image.begin(), image.end());
    Request(0x111, set);
    std::vector<cKVNetMessage> scene = Request(0x105, SceneBytes(20));
    Request(0x107, SceneBytes(21));
    for (cKVNetMessage& message : scene) {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = Manager().GetHandle();
        message.mSource = mAsker->GetHandle();
        message.mMethod = 0x108;
        SyscallSendMessage(message);
    }
    mSystem.DeliverAll();
    EXPECT_EQ(Reply(mAsker->Received()), M_REPLY_OK);
    EXPECT_EQ(Stored(21)->mRecallFilter, filter);
    EXPECT_EQ(RecordNames(Stored(21)->mData), RecordNames(Stored(20)->mData));
}

// The surface keeps no names of its own: the target becomes the clipboard whole, and the working
// scene, when it is the target, is read again from its file.
TEST_F(QRVSurfaceSceneManagerTest, APasteMakesTheTargetTheCopiedSceneWhole)
{
    SetStatusOfAll(1);
    StoreScene(3);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mStripAssigns[1] = true;
    std::vector<UBYTE> set = SceneBytes(3);
    const std::vector<UBYTE> image = FilterBytes(filter);
    set.insert(set.end(), image.begin(), image.end());
    Request(0x111, set);
    SetStatusOfAll(2);
    StoreScene(5);
    ClearTraffic();

    Request(0x109, SceneBytes(3));
    Request(0x10A, SceneBytes(5));
    const std::unique_ptr<cSurfaceScene> pasted = Stored(5);
    EXPECT_STREQ(pasted->mHeader.GetName(), "Scene 4");
    EXPECT_EQ(pasted->mRecallFilter, filter);
    EXPECT_EQ(pasted->mData, Stored(3)->mData);
    EXPECT_EQ(Manager().GetWorkingScene().mData, Stored(3)->mData);
    EXPECT_EQ(Manager().GetWorkingScene().mRecallFilter, filter);
    EXPECT_EQ(Informed(0x100C), std::vector<int>{5});
}

} // namespace
