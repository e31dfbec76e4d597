#include "StageBox/Core/Users/LastShowRecalledManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ParameterMessaging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> NameMessage(const std::string& name, bool withLeadingByte)
{
    std::vector<UBYTE> bytes;
    if (withLeadingByte)
        bytes.push_back(0);
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}

class LastShowRecalledManagerTest : public ::testing::Test
{
protected:
    LastShowRecalledManagerTest()
    {
        mListener = std::make_unique<cRecordingNetObject>("Show File Manager", 8);
        Start();
    }
    ~LastShowRecalledManagerTest() override
    {
        mManager.reset();
        mListener.reset();
    }

    void Start()
    {
        mManager.reset();
        mManager = std::make_unique<cLastShowRecalledManager>(mPath);
        mSystem.DeliverAll();
        AddListener(mSystem, *mManager, PARAMETER_BASE + 0, *mListener, PARAMETER_BASE + 4, false);
        mListener->ClearReceived();
    }
    QByteArray FileContents() const
    {
        QFile file(mPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    QString mPath = mFolder.path() + "/Data/StageBoxLastShowRecalled.dat";
    std::unique_ptr<cRecordingNetObject> mListener;
    std::unique_ptr<cLastShowRecalledManager> mManager;
};

TEST_F(LastShowRecalledManagerTest, ANameIsStoredWrittenAndKeptOverARestart)
{
    const std::string name = "Festival main stage night two";
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, NameMessage(name, true));
    EXPECT_EQ(mManager->GetLastShowRecalled().toStdString(), name);
    EXPECT_EQ(FileContents(), QByteArray::fromStdString(name + "\n"));
    ASSERT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE + 4).size(), 1u);

    Start();
    EXPECT_EQ(mManager->GetLastShowRecalled().toStdString(), name);

    // A new link on 0x1001 learns the first 16 characters in a 17-byte message.
    AddListener(mSystem, *mManager, PARAMETER_BASE + 1, *mListener, PARAMETER_BASE + 5, true);
    const std::vector<cKVNetMessage> learned = mListener->ReceivedWithMethod(PARAMETER_BASE + 5);
    ASSERT_EQ(learned.size(), 1u);
    std::vector<UBYTE> expected(name.begin(), name.begin() + 16);
    expected.push_back(0);
    EXPECT_EQ(PayloadOf(learned[0]), expected);
}

TEST_F(LastShowRecalledManagerTest, TheQuietParameterStoresWithoutInforming)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, NameMessage("Matinee", false));
    EXPECT_EQ(mManager->GetLastShowRecalled(), "Matinee");
    EXPECT_EQ(FileContents(), "Matinee\n");
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(LastShowRecalledManagerTest, BadNamesAndFilesLeaveTheNameAsItWas)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, NameMessage("Matinee", false));
    // No NUL inside the payload, and nothing after the leading byte.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, {'A', 'B'});
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 0, {0});
    EXPECT_EQ(mManager->GetLastShowRecalled(), "Matinee");
    EXPECT_TRUE(mListener->Received().empty());

    // A line break would make the file two lines: it is written as a blank.
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, NameMessage("Two\nlines", false));
    EXPECT_EQ(FileContents(), "Two lines\n");

    QFile file(mPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\nSecond line\n");
    file.close();
    mManager.reset();
    cLastShowRecalledManager restarted(mPath);
    EXPECT_TRUE(restarted.GetLastShowRecalled().isEmpty());
}

// A full disk keeps the name last written whole on file, and leaves nothing beside it.
TEST_F(LastShowRecalledManagerTest, ANameThatCannotBeWrittenLeavesTheFileAsItWas)
{
    PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, NameMessage("Matinee", false));
    {
        const cFileSizeLimit fullDisk(0);
        ASSERT_TRUE(fullDisk.IsSet());
        PostToObject(mSystem, *mManager, PARAMETER_BASE + 1, NameMessage("Evening", false));
    }
    EXPECT_TRUE(mSystem.Log().HasError("Could not write to file"));
    EXPECT_EQ(FileContents(), "Matinee\n");
    EXPECT_EQ(QDir(mFolder.path() + "/Data").entryList(QDir::Files), QStringList{"StageBoxLastShowRecalled.dat"});
}

} // namespace
