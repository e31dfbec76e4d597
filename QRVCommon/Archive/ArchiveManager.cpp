#include "QRVCommon/Archive/ArchiveManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveProgressListener.h"
#include "QRVCommon/Archive/internal/ArchiveEntryLimits.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

constexpr qint64 kChunkBytes = 8192;
const char* const kTarSuffix = "tar";
const char* const kBzip2Suffix = "bz2";
const char* const kGzipSuffix = "gz";

struct sArchiveWriterDeleter
{
    void operator()(archive* writer) const { archive_write_free(writer); }
};
using tArchiveWriter = std::unique_ptr<archive, sArchiveWriterDeleter>;

struct sArchiveEntryDeleter
{
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};
using tArchiveEntry = std::unique_ptr<archive_entry, sArchiveEntryDeleter>;

la_ssize_t WriteToFile(archive*, void* clientData, const void* buffer, size_t length)
{
    QFileDevice* file = static_cast<QFileDevice*>(clientData);
    const qint64 written = file->write(static_cast<const char*>(buffer), qint64(length));
    return written == qint64(length) ? la_ssize_t(written) : -1;
}

// A ustar writer with the type's filter, writing into the file; null (traced) when the library
// refuses to set it up.
tArchiveWriter OpenWriter(QFileDevice& file, eCompressionType type)
{
    tArchiveWriter writer(archive_write_new());
    if (!writer)
        return nullptr;
    int status = ARCHIVE_OK;
    if (type == COMPRESSION_BZIP2)
        status = archive_write_add_filter_bzip2(writer.get());
    else if (type == COMPRESSION_GZIP)
        status = archive_write_add_filter_gzip(writer.get());
    if (status == ARCHIVE_OK)
        status = archive_write_set_format_ustar(writer.get());
    if (status == ARCHIVE_OK)
        status = archive_write_open(writer.get(), &file, nullptr, WriteToFile, nullptr);
    if (status != ARCHIVE_OK) {
        DebugErrTrace(TRACE_HERE, "Could not open archive file %s: %s", qPrintable(file.fileName()),
                      archive_error_string(writer.get()));
        return nullptr;
    }
    return writer;
}

QByteArray LocalPath(const QString& path)
{
    return QFile::encodeName(path);
}

time_t Seconds(const QDateTime& time)
{
    return time.isValid() ? time_t(time.toSecsSinceEpoch()) : 0;
}

// The header of the entry that stands for the file.
tArchiveEntry MakeEntry(const QString& inputPath, const QByteArray& entryName)
{
    tArchiveEntry entry(archive_entry_new());
    const QFileInfo info(inputPath);
    const int type = cArchiveManager::GetFileType(inputPath);
    archive_entry_set_pathname(entry.get(), entryName.constData());
    archive_entry_set_size(entry.get(), type == cArchiveManager::kRegularFile && info.isFile() ? info.size() : 0);
    archive_entry_set_uname(entry.get(), info.owner().toLocal8Bit().constData());
    archive_entry_set_gname(entry.get(), info.group().toLocal8Bit().constData());
    const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    archive_entry_set_atime(entry.get(), Seconds(info.lastRead()), 0);
    archive_entry_set_birthtime(entry.get(), Seconds(created), 0);
    archive_entry_set_ctime(entry.get(), Seconds(created), 0);
    archive_entry_set_mtime(entry.get(), Seconds(info.lastModified()), 0);
    archive_entry_set_filetype(entry.get(), unsigned(type));
    archive_entry_set_perm(entry.get(), unsigned(cArchiveManager::GetFilePermissions(inputPath)));
    return entry;
}

// Writes the file's bytes chunk by chunk, never the whole file at once; false (traced) when it
// cannot be read or the archive refuses a chunk. Each chunk is read rather than mapped: a file
// that another program shortens meanwhile would end a mapped read with a bus error.
bool WriteFileData(archive* writer, const QString& inputPath, qint64& bytesDone, qint64 totalBytes,
                   cArchiveProgressListener* listener)
{
    QFile file(inputPath);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(inputPath));
        return false;
    }
    QByteArray chunk(int(kChunkBytes), Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(chunk.data(), kChunkBytes);
        if (read < 0) {
            DebugErrTrace(TRACE_HERE, "Could not read file %s", qPrintable(inputPath));
            return false;
        }
        if (read == 0)
            return true;
        if (archive_write_data(writer, chunk.constData(), size_t(read)) != la_ssize_t(read)) {
            DebugErrTrace(TRACE_HERE, "Error writing archive data of %s: %s", qPrintable(inputPath),
                          archive_error_string(writer));
            return false;
        }
        bytesDone += read;
        if (listener != nullptr)
            listener->ProgressUpdate(bytesDone, totalBytes);
    }
}

} // namespace

QString cArchiveManager::GetCompleteSuffix(eCompressionType type)
{
    switch (type) {
    case COMPRESSION_NONE: return QString::fromLatin1(kTarSuffix);
    case COMPRESSION_BZIP2: return QString::fromLatin1(kTarSuffix) + '.' + QString::fromLatin1(kBzip2Suffix);
    case COMPRESSION_GZIP: return QString::fromLatin1(kTarSuffix) + '.' + QString::fromLatin1(kGzipSuffix);
    }
    return QString();
}

QString cArchiveManager::OutputFileName(const QString& outputFile, eCompressionType type)
{
    const QString typeSuffix = GetCompleteSuffix(type);
    const QString suffix = QFileInfo(outputFile).completeSuffix();
    QString name = outputFile;
    if (suffix != typeSuffix) {
        name.chop(suffix.size());
        if (!name.endsWith('.'))
            name += '.';
        name += typeSuffix;
    }
    name.replace('\\', '/');
    return name;
}

int cArchiveManager::GetFileType(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return kRegularFile;
    if (info.isSymLink())
        return kSymbolicLink;
    if (info.isDir())
        return kDirectory;
    return kRegularFile;
}

int cArchiveManager::GetFilePermissions(const QString& path)
{
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    int bits = 0;
    bits |= permissions.testFlag(QFileDevice::ReadUser) ? 0400 : 0;
    bits |= permissions.testFlag(QFileDevice::WriteUser) ? 0200 : 0;
    bits |= permissions.testFlag(QFileDevice::ExeUser) ? 0100 : 0;
    bits |= permissions.testFlag(QFileDevice::ReadGroup) ? 040 : 0;
    bits |= permissions.testFlag(QFileDevice::WriteGroup) ? 020 : 0;
    bits |= permissions.testFlag(QFileDevice::ExeGroup) ? 010 : 0;
    bits |= permissions.testFlag(QFileDevice::ReadOther) ? 04 : 0;
    bits |= permissions.testFlag(QFileDevice::WriteOther) ? 02 : 0;
    bits |= permissions.testFlag(QFileDevice::ExeOther) ? 01 : 0;
    return bits;
}

QStringList cArchiveManager::GetRecursiveFilePathList(const QString& directory, qint64& totalSize)
{
    totalSize = 0;
    QStringList paths;
    // Without QDir::Hidden the walk neither lists hidden entries nor descends into hidden folders.
    QDirIterator walk(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = QFileInfo(walk.next()).absoluteFilePath();
        const QFileInfo info(path);
        if (info.isFile())
            totalSize += info.size();
        paths.append(path);
    }
    return paths;
}

QStringList cArchiveManager::GetArchiveFilePathList(const QStringList& paths, const QString& baseDirectory)
{
    QString base = baseDirectory;
    if (!base.endsWith('/'))
        base += '/';
    QStringList names;
    names.reserve(paths.size());
    for (const QString& path : paths)
        names.append(path.startsWith(base) ? path.mid(base.size()) : path);
    return names;
}

void cArchiveManager::ArchiveFile(const QString& filePath, eCompressionType type)
{
    const QFileInfo info(filePath);
    const qint64 size = info.isFile() ? info.size() : 0;
    Archive({filePath}, size, {info.fileName()}, OutputFileName(filePath, type), type, nullptr, OUTPUT_SCRATCH);
}

bool cArchiveManager::ArchiveDirectory(const QString& inputDirectory, const QString& outputFile, eCompressionType type,
                                       cArchiveProgressListener* listener, eOutputFolder folder)
{
    const QDir input(inputDirectory);
    if (!input.exists()) {
        DebugErrTrace(TRACE_HERE, "Input directory %s does not exist", qPrintable(input.absolutePath()));
        return false;
    }
    qint64 totalBytes = 0;
    const QStringList inputPaths = GetRecursiveFilePathList(input.absolutePath(), totalBytes);
    const QString parent = QFileInfo(input.absolutePath()).absolutePath();
    const QStringList archiveNames = GetArchiveFilePathList(inputPaths, parent);
    const QString outputDirectory = QFileInfo(outputFile).absolutePath();
    if (folder == OUTPUT_FOLDER_MADE ? !QFileInfo(outputDirectory).isDir() : !QDir().mkpath(outputDirectory)) {
        DebugErrTrace(TRACE_HERE, "Archive destination doesn't exist. Failed to created it");
        return false;
    }
    return Archive(inputPaths, totalBytes, archiveNames, OutputFileName(outputFile, type), type, listener);
}

bool cArchiveManager::Archive(const QStringList& inputFilePaths, qint64 totalBytes, const QStringList& archiveFilePaths,
                              const QString& outputFile, eCompressionType type, cArchiveProgressListener* listener,
                              eOutputWrite write)
{
    if (inputFilePaths.size() != archiveFilePaths.size()) {
        DebugErrTrace(TRACE_HERE, "InputFilePathList count %d does not match ArchiveFilePathList count %d",
                      int(inputFilePaths.size()), int(archiveFilePaths.size()));
        return false;
    }
    bool succeeded = true;
    if (LocalPath(outputFile).size() > ArchiveEntryLimits::kMaximumPathBytes) {
        DebugErrTrace(TRACE_HERE, "Path too long '%s'", qPrintable(outputFile));
        succeeded = false;
    }
    // Written beside the target and renamed over it once complete, dropped on any failure. A
    // target that exists but is no regular file (a device) cannot be replaced and is written
    // in place, as is a scratch archive.
    const QFileInfo target(outputFile);
    QSaveFile replacement(outputFile);
    QFile inPlace(outputFile);
    const bool scratch = write == OUTPUT_SCRATCH && !(target.exists() && !target.isFile());
    const bool writeInPlace = scratch || (target.exists() && !target.isFile());
    QFileDevice& output = writeInPlace ? static_cast<QFileDevice&>(inPlace) : replacement;
    tArchiveWriter writer;
    if (succeeded) {
        if (output.open(QIODevice::WriteOnly))
            writer = OpenWriter(output, type);
        else
            // The disk refused the file (a read-only or full folder, a drive taken out): no fault of
            // the program, and every caller tells the person that nothing was written.
            DebugRefusalTrace(TRACE_HERE, "Could not open archive file %s: %s", qPrintable(outputFile),
                              qPrintable(output.errorString()));
        succeeded = writer != nullptr;
    }
    if (listener != nullptr)
        listener->ProgressUpdate(0, totalBytes);

    qint64 bytesDone = 0;
    for (int index = 0; writer && index < inputFilePaths.size(); ++index) {
        const QString& inputPath = inputFilePaths[index];
        const QByteArray entryName = LocalPath(archiveFilePaths[index]);
        if (archiveFilePaths[index].size() >= 1024 || entryName.size() > ArchiveEntryLimits::kMaximumPathBytes) {
            DebugErrTrace(TRACE_HERE, "Path too long '%s'", qPrintable(archiveFilePaths[index]));
            succeeded = false;
        }
        tArchiveEntry entry = MakeEntry(inputPath, entryName);
        const int status = archive_write_header(writer.get(), entry.get());
        if (status != ARCHIVE_OK) {
            DebugErrTrace(TRACE_HERE, "Error %d writing archive header", status);
            succeeded = false;
            if (status == ARCHIVE_FATAL)
                break;
            continue;
        }
        if (archive_entry_filetype(entry.get()) == AE_IFREG && QFileInfo(inputPath).isFile()) {
            if (!WriteFileData(writer.get(), inputPath, bytesDone, totalBytes, listener))
                succeeded = false;
        } else if (archive_entry_filetype(entry.get()) == AE_IFREG && !QFileInfo::exists(inputPath)) {
            DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(inputPath));
            succeeded = false;
        }
    }
    if (writer && archive_write_close(writer.get()) != ARCHIVE_OK) {
        DebugErrTrace(TRACE_HERE, "Could not close archive file %s: %s", qPrintable(outputFile),
                      archive_error_string(writer.get()));
        succeeded = false;
    }
    writer.reset();
    const bool written = writeInPlace ? inPlace.flush() : succeeded && replacement.commit();
    if (succeeded && !written) {
        DebugErrTrace(TRACE_HERE, "Could not write archive file %s: %s", qPrintable(outputFile),
                      qPrintable(output.errorString()));
        succeeded = false;
    }
    if (scratch && inPlace.isOpen()) {
        inPlace.close();
        if (!succeeded)
            inPlace.remove();
    }
    if (listener != nullptr)
        listener->Finished();
    return succeeded;
}
