#include "Common/Qt/RecursivelyRemoveDirectory.h"

#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

class RecursivelyRemoveDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mFolder.isValid()); }

    QString Path(const QString& name) const { return mFolder.filePath(name); }
    static bool Write(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }

    QTemporaryDir mFolder;
    cRecordingEventLogger mLog;
};

// The tree goes entry by entry, hidden ones too, and with it every folder above that it leaves
// empty; a folder above that still holds something stays, as does what a link points at.
TEST_F(RecursivelyRemoveDirectoryTest, TheTreeGoesWithTheFoldersItLeavesEmpty)
{
    ASSERT_TRUE(Write(Path("Keep/kept.txt")));
    ASSERT_TRUE(Write(Path("Data/Tmp/TempShow/Show/Scenes/.hidden")));
    ASSERT_TRUE(Write(Path("Data/Tmp/TempShow/Show/Scene 001.dat")));
    ASSERT_TRUE(Write(Path("Data/settings.ini")));
    ASSERT_TRUE(QFile::link(Path("Keep"), Path("Data/Tmp/TempShow/link")));

    EXPECT_TRUE(RecursivelyRemoveDirectory(Path("Data/Tmp/TempShow")));
    EXPECT_FALSE(QFileInfo::exists(Path("Data/Tmp/TempShow")));
    EXPECT_FALSE(QFileInfo::exists(Path("Data/Tmp"))) << "left empty";
    EXPECT_TRUE(QFileInfo::exists(Path("Data/settings.ini"))) << "its parent still held a file";
    EXPECT_TRUE(QFileInfo::exists(Path("Keep/kept.txt"))) << "the link was not followed";
    EXPECT_EQ(mLog.CountErrors("Unable to remove"), 0);
}

// A tree set aside beside one that is being made again keeps the folder the two share; a folder
// that is not there, and a link given as the folder, remove nothing else.
TEST_F(RecursivelyRemoveDirectoryTest, KeptParentsAbsentFoldersAndLinksRemoveNothingMore)
{
    ASSERT_TRUE(Write(Path("Tmp/TempShow.removed/Show/Scene 001.dat")));
    EXPECT_TRUE(RecursivelyRemoveDirectory(Path("Tmp/TempShow.removed"), eEmptyParents::KEEP));
    EXPECT_FALSE(QFileInfo::exists(Path("Tmp/TempShow.removed")));
    EXPECT_TRUE(QFileInfo(Path("Tmp")).isDir());

    EXPECT_TRUE(RecursivelyRemoveDirectory(Path("Tmp/Missing")));
    EXPECT_TRUE(QFileInfo(Path("Tmp")).isDir());

    ASSERT_TRUE(Write(Path("Target/file.txt")));
    ASSERT_TRUE(QFile::link(Path("Target"), Path("Tmp/Linked")));
    EXPECT_TRUE(RecursivelyRemoveDirectory(Path("Tmp/Linked")));
    EXPECT_FALSE(QFileInfo(Path("Tmp/Linked")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(Path("Target/file.txt")));
    EXPECT_FALSE(RecursivelyRemoveDirectory(QString()));
    EXPECT_EQ(mLog.CountErrors("Unable to remove"), 0);
}

// An entry that cannot go is traced by its path, the rest of the tree still goes, and the
// folders that still hold it stay.
TEST_F(RecursivelyRemoveDirectoryTest, WhatCannotGoIsTracedAndTheRestGoes)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "rights do not hold for root";
    ASSERT_TRUE(Write(Path("Tree/Locked/inside.txt")));
    ASSERT_TRUE(Write(Path("Tree/Open/free.txt")));
    ASSERT_TRUE(QFile::setPermissions(Path("Tree/Locked"), QFile::ReadOwner | QFile::ExeOwner));

    EXPECT_FALSE(RecursivelyRemoveDirectory(Path("Tree")));
    QFile::setPermissions(Path("Tree/Locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(Path("Tree/Open")));
    EXPECT_TRUE(QFileInfo::exists(Path("Tree/Locked/inside.txt")));
    const std::string file = QFileInfo(Path("Tree/Locked/inside.txt")).absoluteFilePath().toStdString();
    EXPECT_EQ(mLog.CountErrors("Unable to remove file: " + file), 1);
    EXPECT_EQ(mLog.CountErrors("Unable to remove directory: "), 2) << "the locked folder and the tree";
}

} // namespace
