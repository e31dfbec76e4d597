#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/Scene.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"

#include "Common/Qt/SceneFolders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>

namespace {

// A scene whose recall filter is kFilterLength bytes: a version byte and a pattern that the
// reader checks, so that a file misread by one byte is seen.
class cTestFilterScene : public cScene
{
public:
    static constexpr int kFilterLength = 9;
    static constexpr char kFilterVersion = 5;

    void StoreRecallFilters(QIODevice& device) const override
    {
        char bytes[kFilterLength];
        bytes[0] = kFilterVersion;
        for (int i = 1; i < kFilterLength; ++i)
            bytes[i] = char(mFilterSeed + i);
        device.write(bytes, kFilterLength);
    }

    bool RestoreRecallFilters(QIODevice& device) override
    {
        char bytes[kFilterLength];
        if (device.read(bytes, kFilterLength) != kFilterLength || bytes[0] != kFilterVersion)
            return false;
        mFilterSeed = UBYTE(bytes[1] - 1);
        return true;
    }

    void Reset() override
    {
        cScene::Reset();
        mFilterSeed = 0;
    }

    UBYTE mFilterSeed = 0;
};

class SceneFileStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        cSceneFolders::SetRoots(mRoot.path(), mRoot.path() + "/import");
    }
    void TearDown() override { cSceneFolders::SetRoots(QString(), QString()); }

    QString Folder() const { return QDir(mRoot.path()).filePath("Scenes/StageBox") + "/"; }

    QByteArray FileBytes(const QString& name) const
    {
        QFile file(Folder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static cTestFilterScene FullScene()
    {
        cTestFilterScene scene;
        scene.mHeader.SetName("ABCDEFGHIJKLMNOPQRST");
        scene.mHeader.SetDescription("Act two, house lights down");
        scene.mHeader.mCrossFadeTime = 0x0180;
        scene.mHeader.mExistsWithData = true;
        scene.mHeader.mHasEmbeddedRecalls = true;
        const UBYTE status[3] = {1, 0xFF, 0x3B};
        scene.mData.AddObjectStatus("LED Brightness", status, 3);
        scene.mData.AddObjectStatus("Embedded Scene Recall", status, 2);
        scene.mFilterSeed = 40;
        return scene;
    }

    static void ExpectSameScene(const cTestFilterScene& read, const cTestFilterScene& written)
    {
        EXPECT_EQ(read.mHeader, written.mHeader);
        EXPECT_EQ(read.mData, written.mData);
        EXPECT_EQ(read.mFilterSeed, written.mFilterSeed);
    }

    QTemporaryDir mRoot;
    cRecordingEventLogger mLog;
};

TEST_F(SceneFileStorageTest, EachSideAndTheImportKeepTheirScenesInTheirOwnFolder)
{
    const struct
    {
        cQRVSceneStorageManager::eStorageLocation mLocation;
        const char* mFolder;
    } cases[] = {{cQRVSceneStorageManager::SCENE_STORAGE_SURFACE, "Scenes/Surface/"},
                 {cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX, "Scenes/StageBox/"},
                 {cQRVSceneStorageManager::SCENE_STORAGE_SCENE_IMPORT, "import/Show/Scenes/"}};
    for (const auto& c : cases) {
        const cQRVSceneStorageManager storage(c.mLocation);
        EXPECT_EQ(storage.GetFolder(), mRoot.path() + "/" + c.mFolder);
        EXPECT_TRUE(QDir(storage.GetFolder()).exists()) << "created at once";
    }
    const cQRVSceneStorageManager unknown(cQRVSceneStorageManager::eStorageLocation(3));
    EXPECT_TRUE(unknown.GetFolder().isEmpty());
    EXPECT_TRUE(mLog.HasError("Unknown scene storage location"));
}

TEST_F(SceneFileStorageTest, ScenesAreWrittenUnderTheirNumberPlusOne)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    const cTestFilterScene scene = FullScene();
    const struct
    {
        UWORD mScene;
        const char* mFile;
    } stored[] = {{0, "Scene 1.dat"}, {499, "Scene 500.dat"}, {kSceneLoopbackTest, "Scene 502.dat"},
                  {kSceneClipboard, "Scene 65533.dat"}};
    for (const auto& c : stored) {
        EXPECT_TRUE(storage.SaveScene(c.mScene, scene)) << c.mFile;
        EXPECT_TRUE(QFile::exists(Folder() + c.mFile)) << c.mFile;
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);

    // Kept in memory only: ignored without a word.
    for (UWORD scene : {kScenePreview, kSceneUpdateBase, kSceneUndo, kSceneCurrentSettings})
        EXPECT_FALSE(storage.SaveScene(scene, scene == kSceneUndo ? cTestFilterScene() : FullScene()));
    EXPECT_EQ(mLog.ErrorCount(), 0);
    for (UWORD scene : {UWORD(500), UWORD(502), UWORD(0xFFF9), kSceneNone})
        EXPECT_FALSE(storage.SaveScene(scene, FullScene()));
    EXPECT_EQ(mLog.CountErrors("SaveScene called with unhandled scene number"), 4);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 4);
}

TEST_F(SceneFileStorageTest, AnEmptySceneIsItsHeaderFilterAndAnEmptyDataSection)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    ASSERT_TRUE(storage.SaveScene(0, cTestFilterScene()));
    const QByteArray bytes = FileBytes("Scene 1.dat");
    const int f = cTestFilterScene::kFilterLength;
    ASSERT_EQ(bytes.size(), 335 + f);
    EXPECT_EQ(bytes.left(2), QByteArray("\x01\x01", 2)) << "scene and header versions";
    EXPECT_EQ(bytes.mid(2, 326), QByteArray(326, '\0'));
    EXPECT_EQ(bytes.at(328), ';');
    EXPECT_EQ(bytes.at(329), cTestFilterScene::kFilterVersion);
    EXPECT_EQ(bytes.right(6), QByteArray("\x01\x00\x00\x00\x00I", 6));
}

TEST_F(SceneFileStorageTest, AFullSceneLaysOutEveryFieldAndReadsBackEqual)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    const cTestFilterScene written = FullScene();
    ASSERT_TRUE(storage.SaveScene(12, written));
    const QByteArray bytes = FileBytes("Scene 13.dat");
    const int f = cTestFilterScene::kFilterLength;
    const int n = int(written.mData.GetLength());
    ASSERT_EQ(bytes.size(), 335 + f + n);
    EXPECT_EQ(bytes.mid(2, 20), QByteArray("ABCDEFGHIJKLMNOPQRST")) << "a 20-character name has no NUL";
    EXPECT_EQ(bytes.mid(22, 26), QByteArray("Act two, house lights down"));
    EXPECT_EQ(bytes.mid(322, 7), QByteArray("\x01\x80\x00\x01\x00\x01;", 7));
    EXPECT_EQ(bytes.mid(330 + f, 4), QByteArray("\x00\x00\x00", 3) + char(n));
    EXPECT_EQ(bytes.mid(334 + f, n), QByteArray(reinterpret_cast<const char*>(written.mData.GetData()), n));
    EXPECT_EQ(bytes.right(1), QByteArray("I"));

    cTestFilterScene read;
    read.mData.AddObjectStatus("Stale", nullptr, 0);
    EXPECT_TRUE(storage.LoadScene(12, read));
    ExpectSameScene(read, written);

    cSceneHeader header;
    EXPECT_TRUE(storage.LoadSceneHeader(12, header));
    EXPECT_EQ(header, written.mHeader);
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(SceneFileStorageTest, AMissingSceneReadsAsAnEmptyOne)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    cTestFilterScene scene = FullScene();
    EXPECT_FALSE(storage.LoadScene(7, scene));
    ExpectSameScene(scene, cTestFilterScene());
    cSceneHeader header = FullScene().mHeader;
    EXPECT_FALSE(storage.LoadSceneHeader(7, header));
    EXPECT_EQ(header, cSceneHeader());

    ASSERT_TRUE(storage.SaveScene(7, FullScene()));
    storage.DeleteScene(7);
    EXPECT_FALSE(QFile::exists(Folder() + "Scene 8.dat"));
    storage.DeleteScene(7);
    EXPECT_EQ(mLog.ErrorCount(), 0) << "deleting a missing scene is no error";
}

// A damaged file, and what the reader says of it: every one is refused whole, since a scene
// without its data would recall nothing while looking recalled.
struct sDamagedFileCase
{
    const char* mWhat;
    QByteArray (*mDamage)(const QByteArray& file);
    const char* mTrace;
};

constexpr int kTestDataOffset = 329 + cTestFilterScene::kFilterLength;

QByteArray SetByte(QByteArray file, int offset, char value)
{
    file[offset] = value;
    return file;
}

QByteArray SetDataLength(const QByteArray& file, ULONG length)
{
    QByteArray damaged = file;
    for (int i = 0; i < 4; ++i)
        damaged[kTestDataOffset + 1 + i] = char(length >> (24 - 8 * i));
    return damaged;
}

const sDamagedFileCase kDamagedFiles[] = {
    {"empty", [](const QByteArray&) { return QByteArray(); }, "Scene missing"},
    {"unknown scene version", [](const QByteArray& f) { return SetByte(f, 0, 2); }, "Invalid Scene Version: 2"},
    {"unknown header version", [](const QByteArray& f) { return SetByte(f, 1, 2); }, "Invalid Scene Header Version: 2"},
    {"ends inside the header", [](const QByteArray& f) { return f.left(200); }, "Truncated Scene Header"},
    {"ends before the header sentinel", [](const QByteArray& f) { return f.left(328); }, "Truncated Scene Header"},
    {"ends inside the filter", [](const QByteArray& f) { return f.left(333); }, "Unreadable scene"},
    {"unknown filter version", [](const QByteArray& f) { return SetByte(f, 329, 99); }, "Unreadable scene"},
    {"ends before the data section", [](const QByteArray& f) { return f.left(kTestDataOffset); }, "Scene data missing"},
    {"unknown data version", [](const QByteArray& f) { return SetByte(f, kTestDataOffset, 2); },
     "Invalid Scene Data Version: 2"},
    {"ends inside the data length", [](const QByteArray& f) { return f.left(kTestDataOffset + 3); },
     "Truncated Scene Required 4"},
    {"ends inside the data", [](const QByteArray& f) { return f.left(f.size() - 10); }, "Truncated Scene Required"},
    {"wrong data sentinel", [](const QByteArray& f) { return SetByte(f, f.size() - 1, 'J'); },
     "Invalid Scene SentinelData: 74"},
    {"length one past the buffer", [](const QByteArray& f) { return SetDataLength(f, 450001); }, "beyond the buffer"},
    {"largest length", [](const QByteArray& f) { return SetDataLength(f, 0xFFFFFFFF); }, "beyond the buffer"},
    {"length longer than the file", [](const QByteArray& f) { return SetDataLength(f, 450000); },
     "Truncated Scene Required 450000"},
};

class SceneDamagedFileTest : public SceneFileStorageTest, public ::testing::WithParamInterface<sDamagedFileCase>
{
};

TEST_P(SceneDamagedFileTest, IsRefusedWholeAndKnownUnreadableUntilSavedAgain)
{
    const sDamagedFileCase& c = GetParam();
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    const cTestFilterScene written = FullScene();
    ASSERT_TRUE(storage.SaveScene(3, written));
    {
        QFile file(Folder() + "Scene 4.dat");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray damaged = c.mDamage(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }

    cTestFilterScene read = FullScene();
    read.mHeader.SetName("Before");
    EXPECT_FALSE(storage.LoadScene(3, read));
    EXPECT_TRUE(mLog.HasError(c.mTrace)) << c.mTrace;
    EXPECT_TRUE(mLog.HasError("Unreadable scene file"));
    ExpectSameScene(read, cTestFilterScene());
    EXPECT_TRUE(storage.IsSceneUnreadable(3));

    ASSERT_TRUE(storage.SaveScene(3, written));
    EXPECT_FALSE(storage.IsSceneUnreadable(3));
    EXPECT_TRUE(storage.LoadScene(3, read));
}

INSTANTIATE_TEST_SUITE_P(Files, SceneDamagedFileTest, ::testing::ValuesIn(kDamagedFiles));

TEST_F(SceneFileStorageTest, AWrongHeaderSentinelKeepsTheValuesRead)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    const cTestFilterScene written = FullScene();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer << written;
    QByteArray bytes = buffer.data();
    bytes[328] = ':';
    QBuffer damaged(&bytes);
    damaged.open(QIODevice::ReadOnly);
    cTestFilterScene read;
    EXPECT_TRUE(cQRVSceneStorageManager::LoadScene(damaged, read));
    ExpectSameScene(read, written);
    EXPECT_TRUE(mLog.HasError("Unexpected SceneHeader Data sentinel: 58"));
}

// Each side's scene with its real filter: the rack's 108018-byte stream, the surface's 578.
template <typename tScene>
struct sSideSceneCase
{
    static void SetSomeFilters(tScene& scene);
    static int FilterLength();
};

template <>
void sSideSceneCase<cStageBoxScene>::SetSomeFilters(cStageBoxScene& scene)
{
    scene.mRecallFilter.mInput[3].mMute = true;
    scene.mRecallFilter.mInput[127].mSendGain[5] = true;
}
template <>
int sSideSceneCase<cStageBoxScene>::FilterLength()
{
    return 108018;
}
template <>
void sSideSceneCase<cSurfaceScene>::SetSomeFilters(cSurfaceScene& scene)
{
    scene.mRecallFilter.mOther.mSurfaceIllumination = true;
}
template <>
int sSideSceneCase<cSurfaceScene>::FilterLength()
{
    return 578;
}

template <typename tScene>
class SideSceneFileTest : public SceneFileStorageTest
{
};

using SideScenes = ::testing::Types<cStageBoxScene, cSurfaceScene>;
TYPED_TEST_SUITE(SideSceneFileTest, SideScenes);

TYPED_TEST(SideSceneFileTest, CarriesItsSidesFilterBetweenHeaderAndData)
{
    using tCase = sSideSceneCase<TypeParam>;
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    // Scenes are large: kept off the stack.
    const std::unique_ptr<TypeParam> empty(new TypeParam);
    ASSERT_TRUE(storage.SaveScene(0, *empty));
    const QByteArray emptyFile = this->FileBytes("Scene 1.dat");
    ASSERT_EQ(emptyFile.size(), 335 + tCase::FilterLength());
    EXPECT_EQ(emptyFile.right(6), QByteArray("\x01\x00\x00\x00\x00I", 6));

    const std::unique_ptr<TypeParam> written(new TypeParam);
    written->mHeader.SetName("Walk-in");
    const UBYTE status[4] = {1, 2, 3, 4};
    written->mData.AddObjectStatus("Input Mixer", status, 4);
    tCase::SetSomeFilters(*written);
    ASSERT_TRUE(storage.SaveScene(1, *written));

    const std::unique_ptr<TypeParam> read(new TypeParam);
    EXPECT_TRUE(storage.LoadScene(1, *read));
    EXPECT_EQ(read->mHeader, written->mHeader);
    EXPECT_EQ(read->mData, written->mData);
    EXPECT_TRUE(read->mRecallFilter == written->mRecallFilter);
    EXPECT_FALSE(read->mRecallFilter == empty->mRecallFilter);

    read->Reset();
    EXPECT_EQ(read->mHeader, cSceneHeader());
    EXPECT_EQ(read->mData.GetLength(), 0u);
    EXPECT_TRUE(read->mRecallFilter == empty->mRecallFilter);
    EXPECT_EQ(this->mLog.ErrorCount(), 0);
}

TYPED_TEST(SideSceneFileTest, AFilterOfAnUnknownVersionMakesTheFileUnreadable)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    const std::unique_ptr<TypeParam> written(new TypeParam);
    const UBYTE status[1] = {9};
    written->mData.AddObjectStatus("Input Mixer", status, 1);
    ASSERT_TRUE(storage.SaveScene(4, *written));
    QFile file(this->Folder() + "Scene 5.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(329));
    file.write("\x63", 1);
    file.close();

    const std::unique_ptr<TypeParam> read(new TypeParam);
    read->mData.AddObjectStatus("Stale", nullptr, 0);
    EXPECT_FALSE(storage.LoadScene(4, *read));
    EXPECT_EQ(read->mData.GetLength(), 0u);
    EXPECT_TRUE(this->mLog.HasError("Unreadable scene"));
}

TEST_F(SceneFileStorageTest, AFailedSaveIsReportedAndLeavesTheSceneOnFileAsItWas)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    const cTestFilterScene before = FullScene();
    ASSERT_TRUE(storage.SaveScene(0, before));
    const QByteArray onFile = FileBytes("Scene 1.dat");

    cTestFilterScene bigger = FullScene();
    std::string status(20000, 's');
    bigger.mData.AddObjectStatus("Input Mixer", reinterpret_cast<const UBYTE*>(status.data()), UWORD(status.size()));
    bool saved = true;
    {
        const cFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        saved = storage.SaveScene(0, bigger);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(mLog.HasError("Could not write file"));
    EXPECT_EQ(FileBytes("Scene 1.dat"), onFile);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Scene 1.dat"})
        << "nothing half-written left beside it";

    cTestFilterScene read;
    EXPECT_TRUE(storage.LoadScene(0, read));
    ExpectSameScene(read, before);
}

TEST_F(SceneFileStorageTest, AStorageWithoutAFolderWritesNothing)
{
    cSceneFolders::SetRoots(QString(), QString());
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_SURFACE);
    EXPECT_FALSE(storage.SaveScene(0, FullScene()));
    EXPECT_FALSE(QFile::exists("Scene 1.dat"));
    cTestFilterScene read = FullScene();
    EXPECT_FALSE(storage.LoadScene(0, read));
    EXPECT_EQ(read.mData.GetLength(), 0u);
}

TEST_F(SceneFileStorageTest, AFolderThatCannotBeMadeIsReported)
{
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    QFile blocker(QDir(mRoot.path()).filePath("Scenes/StageBox"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(storage.SaveScene(0, FullScene()));
    EXPECT_TRUE(mLog.HasError("Unable to create path"));
}

} // namespace
