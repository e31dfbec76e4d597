#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

// The members that carry the configurations, both sides' scenes and the cue list files, each on
// its own over a scratch show tree.

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class ShowMembersTest : public ::testing::Test
{
protected:
    QDir Tree() const { return QDir(mShows.Folder("Show")); }
    QString TreeFile(const QString& relative) const { return mShows.Folder("Show/" + relative); }
    // Lets the sides answer and the compressions (on threads of their own) run until a member
    // is done.
    bool Until(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        for (mShows.Settle(); !condition() && timer.elapsed() < 300000; mShows.Settle())
            QThread::msleep(1);
        return condition();
    }

    cShowFixture mShows;
};

TEST_F(ShowMembersTest, ConfigurationFilesAndWhatARestoreSends)
{
    QDir().mkpath(Tree().absolutePath());
    cMixConfigurationArchiverRestorer mix(*mShows.mRackDiscovery);
    cInputConfigurationArchiverRestorer inputs(*mShows.mRackDiscovery);
    sMixerConfigurationSettings read;
    EXPECT_FALSE(mix.ExtractMixerConfigurationSettings(Tree(), read));
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Could not open mixer configuration file"));

    mix.Archive(Tree());
    inputs.Archive(Tree());
    const QByteArray bytes = ReadFile(TreeFile("MixConfig/MixConfig.dat"));
    ASSERT_EQ(bytes.size(), 13);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[12], 23);
    ASSERT_TRUE(mix.ExtractMixerConfigurationSettings(Tree(), read));
    EXPECT_EQ(read, mShows.mRackDiscovery->GetMixerConfiguration());
    EXPECT_EQ(ReadFile(TreeFile("InputConfig/InputConfig.dat")).count('\n'), 65);

    // A record of another version reads as nothing.
    QByteArray other = bytes;
    other[0] = 2;
    WriteFile(TreeFile("MixConfig/MixConfig.dat"), other);
    EXPECT_FALSE(mix.ExtractMixerConfigurationSettings(Tree(), read));
    EXPECT_EQ(mix.ExtractMixerConfigurationSettings(Tree()).mNumberOfMonoGroups, 0);

    inputs.Restore(Tree(), 10);
    mShows.Settle();
    ASSERT_EQ(mShows.SentToRack(0x109).size(), 1u);
    EXPECT_EQ(mShows.SentToRack(0x109)[0].GetDataBufferUBYTE(64), 1);

    mShows.mRackIdentity.ClearReceived();
    mShows.mSystem.Log().Clear();
    WriteFile(TreeFile("InputConfig/InputConfig.dat"), "2\n1\n");
    inputs.Restore(Tree(), 10);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Invalid Version Number"));
    ASSERT_TRUE(QFile::remove(TreeFile("InputConfig/InputConfig.dat")));
    mShows.mSystem.Log().Clear();
    inputs.Restore(Tree(), 10);
    mShows.Settle();
    EXPECT_EQ(mShows.mSystem.Log().ErrorCount(), 0);
    EXPECT_TRUE(mShows.SentToRack(0x109).empty());
    EXPECT_FALSE(inputs.HasSentConfiguration());
}

TEST_F(ShowMembersTest, AnArchiveOfOneSideLeavesOnlyCompressedSceneFiles)
{
    cSceneArchiverRestorer rack(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_STAGEBOX);
    EXPECT_FALSE(rack.IsPartialRecallRestorer());
    EXPECT_TRUE(cSceneArchiverRestorer(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_SURFACE).IsPartialRecallRestorer());
    rack.Archive(Tree());
    EXPECT_EQ(rack.GetArchiveProgress(), 1);
    EXPECT_FALSE(rack.GetArchiveComplete());
    ASSERT_TRUE(Until([&] { return rack.GetArchiveComplete(); }));
    EXPECT_EQ(rack.GetArchiveProgress(), 501);
    EXPECT_FALSE(rack.GetArchiveFailed());
    ASSERT_EQ(mShows.mRackSide->mFetched.size(), 501u);
    EXPECT_EQ(mShows.mRackSide->mFetched[0], kSceneCurrentSettings);
    EXPECT_EQ(mShows.mRackSide->mFetched[500], 499);
    const QStringList files = QDir(TreeFile("Scenes")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 501);
    EXPECT_TRUE(files.contains("StageBoxScene001.tar.gz"));
    EXPECT_TRUE(files.contains("StageBoxScene500.tar.gz"));
    EXPECT_TRUE(files.contains("StageBoxScene65535.tar.gz"));
    EXPECT_TRUE(QDir(TreeFile("Scenes")).entryList({"*.dat"}).isEmpty());
}

TEST_F(ShowMembersTest, AFailedFetchCompletesTheArchiveWithTheScenesBeforeIt)
{
    cSceneArchiverRestorer surface(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_SURFACE);
    mShows.mSurfaceSide->mFailFetchAt = 11;
    surface.Archive(Tree());
    ASSERT_TRUE(Until([&] { return surface.GetArchiveComplete(); }));
    EXPECT_TRUE(surface.GetArchiveFailed());
    EXPECT_TRUE(mShows.mSystem.Log().HasError("GetScenesFailed"));
    QStringList expected = {"SurfaceScene65535.tar.gz"};
    for (int scene = 1; scene <= 11; ++scene)
        expected << QString("SurfaceScene%1.tar.gz").arg(scene, 3, 10, QChar('0'));
    QStringList files = QDir(TreeFile("Scenes")).entryList(QDir::Files);
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
}

class SceneRestoreTest : public ShowMembersTest
{
protected:
    void SetUp() override { StoreRackScenes(); }
    // The rack's scene files of a stored show in the tree.
    void StoreRackScenes()
    {
        cSceneArchiverRestorer rack(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_STAGEBOX);
        rack.Archive(Tree());
        ASSERT_TRUE(Until([&] { return rack.GetArchiveComplete(); }));
        mShows.mRackSide->mStored.clear();
    }
};

TEST_F(SceneRestoreTest, RestoreStoresEveryScenePlainOrCompressedAndTheCurrentSettingsLast)
{
    // Some files as plain scene files, as older shows hold them.
    for (int scene : {1, 2, 250}) {
        const QString name = QString("StageBoxScene%1").arg(scene, 3, 10, QChar('0'));
        ASSERT_TRUE(cArchiveManager::Extract(TreeFile("Scenes/" + name + ".tar.gz"), TreeFile("Scenes"),
                                             sArchiveExtractLimits::ForShow()));
        ASSERT_TRUE(QFile::remove(TreeFile("Scenes/" + name + ".tar.gz")));
    }
    cSceneArchiverRestorer rack(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_STAGEBOX);
    rack.Restore(Tree(), 10);
    ASSERT_TRUE(Until([&] { return rack.GetRestoreComplete(); }));
    EXPECT_FALSE(rack.GetRestoreFailed());
    EXPECT_EQ(rack.GetRestoreProgress(), 501);
    const std::vector<UWORD>& order = mShows.mRackSide->mStoreOrder;
    ASSERT_EQ(order.size(), 501u);
    for (UWORD scene = 0; scene < 500; ++scene)
        ASSERT_EQ(order[scene], scene);
    EXPECT_EQ(order.back(), kSceneCurrentSettings);
    EXPECT_EQ(mShows.mRackSide->mStored[249], cShowSceneSide::SceneName(SCENE_DATA_TARGET_STAGEBOX, 249));
    EXPECT_EQ(mShows.mRackSide->mStored[kSceneCurrentSettings],
              cShowSceneSide::SceneName(SCENE_DATA_TARGET_STAGEBOX, kSceneCurrentSettings));
    EXPECT_TRUE(QDir(TreeFile("Scenes")).entryList(QDir::Files).isEmpty());
}

TEST_F(SceneRestoreTest, AMissingSceneEndsTheRestoreAsAFailure)
{
    ASSERT_TRUE(QFile::remove(TreeFile("Scenes/StageBoxScene201.tar.gz")));
    cSceneArchiverRestorer rack(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_STAGEBOX);
    rack.Restore(Tree(), 10);
    ASSERT_TRUE(Until([&] { return rack.GetRestoreComplete(); }));
    mShows.Settle();
    EXPECT_TRUE(rack.GetRestoreFailed());
    EXPECT_EQ(rack.GetRestoreProgress(), 199);
    ASSERT_EQ(mShows.mRackSide->mStoreOrder.size(), 200u);
    EXPECT_EQ(mShows.mRackSide->mStoreOrder.back(), 199);
    EXPECT_TRUE(mShows.mSystem.Log().HasError("Set Scenes Failed"));

    // A store the side refuses ends it too.
    StoreRackScenes();
    mShows.mRackSide->mStoreOrder.clear();
    mShows.mRackSide->mFailStoreAt = 3;
    cSceneArchiverRestorer again(mShows.mFrontEnd.get(), SCENE_DATA_TARGET_STAGEBOX);
    again.Restore(Tree(), 10);
    ASSERT_TRUE(Until([&] { return again.GetRestoreComplete(); }));
    EXPECT_TRUE(again.GetRestoreFailed());
    EXPECT_EQ(mShows.mRackSide->mStoreOrder.size(), 4u);
}

class SceneMiscTest : public ShowMembersTest
{
protected:
    QString Local(const QString& name) const { return mShows.Folder("Data/Scenes/" + name); }
    cSceneMiscArchiverRestorer mMisc{mShows.mFrontEnd.get(), mShows.Folder("Data/Scenes")};
};

TEST_F(SceneMiscTest, OnlyTheCueListFilesTravelWithAShow)
{
    for (const char* name : {"Cuelist.dat", "SceneUpdateFilters.dat", "Opening.cue", "x.cue~", "Cuelist.dat.bak",
                             "Notes.txt", "SurfaceScene001.dat", "Surface/Cuelist.dat"})
        WriteFile(Local(name), name);
    mMisc.Archive(Tree());
    QStringList copied = QDir(TreeFile("Scenes")).entryList(QDir::Files);
    copied.sort();
    EXPECT_EQ(copied, (QStringList{"Cuelist.dat", "LastLoadedCuelist.dat", "Opening.cue", "SceneUpdateFilters.dat"}));
    EXPECT_EQ(ReadFile(TreeFile("Scenes/LastLoadedCuelist.dat")), "\nfalse\n");
}

// A console folder that cannot be written (a file where it belongs): the show still gets the cue
// list's state as it is now, and nothing is traced as failed.
TEST_F(SceneMiscTest, TheCueListsStateReachesTheShowWhateverTheConsolesFolder)
{
    WriteFile(Local("Cuelist.dat"), "list");
    WriteFile(TreeFile("Scenes/LastLoadedCuelist.dat"), "Old name\ntrue\n");
    QDir(mShows.Folder("Data/Scenes")).removeRecursively();
    WriteFile(mShows.Folder("Data/Scenes"), "not a folder");
    mShows.mSystem.Log().Clear();
    mMisc.Archive(Tree());
    EXPECT_EQ(ReadFile(TreeFile("Scenes/LastLoadedCuelist.dat")), "\nfalse\n");
    EXPECT_EQ(mShows.mSystem.Log().ErrorCount(), 0);
}

TEST_F(SceneMiscTest, RestoreReplacesTheLocalSetOnlyOnceTheShowsFilesAreRead)
{
    WriteFile(Local("Old.cue"), "old");
    WriteFile(Local("Cuelist.dat"), "local");
    WriteFile(TreeFile("Scenes/Encore.cue"), "encore");
    WriteFile(TreeFile("Scenes/Cuelist.dat"), "show");
    WriteFile(TreeFile("Scenes/LastLoadedCuelist.dat"), "A name of more than twenty characters\nTrue\n");
    mMisc.Restore(Tree(), 10);
    EXPECT_FALSE(mMisc.GetRestoreFailed());
    EXPECT_EQ(ReadFile(Local("Cuelist.dat")), "show");
    EXPECT_EQ(ReadFile(Local("Encore.cue")), "encore");
    EXPECT_FALSE(QFile::exists(Local("Old.cue")));
    // The first 20 characters; "True" is not "true".
    EXPECT_EQ(mShows.mFrontEnd->GetLastLoadedName(), "A name of more than ");
    EXPECT_FALSE(mShows.mFrontEnd->IsCueListModified());

    WriteFile(TreeFile("Scenes/LastLoadedCuelist.dat"), "Twenty characters ok\ntrue\n");
    mMisc.Restore(Tree(), 10);
    EXPECT_TRUE(mShows.mFrontEnd->IsCueListModified());

    // A show file that is no regular file: nothing local changes.
    QFile::remove(TreeFile("Scenes/Encore.cue"));
    ASSERT_TRUE(QFile::link(mShows.Folder("Elsewhere.cue"), TreeFile("Scenes/Encore.cue")));
    WriteFile(mShows.Folder("Elsewhere.cue"), "elsewhere");
    WriteFile(Local("Kept.cue"), "kept");
    mMisc.Restore(Tree(), 10);
    EXPECT_TRUE(mMisc.GetRestoreFailed());
    EXPECT_EQ(ReadFile(Local("Kept.cue")), "kept");
    EXPECT_EQ(ReadFile(Local("Encore.cue")), "encore");
}

} // namespace
