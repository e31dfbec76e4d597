#include "Surface/Core/ShowManagement/MemberTextFile.h"
#include "Surface/Core/ShowManagement/ShowMemberFiles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A member file written as bytes, opened the way the members open theirs.
class MemberFileLinesTest : public ::testing::Test
{
protected:
    void Write(const QByteArray& bytes)
    {
        QFile raw(mTree.filePath(QStringLiteral("Member/member.txt")));
        QDir(mTree.path()).mkpath(QStringLiteral("Member"));
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        raw.write(bytes);
        raw.close();
        ASSERT_EQ(OpenMemberFileForReading(QDir(mTree.path()), QStringLiteral("Member"), QStringLiteral("member.txt"),
                                           mFile),
                  MEMBER_FILE_OPEN);
    }

    QTemporaryDir mTree;
    QFile mFile;
};

TEST_F(MemberFileLinesTest, BothReadersBoundTheLineAndDropItsEnd)
{
    struct sCase
    {
        QByteArray bytes;
        int bound;
        bool read;
        QByteArray line;
    } const cases[] = {
        {"12\n", 8, true, "12"},
        {"12\r\n", 8, true, "12"},
        {"12345678\n", 8, true, "12345678"},
        {"12345678", 8, true, "12345678"},
        {"123456789\n", 8, false, {}},
        {"123456789", 8, false, {}},
    };
    for (const sCase& row : cases) {
        Write(row.bytes);
        QByteArray line;
        EXPECT_EQ(ShowMemberFiles::ReadLine(mFile, row.bound, line), row.read) << row.bytes.constData();
        if (row.read)
            EXPECT_EQ(line, row.line) << row.bytes.constData();
        mFile.close();

        Write(row.bytes);
        cMemberLineReader reader(mFile, row.bound);
        EXPECT_EQ(reader.ReadLine(), QString::fromLatin1(row.line)) << row.bytes.constData();
        EXPECT_EQ(reader.IsSpoiled(), !row.read) << row.bytes.constData();
        mFile.close();
    }
}

TEST_F(MemberFileLinesTest, ALineTooLongSpoilsTheRestOfTheFile)
{
    Write("3\n" + QByteArray(300, '7') + "\ntrue\n");
    cMemberLineReader reader(mFile);
    EXPECT_EQ(reader.ReadVersion(), 3);
    EXPECT_TRUE(reader.ReadLine().isEmpty());
    EXPECT_TRUE(reader.IsSpoiled());
    EXPECT_TRUE(reader.ReadLine().isEmpty()) << "the line after the long one is not read as a value";
    EXPECT_TRUE(reader.HasMoreLines());
}

TEST_F(MemberFileLinesTest, AWrittenMemberReadsBackAndAFailureIsTracedInTheMembersWords)
{
    const QDir tree(mTree.path());
    ASSERT_TRUE(ShowMemberFiles::WriteMemberFile(tree, "Member", "member.txt", "2\r\ntrue\n"));
    ASSERT_EQ(OpenMemberFileForReading(tree, QStringLiteral("Member"), QStringLiteral("member.txt"), mFile),
              MEMBER_FILE_OPEN);
    cMemberLineReader reader(mFile);
    EXPECT_EQ(reader.ReadVersion(), 2);
    EXPECT_TRUE(IsTrueLine(reader.ReadLine()));
    EXPECT_FALSE(reader.HasMoreLines());

    // A file where the member's folder should be.
    QFile blocker(tree.filePath(QStringLiteral("Blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cRecordingEventLogger traces;
    EXPECT_FALSE(ShowMemberFiles::WriteMemberFile(tree, "Blocked", "member.txt", "1\n", "Blocked folder %s",
                                                  "Blocked file %s"));
    EXPECT_TRUE(traces.HasError("Blocked folder " + tree.filePath(QStringLiteral("Blocked")).toStdString()));
}

} // namespace
