#include "QRVCommon/EventLog/FileEventLogger.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/EventLog/EventLogText.h"

#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QTimerEvent>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// A rotation check after every tenth event written keeps a file within one flush of its limit.
constexpr int kRotationCheckEvery = 10;
// Ten lines of the longest text fit; a reserved buffer keeps its room when it is emptied.
constexpr int kLinesBufferBytes = 16 * 1024;
} // namespace

cFileEventLogger::cFileEventLogger(const QDir& logDirectory, const QString& logFileName, const QDir& exportDirectory)
    : mLogDirectory(logDirectory)
    , mLogFileName(logFileName)
    , mExportDirectory(exportDirectory)
    , mLogFileInfo(logDirectory, logFileName)
{
    mLines.reserve(kLinesBufferBytes);
    connect(this, &cFileEventLogger::RequestingReleaseFiles, this, &cFileEventLogger::ReleaseFile,
            Qt::QueuedConnection);
}

cFileEventLogger::~cFileEventLogger()
{
    ReleaseFile();
}

void cFileEventLogger::InitOnThread()
{
    mFile = std::make_unique<QFile>(mLogFileInfo.absoluteFilePath());
    cBaseEventLogger::InitOnThread();
    if (!mLogDirectory.exists())
        mLogDirectory.mkpath(".");
    Rotate();
    ReadLogFiles();
    SetInitComplete();
}

QString cFileEventLogger::LevelPath(short depth) const
{
    const QString path = mLogFileInfo.absoluteFilePath();
    return depth > 0 ? path + '.' + QString::number(depth) : path;
}

bool cFileEventLogger::Rotate()
{
    if (!mFile)
        return false;
    if (!mFile->isOpen())
        mFile->open(QIODevice::ReadOnly);
    const qint64 size = mFile->isOpen() ? mFile->size() : 0;
    if (size <= kRotateAboveBytes)
        return false;
    mFile->close();
    RotateFile(0, kNumberOfOldFiles);
    return true;
}

QString cFileEventLogger::RotateFile(short depth, short limit)
{
    const QString path = LevelPath(depth);
    if (!QFile::exists(path))
        return path;
    if (depth < limit) {
        const QString next = RotateFile(short(depth + 1), limit);
        if (!QFile::rename(path, next))
            DebugErrTrace(TRACE_HERE, "Failed to move file while rotating event logs");
    } else {
        QFile::remove(path);
    }
    return path;
}

QStringList cFileEventLogger::LogFilesOldestFirst() const
{
    // By number, not by character: ".10" is the oldest file, not one between ".1" and ".2".
    // Sorted by character, the list read back after a rotation with ten old files held the oldest
    // file's events before the newest one's, where the two newest belong.
    QStringList files;
    for (short depth = kNumberOfOldFiles; depth >= 0; --depth) {
        const QString path = LevelPath(depth);
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

void cFileEventLogger::ReadLogFiles()
{
    if (mFile && mFile->isOpen())
        mFile->close();
    const QStringList files = LogFilesOldestFirst();
    tEventList events;
    for (int index = std::max(0, int(files.size()) - 2); index < files.size(); ++index) {
        QFile file(files[index]);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(files[index]));
            continue;
        }
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        while (!stream.atEnd()) {
            events.emplace_back();
            stream >> events.back();
        }
    }
    ReplaceEvents(std::move(events));
    mWrittenCount = int(Events().size());
    OpenCurrentFileForWriting();
}

bool cFileEventLogger::OpenCurrentFileForWriting(bool afterRotation)
{
    if (!mFile)
        return false;
    // The rotation check may have left it open for reading only.
    if (mFile->isOpen())
        mFile->close();
    if (!mLogDirectory.exists() && !mLogDirectory.mkpath(".")) {
        // The person is told of it (WriteFailed): a refusal of the disk, not a fault of the program.
        if (WriteFailed(QString("its folder %1 cannot be made").arg(mLogDirectory.absolutePath())))
            DebugRefusalTrace(TRACE_HERE, "Failed to make the event log folder %s", qPrintable(mLogDirectory.absolutePath()));
        return false;
    }
    // Unbuffered: a flush writes its lines in a few large writes of its own buffer.
    if (!mFile->open(QIODevice::ReadWrite | QIODevice::Text | QIODevice::Unbuffered)) {
        // Said once until a write works again: the trace is itself an event, and a trace at every
        // flush of a file that cannot be opened would feed the log without end. The person is
        // told of it, so it is logged as a refusal, not a fault of the program.
        if (WriteFailed(mFile->errorString())) {
            if (afterRotation)
                DebugRefusalTrace(TRACE_HERE, "Failed to open log file");
            else
                DebugRefusalTrace(TRACE_HERE, "Failed to open log file: %s\n%s", qPrintable(mFile->errorString()),
                              qPrintable(mFile->fileName()));
        }
        return false;
    }
    mFile->seek(mFile->size());
    return true;
}

bool cFileEventLogger::WriteFailed(const QString& why)
{
    return SetWriteFailure(QString("The event log file %1 cannot be written: %2").arg(mLogFileInfo.absoluteFilePath(), why));
}

void cFileEventLogger::WriteSucceeded()
{
    if (ClearWriteFailure())
        DebugNotifTrace(TRACE_HERE, "The event log file %s is written again", qPrintable(mFile->fileName()));
}

bool cFileEventLogger::Flush()
{
    TakePendingEvents();
    if (!mFile)
        return false;
    // A file that could not be opened, or whose last write failed, is tried again; the events it
    // missed are still to be written.
    if ((!mFile->isOpen() || !mFile->isWritable()) && !OpenCurrentFileForWriting())
        return false;
    bool rotated = false;
    bool written = true;
    const tEventList& events = Events();
    const int count = int(events.size());
    int batchStart = mWrittenCount;
    while (mWrittenCount < count) {
        AppendEventLine(mLines, events[size_t(mWrittenCount)]);
        // The lines go out up to each event whose index is a multiple of ten, which is followed by
        // a rotation check, and at the end.
        const bool check = mWrittenCount % kRotationCheckEvery == 0;
        ++mWrittenCount;
        if (!check && mWrittenCount < count)
            continue;
        if (!WriteLines()) {
            mWrittenCount = batchStart;
            mFile->close();
            written = false;
            break;
        }
        batchStart = mWrittenCount;
        if (check && Rotate()) {
            rotated = true;
            if (!OpenCurrentFileForWriting(true)) {
                written = false;
                break;
            }
        }
    }
    SetDirty(!written);
    if (rotated)
        ReadLogFiles();
    return written;
}

bool cFileEventLogger::WriteLines()
{
    const bool written = mFile->write(mLines) == mLines.size();
    if (written)
        WriteSucceeded();
    else if (WriteFailed(mFile->errorString()))
        DebugRefusalTrace(TRACE_HERE, "Failed to write log file %s", qPrintable(mFile->fileName()));
    // Emptied, not freed: the next lines reuse the buffer.
    mLines.resize(0);
    return written;
}

void cFileEventLogger::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != FlushTimerId()) {
        cBaseEventLogger::timerEvent(event);
        return;
    }
    ReportSuppressedTraces(*this);
    TakePendingEvents();
    if (!IsDirty())
        return;
    if (Flush() && Rotate())
        ReadLogFiles();
}

void cFileEventLogger::DeleteDumpFiles()
{
    for (const QString& name : mLogDirectory.entryList({"*.dmp"}, QDir::Files | QDir::Hidden))
        mLogDirectory.remove(name);
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    if (mFile && mFile->isOpen())
        mFile->close();
    for (const QString& name : mLogDirectory.entryList({mLogFileName + '*'}, QDir::Files | QDir::Hidden))
        mLogDirectory.remove(name);
    DeleteDumpFiles();
    cBaseEventLogger::PermanentlyRemoveAllLogsSlot();
    ReadLogFiles();
}

void cFileEventLogger::CopyEventLogsSlot()
{
    TakePendingEvents();
    if (IsDirty())
        Flush();
    QString errorText;
    const bool copied = CopyDirectoryRecursively(mLogDirectory.absolutePath(), mExportDirectory.absolutePath(), errorText);
    // Dumps are deleted only once they were copied: after a failed copy they are the only record.
    if (copied)
        DeleteDumpFiles();
    else
        DebugErrTrace(TRACE_HERE, "%s", qPrintable(errorText));
    Q_EMIT EventLogsCopied(copied);
}

bool cFileEventLogger::CopyDirectoryRecursively(const QString& source, const QString& destination, QString& errorText)
{
    const QDir sourceDirectory(source);
    for (const QString& name : sourceDirectory.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!CopyDirectoryRecursively(sourceDirectory.filePath(name), destination + QDir::separator() + name, errorText))
            return false;
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination)) {
        errorText = QString("Failed to create directory '%1'").arg(destination);
        return false;
    }
    for (const QString& name : sourceDirectory.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(sourceDirectory.filePath(name));
        const QString target = destination + QDir::separator() + name;
        if (!file.copy(target)) {
            errorText = QString("Failed to copy file '%1' to '%2' %3").arg(file.fileName(), target, file.errorString());
            return false;
        }
    }
    return true;
}

void cFileEventLogger::ArchiveEventLogsSlot(QString EventLogTempFilePath)
{
    QDir exportParent = mExportDirectory;
    exportParent.cdUp();
    const bool archived =
        cArchiveManager::ArchiveDirectory(exportParent.absolutePath(), EventLogTempFilePath, COMPRESSION_GZIP, nullptr);
    if (exportParent.exists() && !exportParent.removeRecursively())
        DebugErrTrace(TRACE_HERE, "Failed to remove export directory");
    // A failed packing is no archive, even when a file is left at the path.
    Q_EMIT EventLogsArchived(archived && QFileInfo::exists(EventLogTempFilePath));
}

void cFileEventLogger::ReleaseFile()
{
    if (mReleased.load())
        return;
    if (QThread::currentThread() == thread()) {
        StopFlushTimer();
        ReportAllSuppressedTraces(*this);
        TakePendingEvents();
        const bool dirty = IsDirty();
        if (dirty)
            Flush();
        SyncCurrentFile();
        if (dirty)
            Rotate();
    }
    if (mFile && mFile->isOpen())
        mFile->close();
    mReleased.store(true);
}

// The program's last pass ends without its teardown: what the log holds at the close is on the
// disk, not only in the system's cache, before the process ends.
void cFileEventLogger::SyncCurrentFile()
{
    const QByteArray path = QFile::encodeName(mLogFileInfo.absoluteFilePath());
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    if (::fdatasync(file) != 0 && errno != EINVAL)
        DebugErrTrace(TRACE_HERE, "Failed to sync log file %s: %s", path.constData(), std::strerror(errno));
    ::close(file);
}

void cFileEventLogger::PublicReleaseFiles()
{
    Q_EMIT RequestingReleaseFiles();
    while (!mReleased.load())
        QThread::msleep(1);
}

#include "moc_FileEventLogger.cpp"
