#include "tests/QRVCommon/SceneManagement/SceneDataTestFixture.h"

#include "tests/support/ParameterMessaging.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<UBYTE> HeaderPayload(const char* name)
{
    cSceneHeader header;
    header.SetName(name);
    header.SetDescription(name);
    cKVNetMessage message;
    header.CreateKVNetMessage(message);
    std::vector<UBYTE> payload;
    for (int i = 0; i < message.GetLength(); ++i)
        payload.push_back(message.GetDataBufferUBYTE(i));
    return payload;
}

std::vector<std::string> ReportsStartingWith(const std::vector<std::string>& reports, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& report : reports) {
        if (report.compare(0, prefix.size(), prefix) == 0)
            found.push_back(report);
    }
    return found;
}

TEST_F(SceneDataTest, FetchesEveryHeaderOneAtATimeAndReportsTheEndOnce)
{
    MakeRack(false);
    ASSERT_TRUE(mRack->IsSceneManagerFound());

    // Found by now, the object has asked for header 0 and waits for it before asking again.
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene) {
        ASSERT_EQ(mRackManager.HeaderRequests().size(), size_t(scene) + 1) << scene;
        ASSERT_EQ(mRackManager.HeaderRequests().back(), scene);
        ASSERT_EQ(mParent.Count("GotAllHeaders 0"), 0);
        mRackManager.ReplyHeader(scene);
        mSystem.DeliverAll();
    }

    EXPECT_EQ(mRackManager.HeaderRequests().size(), size_t(kNumberOfUserScenes));
    EXPECT_EQ(mParent.Count("GotAllHeaders 0"), 1);
    const std::vector<std::string> changes = ReportsStartingWith(mParent.mReports, "SceneHeaderChanged");
    ASSERT_EQ(changes.size(), size_t(kNumberOfUserScenes));
    EXPECT_EQ(changes.front(), "SceneHeaderChanged 0 0");
    EXPECT_EQ(changes.back(), "SceneHeaderChanged 0 499");
    EXPECT_EQ(mRack->GetSceneName(499), "Scene 499");
    EXPECT_EQ(mRack->GetCrossFadeTime(7), 7);
    EXPECT_TRUE(mRack->GetSceneExistsWithData(3));
    EXPECT_EQ(mRack->GetSceneName(500), "");
    EXPECT_FALSE(mRack->GetSceneExistsWithData(500));
    EXPECT_EQ(mRack->GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneDataTest, HeadersChangedDuringAWalkAreFetchedByThatWalk)
{
    MakeRack();
    mRackManager.InformHeaderChanged(3);
    mSystem.DeliverAll();
    mRackManager.InformHeaderChanged(5);
    mRackManager.InformHeaderChanged(6);
    mSystem.DeliverAll();
    ASSERT_EQ(mRackManager.HeaderRequests(), (std::vector<UWORD>{3}));

    mRackManager.ReplyHeader(3);
    mSystem.DeliverAll();
    mRackManager.ReplyHeader(5);
    mSystem.DeliverAll();
    mRackManager.ReplyHeader(6);
    mSystem.DeliverAll();

    EXPECT_EQ(mRackManager.HeaderRequests(), (std::vector<UWORD>{3, 5, 6}));
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"SceneHeaderChanged 0 3", "SceneHeaderChanged 0 5",
                                                           "GotAllHeaders 0", "SceneHeaderChanged 0 6"}));

    // A header the manager no longer has empties its slot, and the walk still ends.
    mParent.mReports.clear();
    mRackManager.InformHeaderChanged(5);
    mSystem.DeliverAll();
    ReplyAndDeliver(mRackManager, M_REPLY_FAIL);
    EXPECT_EQ(mRack->GetSceneName(5), "");
    EXPECT_EQ(mParent.mReports, (std::vector<std::string>{"GotAllHeaders 0"}));
}

TEST_F(SceneDataTest, AHeaderChangedWhileStoringWaitsForTheNextWalk)
{
    MakeRack();
    mRack->SceneStoreAll(8);
    mSystem.DeliverAll();
    mRackManager.InformHeaderChanged(8);
    mRackManager.InformHeaderChanged(500);
    mSystem.DeliverAll();
    EXPECT_TRUE(mSystem.Log().HasError("Expected state STATE_IDLE, actual state STATE_STORING_SCENE"));
    EXPECT_TRUE(mSystem.Log().HasError("Received invalid scene number 500"));
    EXPECT_TRUE(mRackManager.HeaderRequests().empty());

    ReplyAndDeliver(mRackManager, M_REPLY_OK);
    EXPECT_EQ(mParent.Count("SceneStored 0 8"), 1);
    mRackManager.InformHeaderChanged(9);
    mSystem.DeliverAll();
    EXPECT_EQ(mRackManager.HeaderRequests(), (std::vector<UWORD>{8}));
}

TEST_F(SceneDataTest, NothingIsSentBeforeTheManagerIsFound)
{
    cSurfaceSceneManagerIntermediateData lonely(&mParent, "Lonely Intermediate Data", "", "No Such Scene Manager");
    lonely.PostGetScene(1);
    lonely.Recall(1);
    lonely.SceneStoreAll(2);
    mSystem.DeliverAll(2000);
    EXPECT_FALSE(lonely.IsSceneManagerFound());
    EXPECT_EQ(lonely.GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_TRUE(mSystem.Log().HasError("Scene manager No Such Scene Manager not found"));
    EXPECT_TRUE(mParent.mReports.empty());
}

} // namespace

namespace {

TEST_F(SceneDataTest, AManagerThatAppearsLaterIsFoundByItsFirstInform)
{
    cSurfaceSceneManagerIntermediateData late(&mParent, "Late Intermediate Data", "", "Late Scene Manager");
    mSystem.DeliverAll(2000);
    ASSERT_FALSE(late.IsSceneManagerFound());

    cScriptedSceneManager manager("Late Scene Manager");
    // The system builder, which kept looking, links the manager now.
    mSystem.DeliverAll();
    EXPECT_TRUE(manager.HeaderRequests().empty());
    manager.InformHeaderChanged(3);
    mSystem.DeliverAll();
    EXPECT_TRUE(late.IsSceneManagerFound());
    EXPECT_EQ(manager.HeaderRequests(), (std::vector<UWORD>{0}));
}

// The syscall thread rewrites a header while the GUI reads it: every read is one whole header,
// never half of one name and half of the other.
TEST_F(SceneDataTest, HeadersReadWhileTheyAreRewrittenAreWhole)
{
    MakeRack();
    const QString longName = QStringLiteral("AAAAAAAAAAAAAAAAAAAA");
    const QString shortName = QStringLiteral("BB");
    const std::vector<UBYTE> payloads[2] = {HeaderPayload("AAAAAAAAAAAAAAAAAAAA"), HeaderPayload("BB")};

    std::atomic<bool> writing{true};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (writing) {
            const QString name = mRack->GetSceneName(3);
            const QString description = mRack->GetSceneDescription(3);
            if ((name != longName && name != shortName && name != QStringLiteral("Scene 3"))
                || (description != longName && description != shortName && !description.isEmpty()))
                ++torn;
        }
    });
    for (int round = 0; round < 2000; ++round) {
        mRackManager.InformHeaderChanged(3);
        mSystem.DeliverAll();
        ReplyAndDeliver(mRackManager, M_REPLY_OK, payloads[round % 2]);
    }
    writing = false;
    reader.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(mRack->GetSceneName(3), shortName);
}

} // namespace
