#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Archive/ArchiveProgressListener.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

class cRecordingListener : public cArchiveProgressListener
{
public:
    void ProgressUpdate(qint64 done, qint64 total) override { mUpdates.push_back({done, total}); }
    void Finished() override { ++mFinished; }

    std::vector<std::pair<qint64, qint64>> mUpdates;
    int mFinished = 0;
};

// Runs python3 with the script; its standard output, or empty with a failure when it failed.
QByteArray RunPython(const QString& script, const QStringList& arguments = {})
{
    QProcess process;
    process.start("python3", QStringList{"-c", script} + arguments);
    if (!process.waitForFinished(180000) || process.exitCode() != 0) {
        ADD_FAILURE() << "python3 failed: " << process.readAllStandardError().toStdString();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// Names, types and bytes of every member, as Python's tarfile reads the archive.
const char* const kListScript = R"(
import sys, tarfile
with tarfile.open(sys.argv[1]) as t:
    for m in t.getmembers():
        kind = 'd' if m.isdir() else 'f'
        data = t.extractfile(m).read().hex() if m.isfile() else ''
        print(m.name, kind, oct(m.mode), data)
)";

// Writes tars (each its path, format and members, the next after a "--") with Python's tarfile,
// gzipped at the fastest level: the large members are long runs of zeros, on which the best level
// spends seconds.
const char* const kWriteScript = R"(
import io, sys, tarfile

def write(path, format, specs):
    fmt = {'ustar': tarfile.USTAR_FORMAT, 'gnu': tarfile.GNU_FORMAT, 'pax': tarfile.PAX_FORMAT}[format]
    with tarfile.open(path, 'w:gz', format=fmt, compresslevel=1) as t:
        for spec in specs:
            kind, name, rest = spec.split(':', 2)
            info = tarfile.TarInfo(name)
            if kind == 'f':
                data = rest.encode()
                info.size = len(data)
                info.mode = 0o4777
                t.addfile(info, io.BytesIO(data))
            elif kind == 'd':
                info.type = tarfile.DIRTYPE
                t.addfile(info)
            elif kind == 'l':
                info.type = tarfile.SYMTYPE
                info.linkname = rest
                t.addfile(info)
            elif kind == 'h':
                info.type = tarfile.LNKTYPE
                info.linkname = rest
                t.addfile(info)
            elif kind == 'c':
                info.type = tarfile.CHRTYPE
                t.addfile(info)
            elif kind == 'p':
                info.type = tarfile.FIFOTYPE
                t.addfile(info)
            elif kind == 'big':
                info.size = int(rest)
                t.addfile(info, io.BytesIO(b'\0' * int(rest)))
            elif kind == 'many':
                # The bytes addfile writes for an empty member, made from one header with its name and
                # checksum set per member: a tenth of addfile's time for a hundred thousand members.
                template = bytearray(tarfile.TarInfo('x').tobuf(fmt, t.encoding, t.errors))
                template[148:156] = b' ' * 8
                base = sum(template) - template[0]
                headers = []
                for n in range(int(rest)):
                    member = ('%s/%d' % (name, n)).encode()
                    header = bytearray(template)
                    header[0:100] = member.ljust(100, b'\0')
                    header[148:155] = b'%06o\0' % (base + sum(member))
                    headers.append(header)
                t.fileobj.write(b''.join(headers))
                t.offset += len(headers) * tarfile.BLOCKSIZE

args = sys.argv[1:]
while args:
    end = args.index('--') if '--' in args else len(args)
    write(args[0], args[1], args[2:end])
    args = args[end + 1:]
)";

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ArchiveManagerTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return mFolder.path() + '/' + name; }
    // Writes each case's members as a pax tar, all with one Python run: each start of it costs
    // this process more than most writes. Answers the tars' paths, in the cases' order.
    template <typename tCase>
    QStringList WritePaxArchives(const QString& stem, const std::vector<tCase>& cases) const
    {
        QStringList paths;
        QStringList writes;
        for (const tCase& test : cases) {
            paths << Path(QString("%1%2.tar.gz").arg(stem).arg(paths.size()));
            writes << QStringList{paths.back(), "pax"} + test.mMembers << "--";
        }
        RunPython(kWriteScript, writes);
        return paths;
    }

    QTemporaryDir mFolder;
    cRecordingEventLogger mLog;
};

TEST_F(ArchiveManagerTest, OutputNamesTakeTheCompleteSuffixOfTheirType)
{
    struct sCase
    {
        const char* mName;
        eCompressionType mType;
        const char* mExpected;
    };
    const sCase cases[] = {
        {"x", COMPRESSION_GZIP, "x.tar.gz"},          {"x.zip", COMPRESSION_GZIP, "x.tar.gz"},
        {"x.tar.gz", COMPRESSION_GZIP, "x.tar.gz"},   {"x.tar.bz2", COMPRESSION_GZIP, "x.tar.gz"},
        {"Gig 1.2", COMPRESSION_GZIP, "Gig 1.tar.gz"}, {"C:\\shows\\x", COMPRESSION_GZIP, "C:/shows/x.tar.gz"},
        {"x.tar.gz", COMPRESSION_BZIP2, "x.tar.bz2"}, {"x.dat", COMPRESSION_NONE, "x.tar"},
        {"/a/Scene001.dat", COMPRESSION_GZIP, "/a/Scene001.tar.gz"},
    };
    for (const sCase& test : cases)
        EXPECT_EQ(cArchiveManager::OutputFileName(test.mName, test.mType).toStdString(), test.mExpected) << test.mName;
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(eCompressionType(7)), QString());
}

TEST_F(ArchiveManagerTest, ADirectoryIsPackedUnderItsOwnNameWithoutHiddenEntriesAndReadByOtherTools)
{
    ASSERT_TRUE(WriteFile(Path("d/a.dat"), "alpha"));
    ASSERT_TRUE(WriteFile(Path("d/.hidden"), "secret"));
    ASSERT_TRUE(WriteFile(Path("d/.hiddendir/b.dat"), "secret"));
    ASSERT_TRUE(WriteFile(Path("d/sub/b.dat"), QByteArray(20000, 'b')));
    QFile::setPermissions(Path("d/sub/b.dat"), QFileDevice::Permissions(0x7700));

    cRecordingListener listener;
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("d"), Path("out/Show"), COMPRESSION_GZIP, &listener));
    const QString archive = Path("out/Show.tar.gz");

    QStringList listed = QString::fromUtf8(RunPython(kListScript, {archive})).split('\n', Qt::SkipEmptyParts);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"d/a.dat f 0o644 " + QByteArray("alpha").toHex(),
                                   "d/sub d 0o755 ",
                                   "d/sub/b.dat f 0o700 " + QByteArray(20000, 'b').toHex()}));
    QProcess tar;
    tar.start("tar", {"-tzf", archive});
    ASSERT_TRUE(tar.waitForFinished(180000));
    EXPECT_EQ(tar.exitCode(), 0);

    // Progress rises from 0 to the total of the file bytes, chunk by chunk, then ends.
    ASSERT_GE(listener.mUpdates.size(), 2u);
    EXPECT_EQ(listener.mUpdates.front(), std::make_pair(qint64(0), qint64(20005)));
    EXPECT_EQ(listener.mUpdates.back(), std::make_pair(qint64(20005), qint64(20005)));
    for (size_t i = 1; i < listener.mUpdates.size(); ++i) {
        EXPECT_GE(listener.mUpdates[i].first, listener.mUpdates[i - 1].first);
        EXPECT_LE(listener.mUpdates[i].first - listener.mUpdates[i - 1].first, 8192);
    }
    EXPECT_EQ(listener.mFinished, 1);

    // And back: the same bytes, under the directory's name.
    ASSERT_TRUE(cArchiveManager::Extract(archive, Path("back/deeper"), sArchiveExtractLimits::ForShow()));
    EXPECT_EQ(ReadFile(Path("back/deeper/d/a.dat")), "alpha");
    EXPECT_EQ(ReadFile(Path("back/deeper/d/sub/b.dat")), QByteArray(20000, 'b'));
    EXPECT_FALSE(QFileInfo::exists(Path("back/deeper/d/.hidden")));
    EXPECT_EQ(cArchiveManager::GetFileList(archive).size(), 3);
}

TEST_F(ArchiveManagerTest, AnEmptyDirectoryGivesAnArchiveWithoutEntries)
{
    ASSERT_TRUE(QDir().mkpath(Path("empty")));
    cRecordingListener listener;
    EXPECT_TRUE(cArchiveManager::ArchiveDirectory(Path("empty"), Path("empty.tar.gz"), COMPRESSION_GZIP, &listener));
    EXPECT_EQ(listener.mUpdates, (std::vector<std::pair<qint64, qint64>>{{0, 0}}));
    EXPECT_EQ(listener.mFinished, 1);
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("empty.tar.gz")).isEmpty());
    EXPECT_FALSE(cArchiveManager::ArchiveDirectory(Path("missing"), Path("m.tar.gz"), COMPRESSION_GZIP, nullptr));
    EXPECT_TRUE(mLog.HasError("Input directory"));
}

TEST_F(ArchiveManagerTest, ASingleFileIsPackedBesideItselfUnderItsBareName)
{
    ASSERT_TRUE(WriteFile(Path("scenes/SurfaceScene001.dat"), "scene"));
    cArchiveManager::ArchiveFile(Path("scenes/SurfaceScene001.dat"), COMPRESSION_GZIP);
    EXPECT_TRUE(QFileInfo::exists(Path("scenes/SurfaceScene001.dat")));
    EXPECT_EQ(cArchiveManager::GetFileList(Path("scenes/SurfaceScene001.tar.gz")), QStringList{"SurfaceScene001.dat"});
    EXPECT_EQ(QDir(Path("scenes")).entryList(QDir::Files).size(), 2) << "nothing else is left beside it";
}

TEST_F(ArchiveManagerTest, AFailedArchiveLeavesTheOldFileAndNoPartialOne)
{
    ASSERT_TRUE(WriteFile(Path("a.dat"), "a"));
    ASSERT_TRUE(WriteFile(Path("out.tar.gz"), "old"));
    cRecordingListener listener;

    EXPECT_FALSE(cArchiveManager::Archive({Path("a.dat")}, 1, {"a.dat", "b.dat"}, Path("new.tar.gz"), COMPRESSION_GZIP,
                                          &listener));
    EXPECT_FALSE(QFileInfo::exists(Path("new.tar.gz")));
    EXPECT_TRUE(listener.mUpdates.empty()) << "lists of different lengths reach no listener";

    EXPECT_FALSE(cArchiveManager::Archive({Path("vanished.dat"), Path("a.dat")}, 1, {"vanished.dat", "a.dat"},
                                          Path("out.tar.gz"), COMPRESSION_GZIP, &listener));
    EXPECT_TRUE(mLog.HasError("Could not open file"));
    EXPECT_EQ(ReadFile(Path("out.tar.gz")), "old");
    EXPECT_EQ(listener.mFinished, 1);

    EXPECT_FALSE(cArchiveManager::Archive({Path("a.dat")}, 1, {QString(1024, 'n')}, Path("out.tar.gz"),
                                          COMPRESSION_GZIP, nullptr));
    EXPECT_TRUE(mLog.HasError("Path too long"));
    EXPECT_EQ(ReadFile(Path("out.tar.gz")), "old");
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ArchiveManagerTest, AFullDiskIsAFailureAndLeavesTheOldArchive)
{
    QByteArray incompressible;
    for (int i = 0; i < 100000; ++i)
        incompressible.append(char((i * 7919) ^ (i >> 3)));
    ASSERT_TRUE(WriteFile(Path("a.dat"), incompressible));
    ASSERT_TRUE(WriteFile(Path("out.tar"), "old"));
    {
        cFileSizeLimit limit(50000);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(cArchiveManager::Archive({Path("a.dat")}, 100000, {"a.dat"}, Path("out.tar"), COMPRESSION_NONE,
                                              nullptr));
    }
    EXPECT_EQ(ReadFile(Path("out.tar")), "old");
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ArchiveManagerTest, ArchivesOfOtherToolsAndFormatsAreExtracted)
{
    const char* const formats[] = {"ustar", "gnu", "pax"};
    const QString longName = QString("deep/") + QString(120, 'n') + "/file.txt";
    QStringList writes;
    for (const char* format : formats) {
        writes << Path(QString("%1.tar.gz").arg(format)) << format << "d:dir:" << "f:dir/a.txt:hello";
        // ustar holds no path component over 100 bytes; GNU and pax do.
        if (QString(format) != "ustar")
            writes << "f:" + longName + ":long";
        writes << "--";
    }
    RunPython(kWriteScript, writes);
    for (const char* format : formats) {
        const QString archive = Path(QString("%1.tar.gz").arg(format));
        const QString output = Path(QString("out-%1").arg(format));
        ASSERT_TRUE(cArchiveManager::Extract(archive, output, sArchiveExtractLimits::ForShow())) << format;
        EXPECT_EQ(ReadFile(output + "/dir/a.txt"), "hello") << format;
        EXPECT_EQ(QFileInfo(output + "/dir/a.txt").permissions() & 0x0FFF, QFileDevice::Permissions(0x0755))
            << "no set-id bits are restored";
        if (QString(format) != "ustar") {
            EXPECT_EQ(ReadFile(output + '/' + longName), "long") << format;
        }
    }
}

TEST_F(ArchiveManagerTest, HostileArchivesAreRefusedWholeAndWriteNothing)
{
    struct sCase
    {
        const char* mWhat;
        QStringList mMembers;
    };
    const std::vector<sCase> cases = {
        {"absolute path", {"f:ok.txt:x", "f:/tmp/escaped.txt:x"}},
        {"parent component", {"f:ok.txt:x", "f:a/../../escaped.txt:x"}},
        {"symbolic link", {"f:ok.txt:x", "l:link:/etc"}},
        {"hard link", {"f:ok.txt:x", "h:hard:/etc/passwd"}},
        {"character device", {"f:ok.txt:x", "c:dev:"}},
        {"fifo", {"f:ok.txt:x", "p:fifo:"}},
        {"entry over 64 MiB", {"f:ok.txt:x", "big:big:67108865"}},
        {"over 100000 entries", {"f:ok.txt:x", "many:m:100001"}},
    };
    const QStringList archives = WritePaxArchives("hostile", cases);
    for (size_t i = 0; i < cases.size(); ++i) {
        const sCase& test = cases[i];
        SCOPED_TRACE(test.mWhat);
        const QString& archive = archives.at(int(i));
        const QString output = Path("hostile-out/inner");
        mLog.Clear();
        EXPECT_FALSE(cArchiveManager::Extract(archive, output, sArchiveExtractLimits::ForShow()));
        EXPECT_TRUE(mLog.HasError("Fatal error"));
        EXPECT_TRUE(QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Path("hostile-out/escaped.txt")));
        EXPECT_FALSE(QFileInfo::exists("/tmp/escaped.txt"));
    }
}

TEST_F(ArchiveManagerTest, TheCallersLimitsAndNamesBoundWhatIsWritten)
{
    sArchiveExtractLimits scene;
    scene.mMaximumEntryBytes = 1000;
    scene.mMaximumTotalBytes = 1000;
    scene.mMaximumEntries = 1;
    scene.mExpectedNames = QStringList{"Scene001.dat"};
    sArchiveExtractLimits logs;
    logs.mMaximumEntryBytes = 1000;
    logs.mMaximumTotalBytes = 1500;
    logs.mMaximumEntries = 5;
    logs.mExpectedNames = QStringList{"Logs/Rack/"};
    struct sCase
    {
        const char* mWhat;
        const sArchiveExtractLimits& mLimits;
        QStringList mMembers;
        bool mExtracted;
    };
    const std::vector<sCase> cases = {
        {"the one expected file", scene, {"f:Scene001.dat:x"}, true},
        {"another name", scene, {"f:Scene002.dat:x"}, false},
        {"the name in a folder", scene, {"f:Scenes/Scene001.dat:x"}, false},
        {"a second entry", scene, {"f:Scene001.dat:x", "f:Scene001.dat:y"}, false},
        {"a file beyond the entry bound", scene, {"big:Scene001.dat:1001"}, false},
        {"a unit's folder and its parents", logs, {"d:Logs:", "d:Logs/Rack:", "f:Logs/Rack/a.log:x"}, true},
        {"a file beside the folder", logs, {"f:Logs/Rack/a.log:x", "f:Logs/Scenes.dat:x"}, false},
        {"a file named like the folder", logs, {"f:Logs/Rack:x"}, false},
        {"another unit's folder", logs, {"f:Logs/Racks/a.log:x"}, false},
        {"files beyond the total", logs, {"big:Logs/Rack/a:800", "big:Logs/Rack/b:800"}, false},
        {"more entries than allowed", logs, {"many:Logs/Rack:6"}, false},
    };
    const QStringList archives = WritePaxArchives("limited", cases);
    for (size_t i = 0; i < cases.size(); ++i) {
        const sCase& test = cases[i];
        SCOPED_TRACE(test.mWhat);
        const QString& archive = archives.at(int(i));
        const QString output = Path("limited-out");
        QDir(output).removeRecursively();
        mLog.Clear();
        EXPECT_EQ(cArchiveManager::Extract(archive, output, test.mLimits), test.mExtracted);
        const bool empty = QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
        EXPECT_EQ(empty, !test.mExtracted) << "a refused archive writes nothing";
        EXPECT_EQ(mLog.HasError("Fatal error"), !test.mExtracted);
    }
}

TEST_F(ArchiveManagerTest, ExtractionNeverGoesThroughALinkAlreadyInTheOutputDirectory)
{
    ASSERT_TRUE(QDir().mkpath(Path("outside")));
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    ASSERT_TRUE(QFile::link(Path("outside"), Path("out/dir")));
    RunPython(kWriteScript, {Path("a.tar.gz"), "ustar", "f:dir/a.txt:x"});
    EXPECT_FALSE(cArchiveManager::Extract(Path("a.tar.gz"), Path("out"), sArchiveExtractLimits::ForShow()));
    EXPECT_FALSE(QFileInfo::exists(Path("outside/a.txt")));
}

TEST_F(ArchiveManagerTest, UnreadableArchivesFailAndTheCurrentDirectoryStays)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(WriteFile(Path("garbage.tar.gz"), QByteArray(3000, '\x1f')));
    EXPECT_FALSE(cArchiveManager::Extract(Path("missing.tar.gz"), Path("o1"), sArchiveExtractLimits::ForShow()));
    EXPECT_FALSE(cArchiveManager::Extract(Path("garbage.tar.gz"), Path("o2"), sArchiveExtractLimits::ForShow()));
    EXPECT_FALSE(cArchiveManager::Extract(Path(QString(1100, 'p')), Path("o3"), sArchiveExtractLimits::ForShow()));
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("missing.tar.gz")).isEmpty());
    EXPECT_TRUE(mLog.HasError("Could not open tar file"));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(ArchiveManagerTest, FileTypesAndPermissionsFollowTheFile)
{
    ASSERT_TRUE(WriteFile(Path("f"), "x"));
    QFile::setPermissions(Path("f"), QFileDevice::Permissions(0x6640));
    ASSERT_TRUE(QFile::link(Path("f"), Path("to-file")));
    ASSERT_TRUE(QFile::link(mFolder.path(), Path("to-dir")));
    EXPECT_EQ(cArchiveManager::GetFileType(Path("f")), cArchiveManager::kRegularFile);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("to-file")), cArchiveManager::kRegularFile);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("to-dir")), cArchiveManager::kSymbolicLink);
    EXPECT_EQ(cArchiveManager::GetFileType(mFolder.path()), cArchiveManager::kDirectory);
    EXPECT_EQ(cArchiveManager::GetFilePermissions(Path("f")), 0640);
    EXPECT_EQ(cArchiveManager::GetArchiveFilePathList({"/a/b/c", "/a/b/d/e"}, "/a"), (QStringList{"b/c", "b/d/e"}));
}

} // namespace
