#include "QRVCommon/Surface/SceneManagement/CueListName.h"
#include "tests/Surface/SceneFrontEnd/SceneFrontEndFixture.h"

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace {

using cFrontEnd = cSceneManagerIntermediate;

class SceneManagerIntermediateCueListTest : public SceneFrontEndFixture
{
protected:
    static std::vector<UBYTE> Name(const std::string& name)
    {
        std::vector<UBYTE> field(cCueListName::kFieldSize, 0);
        for (size_t i = 0; i < name.size() && i < field.size(); ++i)
            field[i] = UBYTE(name[i]);
        return field;
    }
    static std::vector<UBYTE> CueList(std::initializer_list<UWORD> scenes)
    {
        std::vector<UBYTE> bytes;
        for (UWORD scene : scenes) {
            bytes.push_back(UBYTE(scene >> 8));
            bytes.push_back(UBYTE(scene));
        }
        while (bytes.size() < 2 * kCueListLength)
            bytes.push_back(0xFF);
        return bytes;
    }
    static QString ScenesFolder() { return cSceneFolders::ScenesDirectory(); }
};

TEST_F(SceneManagerIntermediateCueListTest, ACueListIsFilteredByRoleAndPlayedByPosition)
{
    mAccess.mFirst = 10;
    mAccess.mLast = 20;
    mFrontEnd->RoleProfileChanged();
    StoreOnBothSides({12, 15, 30});
    Send(cFrontEnd::CMD_SET_CUE_LIST, CueList({30, 15, 12}));

    EXPECT_EQ(QFile(ScenesFolder() + "Cuelist.dat").size(), 7);
    const auto filtered = mListener.ReceivedWithMethod(cFrontEnd::P_FILTERED_CUE_LIST);
    ASSERT_FALSE(filtered.empty());
    EXPECT_EQ(filtered.back().GetDataBufferUWORD(0), 15);
    EXPECT_EQ(filtered.back().GetDataBufferUWORD(2), 12);
    EXPECT_EQ(filtered.back().GetDataBufferUWORD(4), 0xFFFF);
    EXPECT_TRUE(mListener.ReceivedWithMethod(cFrontEnd::P_CUE_LIST_MODIFIED).back().GetDataBufferUBYTE(0));

    Send(cFrontEnd::CMD_SET_INDEXES, {0, 12, 0, 15});
    Send(cFrontEnd::P_CUE_LIST_SELECTED, {1});
    EXPECT_EQ(mFrontEnd->GetCurrentIndex(), 1);
    EXPECT_EQ(mFrontEnd->GetGoIndex(), 0);
    EXPECT_EQ(mFrontEnd->GetCurrentSceneNumber(), 12);

    Send(cFrontEnd::CMD_GO);
    EXPECT_EQ(mSurface->Requests("Recall"), std::vector<UWORD>{15});
}

TEST_F(SceneManagerIntermediateCueListTest, SavedListsAreListedLoadedAndKeptOverARestart)
{
    Send(cFrontEnd::CMD_SET_CUE_LIST, CueList({1, 2}));
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 1"));
    EXPECT_TRUE(QFile::exists(ScenesFolder() + "Act 1.cue"));
    EXPECT_EQ(Informed(cFrontEnd::P_CUE_FILE_NAME), 1);
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 1"));
    EXPECT_EQ(Informed(cFrontEnd::P_CUE_FILE_NAME), 1) << "saving over a list adds no name";

    Send(cFrontEnd::CMD_SET_CUE_LIST, CueList({7}));
    Restart();
    EXPECT_EQ(mFrontEnd->GetCueList()[0], 7);
    EXPECT_EQ(mFrontEnd->GetLastLoadedName(), QStringLiteral("Act 1"));
    EXPECT_TRUE(mFrontEnd->IsCueListModified());
    EXPECT_EQ(mFrontEnd->GetCueFileNames(), QStringList() << "Act 1");

    Send(cFrontEnd::CMD_LOAD_CUE_LIST, Name("Act 1"));
    EXPECT_EQ(mFrontEnd->GetCueList()[1], 2);
    EXPECT_FALSE(mFrontEnd->IsCueListModified());

    Send(cFrontEnd::CMD_DELETE_CUE_LIST, Name("Act 1"));
    EXPECT_FALSE(QFile::exists(ScenesFolder() + "Act 1.cue"));
    EXPECT_TRUE(mFrontEnd->GetLastLoadedName().isEmpty());
    EXPECT_TRUE(mFrontEnd->GetCueFileNames().isEmpty());
}

TEST_F(SceneManagerIntermediateCueListTest, UploadedListsComeBackOnDownloadAndUnknownNamesFail)
{
    cRecordingNetObject client("Remote Scene Client", 4);
    mSystem.DeliverAll();
    std::vector<UBYTE> upload = Name("Encore");
    const std::vector<UBYTE> list = CueList({9, 4});
    upload.insert(upload.end(), list.begin(), list.end());
    auto replies = RequestFromObject(mSystem, *mFrontEnd, cFrontEnd::CMD_UPLOAD_CUE_LIST, upload, client);
    EXPECT_EQ(LastReplyOf(replies).first, M_REPLY_OK);
    EXPECT_EQ(mFrontEnd->GetLastLoadedName(), QStringLiteral("Encore"));

    replies = RequestFromObject(mSystem, *mFrontEnd, cFrontEnd::CMD_DOWNLOAD_CUE_LIST, Name("Encore"), client);
    ASSERT_EQ(LastReplyOf(replies).first, M_REPLY_OK);
    EXPECT_EQ(LastReplyOf(replies).second, list);

    replies = RequestFromObject(mSystem, *mFrontEnd, cFrontEnd::CMD_LIST_CUE_FILES, {}, client);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_STREQ(replies[0].GetDataBufferString(0), "Encore");

    replies = RequestFromObject(mSystem, *mFrontEnd, cFrontEnd::CMD_DOWNLOAD_CUE_LIST, Name("Missing"), client);
    EXPECT_EQ(LastReplyOf(replies).first, M_REPLY_FAIL);
}

// Every cue list file here leads to a device that refuses every byte, as a full disk does: no
// list may then change, and nothing may be answered or announced as done.
TEST_F(SceneManagerIntermediateCueListTest, AListThatCannotBeWrittenChangesNothingAndIsAnsweredFail)
{
    Send(cFrontEnd::CMD_SET_CUE_LIST, CueList({1, 2}));
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 1"));
    cRecordingNetObject client("Remote Scene Client", 4);
    mSystem.DeliverAll();
    for (const char* file : {"Cuelist.dat", "Act 2.cue"}) {
        QFile::remove(ScenesFolder() + file);
        ASSERT_TRUE(QFile::link("/dev/full", ScenesFolder() + file));
    }
    mListener.ClearReceived();

    for (const char* name : {"Cuelist.dat", "Act 2"}) {
        SCOPED_TRACE(name);
        std::vector<UBYTE> upload = Name(name);
        const std::vector<UBYTE> list = CueList({9, 4});
        upload.insert(upload.end(), list.begin(), list.end());
        const auto replies = RequestFromObject(mSystem, *mFrontEnd, cFrontEnd::CMD_UPLOAD_CUE_LIST, upload, client);
        EXPECT_EQ(LastReplyOf(replies).first, M_REPLY_FAIL);
        EXPECT_EQ(mFrontEnd->GetCueList()[0], 1);
        EXPECT_EQ(mFrontEnd->GetLastLoadedName(), QStringLiteral("Act 1"));
    }

    // A list set from the touch screen stays as it was, and the screen is told so.
    Send(cFrontEnd::CMD_SET_CUE_LIST, CueList({5}));
    EXPECT_EQ(mFrontEnd->GetCueList()[0], 1);
    const auto filtered = mListener.ReceivedWithMethod(cFrontEnd::P_FILTERED_CUE_LIST);
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0].GetDataBufferUWORD(0), 1);
    EXPECT_EQ(Informed(cFrontEnd::P_CUE_FILE_STATUS), 0);

    EXPECT_EQ(mSystem.Log().CountErrors("Could not write file"), 3);

    // Nor is a list saved from a working file that is no file.
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 3"));
    EXPECT_EQ(mFrontEnd->GetLastLoadedName(), QStringLiteral("Act 1"));
    EXPECT_FALSE(QFile::exists(ScenesFolder() + "Act 3.cue"));
    EXPECT_EQ(Informed(cFrontEnd::P_CUE_FILE_NAME), 0);
}

// A named list cut to nothing is not loaded: the working list, on file and in memory, stays.
TEST_F(SceneManagerIntermediateCueListTest, ADamagedListIsNotLoaded)
{
    Send(cFrontEnd::CMD_SET_CUE_LIST, CueList({1, 2}));
    const QByteArray working = QByteArray::fromHex("0101000200");
    QFile file(ScenesFolder() + "Damaged.cue");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    mListener.ClearReceived();
    Send(cFrontEnd::CMD_LOAD_CUE_LIST, Name("Damaged"));
    EXPECT_EQ(mFrontEnd->GetCueList()[1], 2);
    QFile kept(ScenesFolder() + "Cuelist.dat");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), working);
    EXPECT_EQ(Informed(cFrontEnd::P_LAST_LOADED_NAME), 0);
    EXPECT_EQ(Informed(cFrontEnd::P_CUE_FILE_STATUS), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Damaged cue list file"), 1);
}

// Cue lists kept with the surface's scene files by earlier versions are taken up from there.
TEST_F(SceneManagerIntermediateCueListTest, CueListsOfTheOldFolderMoveIntoTheScenesFolder)
{
    const QString old = cSceneFolders::SurfaceScenesDirectory();
    tCueList working = cCueListFile::Empty();
    working[0] = 7;
    working[1] = 3;
    ASSERT_TRUE(cCueListFile::Write(old + "Cuelist.dat", working));
    ASSERT_TRUE(cCueListFile::Write(old + "Act 1.cue", working));
    ASSERT_TRUE(cCueListFile::Write(old + "SceneUpdateFilters.dat", QByteArray("filters")));
    ASSERT_TRUE(cCueListFile::Write(old + "SurfaceScene001.tar.gz", QByteArray("scene")));
    tCueList newer = cCueListFile::Empty();
    newer[0] = 9;
    ASSERT_TRUE(cCueListFile::Write(ScenesFolder() + "Act 2.cue", newer));
    ASSERT_TRUE(cCueListFile::Write(old + "Act 2.cue", working));

    Restart();

    EXPECT_EQ(mFrontEnd->GetCueList()[0], 7);
    EXPECT_EQ(mFrontEnd->GetCueList()[1], 3);
    EXPECT_TRUE(mFrontEnd->GetCueFileNames().contains(QStringLiteral("Act 1")));
    for (const char* moved : {"Cuelist.dat", "Act 1.cue", "SceneUpdateFilters.dat"}) {
        EXPECT_TRUE(QFile::exists(ScenesFolder() + moved)) << moved;
        EXPECT_FALSE(QFile::exists(old + moved)) << moved;
    }
    EXPECT_TRUE(QFile::exists(old + "SurfaceScene001.tar.gz")) << "the scenes stay";
    EXPECT_FALSE(QFile::exists(ScenesFolder() + "SurfaceScene001.tar.gz"));
    tCueList kept;
    ASSERT_EQ(cCueListFile::Read(ScenesFolder() + "Act 2.cue", kept), cCueListFile::READ_OK);
    EXPECT_EQ(kept[0], 9) << "the scenes folder's own list wins";
}

TEST_F(SceneManagerIntermediateCueListTest, NamesThatLeaveTheScenesFolderWriteNothing)
{
    const QString outside = QDir(mDataFolder.path()).filePath("escaped.cue");
    std::vector<UBYTE> upload = Name("../escaped");
    const std::vector<UBYTE> list = CueList({1});
    upload.insert(upload.end(), list.begin(), list.end());
    Send(cFrontEnd::CMD_UPLOAD_CUE_LIST, upload);
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("../escaped"));
    std::vector<UBYTE> unterminated(cCueListName::kFieldSize, 'x');
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, unterminated);

    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_TRUE(QDir(ScenesFolder()).entryList(QStringList() << "*.cue", QDir::Files).isEmpty());
    EXPECT_GE(mSystem.Log().CountErrors("ue list name"), 3);
}

} // namespace
