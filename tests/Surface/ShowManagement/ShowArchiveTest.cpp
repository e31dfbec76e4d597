#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVEditor/FileLocations.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "StageBox/Core/Users/LastShowRecalledManager.h"
#include "Surface/Core/ShowManagement/DefaultArchiverRestorer.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/ParameterMessaging.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"
#include "tests/support/PollLockProbe.h"
#include "tests/support/ProcessWrites.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

// Storing whole shows and recalling them: the archive the show file manager writes, the rack's
// activation handshake, the two passes of a recall, partial and legacy recalls, and every way a
// store or recall is refused or given up.

namespace {

using cManager = cShowFileManager;

// Runs python3 with the script; the standard output, or "ERROR" and the error output.
QString Python(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("python3", QStringList{"-c", script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return "ERROR " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

class ShowArchiveTest : public ::testing::Test
{
protected:
    // Recalls start from one show stored for them all; the store's own tests store theirs.
    static void SetUpTestSuite() { cShowFixture::StoredShow(); }

    // Stores a show and waits for its completion; the answer to the request.
    int Store(const sShowKey& key)
    {
        mShows.mClient.ClearReceived();
        mShows.Command(cManager::CMD_ARCHIVE, key);
        const int answer = mShows.LastByte(cManager::REPLY_ARCHIVE);
        if (answer == cManager::ARCHIVE_STARTED)
            mShows.RunUntil([&] { return !mShows.Received(cManager::P_ARCHIVE_COMPLETE).empty(); });
        return answer;
    }
    bool RecallEnded()
    {
        return mShows.RunUntil([&] { return !mShows.Received(cManager::P_RECALL_COMPLETED).empty(); });
    }
    // A stored show unpacked, its version file given the text, and packed again under the name;
    // each stored show is unpacked once for all the names it is packed under.
    void Repack(const QString& from, const QString& name, const QByteArray& version)
    {
        const QString tree = mShows.Folder("Repack/" + from);
        if (!QDir(tree + "/Show").exists())
            ASSERT_TRUE(cArchiveManager::Extract(mShows.UserShows() + from + ".tar.gz", tree,
                                                 sArchiveExtractLimits::ForShow()));
        QFile file(tree + "/Show/Version.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(version);
        file.close();
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(tree + "/Show", mShows.UserShows() + name, COMPRESSION_GZIP,
                                                      nullptr));
    }
    // Clears what the sides and the client heard, so that a recall's own effects show.
    void Forget()
    {
        mShows.mClient.ClearReceived();
        mShows.mRackIdentity.ClearReceived();
        for (cShowSceneSide* side : {mShows.mRackSide, mShows.mSurfaceSide}) {
            side->mStored.clear();
            side->mStoreOrder.clear();
            side->mRecalled.clear();
            side->mFetched.clear();
        }
    }

    cShowFixture mShows;
};

TEST_F(ShowArchiveTest, AStoredShowIsAGzipTarOfEveryMembersTree)
{
    mShows.Build();
    ASSERT_EQ(Store(UserKey("Gig")), cManager::ARCHIVE_STARTED);
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);
    EXPECT_EQ(mShows.KeysReceived(cManager::P_SHOW_ADDED), std::vector<QString>{"Gig"});
    int previous = 0;
    for (const cKVNetMessage& progress : mShows.Received(cManager::P_ARCHIVE_PROGRESS)) {
        const int value = progress.GetDataBufferUBYTE(0);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 254);
        previous = value;
    }
    EXPECT_GE(previous, 191);

    // Each side was asked for the current settings first, then scenes 0 to 499.
    for (const cShowSceneSide* side : {mShows.mRackSide, mShows.mSurfaceSide}) {
        ASSERT_EQ(side->mFetched.size(), 501u);
        EXPECT_EQ(side->mFetched.front(), kSceneCurrentSettings);
        EXPECT_EQ(side->mFetched[1], 0);
        EXPECT_EQ(side->mFetched.back(), 499);
    }
    EXPECT_FALSE(QDir(mShows.TempShows() + "Show").exists());

    const QString check = R"(
import sys, tarfile, io
show = tarfile.open(sys.argv[1], 'r:gz')
names = show.getnames()
assert all(n == 'Show' or n.startswith('Show/') for n in names), names
assert show.extractfile('Show/Version.dat').read() == b'10\n'
mix = show.extractfile('Show/MixConfig/MixConfig.dat').read()
assert len(mix) == 13 and mix[0] == 1 and mix[12] == 23, mix
lines = show.extractfile('Show/InputConfig/InputConfig.dat').read().decode().split('\n')
assert len(lines) == 66 and lines[0] == '1' and lines[1] == '1' and lines[65] == '', lines
scenes = [n for n in names if n.startswith('Show/Scenes/') and n.endswith('.tar.gz')]
assert not [n for n in names if n.split('/')[-1].startswith(('StageBoxScene', 'SurfaceScene')) and n.endswith('.dat')]
for side in ('StageBox', 'Surface'):
    expected = ['Show/Scenes/%sScene%03d.tar.gz' % (side, n) for n in range(1, 501)]
    expected.append('Show/Scenes/%sScene65535.tar.gz' % side)
    assert all(e in scenes for e in expected), side
for n in scenes:
    inner = tarfile.open(fileobj=io.BytesIO(show.extractfile(n).read()), mode='r:gz')
    members = inner.getnames()
    assert members == [n.split('/')[-1][:-7] + '.dat'], members
print(len(scenes))
)";
    EXPECT_EQ(Python(check, {mShows.UserShows() + "Gig.tar.gz"}).toStdString(), "1002");
}

TEST_F(ShowArchiveTest, AFullRecallWaitsForTheRackAndRestoresEverything)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    Forget();
    mShows.Recall(UserKey("Gig"));
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED);
    ASSERT_EQ(mShows.Received(cManager::P_ACTIVATION).size(), 1u);
    EXPECT_EQ(mShows.Received(cManager::P_ACTIVATION)[0].GetDataBufferUWORD(0), cManager::P_ACTIVATION);
    EXPECT_GT(mShows.mRackSide->mResets, 0);

    // Refused twice: asked again on the tick after each refusal.
    for (int refusal = 0; refusal < 2; ++refusal) {
        mShows.Command(cManager::P_ACTIVATION, std::vector<UBYTE>{0});
        mShows.mSystem.Tick();
    }
    EXPECT_EQ(mShows.Received(cManager::P_ACTIVATION).size(), 3u);
    // Granted before it was accepted: nothing starts.
    mShows.Command(cManager::P_ACTIVATION_GRANTED, std::vector<UBYTE>{});
    EXPECT_TRUE(mShows.SentToRack(0x108).empty());

    mShows.Command(cManager::P_ACTIVATION, std::vector<UBYTE>{1});
    mShows.Command(cManager::P_ACTIVATION_GRANTED, std::vector<UBYTE>{});
    ASSERT_EQ(mShows.SentToRack(0x108).size(), 1u);
    const cKVNetMessage mix = mShows.SentToRack(0x108)[0];
    ASSERT_EQ(mix.GetLength(), 12);
    EXPECT_EQ(mix.GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(mix.GetDataBufferUBYTE(11), 1);
    ASSERT_EQ(mShows.SentToRack(0x109).size(), 1u);
    EXPECT_EQ(mShows.SentToRack(0x109)[0].GetLength(), 65);
    EXPECT_EQ(mShows.SentToRack(0x109)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(mShows.SentToRack(0x109)[0].GetDataBufferUBYTE(64), 1);

    // Nothing restores until both reports are back, here the input configuration's first.
    mShows.Settle();
    mShows.mManager->NewInputConfiguration();
    mShows.Settle();
    mShows.mManager->NewMixerConfiguration(false);
    mShows.Settle();
    EXPECT_TRUE(mShows.mRackSide->mStoreOrder.empty());
    mShows.mManager->NewMixerConfiguration(true);
    ASSERT_TRUE(RecallEnded());

    for (cShowSceneSide* side : {mShows.mRackSide, mShows.mSurfaceSide}) {
        ASSERT_EQ(side->mStoreOrder.size(), 501u);
        EXPECT_EQ(side->mStoreOrder.front(), 0);
        EXPECT_EQ(side->mStoreOrder[499], 499);
        EXPECT_EQ(side->mStoreOrder.back(), kSceneCurrentSettings);
        const eSceneDataTarget target =
            side == mShows.mRackSide ? SCENE_DATA_TARGET_STAGEBOX : SCENE_DATA_TARGET_SURFACE;
        EXPECT_EQ(side->mStored[123], cShowSceneSide::SceneName(target, 123));
        EXPECT_EQ(side->mRecalled, std::vector<UWORD>{kSceneCurrentSettings});
    }
    ASSERT_EQ(mShows.Received(cManager::P_LAST_SHOW_RECALLED).size(), 1u);
    EXPECT_EQ(mShows.Received(cManager::P_LAST_SHOW_RECALLED)[0].GetDataBufferUBYTE(0), cManager::RECALL_COMPLETE);
    EXPECT_STREQ(mShows.Received(cManager::P_LAST_SHOW_RECALLED)[0].GetDataBufferString(1), "Gig");
    ASSERT_EQ(mShows.Received(cManager::P_RECALL_COMPLETED).size(), 1u);
    EXPECT_EQ(mShows.Received(cManager::P_RECALL_COMPLETED)[0].GetLength(), 0);
    EXPECT_FALSE(mShows.Received(cManager::P_RESTORE_PROGRESS).empty());
    EXPECT_EQ(mShows.mRolesDropped, 0);
    EXPECT_FALSE(QDir(mShows.TempShows() + "Show").exists());
}

TEST_F(ShowArchiveTest, VersionsDecideWhetherAShowRecalls)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Base");
    mShows.Build();
    const struct
    {
        const char* mName;
        QByteArray mVersion;
        bool mLegacy;
        int mAnswer;
    } cases[] = {
        {"Eleven", "11\n", false, cManager::RECALL_VERSION_INVALID},
        {"One", "1\n", false, cManager::RECALL_VERSION_INVALID},
        {"Text", "ten\n", false, cManager::RECALL_VERSION_INVALID},
        {"Wraps", "266\n", false, cManager::RECALL_VERSION_INVALID},
        {"Eight", "8\n", false, cManager::RECALL_LEGACY_VERSION},
        {"Eight", "8\n", true, cManager::RECALL_STARTED},
    };
    for (const auto& c : cases) {
        if (!QFile::exists(mShows.UserShows() + c.mName + ".tar.gz"))
            Repack("Base", c.mName, c.mVersion);
    }
    mShows.Destroy();
    mShows.Build();
    for (const auto& c : cases) {
        Forget();
        mShows.Recall(UserKey(c.mName), c.mLegacy);
        // One answer, and it carries the outcome of the version's check.
        EXPECT_EQ(mShows.Received(cManager::REPLY_RECALL).size(), 1u) << c.mName << c.mLegacy;
        EXPECT_EQ(mShows.LastByte(cManager::REPLY_RECALL), c.mAnswer) << c.mName << c.mLegacy;
        if (c.mAnswer != cManager::RECALL_STARTED) {
            EXPECT_FALSE(QDir(mShows.TempShows()).exists()) << c.mName;
            EXPECT_FALSE(mShows.mManager->IsRecalling());
            EXPECT_TRUE(mShows.Received(cManager::P_ACTIVATION).empty());
        }
    }
    // The legacy show restores and the role goes, since shows before version 9 know none.
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.mRackSide->mStoreOrder.size(), 501u);
    EXPECT_EQ(mShows.mRolesDropped, 1);
}

// Shows from outside that a show may not hold: one whose files inflate past a show's bounds,
// packed small, and one holding a folder no member has. Each is refused in the one answer to the
// request, quickly, with nothing left of it and no recall reported; and no part of it holds the
// messages-poll lock.
TEST_F(ShowArchiveTest, AShowPastAShowsBoundsIsRefusedInTheOneAnswer)
{
    struct sCase
    {
        const char* mName;
        std::vector<std::pair<QString, qint64>> mFiles;
    };
    const std::vector<sCase> cases = {{"Inflating", cShowFixture::FilesPastAShowsBounds()},
                                      {"Elsewhere", {{"Elsewhere/Notes.dat", 10}}}};
    for (const sCase& c : cases)
        ASSERT_TRUE(mShows.PackShowOfZeros(c.mName, c.mFiles));
    mShows.Build();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        Forget();
        mShows.mSystem.Log().Clear();
        QElapsedTimer refusal;
        refusal.start();
        cPollLockProbe probe;
        mShows.Recall(UserKey(c.mName));
        const qint64 refusedMs = refusal.elapsed();
        const double longestHoldMs = probe.LongestWaitMs();
        std::vector<int> answers;
        for (const cKVNetMessage& answer : mShows.Received(cManager::REPLY_RECALL))
            answers.push_back(answer.GetDataBufferUBYTE(0));
        EXPECT_EQ(answers, (std::vector<int>{cManager::RECALL_EXTRACTION_FAILED}));
        EXPECT_LT(refusedMs, 1000);
        EXPECT_LT(longestHoldMs, cPollLockProbe::kOffTheLockMs);
        EXPECT_EQ(mShows.mSystem.Log().CountErrors("Fatal error"), 1) << "traced once";
        mShows.mSystem.Tick(3);
        EXPECT_FALSE(mShows.mManager->IsRecalling());
        EXPECT_TRUE(mShows.Received(cManager::P_ACTIVATION).empty());
        EXPECT_TRUE(mShows.Received(cManager::P_LAST_SHOW_RECALLED).empty());
        EXPECT_TRUE(mShows.Received(cManager::P_RECALL_COMPLETED).empty());
        EXPECT_FALSE(QDir(mShows.TempShows()).exists()) << "nothing of it is left";
        EXPECT_TRUE(mShows.mManager->GetLastShowRecalled().isEmpty());
    }
    // The stored show, a few times smaller than the bounds, recalls within them all the same.
    // (How long its restore holds the lock is the benchmark's to measure.)
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Destroy();
    mShows.Build();
    Forget();
    mShows.Recall(UserKey("Gig"));
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED);
    EXPECT_EQ(mShows.Received(cManager::REPLY_RECALL).size(), 1u);
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
    EXPECT_EQ(mShows.mRackSide->mStoreOrder.size(), 501u);
}

// A show of two scenes writes those two and the current settings on each side; every other
// slot is emptied, not written, and a locked slot keeps being written as before.
TEST_F(ShowArchiveTest, ARecallWritesOnlyTheScenesTheShowHolds)
{
    mShows.mRackSide->mEmptyFrom = 2;
    mShows.mSurfaceSide->mEmptyFrom = 2;
    mShows.Build();
    ASSERT_EQ(Store(UserKey("Duo")), cManager::ARCHIVE_STARTED);
    ASSERT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);
    Forget();
    mShows.mRackSide->mLocked.insert(7);
    mShows.Recall(UserKey("Duo"));
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
    EXPECT_EQ(mShows.mRackSide->mStoreOrder, (std::vector<UWORD>{0, 1, 7, kSceneCurrentSettings}));
    EXPECT_EQ(mShows.mSurfaceSide->mStoreOrder, (std::vector<UWORD>{0, 1, 7, kSceneCurrentSettings}))
        << "a slot locked on either side is the scene's lock";
    EXPECT_EQ(mShows.mRackSide->mEmptied.size(), 497u);
    EXPECT_EQ(mShows.mSurfaceSide->mEmptied.size(), 497u);
    EXPECT_EQ(mShows.mSurfaceSide->mEmptied.front(), 2);
    EXPECT_EQ(mShows.mSurfaceSide->mEmptied.back(), 499);
}

TEST_F(ShowArchiveTest, APartialRecallRestoresOnlyTheSurfacesPart)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    Forget();
    mShows.Recall(UserKey("Gig"), false, true);
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED);
    ASSERT_TRUE(RecallEnded());
    EXPECT_TRUE(mShows.Received(cManager::P_ACTIVATION).empty());
    EXPECT_TRUE(mShows.SentToRack(0x108).empty());
    EXPECT_TRUE(mShows.SentToRack(0x109).empty());
    EXPECT_TRUE(mShows.mRackSide->mStoreOrder.empty());
    EXPECT_TRUE(mShows.mRackSide->mRecalled.empty());
    EXPECT_EQ(mShows.mSurfaceSide->mStoreOrder.size(), 501u);
    EXPECT_EQ(mShows.mSurfaceSide->mRecalled, std::vector<UWORD>{kSceneCurrentSettings});
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
    EXPECT_EQ(mShows.Received(cManager::P_RECALL_COMPLETED).size(), 1u);
    // A partial recall ends below full progress: the rack's members took no part.
    EXPECT_LT(mShows.Received(cManager::P_RESTORE_PROGRESS).back().GetDataBufferUBYTE(0), 255);
}

TEST_F(ShowArchiveTest, RequestsWhileAShowIsRecalledAreAnsweredBusy)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    Forget();
    mShows.Recall(UserKey("Gig"));
    ASSERT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED);
    mShows.Recall(UserKey("Gig"), false, true);
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_BUSY);
    mShows.Command(cManager::CMD_ARCHIVE, UserKey("Other"));
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_ARCHIVE), cManager::ARCHIVE_BUSY);
    EXPECT_EQ(mShows.Received(cManager::P_ACTIVATION).size(), 1u);
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
    EXPECT_FALSE(QFile::exists(mShows.UserShows() + "Other.tar.gz"));
}

TEST_F(ShowArchiveTest, EveryWaitOfARecallIsBounded)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    // A rack that never grants the recall.
    Forget();
    mShows.Recall(UserKey("Gig"));
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_FAILED);
    EXPECT_TRUE(mShows.mRackSide->mStoreOrder.empty());
    EXPECT_TRUE(mShows.mSystem.Log().HasError("the rack did not grant it"));

    // A rack that never reports its configuration back.
    Forget();
    mShows.Recall(UserKey("Gig"));
    mShows.Command(cManager::P_ACTIVATION, std::vector<UBYTE>{1});
    mShows.Command(cManager::P_ACTIVATION_GRANTED, std::vector<UBYTE>{});
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_FAILED);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("did not report the configuration"));

    // A side that never answers a store.
    Forget();
    mShows.mRackSide->mSilent = true;
    mShows.Recall(UserKey("Gig"));
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_FAILED);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("StageBox cSceneArchiverRestorer did not complete"));
    EXPECT_FALSE(mShows.mManager->IsRecalling());
}

TEST_F(ShowArchiveTest, AShowWithoutInputConfigurationGoesOnAfterTheMixerConfiguration)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Base");
    mShows.Build();
    const QString tree = mShows.Folder("Repack/NoInputs");
    ASSERT_TRUE(cArchiveManager::Extract(mShows.UserShows() + "Base.tar.gz", tree, sArchiveExtractLimits::ForShow()));
    ASSERT_TRUE(QFile::remove(tree + "/Show/InputConfig/InputConfig.dat"));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(tree + "/Show", mShows.UserShows() + "NoInputs", COMPRESSION_GZIP,
                                                  nullptr));
    mShows.Destroy();
    mShows.Build();
    Forget();
    mShows.Recall(UserKey("NoInputs"));
    mShows.Command(cManager::P_ACTIVATION, std::vector<UBYTE>{1});
    mShows.Command(cManager::P_ACTIVATION_GRANTED, std::vector<UBYTE>{});
    EXPECT_TRUE(mShows.SentToRack(0x109).empty());
    mShows.mManager->NewMixerConfiguration(true);
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
}

// With the program's data folder read-only (a locked volume, a folder of another user), a show
// still recalls: the program's temporary show tree lies outside it, in a folder of its own.
TEST_F(ShowArchiveTest, AShowRecallsWhileTheDataFolderCannotBeWritten)
{
    cFileLocations::SetRootDirectory(mShows.Folder("Home"));
    const std::shared_ptr<void> restoreRoot(nullptr, [](void*) { cFileLocations::SetRootDirectory(QString()); });
    // A file where the data folder belongs: nothing can be made below it, whoever runs the test
    // (a root user writes into a read-only folder).
    const QString data = QDir(cFileLocations::DataDirectory()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(data).absolutePath()));
    mShows.MakeFile(data, 10);
    ASSERT_FALSE(QDir().mkpath(data + "/Tmp"));
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.mTempShows = cFileLocations::TempShowDirectory();
    mShows.Build();

    mShows.Recall(UserKey("Gig"));
    EXPECT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED);
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
    EXPECT_FALSE(QDir(cFileLocations::TempShowDirectory() + "Show").exists()) << "its tree is removed";
    mShows.Destroy();
}

TEST_F(ShowArchiveTest, AStoreNeverLeavesAHalfWrittenShow)
{
    mShows.MakeFile(mShows.InternalShows() + "Vantor Reconf.tar.gz", 10);
    // A folder where the file would go: the compression cannot write it.
    ASSERT_TRUE(QDir().mkpath(mShows.UserShows() + "Blocked.tar.gz"));
    mShows.Build();
    ASSERT_EQ(Store(UserKey("Blocked")), cManager::ARCHIVE_STARTED);
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORE_FAILED);
    EXPECT_TRUE(mShows.Received(cManager::P_SHOW_ADDED).empty());
    EXPECT_TRUE(mShows.mManager->GetShowsList(SHOW_LOCATION_USER)->empty());

    // The internal show is replaced whole and stays listed once.
    ASSERT_EQ(Store(UserKey("Vantor Reconf", SHOW_LOCATION_INTERNAL)), cManager::ARCHIVE_STARTED);
    EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORED);
    EXPECT_EQ(mShows.mManager->GetShowsList(SHOW_LOCATION_INTERNAL)->size(), 1u);
    EXPECT_GT(QFileInfo(mShows.InternalShows() + "Vantor Reconf.tar.gz").size(), 1000);
    EXPECT_EQ(QDir(mShows.InternalShows()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A name with dots keeps them; a second store of a user show's name is refused.
    ASSERT_EQ(Store(UserKey("Gig 1.2")), cManager::ARCHIVE_STARTED);
    EXPECT_TRUE(QFile::exists(mShows.UserShows() + "Gig 1.2.tar.gz"));
    EXPECT_EQ(Store(UserKey("Gig 1.2")), cManager::ARCHIVE_NAME_EXISTS);
    for (const char* unsafe : {"../Escape", "", ".hidden", "a\\b"})
        EXPECT_EQ(Store(UserKey(unsafe)), cManager::ARCHIVE_LOCATION_REFUSED) << unsafe;
    EXPECT_EQ(Store(UserKey("Factory", SHOW_LOCATION_FACTORY)), cManager::ARCHIVE_LOCATION_REFUSED);
    EXPECT_FALSE(QFile::exists(mShows.Folder("Shows/Escape.tar.gz")));
}

// A member that never finishes its archive or fails it.
class cStubbornMember final : public cArchiverRestorerBase
{
public:
    explicit cStubbornMember(bool fails) : mFails(fails) {}
    bool GetArchiveComplete() const override { return mFails; }
    bool GetArchiveFailed() const override { return mFails; }
    void Archive(const QDir&) override {}
    void Restore(const QDir&, UBYTE) override {}
    const char* GetMemberName() const override { return "cStubbornMember"; }

private:
    bool mFails;
};

TEST_F(ShowArchiveTest, AMembersFailureOrSilenceFailsTheStore)
{
    for (bool fails : {true, false}) {
        mShows.Build([fails](cShowFileManager& manager) {
            sShowMembers members = CreateShowMembers(manager);
            members.mMainSet[4] = std::make_unique<cStubbornMember>(fails);
            return members;
        });
        mShows.mSystem.Log().Clear();
        ASSERT_EQ(Store(UserKey("Gig")), cManager::ARCHIVE_STARTED);
        EXPECT_EQ(mShows.LastByte(cManager::P_ARCHIVE_COMPLETE), cManager::ARCHIVE_STORE_FAILED) << fails;
        EXPECT_GT(mShows.mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "cStubbornMember did not complete"), 0) << fails;
        EXPECT_FALSE(QFile::exists(mShows.UserShows() + "Gig.tar.gz"));
        mShows.Destroy();
    }
}

TEST_F(ShowArchiveTest, ShowsPackedByTarInEitherFormatRecallAlike)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    // The show packed again under each form, as tar packs it unpacked: its folder first, each
    // folder's entries sorted by name, each entry as unpacking would leave it. Read once and
    // packed from memory, the same tar streams as packing the unpacked tree.
    const QString repack = R"(
import grp, io, os, pwd, sys, tarfile, time
with tarfile.open(sys.argv[1], 'r:gz') as show:
    members = [(m, show.extractfile(m).read() if m.isfile() else None) for m in show.getmembers()]
if not any(m.name == 'Show' for m, _ in members):
    folder = tarfile.TarInfo('Show')
    folder.type, folder.mode, folder.mtime = tarfile.DIRTYPE, 0o755, int(time.time())
    folder.uid, folder.gid = os.getuid(), os.getgid()
    folder.uname, folder.gname = pwd.getpwuid(folder.uid).pw_name, grp.getgrgid(folder.gid).gr_name
    members.append((folder, None))
members.sort(key=lambda member: member[0].name.split('/'))
for target, form in zip(sys.argv[2::2], sys.argv[3::2]):
    with tarfile.open(target, 'w:gz', format=tarfile.GNU_FORMAT if form == 'gnu' else tarfile.USTAR_FORMAT) as out:
        for member, data in members:
            out.addfile(member, io.BytesIO(data) if data is not None else None)
print('ok')
)";
    QStringList arguments{mShows.UserShows() + "Gig.tar.gz"};
    for (const char* form : {"ustar", "gnu"})
        arguments << mShows.UserShows() + "Tar " + form + ".tar.gz" << form;
    ASSERT_EQ(Python(repack, arguments).toStdString(), "ok");
    mShows.Destroy();
    mShows.Build();
    for (const char* form : {"ustar", "gnu"}) {
        Forget();
        mShows.Recall(UserKey((std::string("Tar ") + form).c_str()));
        ASSERT_EQ(mShows.LastByte(cManager::REPLY_RECALL), cManager::RECALL_STARTED) << form;
        mShows.GrantAndReport();
        ASSERT_TRUE(RecallEnded());
        EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE) << form;
        EXPECT_EQ(mShows.mRackSide->mStored.size(), 501u) << form;
        EXPECT_EQ(mShows.mSurfaceSide->mStored[499], cShowSceneSide::SceneName(SCENE_DATA_TARGET_SURFACE, 499));
    }
}

// A member that notes when it is restored, beside what the sides did by then.
class cNotingMember final : public cArchiverRestorerBase
{
public:
    cNotingMember(const char* name, std::vector<std::string>& notes, const cShowSceneSide& surface)
        : mName(name)
        , mNotes(notes)
        , mSurface(surface)
    {
    }
    void Archive(const QDir&) override {}
    void Restore(const QDir&, UBYTE) override
    {
        mNotes.push_back(std::string(mName) + (mSurface.mRecalled.empty() ? "" : " after the current settings"));
    }
    bool IsPartialRecallRestorer() const override { return true; }
    const char* GetMemberName() const override { return mName; }

private:
    const char* mName;
    std::vector<std::string>& mNotes;
    const cShowSceneSide& mSurface;
};

TEST_F(ShowArchiveTest, TheRemainingSetRestoresAfterTheCurrentSettingsAndTheEndIsToldInOrder)
{
    std::vector<std::string> notes;
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build([&](cShowFileManager& manager) {
        sShowMembers members = CreateShowMembers(manager);
        members.mMainSet[0] = std::make_unique<cNotingMember>("first", notes, *mShows.mSurfaceSide);
        members.mRemainingSet[0] = std::make_unique<cNotingMember>("metering", notes, *mShows.mSurfaceSide);
        return members;
    });
    Forget();
    mShows.Recall(UserKey("Gig"));
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "metering after the current settings"}));
    std::vector<UWORD> ending;
    for (const cKVNetMessage& message : mShows.mClient.Received()) {
        if (message.mMethod == cManager::P_LAST_SHOW_RECALLED || message.mMethod == cManager::P_RECALL_COMPLETED)
            ending.push_back(message.mMethod);
    }
    EXPECT_EQ(ending, (std::vector<UWORD>{cManager::P_LAST_SHOW_RECALLED, cManager::P_RECALL_COMPLETED}));
}

// The screens read what the rack's units hold: the end is told only once the rack reports the
// current settings recalled, as a failure when it could not recall them or never says.
TEST_F(ShowArchiveTest, TheEndWaitsForTheRackToReportTheCurrentSettingsRecalled)
{
    struct sCase
    {
        const char* name;
        int report; // the scene the rack reports, or -1: none
        UBYTE result;
        const char* trace;
    };
    const sCase cases[] = {
        {"recalled", kSceneCurrentSettings, cManager::RECALL_COMPLETE, nullptr},
        {"unreadable", kSceneNone, cManager::RECALL_FAILED, "the rack could not recall the current settings"},
        {"silent", -1, cManager::RECALL_FAILED, "the rack did not report the current settings"},
    };
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    mShows.mRackSide->mHoldRecalls = true;
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        Forget();
        const size_t logFrom = mShows.mSystem.Log().EntryCount();
        mShows.Recall(UserKey("Gig"));
        mShows.GrantAndReport();
        ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.mRackSide->mRecalled.empty(); }));
        for (int tick = 0; tick < 100; ++tick)
            mShows.mSystem.Tick();
        EXPECT_TRUE(mShows.Received(cManager::P_LAST_SHOW_RECALLED).empty());
        EXPECT_TRUE(mShows.Received(cManager::P_RECALL_COMPLETED).empty());
        EXPECT_TRUE(mShows.mManager->IsRecalling());

        if (test.report >= 0)
            mShows.mRackSide->ReportRecall(UWORD(test.report));
        ASSERT_TRUE(RecallEnded());
        EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), test.result);
        EXPECT_EQ(mShows.Received(cManager::P_RECALL_COMPLETED).size(), 1u);
        const char* trace = test.trace != nullptr ? test.trace : "Recall of show";
        EXPECT_EQ(mShows.mSystem.Log().CountErrorsSince(logFrom, trace), test.trace != nullptr ? 1 : 0);
    }
}

TEST_F(ShowArchiveTest, AShowMissingAScenesFileIsAFailedRecall)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Base");
    mShows.Build();
    const QString tree = mShows.Folder("Repack/Cut");
    ASSERT_TRUE(cArchiveManager::Extract(mShows.UserShows() + "Base.tar.gz", tree, sArchiveExtractLimits::ForShow()));
    ASSERT_TRUE(QFile::remove(tree + "/Show/Scenes/StageBoxScene201.tar.gz"));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(tree + "/Show", mShows.UserShows() + "Cut", COMPRESSION_GZIP,
                                                  nullptr));
    mShows.Destroy();
    mShows.Build();
    Forget();
    mShows.Recall(UserKey("Cut"));
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_FAILED);
    EXPECT_EQ(mShows.mRackSide->mStoreOrder.size(), 200u);
    EXPECT_EQ(mShows.mSurfaceSide->mStoreOrder.size(), 501u);
}

TEST_F(ShowArchiveTest, ASceneArchiveHoldingMoreThanOneSceneFailsTheRecallWithoutUnpackingIt)
{
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Base");
    mShows.Build();
    const QString tree = mShows.Folder("Repack/Bomb");
    ASSERT_TRUE(cArchiveManager::Extract(mShows.UserShows() + "Base.tar.gz", tree, sArchiveExtractLimits::ForShow()));
    // Each scene archive holds fifteen 64 MiB files of zeros under the scene's own name: within a
    // show's bounds, far beyond a scene's. The first scenes of each side, and the rack's second,
    // which is read ahead. The fifteen members are alike, so one gzip member of one is written
    // fifteen times: the same tar stream as one member of all, without deflating 960 MiB.
    const QString scenes = tree + "/Show/Scenes/";
    ASSERT_EQ(Python(R"(
import shutil, sys, tarfile, zlib
def gzip(data):
    compressor = zlib.compressobj(6, zlib.DEFLATED, 31, 8, zlib.Z_RLE)
    return compressor.compress(data) + compressor.flush()
folder = sys.argv[1]
first = folder + 'StageBoxScene001.tar.gz'
info = tarfile.TarInfo('StageBoxScene001.dat'); info.size = 64 << 20
member = info.tobuf(tarfile.DEFAULT_FORMAT, tarfile.ENCODING, 'surrogateescape') + bytes(info.size)
# The end of the archive, padded to a whole record as tarfile pads it.
end = 15 * len(member) + 2 * tarfile.BLOCKSIZE
end = bytes(2 * tarfile.BLOCKSIZE + (-end) % tarfile.RECORDSIZE)
with open(first, 'wb') as archive:
    archive.write(gzip(member) * 15 + gzip(end))
shutil.copy(first, folder + 'StageBoxScene002.tar.gz')
shutil.copy(first, folder + 'SurfaceScene001.tar.gz')
print('ok')
)",
                     {scenes}),
              "ok");
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(tree + "/Show", mShows.UserShows() + "Bomb", COMPRESSION_GZIP,
                                                  nullptr));
    const qint64 showBytes = QFileInfo(mShows.UserShows() + "Bomb.tar.gz").size();
    // What unpacking the show itself writes: its files, the scene archives among them.
    qint64 unpackedBytes = 0;
    cArchiveManager::GetRecursiveFilePathList(tree + "/Show", unpackedBytes);
    mShows.Destroy();
    mShows.Build();
    Forget();

    QElapsedTimer clock;
    clock.start();
    const qint64 writtenBefore = BytesWrittenByProcess();
    mShows.Recall(UserKey("Bomb"));
    mShows.GrantAndReport();
    ASSERT_TRUE(RecallEnded());
    const qint64 written = BytesWrittenByProcess() - writtenBefore;
    // Unpacked whole, one such scene writes 960 MiB and takes seconds.
    EXPECT_LT(clock.elapsed(), 5000);
    std::cout << "Recall of a " << showBytes << " byte show unpacking to " << unpackedBytes << " bytes: "
              << clock.elapsed() << " ms, " << written << " bytes written" << std::endl;
    ASSERT_GE(writtenBefore, 0);
    EXPECT_LT(written, unpackedBytes + showBytes) << "the show itself is unpacked, and hardly more";
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_FAILED);
    EXPECT_TRUE(mShows.mRackSide->mStoreOrder.empty());
    EXPECT_TRUE(mShows.mSurfaceSide->mStoreOrder.empty());
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Could not extract scene file"));
    EXPECT_FALSE(QDir(mShows.TempShows() + "Show").exists());
}

TEST_F(ShowArchiveTest, TheRacksHandshakeAndLastShowManagersTakePart)
{
    cSystemBusyStatusManager busy;
    cShowRecallActivationManager activation(busy);
    cLastShowRecalledManager lastShow(mShows.Folder("Rack/LastShowRecalled.txt"));
    cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
    mShows.Build();
    // The links the show file manager asks for, made here by hand.
    cKVNetTestSystem& system = mShows.mSystem;
    cShowFileManager& manager = *mShows.mManager;
    AddListener(system, lastShow, 0x1000, manager, cManager::P_LAST_SHOW_RECALLED, false);
    AddListener(system, manager, cManager::P_LAST_SHOW_RECALLED, lastShow, 0x1000, false);
    AddListener(system, lastShow, 0x1001, manager, cManager::P_RACK_LAST_SHOW_RECALLED, true);
    AddListener(system, activation, 0x1001, manager, cManager::P_ACTIVATION_GRANTED, false);
    AddListener(system, manager, cManager::P_ACTIVATION, activation, 0x1000, false);
    AddListener(system, manager, cManager::P_RECALL_COMPLETED, activation, 0x1003, false);

    Forget();
    mShows.Recall(UserKey("Gig"));
    ASSERT_TRUE(mShows.RunUntil([&] { return !mShows.SentToRack(0x108).empty(); }, 200));
    EXPECT_TRUE(activation.IsShowRecallActive());
    mShows.mManager->NewMixerConfiguration(true);
    mShows.mManager->NewInputConfiguration();
    ASSERT_TRUE(RecallEnded());
    EXPECT_EQ(mShows.LastByte(cManager::P_LAST_SHOW_RECALLED), cManager::RECALL_COMPLETE);
    EXPECT_EQ(lastShow.GetLastShowRecalled(), "Gig");
    mShows.RunUntil([&] { return !activation.IsShowRecallActive(); }, 200);
    EXPECT_FALSE(activation.IsShowRecallActive());
    mShows.Destroy();
}

} // namespace
