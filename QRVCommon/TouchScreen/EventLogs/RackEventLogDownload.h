#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

class cEventLogArchiveExtraction;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches a live rack's event logs, "/StageBoxEventLogs.tar" from its HTTP server, into a file
// and unpacks it off the GUI thread into the rack's own export folder ("ExportedEventLogs/
// StageBox/" below the extraction folder, emptied first); an archive holding anything else, or
// more than logs take, is refused whole. The request gives up after a time-out and when the
// reply grows beyond a cap, so a rack that never answers or answers without end cannot hold a
// copy open or fill the disk. The downloaded file is removed afterwards, whatever happened; it
// should lie outside the rack's export folder.
class cRackEventLogDownload : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kPath = "/StageBoxEventLogs.tar";
    static constexpr const char* kFileName = "StageBoxLogs.tar";
    static constexpr int kDefaultPort = 80;
    static constexpr int kDefaultTimeoutMs = 60000;
    // A tar of logs is no larger than the logs it holds, and a few headers.
    static constexpr qint64 kDefaultMaximumBytes = qint64(8) * 1024 * 1024;
    static constexpr const char* kUnitFolder = "StageBox";

    explicit cRackEventLogDownload(QObject* parent = nullptr);
    ~cRackEventLogDownload() override;

    // For tests: a rack's server elsewhere and tighter limits.
    void SetPort(int port) { mPort = port; }
    void SetTimeoutMs(int timeoutMs) { mTimeoutMs = timeoutMs; }
    void SetMaximumBytes(qint64 maximumBytes) { mMaximumBytes = maximumBytes; }

    bool IsRunning() const;
    // Starts fetching from the rack's address into kFileName in the download folder, to be
    // unpacked into the extraction folder. Finished follows once, also on failure; a fetch while
    // one is running is refused with Finished(false).
    void Start(const QString& host, const QString& downloadFolder, const QString& extractionFolder);

Q_SIGNALS:
    // Success is false when the rack could not be reached, answered an error, took too long,
    // sent too much, the file could not be written or the archive was refused.
    void Finished(bool Success);

private Q_SLOTS:
    void ReadyRead();
    void ReplyFinished();
    void Extracted(bool Success);

private:
    void Fail(const char* reason);
    void End(bool success);
    void RemoveDownload();

    int mPort = kDefaultPort;
    int mTimeoutMs = kDefaultTimeoutMs;
    qint64 mMaximumBytes = kDefaultMaximumBytes;
    QNetworkAccessManager* mManager = nullptr;
    cEventLogArchiveExtraction* mExtraction;
    QPointer<QNetworkReply> mReply;
    QFile mFile;
    QString mExtractionFolder;
    qint64 mReceivedBytes = 0;
    bool mFailed = false;
};
