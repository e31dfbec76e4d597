#include "QRVCommon/Surface/SceneManagement/CueListName.h"
#include "tests/Surface/SceneFrontEnd/SceneFrontEndFixture.h"

#include <QFile>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using cFrontEnd = cSceneManagerIntermediate;

// A live surface's front end as the editor's front end meets it: it holds cue lists by name,
// answers downloads and uploads, and names its files when asked.
class cRemoteFrontEnd : public cNetObject
{
public:
    cRemoteFrontEnd() : cNetObject("Remote Scene Manager Intermediate", cFrontEnd::kNumberOfParameters, false, false) {}
    ~cRemoteFrontEnd() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        const std::string name = message.GetDataBufferString(0);
        switch (message.mMethod) {
        case cFrontEnd::CMD_LIST_CUE_FILES:
            for (const auto& list : mLists) {
                if (list.first == cFrontEnd::kWorkingCueListFile)
                    continue;
                mMessage.SetLength(cCueListName::kFieldSize);
                cCueListName::Write(mMessage, 0, QString::fromStdString(list.first));
                AddressMessageTo(message.mConnectionId, message.mSource, cFrontEnd::P_CUE_FILE_NAME);
                SyscallSendMessage(mMessage);
            }
            return;
        case cFrontEnd::CMD_DOWNLOAD_CUE_LIST:
            if (mLists.count(name) == 0) {
                ReplyFail(message);
                return;
            }
            mMessage.SetLength(kCueListMessageBytes);
            cCueListFile::ToMessage(mLists[name], mMessage, 0);
            ReplyOK(message);
            return;
        case cFrontEnd::CMD_UPLOAD_CUE_LIST:
            mUploads.push_back(name);
            if (mRefusedUploads.count(name) != 0) {
                ReplyFail(message);
                return;
            }
            mLists[name] = cCueListFile::FromMessage(message, cCueListName::kFieldSize);
            mMessage.SetLength(0);
            ReplyOK(message);
            return;
        default:
            cNetObject::EntrypointMessage(message);
            return;
        }
    }

    static tCueList List(std::initializer_list<UWORD> scenes)
    {
        tCueList cueList = cCueListFile::Empty();
        std::copy(scenes.begin(), scenes.end(), cueList.begin());
        return cueList;
    }

    std::map<std::string, tCueList> mLists;
    std::set<std::string> mRefusedUploads;
    std::vector<std::string> mUploads;
};

class SceneManagerIntermediateSyncTest : public SceneFrontEndFixture
{
protected:
    SceneManagerIntermediateSyncTest() { mSystem.DeliverAll(); }

    static std::vector<UBYTE> Name(const std::string& name)
    {
        std::vector<UBYTE> field(cCueListName::kFieldSize, 0);
        std::copy(name.begin(), name.end(), field.begin());
        return field;
    }

    cRemoteFrontEnd mRemote;
};

TEST_F(SceneManagerIntermediateSyncTest, AnEditorThatIsNotMasterTakesTheSurfacesListsAndSafeNamesOnly)
{
    mRemote.mLists["Cuelist.dat"] = cRemoteFrontEnd::List({4, 6});
    mRemote.mLists["Show A"] = cRemoteFrontEnd::List({1, 2});
    mRemote.mLists["../escaped"] = cRemoteFrontEnd::List({3});
    mFrontEnd->SetRemoteSceneManagerIntermediate("Remote Scene Manager Intermediate", false);
    mSystem.DeliverAll();

    EXPECT_FALSE(mFrontEnd->IsSyncing());
    EXPECT_EQ(mFrontEnd->GetCueList()[1], 6);
    EXPECT_EQ(mFrontEnd->GetCueFileNames(), QStringList() << "Show A");
    EXPECT_TRUE(QFile::exists(cSceneFolders::ScenesDirectory() + "Show A.cue"));
    EXPECT_TRUE(mRemote.mUploads.empty());
}

TEST_F(SceneManagerIntermediateSyncTest, AMasterUploadsItsListsAndThenEveryChange)
{
    Send(cFrontEnd::CMD_SET_CUE_LIST, std::vector<UBYTE>(2 * kCueListLength, 0xFF));
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 1"));
    mFrontEnd->SetRemoteSceneManagerIntermediate("Remote Scene Manager Intermediate", true);
    mSystem.DeliverAll();
    EXPECT_EQ(mRemote.mUploads, (std::vector<std::string>{"Cuelist.dat", "Act 1"}));
    EXPECT_FALSE(mFrontEnd->IsSyncing());

    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 2"));
    EXPECT_EQ(mRemote.mUploads.back(), "Act 2");

    mRemote.mRefusedUploads.insert("Act 3");
    Send(cFrontEnd::CMD_SAVE_CUE_LIST, Name("Act 3"));
    EXPECT_FALSE(mFrontEnd->IsSyncing());
    EXPECT_TRUE(mSystem.Log().HasError("Sync of Cue List Act 3 Failed"));
}

} // namespace
