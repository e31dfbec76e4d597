#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class cArchiveProgressListener;
struct sArchiveExtractLimits;

enum eCompressionType : int { COMPRESSION_NONE = 0, COMPRESSION_BZIP2 = 1, COMPRESSION_GZIP = 2 };

// Packs files and directory trees into POSIX ustar archives, optionally compressed, and unpacks
// archives of any format and compression the library reads. Stateless: every call makes and
// frees its own writer or reader, so calls may run on any thread at the same time.
//
// An archive is written beside its target and renamed over it only when complete, so a failed
// write leaves the old file (or none) and never a partial one. Extraction never changes the
// process's current directory and refuses an archive whole, before writing anything, when an
// entry could land outside the output directory, is not a plain file or directory, or lies
// beyond the limits the caller gives.
class cArchiveManager
{
public:
    // What GetFileType answers, as in a tar header's mode.
    static constexpr int kRegularFile = 0100000;
    static constexpr int kSymbolicLink = 0120000;
    static constexpr int kDirectory = 0040000;

    // How an archive reaches its file: written beside the target, synced to the disk and renamed
    // over it; or, for a scratch archive that a later archive packs (a show's scene files), written
    // straight to the target and removed on failure, without waiting for the disk.
    enum eOutputWrite { OUTPUT_SYNCED_REPLACE, OUTPUT_SCRATCH };
    // Whether ArchiveDirectory makes the output file's folder, or writes only into a folder that
    // is there (one on a USB drive, whose writer makes the folders below the drive itself: a
    // drive pulled out must never be made again on the local disk).
    enum eOutputFolder { MAKE_OUTPUT_FOLDER, OUTPUT_FOLDER_MADE };

    // Packs one file into a scratch archive beside it, named by the output rule below
    // ("Scene001.dat" gives "Scene001.tar.gz"), holding one entry with the file's bare name.
    // Failures are traced.
    static void ArchiveFile(const QString& filePath, eCompressionType type);
    // Packs the tree below the directory (hidden entries left out) with names that begin with
    // the directory's own name ("Show/Version.dat"). The output name follows the rule below.
    static bool ArchiveDirectory(const QString& inputDirectory, const QString& outputFile, eCompressionType type,
                                 cArchiveProgressListener* listener, eOutputFolder folder = MAKE_OUTPUT_FOLDER);
    // Packs the files under the given names, in list order. Fails without writing anything when
    // the lists differ in length; otherwise every entry is attempted, and any failure makes the
    // result false and leaves no output.
    static bool Archive(const QStringList& inputFilePaths, qint64 totalBytes, const QStringList& archiveFilePaths,
                        const QString& outputFile, eCompressionType type, cArchiveProgressListener* listener,
                        eOutputWrite write = OUTPUT_SYNCED_REPLACE);
    // Unpacks into the directory (created when missing), within the caller's limits: an archive
    // beyond them, or holding a name they do not expect, is refused before anything is written.
    static bool Extract(const QString& archiveFile, const QString& outputDirectory,
                        const sArchiveExtractLimits& limits);
    // The entry names in archive order; empty when the archive cannot be opened.
    static QStringList GetFileList(const QString& archiveFile);

    // "tar", "tar.gz", "tar.bz2"; empty for an unknown type.
    static QString GetCompleteSuffix(eCompressionType type);
    // A regular file, or a link to one, is a regular file; another link a link; then a directory;
    // anything else a regular file.
    static int GetFileType(const QString& path);
    // rwx for the current user, the group and others; never set-id or sticky bits.
    static int GetFilePermissions(const QString& path);
    // Every file and directory below the directory, as absolute paths in the order the file
    // system gives them, hidden entries left out; totalSize becomes the size of the files.
    static QStringList GetRecursiveFilePathList(const QString& directory, qint64& totalSize);
    // Each path with the base directory (and its separator) taken off its start.
    static QStringList GetArchiveFilePathList(const QStringList& paths, const QString& baseDirectory);
    // The output rule: the name's complete suffix (after its first dot) becomes the type's
    // ("x", "x.zip" and "x.tar.bz2" become "x.tar.gz" for gzip), backslashes become slashes.
    static QString OutputFileName(const QString& outputFile, eCompressionType type);
};
