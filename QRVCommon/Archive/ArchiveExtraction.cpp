// Reading archives. Archives come from outside (USB drives, other units, downloads), so an
// extraction first reads every header and refuses the archive whole when one entry could write
// outside the output directory, is anything but a plain file or directory, bears a name the
// caller does not expect, or the archive is beyond the caller's limits; only then does a second
// pass write the files, each path joined to the output directory, never through a symbolic link,
// with plain modes and no owners.

#include "QRVCommon/Archive/ArchiveManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveExtractLimits.h"
#include "QRVCommon/Archive/internal/ArchiveEntryLimits.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

constexpr size_t kReadBlockBytes = 10240;

struct sArchiveReaderDeleter
{
    void operator()(archive* reader) const { archive_read_free(reader); }
};
using tArchiveReader = std::unique_ptr<archive, sArchiveReaderDeleter>;

// A reader of every format and filter the library knows, open on the file; null when it cannot be
// opened (traced).
tArchiveReader OpenReader(const QString& archiveFile)
{
    const QByteArray localName = QFile::encodeName(archiveFile);
    if (localName.isEmpty() || localName.size() > ArchiveEntryLimits::kMaximumPathBytes) {
        DebugErrTrace(TRACE_HERE, "Could not open tar file %s", qPrintable(archiveFile));
        return nullptr;
    }
    tArchiveReader reader(archive_read_new());
    if (!reader)
        return nullptr;
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    if (archive_read_open_filename(reader.get(), localName.constData(), kReadBlockBytes) != ARCHIVE_OK) {
        DebugErrTrace(TRACE_HERE, "Could not open tar file %s", qPrintable(archiveFile));
        return nullptr;
    }
    return reader;
}

// The entry's name as a relative path of plain components ("./" parts dropped); empty when the
// name is absolute, climbs with "..", is empty or too long.
QString SafeRelativePath(archive_entry* entry)
{
    const char* rawName = archive_entry_pathname(entry);
    if (rawName == nullptr)
        return QString();
    const QByteArray name(rawName);
    if (name.isEmpty() || name.size() > ArchiveEntryLimits::kMaximumPathBytes || name.startsWith('/'))
        return QString();
    QStringList parts;
    for (const QString& part : QFile::decodeName(name).split('/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return QString();
        if (part != QLatin1String("."))
            parts.append(part);
    }
    return parts.join('/');
}

// Why the entry may not be extracted, or null when it may.
const char* RefusalOf(archive_entry* entry, const QString& relativePath, const sArchiveExtractLimits& limits)
{
    if (relativePath.isEmpty())
        return "its path is absolute, empty, too long or leaves the output directory";
    if (archive_entry_hardlink(entry) != nullptr)
        return "it is a hard link";
    const unsigned type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR)
        return "it is neither a file nor a directory";
    if (!limits.IsExpected(relativePath, type == AE_IFDIR))
        return "it is not a file this archive may hold";
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limits.mMaximumEntryBytes)
        return "it is larger than any file this archive may hold";
    return nullptr;
}

// True when a header status lets reading go on; traced as the status says.
bool HeaderStatusAllowsReading(archive* reader, int status)
{
    if (status == ARCHIVE_OK)
        return true;
    DebugErrTrace(TRACE_HERE, "Error reading header: %s", archive_error_string(reader));
    if (status < ARCHIVE_WARN) {
        DebugErrTrace(TRACE_HERE, "Fatal error");
        return false;
    }
    return true;
}

// The first pass: every header checked, no data written.
bool ArchiveMayBeExtracted(const QString& archiveFile, const sArchiveExtractLimits& limits)
{
    tArchiveReader reader = OpenReader(archiveFile);
    if (!reader)
        return false;
    qint64 totalBytes = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return true;
        if (!HeaderStatusAllowsReading(reader.get(), status))
            return false;
        const QString relativePath = SafeRelativePath(entry);
        const char* refusal = RefusalOf(entry, relativePath, limits);
        if (refusal == nullptr && ++entries > limits.mMaximumEntries)
            refusal = "the archive holds more entries than it may";
        if (refusal == nullptr && archive_entry_size_is_set(entry)) {
            totalBytes += archive_entry_size(entry);
            if (totalBytes > limits.mMaximumTotalBytes)
                refusal = "the archive holds more bytes than it may";
        }
        if (refusal != nullptr) {
            const char* name = archive_entry_pathname(entry);
            DebugErrTrace(TRACE_HERE, "Archive %s refused at entry '%.200s': %s", qPrintable(archiveFile),
                          name != nullptr ? name : "", refusal);
            DebugErrTrace(TRACE_HERE, "Fatal error");
            return false;
        }
        if (archive_read_data_skip(reader.get()) < ARCHIVE_WARN) {
            DebugErrTrace(TRACE_HERE, "Fatal error");
            return false;
        }
    }
}

// True when no existing part of the path below the root is a symbolic link.
bool LeadsThroughNoLink(const QString& root, const QString& relativePath)
{
    QString path = root;
    for (const QString& part : relativePath.split('/')) {
        path += '/' + part;
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (!info.exists())
            return true;
    }
    return true;
}

bool ExtractFile(archive* reader, archive_entry* entry, const QString& target, const sArchiveExtractLimits& limits,
                 qint64& totalBytes)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        DebugErrTrace(TRACE_HERE, "Could not make directory for %s", qPrintable(target));
        return false;
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Could not write %s: %s", qPrintable(target), qPrintable(file.errorString()));
        return false;
    }
    qint64 entryBytes = 0;
    const void* block = nullptr;
    size_t length = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int status = archive_read_data_block(reader, &block, &length, &offset);
        if (status == ARCHIVE_EOF)
            break;
        if (status < ARCHIVE_WARN) {
            DebugErrTrace(TRACE_HERE, "Error reading %s: %s", qPrintable(target), archive_error_string(reader));
            return false;
        }
        // Sparse entries give offsets; everything must still lie within the limits.
        if (offset < 0 || offset > limits.mMaximumEntryBytes || qint64(length) > limits.mMaximumEntryBytes - offset) {
            DebugErrTrace(TRACE_HERE, "Entry %s is larger than any file this archive may hold", qPrintable(target));
            return false;
        }
        totalBytes += qint64(length);
        entryBytes = qMax(entryBytes, qint64(offset) + qint64(length));
        if (totalBytes > limits.mMaximumTotalBytes) {
            DebugErrTrace(TRACE_HERE, "Archive holds more bytes than it may");
            return false;
        }
        if (file.pos() != offset && !file.seek(offset)) {
            DebugErrTrace(TRACE_HERE, "Could not write %s", qPrintable(target));
            return false;
        }
        if (file.write(static_cast<const char*>(block), qint64(length)) != qint64(length)) {
            DebugErrTrace(TRACE_HERE, "Could not write %s: %s", qPrintable(target), qPrintable(file.errorString()));
            return false;
        }
    }
    if (file.size() < entryBytes || !file.flush()) {
        DebugErrTrace(TRACE_HERE, "Could not write %s: %s", qPrintable(target), qPrintable(file.errorString()));
        return false;
    }
    const bool executable = (archive_entry_perm(entry) & 0100) != 0;
    file.setPermissions(executable ? QFileDevice::Permissions(0x7755) : QFileDevice::Permissions(0x6644));
    if (archive_entry_mtime_is_set(entry))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry)), QFileDevice::FileModificationTime);
    file.close();
    if (file.error() != QFileDevice::NoError) {
        DebugErrTrace(TRACE_HERE, "Could not write %s: %s", qPrintable(target), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

bool cArchiveManager::Extract(const QString& archiveFile, const QString& outputDirectory,
                              const sArchiveExtractLimits& limits)
{
    const QString root = QDir(outputDirectory).absolutePath();
    if (!QDir().mkpath(root)) {
        DebugErrTrace(TRACE_HERE, "Could not make output directory %s", qPrintable(root));
        return false;
    }
    // The entries are written below the output directory by path instead of making it the
    // process's current directory, which every thread shares; one that cannot be entered is
    // refused as a failed change of directory would be.
    const QFileInfo rootInfo(root);
    if (!rootInfo.isDir() || !rootInfo.isExecutable()) {
        DebugErrTrace(TRACE_HERE, "Could not set working directory to %s", qPrintable(root));
        return false;
    }
    if (!ArchiveMayBeExtracted(archiveFile, limits))
        return false;
    tArchiveReader reader = OpenReader(archiveFile);
    if (!reader)
        return false;
    qint64 totalBytes = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return true;
        if (!HeaderStatusAllowsReading(reader.get(), status))
            return false;
        const QString relativePath = SafeRelativePath(entry);
        // The archive was checked, but it is read again: what the second reading gives is checked
        // once more before it is written.
        if (RefusalOf(entry, relativePath, limits) != nullptr || !LeadsThroughNoLink(root, relativePath)) {
            DebugErrTrace(TRACE_HERE, "Archive %s: entry %s refused", qPrintable(archiveFile), qPrintable(relativePath));
            DebugErrTrace(TRACE_HERE, "Fatal error");
            return false;
        }
        const QString target = root + '/' + relativePath;
        bool extracted = false;
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            extracted = QDir().mkpath(target);
            if (extracted)
                QFile::setPermissions(target, QFileDevice::Permissions(0x7755));
            else
                DebugErrTrace(TRACE_HERE, "Could not make directory %s", qPrintable(target));
        } else {
            extracted = ExtractFile(reader.get(), entry, target, limits, totalBytes);
        }
        if (!extracted) {
            DebugErrTrace(TRACE_HERE, "Fatal error");
            return false;
        }
    }
}

QStringList cArchiveManager::GetFileList(const QString& archiveFile)
{
    QStringList names;
    tArchiveReader reader = OpenReader(archiveFile);
    if (!reader)
        return names;
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        const char* name = archive_entry_pathname(entry);
        names.append(QString::fromLatin1(name != nullptr ? name : ""));
        if (archive_read_data_skip(reader.get()) < ARCHIVE_WARN)
            break;
    }
    if (archive_read_close(reader.get()) != ARCHIVE_OK)
        DebugErrTrace(TRACE_HERE, "Could not release tar file %s", qPrintable(archiveFile));
    return names;
}
