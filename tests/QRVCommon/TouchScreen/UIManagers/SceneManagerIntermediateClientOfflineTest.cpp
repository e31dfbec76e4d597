#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

// The scene client on the editor's offline rack and surface: scenes stored, recalled, copied and
// deleted through the surface's own "Scene Manager Intermediate".

namespace {

using tClient = cSceneManagerIntermediateClient;

class cSceneClientOfflineTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    cSceneClientOfflineTest()
    {
        {
            cMessagesPollLocker locker;
            mClient = std::make_unique<tClient>();
        }
        mClient->SetNotificationPopupProxy(&mNotices);
        Settle();
    }
    ~cSceneClientOfflineTest() override
    {
        cMessagesPollLocker locker;
        mClient.reset();
    }
    tClient& Client() const { return *mClient; }
    void Settle(int ticks = 5)
    {
        for (int i = 0; i < ticks; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
            QCoreApplication::processEvents();
        }
    }
    bool RackHasScene(UWORD scene) const { return Client().GetStageBoxSceneData()->GetSceneExistsWithData(scene); }
    bool SurfaceHasScene(UWORD scene) const { return Client().GetSurfaceSceneData()->GetSceneExistsWithData(scene); }

    cNotificationPopupProxy mNotices;
    std::unique_ptr<tClient> mClient;
};

TEST_F(cSceneClientOfflineTest, StoresRecallsCopiesAndDeletesScenesThroughTheSurfacesIntermediate)
{
    ASSERT_TRUE(Client().IsIntermediateFound());
    QSignalSpy notices(&mNotices, &cNotificationPopupProxy::NewTimedPopup);
    QSignalSpy indexes(&Client(), &tClient::SceneIndexesChanged);
    QSignalSpy recalled(&Client(), QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged));

    QSignalSpy storing(&Client(), &tClient::SceneStoring);
    Client().SceneStoreAll(0);
    Settle();
    EXPECT_EQ(storing.count(), 1);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), QStringLiteral("Scene 1 stored"));
    EXPECT_EQ(notices.at(0).at(1).toInt(), 2000);
    EXPECT_TRUE(RackHasScene(0));
    EXPECT_TRUE(SurfaceHasScene(0));

    indexes.clear();
    Client().SetCurrentAndGoSceneIndex(3, 0);
    Settle();
    ASSERT_FALSE(indexes.isEmpty());
    EXPECT_EQ(Client().GetGoSceneIndex(), 0);
    indexes.clear();
    Client().PerformGo();
    Settle();
    ASSERT_FALSE(indexes.isEmpty());
    EXPECT_EQ(indexes.last().at(0).value<UWORD>(), 0) << "the go scene became the current one";
    ASSERT_FALSE(recalled.isEmpty());
    EXPECT_EQ(recalled.last().at(0).value<UWORD>(), 0);
    EXPECT_EQ(Client().GetLastSceneRecalled(), 0);

    Client().Copy(0);
    Client().Paste(5);
    Settle();
    EXPECT_TRUE(RackHasScene(5));
    EXPECT_TRUE(SurfaceHasScene(5));
    Client().DeleteScene(5);
    Settle();
    EXPECT_FALSE(RackHasScene(5));
    EXPECT_FALSE(SurfaceHasScene(5));

    QStringList texts;
    for (const QList<QVariant>& notice : notices)
        texts.append(notice.at(0).toString());
    EXPECT_EQ(texts, (QStringList{"Scene 1 stored", "Copied scene 1", "Pasted to scene 6"}));
}

} // namespace
