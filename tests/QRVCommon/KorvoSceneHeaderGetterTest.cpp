#include "QRVCommon/KorvoSceneHeaderGetter.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The rack's scene manager as the getter sees it: answers a header request with a header named
// after the scene and its revision, and reports header changes on its parameter.
class cRackHeaderSource : public cNetObject
{
public:
    cRackHeaderSource()
        : cNetObject("StageBox Scene Manager", 0x20, false, false)
    {
    }
    ~cRackHeaderSource() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != 0x104) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        const UWORD scene = message.GetDataBufferUWORD(0);
        mRequests.push_back(scene);
        if (mSilent)
            return;
        cSceneHeader header;
        char name[24];
        std::snprintf(name, sizeof(name), "Rack %d.%d", int(scene), mRevision);
        header.SetName(name);
        header.CreateKVNetMessage(mMessage);
        ReplyOK(message);
    }
    void ChangeHeader(UWORD scene)
    {
        PrepareOwnParameterMessage(0x100C, 2);
        mMessage.SetDataBufferUWORD(scene, 0);
        InformOtherObjects(mMessage);
    }

    std::vector<UWORD> mRequests;
    int mRevision = 0;
    bool mSilent = false;
};

class KorvoSceneHeaderGetterTest : public ::testing::Test
{
protected:
    void StartGetter()
    {
        mGetter = std::make_unique<cKorvoSceneHeaderGetter>("Scene Header Getter", "");
        mSystem.Tick(3);
    }
    std::string NameOf(UWORD scene) const { return mGetter->GetSceneHeader(scene)->GetName(); }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cRackHeaderSource> mRack = std::make_unique<cRackHeaderSource>();
    std::unique_ptr<cKorvoSceneHeaderGetter> mGetter;
};

TEST_F(KorvoSceneHeaderGetterTest, EveryHeaderIsFetchedOnceInOrderThenChangesAreFollowed)
{
    StartGetter();
    ASSERT_EQ(mRack->mRequests.size(), size_t(kNumberOfUserScenes));
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene)
        ASSERT_EQ(mRack->mRequests[scene], scene);
    EXPECT_EQ(NameOf(0), "Rack 0.0");
    EXPECT_EQ(NameOf(499), "Rack 499.0");
    EXPECT_EQ(mGetter->GetSceneHeader(500), nullptr);
    EXPECT_EQ(mGetter->GetSceneHeader(0xFFFF), nullptr);

    // A rename on the rack is fetched once; two changes at once are fetched in their order.
    mRack->mRequests.clear();
    mRack->mRevision = 1;
    mRack->ChangeHeader(7);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack->mRequests, std::vector<UWORD>{7});
    EXPECT_EQ(NameOf(7), "Rack 7.1");

    mRack->mRequests.clear();
    mRack->mSilent = true;
    mRack->ChangeHeader(9);
    mRack->ChangeHeader(3);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack->mRequests, std::vector<UWORD>{9}) << "one request in flight at a time";
    mRack->mSilent = false;
    mRack->mRevision = 2;
    cKVNetMessage answer(0);
    cSceneHeader header;
    header.SetName("Rack 9.2");
    header.CreateKVNetMessage(answer);
    answer.mConnectionId = LOCAL_CONNECTION_ID;
    answer.mDestination = mGetter->GetHandle();
    answer.mSource = mRack->GetHandle();
    answer.mMethod = M_REPLY_OK;
    SyscallSendMessage(answer);
    mSystem.DeliverAll();
    EXPECT_EQ(mRack->mRequests, (std::vector<UWORD>{9, 3}));
    EXPECT_EQ(NameOf(9), "Rack 9.2");
    EXPECT_EQ(NameOf(3), "Rack 3.2");
}

TEST_F(KorvoSceneHeaderGetterTest, WithoutTheRackTheHeadersStayEmpty)
{
    mRack.reset();
    mSystem.DeliverAll();
    StartGetter();
    EXPECT_TRUE(mGetter->IsSeeking());
    ASSERT_NE(mGetter->GetSceneHeader(0), nullptr);
    EXPECT_EQ(NameOf(0), "");
}

TEST_F(KorvoSceneHeaderGetterTest, AnswersNobodyAskedForAndChangesOutOfRangeAreRefused)
{
    StartGetter();
    mRack->mRequests.clear();
    mSystem.Log().Clear();
    cKVNetMessage stray(0);
    cSceneHeader header;
    header.SetName("Stray");
    header.CreateKVNetMessage(stray);
    stray.mConnectionId = LOCAL_CONNECTION_ID;
    stray.mDestination = mGetter->GetHandle();
    stray.mSource = mRack->GetHandle();
    stray.mMethod = M_REPLY_OK;
    SyscallSendMessage(stray);
    PostToObject(mSystem, *mGetter, 0x1000, {0x01, 0xF4}); // scene 500
    PostToObject(mSystem, *mGetter, 0x1000, {0x01});
    mSystem.DeliverAll();
    EXPECT_TRUE(mRack->mRequests.empty());
    EXPECT_EQ(mSystem.Log().ErrorCount(), 3);
    EXPECT_EQ(NameOf(499), "Rack 499.0");
}

} // namespace
