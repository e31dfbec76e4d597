#pragma once

#include "QRVCommon/EventLog/BaseEventLogger.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QFile;

// The program's event log on disk: one line per event in the current log file, flushed once a
// second and synced to the disk when the file is let go (at the logger's end); past 25000 bytes
// the file is rotated into numbered old files (".1" newest, ".10" oldest, the eleventh dropped).
// At start the two newest files are read back as the historic list. On request it removes every
// log, copies the logs into the export directory, or packs the export directory's parent into a
// gzip-compressed archive.
class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT

public:
    static constexpr qint64 kRotateAboveBytes = 25000;
    static constexpr short kNumberOfOldFiles = 10;

    cFileEventLogger(const QDir& logDirectory, const QString& logFileName, const QDir& exportDirectory);
    ~cFileEventLogger() override;

    // Asks the logger thread to flush and close the file, and waits until it has.
    void PublicReleaseFiles();

    // Copies the tree below source into destination (created as needed); false, with the reason
    // in errorText, at the first directory that cannot be made or file that cannot be copied
    // (an existing destination file counts as one).
    static bool CopyDirectoryRecursively(const QString& source, const QString& destination, QString& errorText);

    // The log files in the directory, oldest first: ".10" … ".1", then the current file.
    QStringList LogFilesOldestFirst() const;

Q_SIGNALS:
    void RequestingReleaseFiles();

public Q_SLOTS:
    void InitOnThread() override;
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyEventLogsSlot() override;
    void ArchiveEventLogsSlot(QString EventLogTempFilePath) override;
    void ReleaseFile();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool Rotate();
    QString RotateFile(short depth, short limit);
    QString LevelPath(short depth) const;
    void ReadLogFiles();
    // Traces the bare "Failed to open log file" after a rotation, the error and name otherwise.
    bool OpenCurrentFileForWriting(bool afterRotation = false);
    // False when the file could not be written; the events not written stay to be.
    bool Flush();
    // Writes the lines gathered so far and empties the buffer; false when the write failed.
    bool WriteLines();
    // Says that the file cannot be written, and why, unless it is said already; true when it was
    // not (the caller traces it). The events stay in memory, and the file is tried again at every
    // flush, which writes what it missed once it can.
    bool WriteFailed(const QString& why);
    // Ends a failure, saying so.
    void WriteSucceeded();
    void DeleteDumpFiles();
    // Syncs the current log file to the disk; a file not there yet is no error.
    void SyncCurrentFile();

    QDir mLogDirectory;
    QString mLogFileName;
    QDir mExportDirectory;
    QFileInfo mLogFileInfo;
    std::unique_ptr<QFile> mFile;
    int mWrittenCount = 0;
    // Logger thread: the lines of a flush on their way to the file.
    QByteArray mLines;
    std::atomic<bool> mReleased{false};

};
