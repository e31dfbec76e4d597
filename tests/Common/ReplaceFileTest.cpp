#include "Common/Qt/ReplaceFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ReplaceFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        ASSERT_TRUE(Write(Path("Cuelist.dat"), "old content"));
    }

    QString Path(const char* name) const { return mFolder.filePath(name); }
    static bool Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QStringList Entries() const
    {
        return QDir(mFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

    QTemporaryDir mFolder;
    cRecordingEventLogger mLog;
};

TEST_F(ReplaceFileTest, ReplacesTheContentAndLeavesNothingBeside)
{
    QFile::setPermissions(Path("Cuelist.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(ReplaceFileContents(Path("Cuelist.dat"), "new"));
    EXPECT_EQ(Read(Path("Cuelist.dat")), "new");
    EXPECT_FALSE(QFile::permissions(Path("Cuelist.dat")) & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        << "the file keeps who may read it";

    ASSERT_TRUE(ReplaceFileContents(Path("Fresh.cue"), QByteArray()));
    EXPECT_TRUE(QFile::exists(Path("Fresh.cue")));
    ASSERT_TRUE(ReplaceFileWithCopy(Path("Cuelist.dat"), Path("Fresh.cue")));
    EXPECT_EQ(Read(Path("Fresh.cue")), "new");
    EXPECT_EQ(Entries(), (QStringList{"Cuelist.dat", "Fresh.cue"}));
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

// A link left under the name the new content is first written to must not lead the write
// elsewhere.
TEST_F(ReplaceFileTest, ALinkLeftBesideIsReplacedNotFollowed)
{
    ASSERT_TRUE(Write(Path("Elsewhere"), "not ours"));
    ASSERT_TRUE(QFile::link(Path("Elsewhere"), Path("Cuelist.dat.new")));
    ASSERT_TRUE(ReplaceFileContents(Path("Cuelist.dat"), "new"));
    EXPECT_EQ(Read(Path("Cuelist.dat")), "new");
    EXPECT_EQ(Read(Path("Elsewhere")), "not ours");
    EXPECT_EQ(Entries(), (QStringList{"Cuelist.dat", "Elsewhere"}));
}

TEST_F(ReplaceFileTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    const struct
    {
        const char* mWhat;
        const char* mTarget;
        QByteArray mBytes;
        rlim_t mFileSizeLimit;
        const char* mTrace;
    } cases[] = {
        {"a full disk", "Cuelist.dat", QByteArray(100000, 'x'), 4096, "Could not write file"},
        {"a disk that takes nothing", "Cuelist.dat", "new", 0, "Could not write file"},
        {"no folder", "Missing/Cuelist.dat", "new", RLIM_INFINITY, "Could not open file"},
        {"a folder in the way", ".", "new", RLIM_INFINITY, "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mLog.Clear();
        bool replaced = true;
        {
            const cFileSizeLimit limit(c.mFileSizeLimit);
            ASSERT_TRUE(limit.IsSet());
            replaced = ReplaceFileContents(Path(c.mTarget), c.mBytes);
        }
        EXPECT_FALSE(replaced);
        EXPECT_TRUE(mLog.HasError(c.mTrace));
        EXPECT_EQ(Read(Path("Cuelist.dat")), "old content");
        EXPECT_EQ(Entries(), QStringList{"Cuelist.dat"});
    }
    // Nor is a copy of what cannot be read whole: a missing file, or a device that never ends.
    EXPECT_FALSE(ReplaceFileWithCopy(Path("Missing.cue"), Path("Cuelist.dat")));
    EXPECT_FALSE(ReplaceFileWithCopy("/dev/zero", Path("Cuelist.dat")));
    EXPECT_EQ(Read(Path("Cuelist.dat")), "old content");
}

// A device cannot be renamed over: it is written in place, and one that refuses every byte is
// seen to (the write itself only fills a buffer).
TEST_F(ReplaceFileTest, ADeviceThatRefusesEveryByteIsAFailedWrite)
{
    ASSERT_TRUE(QFile::link("/dev/full", Path("Full.cue")));
    EXPECT_FALSE(ReplaceFileContents(Path("Full.cue"), "new"));
    EXPECT_FALSE(ReplaceFileWithCopy(Path("Cuelist.dat"), "/dev/full"));
    EXPECT_EQ(mLog.CountErrors("Could not write file"), 2);
    EXPECT_TRUE(QFileInfo(Path("Full.cue")).isSymLink()) << "the link stays a link";
    EXPECT_TRUE(ReplaceFileContents("/dev/null", "new"));
}

} // namespace
