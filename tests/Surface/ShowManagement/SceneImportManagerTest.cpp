#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/PollLockProbe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

// Single scenes taken from another stored show into the console's scene slots.

namespace {

using cImport = cSceneImportManager;

class SceneImportManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { cShowFixture::StoredShow(); }

    SceneImportManagerTest()
    {
        cShowFixture::CopyStoredShow(mShows.UserShows(), "Gig");
        mImport = std::make_unique<cImport>(mShows.mFrontEnd.get(), mShows.Locations(), nullptr,
                                            mShows.Folder("Import/"));
        mShows.mSystem.DeliverAll();
        for (UWORD parameter = 0; parameter < cImport::kNumberOfParameters; ++parameter)
            AddListener(mShows.mSystem, *mImport, UWORD(PARAMETER_BASE + parameter), mClient,
                        UWORD(PARAMETER_BASE + parameter), false);
    }
    ~SceneImportManagerTest() override
    {
        mImport.reset();
        mShows.mSystem.DeliverAll();
    }

    void Load(const sShowKey& key)
    {
        mClient.ClearReceived();
        cKVNetMessage message;
        key.PutShowKeyInMessage(message, cImport::CMD_LOAD_SHOW);
        PostToObject(mShows.mSystem, *mImport, cImport::CMD_LOAD_SHOW, PayloadOf(message));
        WaitForLoad();
    }
    void WaitForLoad()
    {
        QElapsedTimer timer;
        timer.start();
        // The load starts from the main thread's event loop.
        while (mImport->IsLoading() && timer.elapsed() < 60000) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        mShows.Settle();
    }
    int Import(UWORD source, UWORD destination)
    {
        mClient.ClearReceived();
        PostToObject(mShows.mSystem, *mImport, cImport::CMD_IMPORT_SCENE,
                     {UBYTE(source >> 8), UBYTE(source), UBYTE(destination >> 8), UBYTE(destination)});
        mShows.Settle();
        const auto results = mClient.ReceivedWithMethod(cImport::P_IMPORT_RESULT);
        return results.size() == 1 ? results[0].GetDataBufferUBYTE(0) : -1;
    }
    QString ImportedScenes() const { return mShows.Folder("Import/Show/Scenes/"); }

    cShowFixture mShows;
    cRecordingNetObject mClient{"Scene Import Client", cImport::kNumberOfParameters};
    std::unique_ptr<cImport> mImport;
};

TEST_F(SceneImportManagerTest, LoadingAShowInformsItsFiveHundredHeadersThenTheResult)
{
    Load(UserKey("Gig"));
    const std::vector<cKVNetMessage> received = mClient.Received();
    ASSERT_EQ(received.size(), 501u);
    for (UWORD scene = 0; scene < 500; ++scene)
        ASSERT_EQ(received[scene].mMethod, 0x1002 + scene);
    EXPECT_STREQ(received[5].GetDataBufferString(0), "Rack 5");
    EXPECT_EQ(received[500].mMethod, cImport::P_LOAD_RESULT);
    EXPECT_EQ(received[500].GetDataBufferUBYTE(0), cImport::LOAD_DONE);
    EXPECT_STREQ(mImport->GetSceneHeader(499).GetName(), "Rack 499");
}

TEST_F(SceneImportManagerTest, ShowsThatCannotBeLoadedInformOnlyTheirResult)
{
    const QString tree = mShows.Folder("Repack");
    ASSERT_TRUE(cArchiveManager::Extract(mShows.UserShows() + "Gig.tar.gz", tree, sArchiveExtractLimits::ForShow()));
    QFile version(tree + "/Show/Version.dat");
    ASSERT_TRUE(version.open(QIODevice::WriteOnly | QIODevice::Truncate));
    version.write("11\n");
    version.close();
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(tree + "/Show", mShows.UserShows() + "Eleven", COMPRESSION_GZIP,
                                                  nullptr));
    // A scene archive holding its scene twice is no scene's archive.
    ASSERT_TRUE(version.open(QIODevice::WriteOnly | QIODevice::Truncate));
    version.write("10\n");
    version.close();
    const QString scene = tree + "/Show/Scenes/StageBoxScene003.dat";
    ASSERT_TRUE(cArchiveManager::Extract(tree + "/Show/Scenes/StageBoxScene003.tar.gz", tree + "/Show/Scenes",
                                         sArchiveExtractLimits::ForShow()));
    ASSERT_TRUE(cArchiveManager::Archive({scene, scene}, 0, {"StageBoxScene003.dat", "StageBoxScene003.dat"},
                                         tree + "/Show/Scenes/StageBoxScene003.tar.gz", COMPRESSION_GZIP, nullptr));
    ASSERT_TRUE(QFile::remove(scene));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(tree + "/Show", mShows.UserShows() + "Doubled", COMPRESSION_GZIP,
                                                  nullptr));
    const struct
    {
        sShowKey mKey;
        int mResult;
    } cases[] = {
        {UserKey("Eleven"), cImport::LOAD_VERSION_REFUSED},
        {UserKey("Doubled"), cImport::LOAD_DISK_ERROR},
        {UserKey("Gig", SHOW_LOCATION_INVALID), cImport::LOAD_DISK_ERROR},
        {UserKey("Missing"), cImport::LOAD_DISK_ERROR},
        {UserKey("../User/Gig"), cImport::LOAD_DISK_ERROR},
    };
    for (const auto& c : cases) {
        Load(c.mKey);
        const std::vector<cKVNetMessage> received = mClient.Received();
        ASSERT_EQ(received.size(), 1u) << qPrintable(c.mKey.mName);
        EXPECT_EQ(received[0].mMethod, cImport::P_LOAD_RESULT);
        EXPECT_EQ(received[0].GetDataBufferUBYTE(0), c.mResult) << qPrintable(c.mKey.mName);
    }
}

// A show from outside that inflates past a show's bounds, or holds what no show has, is refused
// on the worker: the load answers its result alone, the import folder is emptied (the last good
// load's tree goes too, so no import reads a half-replaced tree), and neither the window nor the
// message path waited for it.
TEST_F(SceneImportManagerTest, ALoadPastAShowsBoundsIsRefusedAndLeavesNothing)
{
    ASSERT_TRUE(mShows.PackShowOfZeros("Inflating", cShowFixture::FilesPastAShowsBounds()));
    ASSERT_TRUE(mShows.PackShowOfZeros("Elsewhere", {{"Elsewhere/Notes.dat", 10}}));
    for (const char* name : {"Inflating", "Elsewhere"}) {
        SCOPED_TRACE(name);
        Load(UserKey("Gig"));
        ASSERT_TRUE(QFile::exists(ImportedScenes() + "StageBoxScene001.tar.gz"));
        mShows.mLongestEventMs = 0;
        mShows.mSystem.Log().Clear();
        cPollLockProbe probe;
        Load(UserKey(name));
        const std::vector<cKVNetMessage> received = mClient.Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].mMethod, cImport::P_LOAD_RESULT);
        EXPECT_EQ(received[0].GetDataBufferUBYTE(0), cImport::LOAD_DISK_ERROR);
        EXPECT_EQ(mShows.mSystem.Log().CountErrors("Fatal error"), 1) << "traced once";
        EXPECT_FALSE(QDir(mShows.Folder("Import")).exists());
        EXPECT_EQ(Import(5, 12), cImport::IMPORT_DISK_ERROR);
        EXPECT_LT(probe.LongestWaitMs(), cPollLockProbe::kOffTheLockMs);
        EXPECT_LT(mShows.mLongestEventMs, 50);
    }
    // A good show loads again after them.
    Load(UserKey("Gig"));
    EXPECT_EQ(mClient.ReceivedWithMethod(cImport::P_LOAD_RESULT).back().GetDataBufferUBYTE(0), cImport::LOAD_DONE);
}

// Loads asked for while one runs are not lost: the last key asked for is loaded and answered.
TEST_F(SceneImportManagerTest, ALoadAskedForDuringALoadIsLoadedAfterIt)
{
    mClient.ClearReceived();
    int asked = 0;
    QObject::connect(mImport.get(), &cImport::LoadShowSignal, [&asked] { ++asked; });
    for (const char* name : {"Missing", "Gig"}) {
        cKVNetMessage message;
        UserKey(name).PutShowKeyInMessage(message, cImport::CMD_LOAD_SHOW);
        PostToObject(mShows.mSystem, *mImport, cImport::CMD_LOAD_SHOW, PayloadOf(message));
    }
    EXPECT_EQ(asked, 2);
    WaitForLoad();
    const std::vector<cKVNetMessage> results = mClient.ReceivedWithMethod(cImport::P_LOAD_RESULT);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.back().GetDataBufferUBYTE(0), cImport::LOAD_DONE);
    EXPECT_EQ(mClient.ReceivedWithMethod(cImport::P_FIRST_HEADER).size(), 1u);
}

// The unpacked show stays after the manager, whether a load had ended or was still under way,
// and goes when the next manager starts.
TEST_F(SceneImportManagerTest, TheImportFolderGoesAtTheNextStart)
{
    for (const bool midLoad : {false, true}) {
        SCOPED_TRACE(midLoad ? "mid-load" : "loaded");
        if (midLoad) {
            cKVNetMessage message;
            UserKey("Gig").PutShowKeyInMessage(message, cImport::CMD_LOAD_SHOW);
            PostToObject(mShows.mSystem, *mImport, cImport::CMD_LOAD_SHOW, PayloadOf(message));
            mShows.mSystem.DeliverAll();
            QCoreApplication::processEvents();
            ASSERT_TRUE(mImport->IsLoading());
        } else {
            Load(UserKey("Gig"));
            ASSERT_TRUE(QFile::exists(ImportedScenes() + "StageBoxScene001.tar.gz"));
        }
        mImport.reset();
        if (!midLoad)
            EXPECT_TRUE(QFile::exists(ImportedScenes() + "StageBoxScene001.tar.gz"));
        mShows.mSystem.DeliverAll();
        mImport = std::make_unique<cImport>(mShows.mFrontEnd.get(), mShows.Locations(), nullptr,
                                            mShows.Folder("Import/"));
        EXPECT_FALSE(QFile::exists(ImportedScenes() + "StageBoxScene001.tar.gz"));
    }
}

TEST_F(SceneImportManagerTest, AnImportHandsBothHalvesWithoutEmbeddedRecalls)
{
    // Nothing loaded yet.
    EXPECT_EQ(Import(5, 12), cImport::IMPORT_DISK_ERROR);
    Load(UserKey("Gig"));
    mShows.mRackSide->mLocked.insert(20);
    EXPECT_EQ(Import(5, 20), cImport::IMPORT_SCENE_LOCKED);
    EXPECT_TRUE(QDir(ImportedScenes()).entryList({"*Scene???.dat"}).isEmpty());
    EXPECT_EQ(Import(500, 12), cImport::IMPORT_DISK_ERROR);
    EXPECT_EQ(Import(5, 500), cImport::IMPORT_DISK_ERROR);

    EXPECT_EQ(Import(5, 12), cImport::IMPORT_DONE);
    EXPECT_EQ(mShows.mRackSide->mStored[12], cShowSceneSide::SceneName(SCENE_DATA_TARGET_STAGEBOX, 5));
    EXPECT_EQ(mShows.mSurfaceSide->mStored[12], cShowSceneSide::SceneName(SCENE_DATA_TARGET_SURFACE, 5));
    EXPECT_EQ(mShows.mRackSide->mStoredWithEmbeddedRecall.count(12), 0u);
    EXPECT_TRUE(QFile::exists(ImportedScenes() + "StageBoxScene006.tar.gz"));
    EXPECT_TRUE(QFile::exists(ImportedScenes() + "SurfaceScene006.tar.gz"));
    EXPECT_TRUE(QDir(ImportedScenes()).entryList({"*Scene???.dat"}).isEmpty());
}

} // namespace
