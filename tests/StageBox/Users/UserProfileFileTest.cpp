#include "StageBox/Core/Users/UserProfileManager.h"

#include "tests/support/KVNetTestSystem.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Lines 1 to 6 of a profile file and the given permission lines.
QByteArray ProfileFile(const QByteArray& header, int permissionLines, const QByteArray& permission = "0")
{
    QByteArray file = header;
    for (int i = 0; i < permissionLines; ++i)
        file += permission + "\n";
    return file;
}

const QByteArray kHeader = "1\nEngineer\n1234\n1\nFront of house\n12\n";

class UserProfileFileTest : public ::testing::Test
{
protected:
    bool Read(const QByteArray& contents, cUserProfile& profile)
    {
        QFile file(mPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
        file.close();
        return cUserProfileManager::ReadUserProfile(mPath, profile);
    }

    cKVNetTestSystem mSystem{false};
    QTemporaryDir mFolder;
    QString mPath = mFolder.filePath("User 004.prof");
};

TEST_F(UserProfileFileTest, AWrittenProfileReadsBackAsItWas)
{
    cUserProfile profile;
    profile.SetName("Engineer");
    profile.SetPasswordValue(0xFFFFFFFF);
    profile.SetEnabled(true);
    profile.SetText("Front of house");
    profile.SetStartScene(0xFFFF);
    profile.SetPermission(static_cast<eUserPermissions>(25), true);
    ASSERT_TRUE(cUserProfileManager::WriteUserProfile(mPath, profile));

    cUserProfile read;
    ASSERT_TRUE(cUserProfileManager::ReadUserProfile(mPath, read));
    EXPECT_EQ(read, profile);
}

TEST_F(UserProfileFileTest, MissingOrEmptyPermissionLinesGrant)
{
    // An older file with 10 permission lines, all 0; then one whose lines 20 to 49 are empty.
    for (const QByteArray& contents : {ProfileFile(kHeader, 10), ProfileFile(kHeader, 20) + QByteArray(30, '\n')}) {
        cUserProfile read;
        ASSERT_TRUE(Read(contents, read));
        EXPECT_FALSE(read.HasPermission(static_cast<eUserPermissions>(3)));
        EXPECT_TRUE(read.HasPermission(static_cast<eUserPermissions>(20)));
        EXPECT_TRUE(read.HasPermission(static_cast<eUserPermissions>(30)));
        EXPECT_TRUE(read.HasPermission(static_cast<eUserPermissions>(48)));
        EXPECT_TRUE(read.HasPermission(static_cast<eUserPermissions>(49)));
        EXPECT_STREQ(read.GetText(), "Front of house");
        EXPECT_EQ(read.GetPasswordValue(), 1234u);
        EXPECT_EQ(read.GetStartScene(), 12);
    }
}

TEST_F(UserProfileFileTest, ValuesAreReadAsTheirLinesSay)
{
    cUserProfile read;
    ASSERT_TRUE(Read("1\nA name of twenty ch\n0\n7\n\n65535\n" + ProfileFile("", 50, "2"), read));
    EXPECT_STREQ(read.GetName(), "A name of twenty");
    EXPECT_TRUE(read.IsEnabled());
    EXPECT_STREQ(read.GetText(), "");
    EXPECT_EQ(read.GetStartScene(), 0xFFFF);
    EXPECT_TRUE(read.HasPermission(static_cast<eUserPermissions>(20)));
}

TEST_F(UserProfileFileTest, CorruptFilesAreNotRead)
{
    struct sCase
    {
        const char* mWhat;
        QByteArray mContents;
        const char* mError;
    };
    const sCase cases[] = {
        {"another version", ProfileFile("2\nEngineer\n1234\n1\nText\n12\n", 50), "Bad version number 2"},
        {"empty file", QByteArray(), "Bad version number 0"},
        {"password not a number", ProfileFile("1\nEngineer\nsecret\n1\nText\n12\n", 50), "is corrupt"},
        {"password past 32 bits", ProfileFile("1\nEngineer\n4294967296\n1\nText\n12\n", 50), "is corrupt"},
        {"start scene past 16 bits", ProfileFile("1\nEngineer\n1\n1\nText\n65536\n", 50), "is corrupt"},
        {"negative start scene", ProfileFile("1\nEngineer\n1\n1\nText\n-1\n", 50), "is corrupt"},
        {"cut before the start scene", "1\nEngineer\n1234\n1\n", "is corrupt"},
        {"permission not a number", ProfileFile(kHeader, 5) + "yes\n", "is corrupt"},
        {"far too long", ProfileFile(kHeader, 50) + QByteArray(5000, 'x'), "is corrupt"},
    };
    for (const sCase& c : cases) {
        mSystem.Log().Clear();
        cUserProfile read;
        read.SetName("Before");
        EXPECT_FALSE(Read(c.mContents, read)) << c.mWhat;
        EXPECT_STREQ(read.GetName(), "Before") << c.mWhat;
        EXPECT_TRUE(mSystem.Log().HasError(c.mError)) << c.mWhat;
    }
}

TEST_F(UserProfileFileTest, AMissingFileCountsAsReadAndChangesNothing)
{
    cUserProfile read;
    read.SetName("Before");
    EXPECT_TRUE(cUserProfileManager::ReadUserProfile(mFolder.filePath("none.prof"), read));
    EXPECT_STREQ(read.GetName(), "Before");
}

} // namespace
