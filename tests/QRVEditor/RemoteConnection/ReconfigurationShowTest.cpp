#include "QRVEditor/RemoteConnection/ReconfigurationShow.h"

#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The show that carries the editor's settings across a reconfiguration, against the surface's
// own "Show File Manager" over show folders in a scratch folder.

namespace {

class ReconfigurationShowTest : public ::testing::Test
{
protected:
    ReconfigurationShowTest()
    {
        mShows.Build();
        mClient = std::make_unique<cShowManagerClient>(QString(), nullptr, mShows.Folder("PartialRecallEnabled.dat"));
        // The fixture runs without a system builder: the client's links are made here.
        for (UWORD parameter : {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1007, 0x1008})
            AddListener(mShows.mSystem, *mShows.mManager, parameter, *mClient, parameter, false);
        mShows.Settle();
    }

    cReconfigurationShow::tDone Record()
    {
        mResults.clear();
        return [this](bool ok) { mResults.push_back(ok); };
    }
    bool Answered() { return mShows.RunUntil([this] { return !mResults.empty(); }, 400); }
    QString ShowFile() const { return mShows.InternalShows() + "Vantor Reconf.tar.gz"; }

    cShowFixture mShows;
    std::unique_ptr<cShowManagerClient> mClient;
    cReconfigurationShow mShow;
    std::vector<bool> mResults;
};

TEST_F(ReconfigurationShowTest, StoresRecallsAndDeletesTheShowInTheInternalLocation)
{
    ASSERT_TRUE(mClient->IsFileManagerFound());
    mShow.Store(mClient.get(), Record());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_TRUE(QFile::exists(ShowFile()));

    QSignalSpy taken(mClient.get(), &cShowManagerClient::ShowRecallResultRecieved);
    mShow.Recall(mClient.get(), Record());
    ASSERT_TRUE(mShows.RunUntil([&taken] { return taken.count() > 0; }));
    // Answered as started once the show is extracted and checked; the activation request is out.
    EXPECT_TRUE(mResults.empty()) << "the recall waits for the rack's grant";
    mShows.GrantAndReport();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_EQ(mClient->GetLastShowRecalled(), "Vantor Reconf");

    mShow.Delete(mClient.get(), Record());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(mResults, std::vector<bool>{true});
    EXPECT_FALSE(QFile::exists(ShowFile()));
    mShows.Settle();
    EXPECT_EQ(mResults.size(), 1u) << "each operation reports once";
}

// Whatever keeps the show from being stored, recalled or deleted is reported as a failure.
TEST_F(ReconfigurationShowTest, ReportsWhatTheShowFileManagerRefusesOrCannotDo)
{
    using tOperation = void (cReconfigurationShow::*)(cShowManagerClient*, cReconfigurationShow::tDone);
    struct sCase
    {
        const char* name;
        std::function<void()> prepare;
        tOperation operation;
        bool withClient;
    };
    const std::vector<sCase> cases{
        {"store without a client", {}, &cReconfigurationShow::Store, false},
        {"recall without a client", {}, &cReconfigurationShow::Recall, false},
        {"delete without a client", {}, &cReconfigurationShow::Delete, false},
        {"recall of a show never stored", {}, &cReconfigurationShow::Recall, true},
        {"delete of a show never stored", {}, &cReconfigurationShow::Delete, true},
        // The other show's archive ending is not taken for this one's.
        {"store while another show is stored", [this] { mClient->CreateShow(UserKey("Gig")); },
         &cReconfigurationShow::Store, true},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.prepare)
            test.prepare();
        (mShow.*test.operation)(test.withClient ? mClient.get() : nullptr, Record());
        ASSERT_TRUE(Answered());
        EXPECT_EQ(mResults, std::vector<bool>{false});
    }
}

// Only this request's end counts: the last recalled show a newly found client is told of, an
// answer after a cancel, and one for an operation since replaced report nothing.
TEST_F(ReconfigurationShowTest, AnswersThatAreNotThisOperationsEndAreIgnored)
{
    mShow.Recall(mClient.get(), Record());
    Q_EMIT mClient->ShowRecallComplete(cShowFileManager::RECALL_COMPLETE);
    mShows.Settle();
    EXPECT_TRUE(mResults.empty()) << "the recall was not taken yet";

    mShow.Store(mClient.get(), Record());
    mShow.Cancel();
    mShows.RunUntil([] { return false; }, 200);
    EXPECT_TRUE(mResults.empty());
    EXPECT_FALSE(mShow.IsWaiting());

    std::vector<bool> first;
    mShow.Delete(mClient.get(), [&first](bool ok) { first.push_back(ok); });
    mShow.Delete(nullptr, Record());
    mShows.RunUntil([] { return false; }, 200);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(mResults, std::vector<bool>{false});

    // The answers of an operation whose owner has gone find nothing to report to.
    std::optional<cReconfigurationShow> gone(std::in_place);
    gone->Delete(mClient.get(), Record());
    gone.reset();
    mShows.RunUntil([] { return false; }, 200);
    EXPECT_TRUE(mResults.empty());
}

} // namespace
